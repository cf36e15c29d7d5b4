#pragma once
// The developer's panel of the game-progress recorder, on the engine's UI
// controls: three buttons 100 x 50 at the screen's right edge, their tops 100,
// 180 and 260 pixels below the screen's top. "init" points the shared recorder
// at a test game and user and the adapter at its debug address; "send uid" and
// "send mac", each with its counter (from 1, +1 per press), record user and
// device state 0 with the counter's value. Built in debug builds only.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

namespace Utilities {

class TestGameRecorder : public engine::Component {
public:
    static constexpr int32_t kGameId = 93;
    static constexpr int32_t kAgentId = 1121;
    static constexpr float kVersion = 3.01f;
    static constexpr int32_t kTestUserId = 100001;  // a fixed test account (our choice)
    static inline const std::string kUserName = "userNameNull";
    static constexpr float kButtonWidth = 100;
    static constexpr float kButtonHeight = 50;
    static constexpr std::array<float, 3> kButtonTops{100, 180, 260};

    int32_t m_iUidCount = 1;
    int32_t m_iMacCount = 1;

    void onCreate() override;

    void OnInit();
    void OnSendUid();
    void OnSendMac();

    // The panel's buttons in order (null in release builds) and their labels.
    engine::Button* button(size_t index) const;
    std::string label(size_t index) const;

private:
    void buildPanel();
    void refreshLabels();

    std::array<engine::Ref<engine::Button>, 3> m_buttons;
    std::array<engine::Ref<engine::Label>, 3> m_labels;
};

}  // namespace Utilities
