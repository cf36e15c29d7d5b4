/*
 * Declares the digit image that a wheel moves, renumbers and fades: YORP_NumRoller keeps three in
 * a ring, reads posY and height to stack them, and sets number and alpha as they roll.
 */
#pragma once
// One digit image of a YORP jackpot wheel.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class YORP_NumIcon : public engine::Component {
public:
    int32_t gridIndex = 0;
    int32_t gridNum = 0;  // stored only
    engine::Ref<engine::Image> gridImage;
    engine::Ref<engine::RectTransform> rectTransform;

    void InitPos(int32_t iIndex);
    void SetNum(int32_t value);
    void changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite);
    float posY() const;
    void setPosY(float y);
    float height() const;
    void setAlpha(float a);
};
