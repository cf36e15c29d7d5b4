#pragma once
// One Olvo jackpot tier: its counter, step height, speed, sprites and value.
#include <cstdint>
#include <memory>
#include <string>

#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class Olvo_NumJp;

class Olvo_JpNumInfo {
public:
    Olvo_JpNumInfo() = default;
    Olvo_JpNumInfo(int32_t idx, float interval, float speed, std::string prefix)
        : ijpIdx(idx), fInterval(interval), fRollSpeed(speed), sPrefixSprite(std::move(prefix)) {}
    Olvo_JpNumInfo(const Olvo_JpNumInfo&) = delete;  // shared with the scripts, never copied
    Olvo_JpNumInfo& operator=(const Olvo_JpNumInfo&) = delete;

    int32_t ijpIdx = 0;
    float fInterval = 0;
    float fRollSpeed = 0;
    std::string sPrefixSprite;
    engine::Ref<engine::SceneObject> go;
    engine::Ref<Olvo_NumJp> pNumJp;
    std::shared_ptr<SpriteAtlas> pSpriteAtlas;
    int64_t iJpData = 0;

    std::shared_ptr<engine::Sprite> getNumSprite(int32_t num) const;
};
