#pragma once
// A development scene component: a label sized to its text, object templates
// placed under a parent, and a button that freezes some fish in place.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/Hook.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
class Transform;
class ScrollView;
class TextInput;
}  // namespace engine

class QARV_Test : public FishBehaviour {
public:
    static constexpr size_t kShowCount = 5;
    static constexpr int32_t kHoldDeadDelay = 9999;
    // Puts a fish into its spastic status with a long death delay; a fish
    // base unless replaced.
    static inline engine::Hook<void(IQARV_TableFish*)> s_holdFish{"QARV_Test::s_holdFish", "QARV", engine::HookUse::Watch};

    engine::Ref<engine::TextInput> field;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Transform> prop;
    std::vector<IQARV_TableFish*> effFishs;
    engine::Ref<engine::ScrollView> scrollRect;

    // The "show" button: up to five live fish not picked before, at random;
    // fewer when the board holds fewer.
    std::vector<IQARV_TableFish*> Show(const std::vector<IQARV_TableFish*>& live);
    void setContent(const std::string& text);
    engine::SceneObject* GenObject(const std::string& path, engine::SceneObject* parent);

    // The "show" button, 50 x 25 at (50, 100) from the screen's top left.
    engine::Ref<engine::Button> m_showButton;

    void onStart() override;
    void onDestroy() override;

private:
    // A game Lua host of its own; the hall's state loads nothing meanwhile.
    engine::Task StartUp();
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
