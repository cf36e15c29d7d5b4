#pragma once
// A flying piece: each time it is shown it flies one sample a frame towards
// its collector, shrinking, then counts itself into the collector's "C/N"
// counter, fires the collector's level animations as the count passes thirds
// of the goal, reports its arrival and hides itself.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/Utils/Bezier.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class Crimb_FlyCrimb : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> pointGameObject;
    Utilities::Bezier myBezier;
    std::vector<engine::Vector2> bufferPosition;
    int32_t moveCount = 40;
    int32_t moveFlag = 0;
    engine::Vector3 originalV3;
    engine::Vector3 original_ScaleV3;
    bool move = true;
    float scale = 0.008f;  // shrink per frame
    engine::Ref<engine::SceneObject> effect;
    engine::Ref<engine::StateAnimator> playerAnimator;
    engine::Ref<engine::Label> totalText;  // "collected/needed"
    engine::Ref<engine::SceneObject> lv1, lv2, lv3;
    engine::Ref<engine::SceneObject> lv3_Effect;
    bool holdFlag = false;
    bool holdFailFlag = false;
    int32_t type = 0, index = 0;
    engine::lua::Callback<void(int32_t, int32_t)> onComplete;
    engine::Ref<engine::Image> selfImage;

    void onStart() override;
    void onEnable() override;

    // The collector's trigger for a new count c of goal n; empty for none.
    static std::string levelTrigger(int64_t c, int64_t n);

private:
    void countArrival();
};
