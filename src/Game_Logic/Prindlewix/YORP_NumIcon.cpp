/*
 * Drives one digit cell of the jackpot counter: its place in the column, its sprite and its
 * transparency. InitPos has to run first, since it fetches the image that SetNum and setAlpha work
 * on; without one they leave the picture alone.
 */
#include "Game_Logic/Prindlewix/YORP_NumIcon.h"

#include <string>

#include "Game_Logic/Prindlewix/YORP_NumMain.h"
#include "engine/core/SceneObject.h"

void YORP_NumIcon::InitPos(int32_t iIndex) {
    gridIndex = iIndex;
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    gridImage = sceneObject()->get<engine::Image>();
    // Cells stand 50 apart with index 1 at the origin: 0 lies at -50, 2 at 50.
    transform()->setLocalPosition({0, static_cast<float>(iIndex) * 50 - 50, 0});
}

void YORP_NumIcon::SetNum(int32_t value) {
    changeGridSprite(YORP_NumMain::getInstance()->getNumSprite(value));
    sceneObject()->setName(std::to_string(value));
}

void YORP_NumIcon::changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* img = gridImage.get()) img->setSprite(sprite);
}

float YORP_NumIcon::posY() const { return transform()->localPosition().y; }

void YORP_NumIcon::setPosY(float y) {
    engine::Vector3 p = transform()->localPosition();
    transform()->setLocalPosition({p.x, y, p.z});
}

// Without a RectTransform the shared grid interval stands in for the height.
float YORP_NumIcon::height() const {
    engine::RectTransform* rt = rectTransform.get();
    return rt ? rt->sizeDelta().y : YORP_NumMain::gridInterval;
}

void YORP_NumIcon::setAlpha(float a) {
    if (engine::Image* img = gridImage.get()) {
        engine::Color c = img->color();
        img->setColor({c.r, c.g, c.b, a});
    }
}
