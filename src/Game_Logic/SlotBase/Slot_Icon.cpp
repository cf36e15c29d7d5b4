/*
 * Shows one reel symbol: finds the child nodes that draw it, then turns each cell record it is
 * given into a sprite, a size and reports to the listener. init has to run first, because the
 * other methods work through the references it fills and do little or nothing without them. From
 * then on setData drives the icon: it stores the record, lets the listener replace the item id,
 * and passes the ids to SetGridId and setSubGridId. Sprite changes end in applySprite, which sizes
 * the cell and the picture separately. The gray and alpha switches share one material slot, with
 * defaultMat as the way back.
 */
#include "Game_Logic/SlotBase/Slot_Icon.h"

#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "Game_Logic/SlotBase/Slot_Roller.h"
#include "engine/assets/Asset.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Sets bValid, which a plainly constructed record and the shared default leave false. iSubGridId
// stays 0, so the cell has no corner mark until someone sets one.
std::shared_ptr<Slot_GridData> Slot_GridData::create(int32_t itemId, int32_t type, int32_t typeIndex) {
    auto d = std::make_shared<Slot_GridData>();
    d->iItemId = itemId;
    d->iType = type;
    d->iTypeIndex = typeIndex;
    d->bValid = true;
    return d;
}

// Returns the same pointer on each call; setData relies on that to recognise the shared record by
// comparing pointers.
const std::shared_ptr<Slot_GridData>& Slot_GridData::DefaultData() {
    static const std::shared_ptr<Slot_GridData> d = [] {
        auto r = std::make_shared<Slot_GridData>();
        r->iItemId = 4;
        return r;
    }();
    return d;
}

void Slot_Icon::init(ISlotRollerListener* listener, Slot_Roller* roller, int32_t index, bool bUseCornerMark) {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (engine::Transform* img = transform()->find("grid_icon")) {
        gridImage = img->sceneObject()->get<engine::Image>();
        rectTransformImg = dynamic_cast<engine::RectTransform*>(img);
    }
    // Taken before setGray or setBeAlpha can swap the material, since both restore this one.
    if (gridImage) defaultMat = gridImage->material();
    // Anchored and pivoted at the bottom centre, so posY is the lower edge and a taller icon grows
    // upwards only.
    if (auto* rt = rectTransform.get()) {
        rt->setAnchorMin({0.5f, 0});
        rt->setAnchorMax({0.5f, 0});
        rt->setPivot({0.5f, 0});
    }
    // The picture is centred in the cell, so a sprite larger or smaller than the cell stays in its
    // middle.
    if (auto* rt = rectTransformImg.get()) {
        rt->setAnchorMin({0.5f, 0.5f});
        rt->setAnchorMax({0.5f, 0.5f});
        rt->setPivot({0.5f, 0.5f});
    }
    m_bUseCornerMark = bUseCornerMark;
    if (bUseCornerMark) {
        if (engine::Transform* sub = transform()->find("grid_icon/grid_sub_icon")) {
            subGrid = sub->sceneObject();
            subgridImage = sub->sceneObject()->get<engine::Image>();
            sub->sceneObject()->setActive(false);
        }
    }
    sceneObject()->setName("grid_item_" + std::to_string(index));
    slotRollerListener = listener;
    slotRoller = roller;
    gridIndex = index;
}

// Index 1 sits on the roller's offset and index 0 one interval below it. With offset 0 and
// interval 100, index 0 gives -100 and index 3 gives 200.
void Slot_Icon::initPos() {
    Slot_Roller* r = slotRoller.get();
    if (!r) return;
    if (auto* rt = rectTransform.get())
        rt->setAnchoredPosition({r->gridOffsetLB.x, r->gridOffsetLB.y + r->gridInterval * static_cast<float>(gridIndex - 1)});
}

float Slot_Icon::posY() const {
    auto* rt = rectTransform.get();
    return rt ? rt->anchoredPosition().y : 0.0f;
}

void Slot_Icon::setPosY(float y) {
    if (auto* rt = rectTransform.get()) rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}

float Slot_Icon::height() const {
    auto* rt = rectTransform.get();
    return rt ? rt->sizeDelta().y : 0.0f;
}

