#pragma once
// The lock bar: an overlay with a rolling indicator and an optional tip that
// blocks the screen while the client waits for a server answer. It belongs to
// the scene it was built in and is rebuilt when the game's orientation
// differs from the one it was built for. Locks are not counted: one UnLock
// hides the bar after any number of DoLock calls.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class Bs_Lockbar : public engine::Component {
public:
    static constexpr int32_t LANDSCAPE = 1;
    static inline const std::string kPortraitPath = "lobby/common/ui/lock_bar";
    static inline const std::string kLandscapePath = "lobby/common/ui/hlock_bar";
    static inline engine::Ref<Bs_Lockbar> _instance;
    // The landscape flag of the game the bar was built for.
    static inline int32_t orientation = LANDSCAPE;
    static inline std::string showEnterTip;
    static inline bool showTipMask = false;
    // The next DoLock does nothing (and clears this).
    static inline bool s_bSilentOnce = false;

    engine::Ref<engine::SceneObject> rootObject;
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Image> imageRoll;
    engine::Ref<engine::Label> txtRollTip;
    engine::Ref<engine::Image> imgTipMask;
    int32_t m_iLockIndex = 0;

    static void LoadUI(const std::optional<std::string>& path = std::nullopt);
    static Bs_Lockbar* GetInst();
    static void DestroyUI();
    static void SetCanvasRenderMode(engine::RenderMode renderMode);
    static void DoLock();
    static void UnLock();

    void Init();
    void onDestroy() override;
};
