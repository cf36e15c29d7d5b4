#include "Game_Logic/Crimb/UI/Crimb_JPBar_Number_Manager.h"

#include <string>

#include "PexaBase5/LogManager.h"

namespace {
// Eight digits and their two separators fill the ten cells.
constexpr int64_t kLargestShown = 99999999;
}  // namespace

void Crimb_JPBar_Number_Manager::onStart() {
    if (started_) return;
    started_ = true;
    m_Transform = dynamic_cast<engine::RectTransform*>(transform());
    if (m_Transform) originX = m_Transform->anchoredPosition().x;
}

void Crimb_JPBar_Number_Manager::SetNumbers(int64_t number, int32_t type) {
    onStart();
    if (number < 0 || number > kLargestShown) {
        LogManager::getInst()->LogError("Crimb_JPBar_Number_Manager: " + std::to_string(number) +
                                        " does not fit the bar; shown as the nearest value that fits");
        number = number < 0 ? 0 : kLargestShown;
    }
    const std::string digits = std::to_string(number);
    int32_t next = static_cast<int32_t>(digits.size()) - 1;  // the digit to place, from the last
    int32_t sinceSeparator = 0, empty = 0;
    for (int32_t cell = kCells - 1; cell >= 0; --cell) {
        Crimb_JPBar_Number* c =
            static_cast<size_t>(cell) < crimb_JPBar_Number.size() ? crimb_JPBar_Number[static_cast<size_t>(cell)].get() : nullptr;
        if (sinceSeparator == 3 && next >= 0) {
            if (c) c->SetNumber(0, 3);
            sinceSeparator = 0;
        } else if (next >= 0) {
            if (c) c->SetNumber(digits[static_cast<size_t>(next)] - '0', type);
            --next;
            ++sinceSeparator;
        } else {
            if (c) c->ClaenNumber();
            ++empty;
        }
    }
    if (empty != myTr) {
        myTr = empty;
        if (engine::RectTransform* rt = m_Transform.get())
            rt->setAnchoredPosition({originX - 12.0f * static_cast<float>(empty), rt->anchoredPosition().y});
    }
}

void Crimb_JPBar_Number_Manager::AlignedNumbers() {
    for (auto& c : crimb_JPBar_Number)
        if (Crimb_JPBar_Number* n = c.get()) n->Aligned();
}
