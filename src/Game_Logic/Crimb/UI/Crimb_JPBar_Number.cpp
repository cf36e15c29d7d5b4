#include "Game_Logic/Crimb/UI/Crimb_JPBar_Number.h"

#include <string>

#include "engine/core/Transform.h"

void Crimb_JPBar_Number::collect() {
    if (!gbNumbersText.empty()) return;
    for (auto& o : gbNumbers) {
        engine::SceneObject* obj = o.get();
        gbNumbersText.push_back(obj ? obj->get<engine::Label>() : nullptr);
        gbNumbersRT.push_back(obj ? dynamic_cast<engine::RectTransform*>(obj->transform()) : nullptr);
    }
}

void Crimb_JPBar_Number::layout(float above, float digit, float below) {
    collect();
    const float ys[] = {above, digit, below};
    for (size_t i = 0; i < gbNumbers.size() && i < 3; ++i)
        if (engine::SceneObject* o = gbNumbers[i].get()) o->transform()->setLocalPosition({0, ys[i], 0});
}

void Crimb_JPBar_Number::Aligned() { layout(63, 0, -21); }

void Crimb_JPBar_Number::ClaenNumber() {
    collect();
    for (auto& t : gbNumbersText)
        if (engine::Label* l = t.get()) l->setText("");
}

void Crimb_JPBar_Number::SetNumber(int32_t ch, int32_t type) {
    collect();
    auto text = [this](size_t i, const std::string& s) {
        if (i < gbNumbersText.size())
            if (engine::Label* l = gbNumbersText[i].get()) l->setText(s);
    };
    if (type == 3) {
        Aligned();
        text(1, ",");
        return;
    }
    text(0, std::to_string(ch == 0 ? 9 : ch - 1));
    text(1, std::to_string(ch));
    text(2, std::to_string(ch == 9 ? 0 : ch + 1));
    if (ch == selfNumber) {
        Aligned();
        return;
    }
    if (type == 0)
        Aligned();
    else if (type == 1)
        layout(84, 21, 0);
    selfNumber = ch;
}
