/*
 * Implements the reel icon together with the small data records it shows. An icon is first bound
 * to its main object, reel and index by init, since placing, sizing and visibility all depend on
 * these. After that, setData stores a record and passes its item id to setGridId, which fetches
 * the sprite, sizes the icon and tells the script callbacks. Gray and alpha states are shown by
 * swapping the image's material against the one remembered at init.
 */
#include "Game_Logic/SlotBaseOld/Slot_Icon_Old.h"

#include <string>

#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "Game_Logic/SlotBaseOld/Slot_Roller_Old.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

std::shared_ptr<Slot_GridData_Old> Slot_GridData_Old::create(int32_t itemId, int32_t type, int32_t typeIndex) {
    auto d = std::make_shared<Slot_GridData_Old>();
    d->iItemId = itemId;
    d->iType = type;
    d->iTypeIndex = typeIndex;
    d->bValid = true;
    return d;
}

// Built once, on first use, and handed out by reference to one object, so a change made through it
// shows in every icon that holds it.
const std::shared_ptr<Slot_GridData_Old>& Slot_GridData_Old::DefaultData() {
    static const std::shared_ptr<Slot_GridData_Old> d = [] {
        auto r = std::make_shared<Slot_GridData_Old>();
        r->iItemId = 4;
        return r;
    }();
    return d;
}

std::shared_ptr<Slot_RollerData_Old> Slot_RollerData_Old::createByGridData(const Slot_GridData_Old& data) {
    auto r = std::make_shared<Slot_RollerData_Old>();
    r->setDataByGridData(data);
    return r;
}

// Copies only the item and its part information; iRow and grid keep their values and are left to
// the caller.
void Slot_RollerData_Old::setDataByGridData(const Slot_GridData_Old& data) {
    iType = data.iType;
    iTypeIndex = data.iTypeIndex;
    iItemId = data.iItemId;
}

void Slot_Icon_Old::init(Slot_Main_Old* main, Slot_Roller_Old* roller, int32_t index) {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (engine::Transform* img = transform()->find("grid_icon")) {
        gridImage = img->sceneObject()->get<engine::Image>();
        rectTransformImg = dynamic_cast<engine::RectTransform*>(img);
    }
    // Remembered before any swap, as setGray and setBeAlpha restore this material.
    if (gridImage) defaultMat = gridImage->material();
    // Anchor and pivot at the bottom centre make the position measure from the parent's lower
    // edge, and a taller icon grows upwards.
    if (auto* rt = rectTransform.get()) {
        rt->setAnchorMin({0.5f, 0});
        rt->setAnchorMax({0.5f, 0});
        rt->setPivot({0.5f, 0});
    }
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

void Slot_Icon_Old::initPos() {
    Slot_Main_Old* m = slotMain.get();
    auto* rt = rectTransform.get();
    if (!m || !rt) return;
    // Index 1 sits on the reel's lower offset and index 0 one interval below it; with an interval
    // of 100, index 3 sits 200 above the offset.
    rt->setAnchoredPosition(
        {m->gridOffsetLB.x, m->rollerOffsetLB.y + m->gridInterval * static_cast<float>(gridIndex - 1)});
}

float Slot_Icon_Old::posY() const {
    auto* rt = rectTransform.get();
    return rt ? rt->anchoredPosition().y : 0.0f;
}

void Slot_Icon_Old::setPosY(float y) {
    if (auto* rt = rectTransform.get()) rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}

float Slot_Icon_Old::height() const {
    auto* rt = rectTransform.get();
    return rt ? rt->sizeDelta().y : 0.0f;
}

void Slot_Icon_Old::applySprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (gridImage) gridImage->setSprite(sprite);
    Slot_Main_Old* m = slotMain.get();
    if (!m) return;
    // Any part of a full-size item gets the full height: 3 rows at an interval of 100 give 300,
    // while a normal item gets 100.
    const bool tall = m_pSlotGridData && m_pSlotGridData->iType == 1;
    const float h = m->gridInterval * static_cast<float>(tall ? m->fullItemRows(m_iGridId) : 1);
    if (auto* rt = rectTransform.get()) rt->setSizeDelta({m->rollerSizeAndInterval.width, h});
    if (sprite && gridImage && rectTransformImg) rectTransformImg->setSizeDelta({sprite->rect().width, sprite->rect().height});
}

// The id is stored before the sprite is applied, because applySprite uses it to look up the row
// count.
void Slot_Icon_Old::setGridId(int32_t id) {
    m_iGridId = id;
    Slot_Main_Old* m = slotMain.get();
    applySprite(m ? m->getGridSprite(id) : nullptr);
    if (m) slotold::call("Slot_Main_Old.onSetGridInfo", m->onSetGridInfo, this, id);
}

// Swaps the picture only: the item id stays and onSetGridInfo is not called.
void Slot_Icon_Old::changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return;
    applySprite(sprite);
}

void Slot_Icon_Old::setData(std::shared_ptr<Slot_GridData_Old> data) {
    if (!data) return;
    // Must precede setGridId, which reads the record's type to choose the height. The record is
    // shared, not copied.
    m_pSlotGridData = std::move(data);
    setGridId(m_pSlotGridData->iItemId);
    slotold::call("Slot_Icon_Old.onGridDataUt", onGridDataUt, this);
}

void Slot_Icon_Old::setGray(bool value) {
    // Kept even when there is no image or main object to show it on.
    m_bGray = value;
    Slot_Main_Old* m = slotMain.get();
    if (!gridImage || !m) return;
    // For a grayType other than 0 or 1 the material is left as it is.
    if (m->grayType == 0)
        gridImage->setMaterial(value ? m->grayMaterial : defaultMat);
    else if (m->grayType == 1)
        gridImage->setMaterial(value ? m->alphaMaterial : defaultMat);
}

void Slot_Icon_Old::setBeAlpha(bool beAlpha) {
    Slot_Main_Old* m = slotMain.get();
    if (!gridImage) return;
    // Uses the same material slot as setGray, so the later call decides what is seen; m_bGray is
    // not touched.
    gridImage->setMaterial(beAlpha && m ? m->alphaMaterial : defaultMat);
}

void Slot_Icon_Old::setVisible(bool value) {
    Slot_Main_Old* m = slotMain.get();
    Slot_Roller_Old* r = slotRoller.get();
    if (!m || !r) return;
    // A negative index turns into a huge unsigned number, so the range check below rejects it too.
    const auto col = static_cast<size_t>(r->rollIndex);
    // Columns not marked 1 ignore the request altogether: flag, image and callback stay untouched.
    if (col >= m->iControlVisibles.size() || m->iControlVisibles[col] != 1) return;
    m_bVisible = value;
    if (gridImage) gridImage->setEnabled(value);
    slotold::call("Slot_Main_Old.onSetGridVisible", m->onSetGridVisible, this, value);
}
