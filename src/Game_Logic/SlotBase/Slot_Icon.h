#pragma once
// One grid cell's icon (a symbol image with an optional corner mark) and the
// cell record a reel gives it. Icons report every symbol, corner-mark and
// visibility change to their listener.
#include <cstdint>
#include <memory>

#include "Game_Logic/SlotBase/ISlotRollerListener.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"


class Slot_Roller;

class Slot_GridData {
public:
    int32_t iItemId = 0;
    int32_t iType = 0;       // 0 plain cell, 1 one part of a full item
    int32_t iTypeIndex = 0;  // full item part, 1 = bottom
    bool bValid = false;
    int32_t iGridIndex = 0;
    int32_t iSubGridId = 0;
    bool bSubGridVisible = false;

    static std::shared_ptr<Slot_GridData> create(int32_t itemId, int32_t type, int32_t typeIndex);
    // The one shared record of icons outside the window.
    static const std::shared_ptr<Slot_GridData>& DefaultData();
};

class Slot_Icon : public engine::Component {
public:
    ISlotRollerListener* slotRollerListener = nullptr;
    engine::Ref<Slot_Roller> slotRoller;
    int32_t gridIndex = 0;
    engine::Ref<engine::Image> gridImage;
    engine::Ref<engine::Image> subgridImage;
    engine::Ref<engine::SceneObject> subGrid;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> rectTransformImg;
    bool m_bUseCornerMark = false;
    int32_t m_iGridId = 0;
    int32_t m_iSubGridId = 0;
    bool m_bGray = false;
    bool m_bVisible = true;
    std::shared_ptr<Slot_GridData> m_pSlotGridData;
    std::shared_ptr<engine::Material> defaultMat;
    engine::lua::Callback<void(Slot_Icon*)> onGridDataUt;

    void init(ISlotRollerListener* listener, Slot_Roller* roller, int32_t index, bool bUseCornerMark);
    virtual void initPos();
    void setGridId(int32_t id) { SetGridId(id, false); }
    void SetGridId(int32_t id, bool special);
    void setSubGridId(int32_t id);
    void setSubGridVisible(bool isVisible);
    void changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite);
    int32_t getGridId() const { return m_iGridId; }
    const std::shared_ptr<Slot_GridData>& getData() const { return m_pSlotGridData; }
    void setData(std::shared_ptr<Slot_GridData> data, bool special);

    bool gray() const { return m_bGray; }
    void setGray(bool value);
    void setBeAlpha(bool beAlpha);
    bool visible() const { return m_bVisible; }
    void setVisible(bool value);

    // Lower edge inside the roller, and height, of the icon's rectangle.
    float posY() const;
    void setPosY(float y);
    float height() const;

private:
    void applySprite(const std::shared_ptr<engine::Sprite>& sprite);
};
