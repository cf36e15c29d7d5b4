#pragma once
// The player's VIP level as two badges (current and next) and a progress bar,
// animated level by level when the top-up points grow, pausing at each
// level-up until the scripts call next (or at once without a level-up callback).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {
class Image;
}
class SpriteAtlas;

class VipProcessor : public engine::Component {
public:
    engine::Ref<engine::Image> imgFrom;
    engine::Ref<engine::Image> imgTo;
    engine::Ref<engine::Image> imgProgress;
    std::shared_ptr<SpriteAtlas> vipAtlas;
    bool startShow = false;
    float fromPoint = 0;
    float toPoint = 0;
    int32_t fromVip = 0;
    int32_t toVip = 0;
    float nextPoint = 0;
    float totalPoint = 0;
    float iInvestment = 0;
    float speed = 100;
    engine::lua::Callback<void(int32_t)> onLevelup;
    engine::lua::Callback<void()> onCompleted;

    void onCreate() override;
    void onUpdate() override;

    void ready(int64_t point);
    void show(int64_t from, int64_t to);
    void next();

private:
    void setBadges(int32_t from, int32_t to);
    void setFill(float fill);
};