// Reads m_iGridId and the record's type for the size, so both must be up to date before the call.
void Slot_Icon::applySprite(const std::shared_ptr<engine::Sprite>& sprite) {
    Slot_Roller* r = slotRoller.get();
    if (gridImage) gridImage->setSprite(sprite);
    if (!r) return;
    const int32_t id = m_iGridId;
    float width = r->rectTransform ? r->rectTransform->rect().width : r->rollerSizeAndInterval.width;
    float h = r->gridInterval;
    // A full item wins over the size type and covers several cells: interval 100 and a full count
    // of 3 give a height of 300.
    if (m_pSlotGridData && m_pSlotGridData->iType == 1)
        h = r->gridInterval * static_cast<float>(r->fullCount(id));
    else if (r->m_iSizeType >= 1)
        h = r->GetIdHeight(id);
    if (auto* rt = rectTransform.get()) rt->setSizeDelta({width, h});
    if (!sprite || !rectTransformImg) return;
    float s = 1;
    if (Slot_PrizeMain* p = r->slotPrizeMain.get()) {
        const auto& scale = p->m_iItemScale;
        // Scales are percentages by item id: 150 draws the sprite at 1.5 times its size. An entry
        // below 1, or an id beyond the list, leaves it at full size.
        if (id >= 0 && static_cast<size_t>(id) < scale.size() && scale[static_cast<size_t>(id)] >= 1)
            s = static_cast<float>(scale[static_cast<size_t>(id)]) / 100.0f;
    }
    rectTransformImg->setSizeDelta({s * sprite->rect().width, s * sprite->rect().height});
}

// The id is stored before applySprite reads it, and the listener hears last, when sprite and size
// are already in place.
void Slot_Icon::SetGridId(int32_t id, bool special) {
    m_iGridId = id;
    Slot_Roller* r = slotRoller.get();
    applySprite(r ? r->getGridSprite(id, special) : nullptr);
    if (slotRollerListener) slotRollerListener->SetGridInfo(this, id);
}

// Only a positive id shows a mark; otherwise the node is hidden, while m_iSubGridId keeps its
// value and the listener is not called.
void Slot_Icon::setSubGridId(int32_t id) {
    engine::SceneObject* sub = subGrid.get();
    if (id > 0 && m_bUseCornerMark && sub) {
        m_iSubGridId = id;
        sub->setActive(true);
        if (subgridImage && slotRoller) subgridImage->setSprite(slotRoller->getSubGridSprite(id));
        if (slotRollerListener) slotRollerListener->SetSubGridInfo(this, id);
    } else if (sub) {
        sub->setActive(false);
    }
}

void Slot_Icon::setSubGridVisible(bool isVisible) {
    engine::SceneObject* sub = subGrid.get();
    if (!m_bUseCornerMark || !sub) return;
    sub->setActive(isVisible);
    if (m_pSlotGridData) m_pSlotGridData->bSubGridVisible = isVisible;
}

// Swaps the picture only: the id stays, so the cell is still sized for it, and the listener is not
// told.
void Slot_Icon::changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite) { applySprite(sprite); }

// A null record is ignored and the icon keeps what it had.
void Slot_Icon::setData(std::shared_ptr<Slot_GridData> data, bool special) {
    if (!data) return;
    m_pSlotGridData = std::move(data);
    if (slotRollerListener) {
        int32_t answer = slotRollerListener->SetBallGridInfo(this, m_pSlotGridData->iItemId);
        // A negative answer, or the id itself, means no change.
        if (answer >= 0 && answer != m_pSlotGridData->iItemId) {
            // The shared default record stays as it is: this icon gets its own copy.
            if (m_pSlotGridData == Slot_GridData::DefaultData())
                m_pSlotGridData = std::make_shared<Slot_GridData>(*m_pSlotGridData);
            m_pSlotGridData->iItemId = answer;
        }
    }
    // Must follow the storing of the record, whose iType decides the cell height.
    SetGridId(m_pSlotGridData->iItemId, special);
    setSubGridId(m_pSlotGridData->iSubGridId);
    if (onGridDataUt) onGridDataUt(this);
}

// With a newGrayType other than 1 or 2 the default material stays, though gray() still reports the
// value.
void Slot_Icon::setGray(bool value) {
    m_bGray = value;
    if (!gridImage) return;
    Slot_Roller* r = slotRoller.get();
    std::shared_ptr<engine::Material> m = defaultMat;
    if (r && value && r->newGrayType == 1) m = r->grayMaterial;
    if (r && value && r->newGrayType == 2) m = r->alphaMaterial;
    gridImage->setMaterial(m);
}

void Slot_Icon::setBeAlpha(bool beAlpha) {
    if (!gridImage) return;
    Slot_Roller* r = slotRoller.get();
    gridImage->setMaterial(beAlpha && r ? r->alphaMaterial : defaultMat);
}

// Works only while the roller's iControlVisible is 1; otherwise flag, image and listener are left
// alone.
void Slot_Icon::setVisible(bool value) {
    Slot_Roller* r = slotRoller.get();
    if (!r || r->iControlVisible != 1) return;
    m_bVisible = value;
    if (gridImage) gridImage->setEnabled(value);
    if (slotRollerListener) slotRollerListener->SetGridVisible(this, value);
}
