/*
 * Turns pointer and keyboard events into the state of the UI controls: buttons, toggles, sliders,
 * scrollbars and text fields. Control tracks hover, press and selection, and the derived classes
 * add a value on top. Value changes mostly pass through one private routine per class (set or
 * assign), which cleans the input, stores it, updates the visuals and only then raises the event,
 * so listeners see finished state. Toggles join their group while enabled, and the group switches
 * the others off. Text is stored as UTF-8, but caret, selection and limits count code points.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The enabled controls in the order they were enabled. The pointers are not owned; onDisable and
// the destructor take them out.
std::vector<Control*>& controls() {
    static std::vector<Control*> v;
    return v;
}

// The pointer's position along `axis` of `rect` as 0..1 (false when it does not map).
bool normalizedPointer(const RectTransform& rect, const PointerEvent& e, int axis, float& out) {
    Vector2 local;
    if (!RectUtil::screenPointToLocalPointInRectangle(rect, e.position, e.pressEventCamera.get(), local)) return false;
    Rect r = rect.rect();
    float size = r.size()[axis];
    // An empty rect has no position to report and would divide by zero below.
    if (size <= 0) return false;
    // For a rect 200 wide with min -100, local x 50 gives 150 / 200 = 0.75; a pointer past either
    // end gives 0 or 1.
    out = math::clamp01((local[axis] - r.min()[axis]) / size);
    return true;
}

int axisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
// For these directions 0 lies at the right or top end, so callers use 1 - n.
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

// One entry per code point, so an index into the result is a character position, not a byte
// offset: a two-byte letter takes one place. The loop ends because decodeUtf8 moves pos forward.
std::vector<char32_t> decode(const std::string& s) {
    std::vector<char32_t> out;
    size_t pos = 0;
    while (pos < s.size()) out.push_back(decodeUtf8(s, pos));
    return out;
}

std::string encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t c : cps) appendUtf8(out, c);
    return out;
}

bool isDigit(uint32_t c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// ---- Control ----

Control::~Control() { std::erase(controls(), this); }

bool Control::isInteractable() const { return interactable_ && sceneObject() && UiGroup::allowsInteraction(*sceneObject()); }

// The order of the tests is the priority. Disabled hides everything else, and Pressed needs the
// pointer still inside: dragging off with the button held shows Selected or Normal instead.
ControlState Control::state() const {
    if (!isInteractable()) return ControlState::Disabled;
    if (pointerDown_ && pointerInside_) return ControlState::Pressed;
    if (selected_) return ControlState::Selected;
    if (pointerInside_) return ControlState::Highlighted;
    return ControlState::Normal;
}

void Control::select() {
    if (isActiveAndEnabled() && isInteractable()) UiInput::current().setSelected(sceneObject());
}

void Control::onPointerDown(PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    if (isInteractable()) select();
    // Set even when the control cannot interact; state() tests for that first and still answers
    // Disabled.
    pointerDown_ = true;
}

void Control::onPointerUp(PointerEvent& e) {
    if (e.button == PointerButton::Left) pointerDown_ = false;
}

void Control::onPointerEnter(PointerEvent&) { pointerInside_ = true; }
void Control::onPointerExit(PointerEvent&) { pointerInside_ = false; }
void Control::onSelect(PointerEvent&) { selected_ = true; }
void Control::onDeselect(PointerEvent&) { selected_ = false; }

void Control::onEnable() {
    if (std::find(controls().begin(), controls().end(), this) == controls().end()) controls().push_back(this);
}

void Control::onDisable() {
    // Without this, a control disabled under the pointer would come back looking pressed or
    // highlighted.
    pointerInside_ = pointerDown_ = selected_ = false;
    std::erase(controls(), this);
}

// Returns a copy, so a caller may enable or disable controls while going through it.
std::vector<Control*> Control::allControls() { return controls(); }

// ---- Button ----

void Button::press() {
    // The click without a pointer event, held to the same active and interactable conditions as
    // select().
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

void Button::onPointerClick(PointerEvent& e) {
    if (canAct(e)) onClick.invoke();
}

// ---- Toggle and group ----

void Toggle::setGroup(ToggleGroup* g) {
    // Leaves the old group before joining the new one. A disabled toggle only stores the
    // reference; onEnable registers it later.
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(this);
    group_ = Ref<ToggleGroup>(g);
    if (g && isActiveAndEnabled()) {
        g->registerToggle(this);
        if (isOn_) g->notifyToggleOn(this);
    }
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

// Asking for the current state does nothing and raises no event. Otherwise the group goes first:
// with A lit, switching B on sets B, turns A off and raises A's event with false, and only then
// raises B's with true.
void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // The last toggle of a group stays on unless switching off is allowed.
    if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff && g->activeToggles().size() <= 1 && !g->toggles().empty())
        return;
    isOn_ = on;
    if (on && g && isActiveAndEnabled()) g->notifyToggleOn(this, notify);
    showGraphic();
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::onPointerClick(PointerEvent& e) {
    if (canAct(e)) setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Control::onEnable();
    if (ToggleGroup* g = group_.get()) {
        // Registering comes before the notice, and a toggle that is enabled while on turns the
        // others in its group off.
        g->registerToggle(this);
        if (isOn_) g->notifyToggleOn(this);
    }
    showGraphic();
}

void Toggle::onDisable() {
    Control::onDisable();
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
}

void ToggleGroup::registerToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    // Also sweeps out references whose toggle no longer exists.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

bool ToggleGroup::anyTogglesOn() const { return !activeToggles().empty(); }

// Active here means switched on; disabled toggles are not in the list, as onDisable unregisters
// them.
std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

// Writes isOn_ directly, bypassing Toggle::set and its rule about the last lit toggle. The loop
// runs over a copy because a listener may add or remove toggles.
void ToggleGroup::notifyToggleOn(Toggle* on, bool notify) {
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->showGraphic();
        if (notify) t->onValueChanged.invoke(false);
    }
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted for the loop, or Toggle::set would refuse to turn off the last lit toggle; the old
    // setting is put back afterwards.
    allowSwitchOff = true;
    for (auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.get()) {
            if (notify)
                t->setIsOn(false);
            else
                t->setIsOnWithoutNotify(false);
        }
    allowSwitchOff = old;
}

// Lights the first registered toggle when the group requires one and none is on.
void ToggleGroup::ensureValidState() {
    if (allowSwitchOff || anyTogglesOn() || toggles_.empty()) return;
    if (Toggle* t = toggles_.front().get()) t->setIsOn(true);
}

// ---- Slider ----

float Slider::clampValue(float v) const {
    // Ordering the limits lets a slider run with min above max, for example from 10 down to 0.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = math::clamp(v, lo, hi);
    // So 2.5 becomes 2 and 3.5 becomes 4.
    if (whole_) v = std::nearbyint(v);  // half to even, as math::roundToInt
    return v;
}

void Slider::set(float v, bool notify) {
    float nv = clampValue(v);
    if (nv == value_) {
        // The visuals may need moving although the value stays: with value 5, raising the maximum
        // from 10 to 20 moves the handle from 0.5 to 0.25 and raises no event.
        updateVisuals();
        return;
    }
    value_ = nv;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    // The current value is then fitted to the new limit: value 2 with a new minimum of 5 becomes
    // 5, and listeners are told.
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool v) {
    whole_ = v;
    set(value_, true);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero on an empty range. A reversed range still works: min 10, max 0,
    // value 8 gives -2 / -10 = 0.2.
    if (min_ == max_) return 0;
    return math::clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float v) { setValue(min_ + (max_ - min_) * math::clamp01(v)); }

void Slider::setFillRect(RectTransform* r) {
    fill_ = Ref<RectTransform>(r);
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handle_ = Ref<RectTransform>(r);
    updateVisuals();
}

// Places the parts through their anchors, so they follow later size changes of their parent. At n
// = 0.25 running left to right, the fill spans 0 to 0.25 and the handle sits at 0.25; right to
// left, the fill spans 0.75 to 1 and the handle sits at 0.75. Across the axis both span the full 0
// to 1.
void Slider::updateVisuals() {
    int axis = axisOf(direction);
    float n = normalizedValue();
    if (RectTransform* f = fill_.get()) {
        Vector2 mn(0, 0), mx(1, 1);
        if (reversed(direction))
            mn[axis] = 1 - n;
        else
            mx[axis] = n;
        f->setAnchorMin(mn);
        f->setAnchorMax(mx);
    }
    if (RectTransform* h = handle_.get()) {
        Vector2 mn(0, 0), mx(1, 1);
        mn[axis] = mx[axis] = reversed(direction) ? 1 - n : n;
        h->setAnchorMin(mn);
        h->setAnchorMax(mx);
    }
}

// Measures against the slider's own rect, not the handle's. When the pointer does not map onto it,
// the value stays as it was.
void Slider::updateDrag(const PointerEvent& e) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    int axis = axisOf(direction);
    float n;
    if (!rt || !normalizedPointer(*rt, e, axis, n)) return;
    setNormalizedValue(reversed(direction) ? 1 - n : n);
}

void Slider::onPointerDown(PointerEvent& e) {
    if (!canAct(e)) return;
    Control::onPointerDown(e);
    // A press already moves the value to the pointer, before any drag.
    updateDrag(e);
}

void Slider::onDrag(PointerEvent& e) {
    if (canAct(e)) updateDrag(e);
}

// ---- Scrollbar ----

float Scrollbar::value() const {
    // N steps make N - 1 intervals: with 5 steps a stored 0.6 gives round(2.4) / 4 = 0.5. value_
    // keeps the unsnapped position. Step counts of 0 and 1 mean continuous, and the test also
    // keeps the divisor above zero.
    if (steps_ > 1) return std::round(value_ * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    return value_;
}

void Scrollbar::set(float v, bool notify) {
    float old = value();
    value_ = math::clamp01(v);
    updateVisuals();
    // Compares snapped values, so a drag within one step stays silent: with 5 steps, going from
    // 0.52 to 0.6 reads 0.5 both times.
    if (notify && value() != old) onValueChanged.invoke(value());
}

void Scrollbar::setSize(float s) {
    size_ = math::clamp01(s);
    updateVisuals();
}

void Scrollbar::setNumberOfSteps(int n) {
    steps_ = std::max(0, n);
    set(value_, true);
}

void Scrollbar::setHandleRect(RectTransform* r) {
    handle_ = Ref<RectTransform>(r);
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    RectTransform* h = handle_.get();
    if (!h) return;
    int axis = axisOf(direction);
    // The handle can travel only over the part of the track it does not cover. With size 0.2 and
    // value 0.5 the movement is 0.4 and the handle spans 0.4 to 0.6; reversed with value 0.25 it
    // spans 0.6 to 0.8.
    float movement = math::clamp01(value()) * (1 - size_);
    Vector2 mn(0, 0), mx(1, 1);
    if (reversed(direction)) {
        mn[axis] = 1 - movement - size_;
        mx[axis] = 1 - movement;
    } else {
        mn[axis] = movement;
        mx[axis] = movement + size_;
    }
    h->setAnchorMin(mn);
    h->setAnchorMax(mx);
}

void Scrollbar::onBeginDrag(PointerEvent& e) {
    // Cleared first so that no earlier grab leaks into this drag. If the handle was grabbed, the
    // distance from its centre is kept and the handle does not jump; otherwise it centres on the
    // pointer.
    dragOffset_ = {};
    if (!canAct(e)) return;
    RectTransform* h = handle_.get();
    Vector2 local;
    if (h && RectUtil::rectangleContainsScreenPoint(*h, e.position, e.enterEventCamera.get()) &&
        RectUtil::screenPointToLocalPointInRectangle(*h, e.position, e.pressEventCamera.get(), local))
        dragOffset_ = local - h->rect().center();
}

void Scrollbar::onDrag(PointerEvent& e) {
    if (!canAct(e)) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    int axis = axisOf(direction);
    Vector2 local;
    if (!RectUtil::screenPointToLocalPointInRectangle(*rt, e.position, e.pressEventCamera.get(), local)) return;
    Rect r = rt->rect();
    // Where the handle's low corner would be, measured from the track's low corner. On a track 200
    // wide with min -100, size 0.2 and no offset, local x 0 gives 100 - 20 = 80; the free travel
    // is 160, so the value is 0.5.
    Vector2 handleCorner = local - dragOffset_ - r.min() - r.size() * (size_ * 0.5f);
    float remaining = r.size()[axis] * (1 - size_);
    // A handle that fills the track has nowhere to go, and the division below needs a positive
    // travel.
    if (remaining <= 0) {
        setValue(0);
        return;
    }
    float v = handleCorner[axis] / remaining;
    setValue(reversed(direction) ? 1 - v : v);
}

// ---- TextInput ----

void TextInput::setCharacterLimit(int n) {
    // Zero or less means no limit. Setting the text again cuts what is already there: a limit of 3
    // turns "hello" into "hel" and raises onValueChanged.
    limit_ = std::max(0, n);
    setText(text_);
}

void TextInput::setContentType(ContentType t) {
    // Refreshing the label applies or lifts masking at once; the text already held is not filtered
    // here.
    contentType_ = t;
    refreshLabel();
}

void TextInput::setTextComponent(Label* l) {
    label_ = Ref<Label>(l);
    refreshLabel();
}

void TextInput::setPlaceholder(Graphic* g) {
    placeholder_ = Ref<Graphic>(g);
    refreshLabel();
}

// Returns the character to insert at pos, possibly changed, or 0 to drop it. sofar is the text
// before the insertion, and pos counts code points.
uint32_t TextInput::validate(const std::string& sofar, int pos, uint32_t ch) const {
    const std::vector<char32_t> cps = decode(sofar);
    switch (contentType_) {
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            if (isDigit(ch)) return ch;
            // A minus is taken only at the very front, and only if there is none there yet.
            if (ch == '-' && pos == 0 && (cps.empty() || cps[0] != '-')) return ch;
            return 0;
        case ContentType::DecimalNumber:
            if (isDigit(ch)) return ch;
            if (ch == '-' && pos == 0 && (cps.empty() || cps[0] != '-')) return ch;
            // Either separator counts as the one allowed: after "1,5" a further point is dropped.
            if ((ch == '.' || ch == ',') && std::find_if(cps.begin(), cps.end(), [](char32_t c) {
                                                return c == '.' || c == ',';
                                            }) == cps.end())
                return ch;
            return 0;
        case ContentType::Alphanumeric:
            return isDigit(ch) || isAsciiLetter(ch) ? ch : 0;
        case ContentType::Name: {
            // The start of the text counts as following a space, which gives the first letter its
            // capital and refuses a leading space. Typing "jOHN sMITH" yields "John Smith".
            char32_t prev = pos > 0 && pos <= static_cast<int>(cps.size()) ? cps[pos - 1] : U' ';
            if (ch == ' ') return prev == ' ' ? 0 : ch;
            if (ch == '\'') return prev == ' ' || prev == '\'' ? 0 : ch;
            if (isDigit(ch) || ch < 0x20) return 0;
            if (isAsciiLetter(ch)) {
                bool upper = prev == ' ';
                if (upper && ch >= 'a' && ch <= 'z') return ch - 32;
                if (!upper && ch >= 'A' && ch <= 'Z') return ch + 32;
            }
            return ch;
        }
        case ContentType::EmailAddress: {
            if (isDigit(ch) || isAsciiLetter(ch)) return ch;
            // One at sign in the whole text, and below, no two dots in a row.
            if (ch == '@') return std::find(cps.begin(), cps.end(), U'@') == cps.end() ? ch : 0;
            if (ch == '.') {
                char32_t prev = pos > 0 && pos <= static_cast<int>(cps.size()) ? cps[pos - 1] : 0;
                return prev == '.' ? 0 : ch;
            }
            static const std::u32string kAllowed = U"!#$%&'*+-/=?^_`{|}~";
            return kAllowed.find(static_cast<char32_t>(ch)) != std::u32string::npos ? ch : 0;
        }
        default:
            return ch;
    }
}

// The shared path for text set from code. Restricted types are filtered as if typed one character
// at a time, so "12a3" in an integer field becomes "123".
void TextInput::assign(std::string t, bool notify) {
    std::vector<char32_t> cps = decode(t);
    if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected &&
        contentType_ != ContentType::Password && contentType_ != ContentType::Custom) {
        std::vector<char32_t> kept;
        for (char32_t c : cps) {
            uint32_t v = validate(encode(kept), static_cast<int>(kept.size()), c);
            if (v) kept.push_back(static_cast<char32_t>(v));
        }
        cps = std::move(kept);
    }
    if (lineType == LineType::SingleLine) std::erase(cps, U'\n');
    if (limit_ > 0 && static_cast<int>(cps.size()) > limit_) cps.resize(static_cast<size_t>(limit_));
    std::string nt = encode(cps);
    // Pulled in before the event, so that a listener sees a caret and anchor that lie within the
    // new text.
    caret_ = std::min(caret_, static_cast<int>(cps.size()));
    anchor_ = std::min(anchor_, static_cast<int>(cps.size()));
    // Compared after filtering: input that cleans down to the present text raises no event.
    if (nt == text_) {
        refreshLabel();
        return;
    }
    text_ = std::move(nt);
    refreshLabel();
    if (notify) onValueChanged.invoke(text_);
}

void TextInput::setText(std::string t) { assign(std::move(t), true); }
void TextInput::setTextWithoutNotify(std::string t) { assign(std::move(t), false); }

void TextInput::activateInputField() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    focused_ = true;
    // Puts the caret at the end with nothing selected.
    caret_ = anchor_ = static_cast<int>(decode(text_).size());
    select();
}

void TextInput::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates again returns early and onEndEdit
    // is raised once per focus.
    focused_ = false;
    onEndEdit.invoke(text_);
}

int TextInput::characterCountOfText() const { return static_cast<int>(decode(text_).size()); }

void TextInput::setCaretPosition(int pos) { setSelection(pos, pos); }

// Out-of-range ends are pulled in: on "hello", (-2, 9) selects 0 to 5. The anchor may lie after
// the caret, so readers of the range take the min and max of the two.
void TextInput::setSelection(int anchor, int focus) {
    int n = characterCountOfText();
    anchor_ = std::clamp(anchor, 0, n);
    caret_ = std::clamp(focus, 0, n);
}

std::string TextInput::selectedText() const {
    std::vector<char32_t> cps = decode(text_);
    int a = std::clamp(std::min(anchor_, caret_), 0, static_cast<int>(cps.size()));
    int b = std::clamp(std::max(anchor_, caret_), 0, static_cast<int>(cps.size()));
    return encode(std::vector<char32_t>(cps.begin() + a, cps.begin() + b));
}

void TextInput::appendText(const std::string& typed) {
    if (readOnly || !isActiveAndEnabled()) return;
    std::vector<char32_t> cps = decode(text_);
    bool changed = false;
    // Typing replaces the selection.
    if (anchor_ != caret_) {
        int a = std::clamp(std::min(anchor_, caret_), 0, static_cast<int>(cps.size()));
        int b = std::clamp(std::max(anchor_, caret_), 0, static_cast<int>(cps.size()));
        cps.erase(cps.begin() + a, cps.begin() + b);
        caret_ = a;
        text_ = encode(cps);
        changed = true;
    }
    for (char32_t c : decode(typed)) {
        if (c == '\n' && lineType != LineType::MultiLineNewline) {
            // Listeners get the pending change first, then the submit, then the end of editing.
            // Characters after the line break are dropped.
            if (changed) onValueChanged.invoke(text_);
            onSubmit.invoke(text_);
            deactivateInputField();
            return;
        }
        // Leaves the loop rather than the method, so the characters already taken still reach the
        // label and the event.
        if (limit_ > 0 && static_cast<int>(cps.size()) >= limit_) break;
        int pos = std::clamp(caret_, 0, static_cast<int>(cps.size()));
        uint32_t v = static_cast<uint32_t>(c);
        // The script callback sees the character first and may replace it or return 0 to drop it;
        // its answer still has to pass the content type's filter.
        if (onValidateInput) v = static_cast<uint32_t>(onValidateInput(encode(cps), pos, static_cast<int>(v)));
        if (v) v = validate(encode(cps), pos, v);
        if (!v) continue;
        cps.insert(cps.begin() + pos, static_cast<char32_t>(v));
        caret_ = pos + 1;
        text_ = encode(cps);
        changed = true;
    }
    anchor_ = caret_;
    refreshLabel();
    // One event for the whole batch, not one per character.
    if (changed) onValueChanged.invoke(text_);
}

void TextInput::backspace() {
    if (readOnly) return;
    std::vector<char32_t> cps = decode(text_);
    int n = static_cast<int>(cps.size());
    int a = std::clamp(std::min(anchor_, caret_), 0, n);
    int b = std::clamp(std::max(anchor_, caret_), 0, n);
    if (a != b) {
        // A selection goes as a whole.
        cps.erase(cps.begin() + a, cps.begin() + b);
    } else {
        // Caret at the start with nothing selected: no change and no event. Otherwise the
        // character before the caret goes: "abc" with the caret at 2 becomes "ac" with the caret
        // at 1.
        if (b == 0) return;
        a = b - 1;
        cps.erase(cps.begin() + a);
    }
    caret_ = anchor_ = a;
    text_ = encode(cps);
    refreshLabel();
    onValueChanged.invoke(text_);
}

void TextInput::onPointerClick(PointerEvent& e) {
    if (canAct(e)) activateInputField();
}

void TextInput::onUpdateSelected(PointerEvent&) {
    // Selection alone does not take keys; the field must have been activated too.
    if (!focused_) return;
    const Input& keyboard = Platform::current().input;
    if (keyboard.keyDown("Backspace")) backspace();
    if (!keyboard.inputString().empty()) appendText(keyboard.inputString());
}

void TextInput::onDeselect(PointerEvent& e) {
    // Editing ends, raising onEndEdit, before the base class clears the selected flag.
    deactivateInputField();
    Control::onDeselect(e);
}

void TextInput::refreshLabel() {
    if (Label* l = label_.get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            std::string masked;
            // One mask character per code point, so the label shows the text's length while text_
            // itself stays unmasked.
            for (size_t i = 0, n = decode(text_).size(); i < n; ++i) appendUtf8(masked, asteriskChar);
            l->setText(masked);
        } else {
            l->setText(text_);
        }
    }
    // The placeholder depends on the stored text being empty, not on focus.
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

// ---- MeshTextInput ----

MeshLabel* MeshTextInput::meshLabel() const { return dynamic_cast<MeshLabel*>(textComponent()); }

int MeshTextInput::characterCount() const {
    MeshLabel* l = meshLabel();
    return l ? l->characterCount() : 0;
}

bool MeshTextInput::placeCaretAt(Vector2 screenPoint, const Camera* camera) {
    MeshLabel* l = meshLabel();
    RectTransform* rt = l ? l->rectTransform() : nullptr;
    Vector2 local;
    // On failure the caret stays where it was.
    if (!rt || !RectUtil::screenPointToLocalPointInRectangle(*rt, screenPoint, camera, local)) return false;
    setCaretPosition(l->characterIndexAt(local));
    return true;
}

void MeshTextInput::onPointerClick(PointerEvent& e) {
    if (!canAct(e)) return;
    // Must come first: activating moves the caret to the end, and the click position then
    // overrides that. If the point does not map, the caret stays at the end.
    activateInputField();
    placeCaretAt(e.position, e.pressEventCamera.get());
}

}  // namespace engine
