#pragma once
// One plate of the Tramvel prize wheel: its prize type, number and background.
#include <cstdint>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class Tramvel_TurnTableItem : public engine::Component {
public:
    enum class Type : int32_t { NormalBonus = 0, SuperBunus = 1, Free = 2, Grand = 3 };

    Type _type = Type::NormalBonus;
    int32_t _Index = 0;
    engine::Ref<engine::Image> _ImagBg;

    // Shows the sprite at its own size; nothing for no sprite.
    void SetImageBg(const std::shared_ptr<engine::Sprite>& sprite) {
        engine::Image* img = _ImagBg.get();
        if (!sprite || !img) return;
        img->setSprite(sprite);
        img->setNativeSize();
    }
    bool IsFree() const { return _type == Type::Free; }
    int32_t Index() const { return _Index; }
};
