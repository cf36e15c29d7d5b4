#include "Game_Logic/Utils/VipProcessor.h"

#include <exception>
#include <string>

#include "Game_Logic/Base/Bs_VipConfig.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {
engine::Image* imageAt(engine::Transform* t, std::string_view name) {
    engine::Transform* c = t->find(name);
    return c ? c->sceneObject()->get<engine::Image>() : nullptr;
}

// The points a level starts at and spans; 0 for a level the table lacks.
struct LevelSpan {
    float start = 0;
    float span = 0;
};
LevelSpan spanOf(int32_t level) {
    auto row = Bs_VipConfig::getInst()->getByVipLevel(level);
    if (!row) return {};
    return {static_cast<float>(row->pointFuzhi), static_cast<float>(row->pointFuzhiInc)};
}
}  // namespace

void VipProcessor::onCreate() {
    imgFrom = imageAt(transform(), "vip_from");
    imgTo = imageAt(transform(), "vip_to");
    imgProgress = imageAt(transform(), "jindutiao");
    setFill(0);
    // A bar without badges still shows its progress, so a failed load only logs.
    try {
        if (AssetCache* cache = AssetCache::Instance()) {
            // The badges come as the atlas data asset or as the atlas the bundles ship.
            const engine::AssetPtr asset = cache->GetAssetSync("lobby/common/atlas/vipclub@uivipclub_atlas");
            vipAtlas = std::dynamic_pointer_cast<SpriteAtlas>(asset);
            if (auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(asset); atlas && !vipAtlas)
                vipAtlas = SpriteAtlas::fromAtlas(*atlas);
        }
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("VipProcessor: no badge atlas: ") + e.what());
    }
}

void VipProcessor::setFill(float fill) {
    if (imgProgress) imgProgress->setFillAmount(fill);
}

void VipProcessor::setBadges(int32_t from, int32_t to) {
    if (!vipAtlas) return;
    auto spriteOf = [this](int32_t level) -> std::shared_ptr<engine::Sprite> {
        engine::Sprite* s = vipAtlas->getSpriteByName("vip_icon_" + std::to_string(level));
        for (const auto& p : vipAtlas->m_Sprites)
            if (p.get() == s && s) return p;
        return nullptr;
    };
    if (imgFrom) imgFrom->setSprite(spriteOf(from));
    if (imgTo) imgTo->setSprite(spriteOf(to));
}

void VipProcessor::ready(int64_t point) {
    Bs_VipConfig* config = Bs_VipConfig::getInst();
    const int32_t level = config->getVipByPoint(point);
    if (level >= config->m_iMaxVip) {
        setBadges(level - 1, level);
        setFill(1);
        return;
    }
    setBadges(level, level + 1);
    const LevelSpan s = spanOf(level);
    // A level spanning no points shows full rather than dividing by zero.
    setFill(s.span > 0 ? (static_cast<float>(point) - s.start) / s.span : 1);
}

void VipProcessor::show(int64_t from, int64_t to) {
    Bs_VipConfig* config = Bs_VipConfig::getInst();
    fromPoint = static_cast<float>(from);
    toPoint = static_cast<float>(to);
    fromVip = config->getVipByPoint(from);
    if (fromVip >= config->m_iMaxVip) {
        startShow = false;
        if (onCompleted) onCompleted();
        return;
    }
    toVip = fromVip + 1;
    setBadges(fromVip, toVip);
    nextPoint = spanOf(toVip).start;
    speed = nextPoint - fromPoint;
    const LevelSpan s = spanOf(fromVip);
    totalPoint = s.start;
    iInvestment = s.span;
    startShow = true;
}

void VipProcessor::next() { show(static_cast<int64_t>(fromPoint), static_cast<int64_t>(toPoint)); }

void VipProcessor::onUpdate() {
    if (!startShow) return;
    fromPoint += speed * engine::Time::deltaTime();
    // A total landing on the next level's start reaches that level: it levels
    // up first, or the bar would rest full on the level below.
    if (fromPoint >= nextPoint && nextPoint <= toPoint) {
        fromPoint = nextPoint;
        startShow = false;
        if (onLevelup) onLevelup(toVip);
        else show(static_cast<int64_t>(nextPoint), static_cast<int64_t>(toPoint));
    } else if (fromPoint >= toPoint) {
        fromPoint = toPoint;
        startShow = false;
        if (onCompleted) onCompleted();
    }
    setFill(iInvestment > 0 ? (fromPoint - totalPoint) / iInvestment : 1);
}
