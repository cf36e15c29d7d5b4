#pragma once
// One cell of an older reel: a symbol image ("grid_icon") whose size follows
// the row height (a full-size item's first part is as tall as its rows), with
// grey, translucent and visible switches the win presentations use.
#include <cstdint>
#include <memory>

#include "Game_Logic/SlotBaseOld/Slot_GridData_Old.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Slot_Main_Old;
class Slot_Roller_Old;

class Slot_Icon_Old : public engine::Component {
public:
    engine::Ref<Slot_Main_Old> slotMain;
    engine::Ref<Slot_Roller_Old> slotRoller;
    int32_t gridIndex = 0;  // creation index in its reel
    engine::Ref<engine::Image> gridImage;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> rectTransformImg;
    int32_t m_iGridId = 0;
    bool m_bGray = false;
    bool m_bVisible = true;
    std::shared_ptr<Slot_GridData_Old> m_pSlotGridData;
    std::shared_ptr<engine::Material> defaultMat;
    engine::lua::Callback<void(Slot_Icon_Old*)> onGridDataUt;

    void init(Slot_Main_Old* main, Slot_Roller_Old* roller, int32_t index);
    virtual void initPos();
    void setGridId(int32_t id);
    // The sprite must not be null.
    void changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite);
    int32_t getGridId() const { return m_iGridId; }
    void setData(std::shared_ptr<Slot_GridData_Old> data);
    const std::shared_ptr<Slot_GridData_Old>& getData() const { return m_pSlotGridData; }

    bool gray() const { return m_bGray; }
    void setGray(bool value);
    void setBeAlpha(bool beAlpha);
    bool visible() const { return m_bVisible; }
    void setVisible(bool value);

    // Bottom edge inside the reel (the pivot is at the bottom centre), and height.
    float posY() const;
    void setPosY(float y);
    float height() const;

private:
    void applySprite(const std::shared_ptr<engine::Sprite>& sprite);
};
