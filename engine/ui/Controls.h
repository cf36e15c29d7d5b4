#pragma once
// Controls: pointer-driven widgets on top of UiInput's events.
//
// Control keeps the interaction state (pointer inside, pointer down, selected)
// and whether it is interactable (its own flag and every UiGroup above);
// subclasses override the pointer handlers. Visual transitions are state only:
// `state()` says which one a renderer would show.
//   Button       onClick on a left click while interactable.
//   Toggle       a click flips isOn (onValueChanged(bool)); in a group, turning
//                one on turns the others off, and the last one stays on unless
//                the group allows switching off.
//   Slider       value in [minValue, maxValue] (whole numbers when asked),
//                set by pointer down and drag along its rect; fillRect and
//                handleRect anchors follow the normalized value.
//   Scrollbar    value 0..1 and size 0..1 (numberOfSteps > 1 snaps the value),
//                dragged along its rect; handleRect anchors follow.
//   TextInput    text with a character limit and a content type; typed text
//                (appendText, backspace) passes the validator hook, then the
//                content type's filter; value-changed on every change, end-edit
//                when editing ends; while focused and selected it takes
//                what the keyboard typed each frame; the label shows the text (masked for
//                passwords and pins), the placeholder only while it is empty.
// Setters "WithoutNotify" change the value without firing the event.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {

class Graphic;
class Label;
class MeshLabel;
class RectTransform;

enum class ControlState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

class Control : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerEnterHandler,
                public IPointerExitHandler,
                public ISelectHandler,
                public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { interactable_ = v; }
    // Own flag and the groups above allow interaction.
    virtual bool isInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* g) { targetGraphic_ = Ref<Graphic>(g); }
    ControlState state() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    void select();

    void onPointerDown(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;
    void onPointerEnter(PointerEvent& e) override;
    void onPointerExit(PointerEvent& e) override;
    void onSelect(PointerEvent& e) override;
    void onDeselect(PointerEvent& e) override;
    void onDisable() override;

    // Enabled controls on active objects.
    static std::vector<Control*> allControls();
    void onEnable() override;
    ~Control() override;

protected:
    bool canAct(const PointerEvent& e) const { return e.button == PointerButton::Left && isActiveAndEnabled() && isInteractable(); }

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

class Button : public Control, public IPointerClickHandler {
public:
    Event<> onClick;
    // Clicks as a left click would (when active and interactable).
    void press();
    void onPointerClick(PointerEvent& e) override;
};

class ToggleGroup;

class Toggle : public Control, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);
    // The checkmark; shown (enabled) while on.
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);
    Event<bool> onValueChanged;

    void onPointerClick(PointerEvent& e) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    void setAllTogglesOff(bool notify = true);
    // Turns the others off (called when `t` turns on).
    void notifyToggleOn(Toggle* t, bool notify = true);
    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);
    // Turns the first one on when none is and switching off is not allowed.
    void ensureValidState();

private:
    std::vector<Ref<Toggle>> toggles_;
};

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Control, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float minValue() const { return min_; }
    void setMinValue(float v);
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool v);
    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float v);
    SliderDirection direction = SliderDirection::LeftToRight;
    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* r);
    Event<float> onValueChanged;

    void onPointerDown(PointerEvent& e) override;
    void onInitializePotentialDrag(PointerEvent& e) override { e.useDragThreshold = false; }
    void onDrag(PointerEvent& e) override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void updateDrag(const PointerEvent& e);
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Ref<RectTransform> fill_, handle_;
};

class Scrollbar : public Control, public IInitializePotentialDragHandler, public IDragHandler, public IBeginDragHandler {
public:
    float value() const;
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float size() const { return size_; }
    void setSize(float s);
    int numberOfSteps() const { return steps_; }
    void setNumberOfSteps(int n);
    SliderDirection direction = SliderDirection::LeftToRight;
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* r);
    Event<float> onValueChanged;

    void onInitializePotentialDrag(PointerEvent& e) override { e.useDragThreshold = false; }
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;

private:
    void set(float v, bool notify);
    void updateVisuals();
    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
    Vector2 dragOffset_;
    Ref<RectTransform> handle_;
};

class TextInput : public Control, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard = 0, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const std::string& text() const { return text_; }
    // Cut to the character limit (UTF-8 characters) and filtered by the content type.
    void setText(std::string t);
    void setTextWithoutNotify(std::string t);
    int characterLimit() const { return limit_; }
    // 0 = no limit; negative values count as 0.
    void setCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType t);
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    char32_t asteriskChar = U'*';
    Label* textComponent() const { return label_.get(); }
    void setTextComponent(Label* l);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);
    // (text so far, insert position, character) -> the character to insert, 0 to drop it.
    Callback<int(std::string, int, int)> onValidateInput;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<std::string> onSubmit;

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();
    // Typing: each character is validated; "\n" ends a single-line edit (submit).
    void appendText(const std::string& typed);
    void backspace();
    int caretPosition() const { return caret_; }
    // Clamped to the text; also collapses the selection there.
    void setCaretPosition(int pos);
    // The selection runs between anchor and focus (in characters); empty when equal.
    int selectionAnchorPosition() const { return anchor_; }
    int selectionFocusPosition() const { return caret_; }
    void setSelection(int anchor, int focus);
    void selectAll() { setSelection(0, characterCountOfText()); }
    std::string selectedText() const;
    int characterCountOfText() const;

    void onPointerClick(PointerEvent& e) override;
    // While focused, the keyboard's typing of the frame goes in (the
    // "Backspace" key takes one character back).
    void onUpdateSelected(PointerEvent&) override;
    void onDeselect(PointerEvent& e) override;
    void onEnable() override { refreshLabel(); }

private:
    void assign(std::string t, bool notify);
    uint32_t validate(const std::string& sofar, int pos, uint32_t ch) const;
    void refreshLabel();
    std::string text_;
    int limit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Label> label_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
};

// A text input over a MeshLabel: a click places the caret at the character
// under the pointer.
class MeshTextInput : public TextInput {
public:
    MeshLabel* meshLabel() const;
    // Characters the label laid out at its last rebuild.
    int characterCount() const;
    // Caret at the character nearest to a screen point (false when it misses the label's plane).
    bool placeCaretAt(Vector2 screenPoint, const Camera* camera = nullptr);
    void onPointerClick(PointerEvent& e) override;
};

}  // namespace engine
