/*
 * Places one picture of a cell's strip and changes how it looks, taking sizes, sprites and
 * materials from the board. init must run first, since it stores the board, the cell and the
 * default material that the setters use. After that the cell moves the icon through posY and
 * setPosY and hands it new ids through setGridId. Id and visibility changes are passed to the
 * board's script callbacks once they are applied.
 */
#include "Game_Logic/SlotBaseOld/Slot_SpIcon_Old.h"

#include <string>

#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "Game_Logic/SlotBaseOld/Slot_SpMain_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_SpRoller_Old.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void Slot_SpIcon_Old::init(Slot_SpMain_Old* main, Slot_SpRoller_Old* roller, int32_t index) {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (auto* rt = rectTransform.get()) {
        // Both anchors and the pivot sit at the bottom centre, so the y position is the height of
        // the icon's lower edge above the cell's floor, and sizeDelta is its real size, which
        // height() relies on.
        rt->setAnchorMin({0.5f, 0});
        rt->setAnchorMax({0.5f, 0});
        rt->setPivot({0.5f, 0});
    }
    if (engine::Transform* img = transform()->find("grid_icon")) {
        gridImage = img->sceneObject()->get<engine::Image>();
        rectTransformImg = dynamic_cast<engine::RectTransform*>(img);
    }
    // Read before anything is greyed: setGray(false) and setBeAlpha(false) go back to this
    // material.
    if (gridImage) defaultMat = gridImage->material();
    if (auto* rt = rectTransformImg.get()) {
        rt->setAnchorMin({0.5f, 0.5f});
        rt->setAnchorMax({0.5f, 0.5f});
        rt->setPivot({0.5f, 0.5f});
    }
    sceneObject()->setName("grid_item_" + std::to_string(index));
    slotMain = main;
    slotRoller = roller;
    gridIndex = index;
}

// With a height of 100, indexes 0, 1 and 2 land at -100, 0 and 100, so index 1 fills the cell.
void Slot_SpIcon_Old::initPos() {
    Slot_SpMain_Old* m = slotMain.get();
    if (auto* rt = rectTransform.get(); m && rt)
        rt->setAnchoredPosition({0, m->iGridHeight * static_cast<float>(gridIndex - 1)});
}

float Slot_SpIcon_Old::posY() const {
    auto* rt = rectTransform.get();
    return rt ? rt->anchoredPosition().y : 0.0f;
}

void Slot_SpIcon_Old::setPosY(float y) {
    if (auto* rt = rectTransform.get()) rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}

float Slot_SpIcon_Old::height() const {
    auto* rt = rectTransform.get();
    return rt ? rt->sizeDelta().y : 0.0f;
}

void Slot_SpIcon_Old::setGridId(int32_t id, bool special) {
    m_iGridId = id;
    Slot_SpMain_Old* m = slotMain.get();
    if (!m) return;
    std::shared_ptr<engine::Sprite> sprite = m->getGridSprite(id, special);
    if (gridImage) gridImage->setSprite(sprite);
    if (auto* rt = rectTransform.get()) rt->setSizeDelta({m->iGridWidth, m->iGridHeight});
    // The strip slot keeps the board's cell size while the picture takes its sprite's own size; a
    // missing sprite leaves the previous picture size.
    if (auto* rt = rectTransformImg.get(); rt && sprite) rt->setSizeDelta({sprite->rect().width, sprite->rect().height});
    slotold::call("Slot_SpMain_Old.onSetGridInfo", m->onSetGridInfo, this, id);
}

void Slot_SpIcon_Old::setGray(bool value) {
    m_bGray = value;
    Slot_SpMain_Old* m = slotMain.get();
    if (!gridImage || !m) return;
    if (m->grayType == 0)
        gridImage->setMaterial(value ? m->grayMaterial : defaultMat);
    else if (m->grayType == 1)
        gridImage->setMaterial(value ? m->alphaMaterial : defaultMat);
}

void Slot_SpIcon_Old::setVisible(bool value) {
    Slot_SpMain_Old* m = slotMain.get();
    Slot_SpRoller_Old* r = slotRoller.get();
    if (!m || !r) return;
    const int32_t pos = r->iPos;
    if (pos < 0 || static_cast<size_t>(pos) >= m->iControlVisibles.size() ||
        m->iControlVisibles[static_cast<size_t>(pos)] != 1)
        return;
    m_bVisible = value;
    if (gridImage) gridImage->setEnabled(value);
    slotold::call("Slot_SpMain_Old.onSetGridVisible", m->onSetGridVisible, this, value);
}

// Uses the same material slot as setGray without touching m_bGray, so the later of the two calls
// decides the look.
void Slot_SpIcon_Old::setBeAlpha(bool beAlpha) {
    Slot_SpMain_Old* m = slotMain.get();
    if (!gridImage) return;
    gridImage->setMaterial(beAlpha && m ? m->alphaMaterial : defaultMat);
}
