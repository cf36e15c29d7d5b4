#pragma once
// Test scene component of the first fishing game (debug builds only): starts
// the game's script host on its own and offers a "show" button that freezes up
// to five random living fish.
#ifndef NDEBUG
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/core/Hook.h"

class By_Test : public engine::Component {
public:
    static constexpr int32_t SPASTICITY_FISH_STATUS = 10;
    static constexpr int32_t kFrozenDeadDelay = 9999;

    // A living fish as the game container lists it: its identity and how to
    // freeze it (its death delay and status).
    struct LiveFish {
        engine::Ref<engine::Object> fish;
        std::function<void(int32_t deadDelay, int32_t status)> freeze;
    };
    // The game container's living fish (By_GameContain.GetFishs), filled by
    // the game's start-up; unset: none.
    static inline engine::Hook<std::vector<LiveFish>()> livingFish{"By_Test::livingFish", "By"};

    engine::Ref<engine::TextInput> field;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Transform> prop;
    std::vector<engine::Ref<engine::Object>> effFishs;
    engine::Ref<engine::ScrollView> scrollRect;

    By_Test();
    ~By_Test() override;

    void onStart() override;
    void onDestroy() override;
    // The on-screen button "show" at (50, 100), 50 x 25.
    void OnShowButton();
    void setContent(const std::string& text);
    static engine::SceneObject* GenObject(const std::string& assetPath, engine::Transform* parent);

private:
    engine::Task startHost();
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
#endif
