/*
 * Replaces the spaces in a sibling label's text, once at creation and again each time the label's
 * layout is dirtied.
 */
#include "Game_Logic/Utils/UINonBreakingSpaceText.h"

#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"

void UINonBreakingSpaceText::onCreate() {
    txtInfo = engine::Ref<engine::Label>(sceneObject()->get<engine::Label>());
    if (!txtInfo) return;
    convert();
    // The handler holds a reference it checks on each call, not a bare pointer, since the label
    // may outlive this component.
    engine::Ref<UINonBreakingSpaceText> self(this);
    txtInfo->onLayoutDirtied.add(engine::lua::Callback<void()>([self] {
        if (UINonBreakingSpaceText* s = self.get()) s->convert();
    }));
}

void UINonBreakingSpaceText::convert() {
    if (!txtInfo) return;
    const std::string& t = txtInfo->text();
    // Ends the recursion: setText below dirties the layout, which calls convert again.
    if (t.find(REPLACE_CODE) == std::string::npos) return;
    std::string out;
    out.reserve(t.size() + 8);
    // Going byte by byte cannot split a UTF-8 character, as the bytes of multi-byte ones are all
    // 0x80 or above. Each space grows by one byte: "a b" goes from 3 to 4.
    for (char c : t) {
        if (c == REPLACE_CODE[0]) out += CODE;
        else out += c;
    }
    txtInfo->setText(std::move(out));  // marks the layout again; no space is left then
}
