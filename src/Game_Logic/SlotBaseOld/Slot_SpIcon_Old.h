#pragma once
// One icon of a special-board cell's three-icon strip: its item id, sprite,
// grey or alpha material and visibility (the board's iControlVisibles decides
// whether visibility may change).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Slot_SpMain_Old;
class Slot_SpRoller_Old;

class Slot_SpIcon_Old : public engine::Component {
public:
    engine::Ref<Slot_SpMain_Old> slotMain;
    engine::Ref<Slot_SpRoller_Old> slotRoller;
    int32_t gridIndex = 0;
    engine::Ref<engine::Image> gridImage;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> rectTransformImg;
    int32_t m_iGridId = 0;
    bool m_bGray = false;
    bool m_bVisible = true;
    std::shared_ptr<engine::Material> defaultMat;

    void init(Slot_SpMain_Old* main, Slot_SpRoller_Old* roller, int32_t index);
    virtual void initPos();
    void setGridId(int32_t id, bool special);
    int32_t getGridId() const { return m_iGridId; }
    bool gray() const { return m_bGray; }
    void setGray(bool value);
    bool visible() const { return m_bVisible; }
    void setVisible(bool value);
    void setBeAlpha(bool beAlpha);

    float posY() const;
    void setPosY(float y);
    float height() const;
};
