#pragma once
// Test login screens that skip the hall login: a tester types a user id and a
// token and enters a game (Login_WP) or the lobby (test_Login_UI) directly.
// They exist in developer builds only (HALL_DEVELOPER, refused outside Debug);
// the servers must check the token anyway.
#ifdef HALL_DEVELOPER_BUILD
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class TextInput;
class Toggle;
}  // namespace engine

class Login_WP : public engine::Component {
public:
    engine::Ref<engine::Toggle> m_toggleKvq, m_togglePrum, m_toggleRw;
    engine::Ref<engine::TextInput> m_inputUserName, m_inputPwd;

    void onCreate() override;
    void onStart() override;
    // False (logged, nothing stored) when the name is not an integer.
    bool TestClick();

private:
    engine::Task startUpTask();
};

class test_Login_UI : public engine::Component {
public:
    engine::Ref<engine::TextInput> m_inputUserName, m_inputPwd;

    void onCreate() override;
    void onStart() override;
    bool TestClick();

private:
    engine::Task startUpTask();
};

// Both screens: the id and token from the inputs into AppInfo; false when the
// name is not an integer.
bool storeTestLogin(const engine::TextInput* name, const engine::TextInput* pwd);
#endif
