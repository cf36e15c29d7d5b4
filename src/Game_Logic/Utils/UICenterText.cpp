/*
 * Places an icon and a text as one centred group, using the text's preferred width rather than its
 * current box.
 */
#include "Game_Logic/Utils/UICenterText.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kGap = 10;
}

void UICenterText::setText(const std::string& value) {
    if (!left || !right) return;
    right->setText(value);
    layout();
}

std::string UICenterText::text() const { return left && right ? right->text() : std::string(); }

void UICenterText::layout() {
    engine::RectTransform* l = left ? left->rectTransform() : nullptr;
    engine::RectTransform* r = right ? right->rectTransform() : nullptr;
    if (!l || !r) return;
    const float a = l->rect().width * l->localScale().x;
    const float b = right->preferredWidth() * r->localScale().x;
    // Widths are scaled ones. An icon of 40 and a text of 50 make 100 with the gap, so start is
    // -50; the icon goes to x = -30 and the text to x = 25, the middles of their spans. Each keeps
    // its own y.
    const float start = -(a + b + kGap) / 2;
    l->setAnchoredPosition({start + a / 2, l->anchoredPosition().y});
    r->setAnchoredPosition({start + a + kGap + b / 2, r->anchoredPosition().y});
}
