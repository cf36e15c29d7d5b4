#pragma once
// A bare play-scene harness (developer builds only): its own script state, the
// UI root and camera the interface needs, and a "show" button that freezes up
// to five random fish for a closer look.
#ifdef HALL_DEVELOPER_BUILD
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

class RiZoda1_FishBase;

class RiZoda1_Test : public engine::Component {
public:
    static constexpr size_t kFreezeCount = 5;
    static constexpr int32_t kHoldDeadDelay = 9999;

    engine::Ref<engine::Label> label;
    engine::Ref<engine::Image> background;
    std::vector<RiZoda1_FishBase*> effFishs;
    engine::Ref<engine::TextInput> field;  // unused by the harness
    engine::Ref<engine::Transform> prop;   // unused by the harness
    engine::Ref<engine::ScrollView> scrollRect;  // unused by the harness
    engine::Ref<engine::Button> m_showButton;

    void setContent(const std::string& text);
    engine::SceneObject* GenObject(const std::string& path, engine::Transform* tsParent);
    // One press of "show": the fish frozen now.
    std::vector<RiZoda1_FishBase*> Show();

    void onStart() override;
    void onDestroy() override;

private:
    engine::Task StartUp();
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
#endif
