#pragma once
// One digit cell of the Crimb jackpot bar: three stacked texts (the digit
// above, the digit, the digit below), laid out at rest or shifted up one step.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class Crimb_JPBar_Number : public engine::Component {
public:
    engine::Array<engine::Ref<engine::SceneObject>> gbNumbers;
    std::vector<engine::Ref<engine::Label>> gbNumbersText;
    std::vector<engine::Ref<engine::RectTransform>> gbNumbersRT;
    int32_t selfNumber = 0;

    void onStart() override { collect(); }
    // Type 3: a separator cell; 0 rest layout; 1 shifted; other types keep the layout.
    void SetNumber(int32_t ch, int32_t type);
    void Aligned();
    void ClaenNumber();

private:
    void collect();
    void layout(float above, float digit, float below);
    void setTexts(const char* above, const char* digit, const char* below);
};
