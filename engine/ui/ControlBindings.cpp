/*
 * Registers the pointer input types and the UI controls with the script binder, under the names
 * scripts use. registerInput covers pointer events, the event relay, the raycaster and the current
 * UiInput; registerControls covers Control, the classes derived from it, toggle groups and scroll
 * views. Members with side effects go through getter and setter pairs, plain data is bound as
 * fields, and reg::serialized marks the members that take part in serialization. Both functions
 * end by registering the component types under the same names as their classes.
 */
#include "engine/ui/BindingParts.h"

#include "engine/assets/TemplateBuilder.h"
#include "engine/lua/CoreBindings.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Bindings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClipper.h"
#include "engine/assets/Asset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

// Pointer input and the controls (a unit of its own: the binder compiles slowly).
namespace engine::uibind {

// Enums are registered ahead of the classes whose members use them, here and in registerControls.
void registerInput() {
    reg::Enum<PointerButton>("PointerButton")
        .value("Left", PointerButton::Left)
        .value("Right", PointerButton::Right)
        .value("Middle", PointerButton::Middle);
    // A script handler gets the live event, so the plain fields can be written as well as read,
    // apart from pointerId. The object and camera references have getters alone; each lambda calls
    // get() on the stored reference and hands the script the resulting pointer.
    reg::Class<PointerEvent>("PointerEvent")
        .field("pointerId", &PointerEvent::pointerId, reg::readOnly)
        .field("position", &PointerEvent::position)
        .field("delta", &PointerEvent::delta)
        .field("pressPosition", &PointerEvent::pressPosition)
        .field("scrollDelta", &PointerEvent::scrollDelta)
        .field("button", &PointerEvent::button)
        .field("clickCount", &PointerEvent::clickCount)
        .field("clickTime", &PointerEvent::clickTime)
        .field("dragging", &PointerEvent::dragging)
        .field("used", &PointerEvent::used)
        .prop("pointerEnter", [](const PointerEvent& e) { return e.pointerEnter.get(); })
        .prop("pointerPress", [](const PointerEvent& e) { return e.pointerPress.get(); })
        .prop("pointerDrag", [](const PointerEvent& e) { return e.pointerDrag.get(); })
        .prop("pressEventCamera", [](const PointerEvent& e) { return e.pressEventCamera.get(); })
        .prop("enterEventCamera", [](const PointerEvent& e) { return e.enterEventCamera.get(); })
        .prop("currentObject", &PointerEvent::currentObject)
        .method("Use", &PointerEvent::use);
    // The script names repeat the C++ enumerators one for one, so a new UiEventKind has to be
    // added here before scripts can name it.
    reg::Enum<UiEventKind>("EventRelay.Kind")
        .value("PointerEnter", UiEventKind::PointerEnter)
        .value("PointerExit", UiEventKind::PointerExit)
        .value("PointerDown", UiEventKind::PointerDown)
        .value("PointerUp", UiEventKind::PointerUp)
        .value("PointerClick", UiEventKind::PointerClick)
        .value("InitializePotentialDrag", UiEventKind::InitializePotentialDrag)
        .value("BeginDrag", UiEventKind::BeginDrag)
        .value("Drag", UiEventKind::Drag)
        .value("EndDrag", UiEventKind::EndDrag)
        .value("Scroll", UiEventKind::Scroll)
        .value("Select", UiEventKind::Select)
        .value("Deselect", UiEventKind::Deselect)
        .value("UpdateSelected", UiEventKind::UpdateSelected);
    // RemoveAllListeners is registered twice under one name, for two different C++ members,
    // removeAllListeners and clear. Keep both entries when renaming either, or scripts lose one of
    // the two forms.
    reg::Class<EventRelay>("EventRelay")
        .base<Component>()
        .method("AddListener", &EventRelay::addListener)
        .method("RemoveAllListeners", &EventRelay::removeAllListeners)
        .method("RemoveAllListeners", &EventRelay::clear);
    reg::Class<GraphicRaycaster>("GraphicRaycaster")
        .base<Component>()
        .field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics, reg::serialized);
    // An empty local type that only gives the binder a class to hang the static members on;
    // scripts see it as UiInput and no instance of it is made here.
    struct UiInputClass {};
    // Each lambda asks for UiInput::current() when it is called rather than capturing it at
    // registration, so scripts follow whichever input object is current. IsPointerOverUi comes in
    // two forms, without arguments and with a pointer id. SetSelected does the same as assigning
    // to selected.
    reg::Class<UiInputClass>("UiInput")
        .staticMethod("IsPointerOverUi", [] { return UiInput::current().isPointerOverUi(); })
        .staticMethod("IsPointerOverUi", [](int id) { return UiInput::current().isPointerOverUi(id); })
        .staticProp("selected", [] { return UiInput::current().selected(); },
                    [](SceneObject* o) { UiInput::current().setSelected(o); })
        .staticProp("dragThreshold", [] { return UiInput::current().dragThreshold; },
                    [](int v) { UiInput::current().dragThreshold = v; })
        .staticMethod("SetSelected", [](SceneObject* o) { UiInput::current().setSelected(o); });
    // These calls come on top of the class bindings above; the string must stay equal to the class
    // name, as it is for both types here.
    registerComponentType<EventRelay>("EventRelay");
    registerComponentType<GraphicRaycaster>("GraphicRaycaster");
}

// Control comes first because the controls below name it as their base and take interactable,
// targetGraphic, IsInteractable and Select from it.
void registerControls() {
    // The interactable property and IsInteractable can differ: the method also asks the UI groups
    // above the control, so it may answer false while the control's own flag is true.
    reg::Class<Control>("Control")
        .base<Component>()
        .prop("interactable", &Control::interactable, &Control::setInteractable, reg::serialized)
        .prop("targetGraphic", &Control::targetGraphic, &Control::setTargetGraphic, reg::serialized)
        .method("IsInteractable", &Control::isInteractable)
        .method("Select", &Control::select);
    // Adds the click event alone. Button::press is not bound, so a script that wants the click
    // effect has to go through onClick.
    reg::Class<Button>("Button").base<Control>().event("onClick", &Button::onClick);
    // Assigning isOn can be refused: the last lit toggle of a group stays on unless the group has
    // allowSwitchOff. Scripts that assign false should read the value back. SetIsOnWithoutNotify
    // follows the same rule but raises no event.
    reg::Class<Toggle>("Toggle")
        .base<Control>()
        .prop("isOn", &Toggle::isOn, &Toggle::setIsOn, reg::serialized)
        .prop("group", &Toggle::group, &Toggle::setGroup, reg::serialized)
        .prop("graphic", &Toggle::graphic, &Toggle::setGraphic, reg::serialized)
        .method("SetIsOnWithoutNotify", &Toggle::setIsOnWithoutNotify)
        .event("onValueChanged", &Toggle::onValueChanged);
    // SetAllTogglesOff needs two lambdas because a member pointer does not carry a C++ default
    // argument: the first lets the default apply, the second passes the script's choice on.
    reg::Class<ToggleGroup>("ToggleGroup")
        .base<Component>()
        .field("allowSwitchOff", &ToggleGroup::allowSwitchOff, reg::serialized)
        .method("AnyTogglesOn", &ToggleGroup::anyTogglesOn)
        .method("SetAllTogglesOff", [](ToggleGroup& g) { g.setAllTogglesOff(); })
        .method("SetAllTogglesOff", [](ToggleGroup& g, bool notify) { g.setAllTogglesOff(notify); })
        .method("EnsureValidState", &ToggleGroup::ensureValidState);
    // Scrollbar uses this enum too, although its script name belongs to Slider.
    reg::Enum<SliderDirection>("Slider.Direction")
        .value("LeftToRight", SliderDirection::LeftToRight)
        .value("RightToLeft", SliderDirection::RightToLeft)
        .value("BottomToTop", SliderDirection::BottomToTop)
        .value("TopToBottom", SliderDirection::TopToBottom);
    // Changing minValue, maxValue or wholeNumbers re-applies the current value and may therefore
    // raise onValueChanged. The normalizedValue property is not serialized, being worked out from
    // value and the two limits. As a plain field, direction runs no setter; the fill and handle
    // take it up at the next visual update.
    reg::Class<Slider>("Slider")
        .base<Control>()
        .prop("minValue", &Slider::minValue, &Slider::setMinValue, reg::serialized)
        .prop("maxValue", &Slider::maxValue, &Slider::setMaxValue, reg::serialized)
        .prop("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers, reg::serialized)
        .prop("value", &Slider::value, &Slider::setValue, reg::serialized)
        .prop("normalizedValue", &Slider::normalizedValue, &Slider::setNormalizedValue)
        .field("direction", &Slider::direction, reg::serialized)
        .prop("fillRect", &Slider::fillRect, &Slider::setFillRect, reg::serialized)
        .prop("handleRect", &Slider::handleRect, &Slider::setHandleRect, reg::serialized)
        .method("SetValueWithoutNotify", &Slider::setValueWithoutNotify)
        .event("onValueChanged", &Slider::onValueChanged);
    // Reading value gives the position snapped to numberOfSteps, so a script may read back
    // something else than it wrote: with 5 steps, 0.6 reads as 0.5.
    reg::Class<Scrollbar>("Scrollbar")
        .base<Control>()
        .prop("value", &Scrollbar::value, &Scrollbar::setValue, reg::serialized)
        .prop("size", &Scrollbar::size, &Scrollbar::setSize, reg::serialized)
        .prop("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::setNumberOfSteps, reg::serialized)
        .field("direction", &Scrollbar::direction, reg::serialized)
        .prop("handleRect", &Scrollbar::handleRect, &Scrollbar::setHandleRect, reg::serialized)
        .method("SetValueWithoutNotify", &Scrollbar::setValueWithoutNotify)
        .event("onValueChanged", &Scrollbar::onValueChanged);
    using TI = TextInput;
    // The content type picks the character filter in TextInput::validate, and Password and Pin
    // also mask the label. A type added to the C++ enum needs its line here and, if it restricts
    // input, a case in that filter.
    reg::Enum<TI::ContentType>("TextInput.ContentType")
        .value("Standard", TI::ContentType::Standard)
        .value("Autocorrected", TI::ContentType::Autocorrected)
        .value("IntegerNumber", TI::ContentType::IntegerNumber)
        .value("DecimalNumber", TI::ContentType::DecimalNumber)
        .value("Alphanumeric", TI::ContentType::Alphanumeric)
        .value("Name", TI::ContentType::Name)
        .value("EmailAddress", TI::ContentType::EmailAddress)
        .value("Password", TI::ContentType::Password)
        .value("Pin", TI::ContentType::Pin)
        .value("Custom", TI::ContentType::Custom);
    // Only MultiLineNewline lets a typed line break into the text; with the other two it submits.
    reg::Enum<TI::LineType>("TextInput.LineType")
        .value("SingleLine", TI::LineType::SingleLine)
        .value("MultiLineSubmit", TI::LineType::MultiLineSubmit)
        .value("MultiLineNewline", TI::LineType::MultiLineNewline);
    // The two selection properties need lambdas because setSelection takes both ends at once: each
    // setter passes the other end's current value along. With anchor 2 and focus 5, assigning 4 to
    // the anchor calls setSelection(4, 5). Assigning caretPosition moves both ends and so drops
    // the selection. Focus, caret and selection are run-time state and are not serialized.
    // onValidateInput is a field holding one callback, unlike the events below it, and runs on
    // typed characters, not on text assigned through the property.
    reg::Class<TI>("TextInput")
        .base<Control>()
        .prop("text", &TI::text, &TI::setText, reg::serialized)
        .prop("characterLimit", &TI::characterLimit, &TI::setCharacterLimit, reg::serialized)
        .prop("contentType", &TI::contentType, &TI::setContentType, reg::serialized)
        .field("lineType", &TI::lineType, reg::serialized)
        .field("readOnly", &TI::readOnly, reg::serialized)
        .prop("textComponent", &TI::textComponent, &TI::setTextComponent, reg::serialized)
        .prop("placeholder", &TI::placeholder, &TI::setPlaceholder, reg::serialized)
        .prop("isFocused", &TI::isFocused)
        .prop("caretPosition", &TI::caretPosition, &TI::setCaretPosition)
        .prop("selectionAnchorPosition", &TI::selectionAnchorPosition,
              [](TI& t, int a) { t.setSelection(a, t.selectionFocusPosition()); })
        .prop("selectionFocusPosition", &TI::selectionFocusPosition,
              [](TI& t, int f) { t.setSelection(t.selectionAnchorPosition(), f); })
        .prop("selectedText", &TI::selectedText)
        .method("SelectAll", &TI::selectAll)
        .field("onValidateInput", &TI::onValidateInput)
        .method("SetTextWithoutNotify", &TI::setTextWithoutNotify)
        .method("ActivateInputField", &TI::activateInputField)
        .method("DeactivateInputField", &TI::deactivateInputField)
        .event("onValueChanged", &TI::onValueChanged)
        .event("onEndEdit", &TI::onEndEdit)
        .event("onSubmit", &TI::onSubmit);
    // characterCount comes from the mesh label, and is 0 when the text component is not one.
    reg::Class<MeshTextInput>("MeshTextInput")
        .base<TI>()
        .prop("characterCount", &MeshTextInput::characterCount);
    reg::Enum<MovementType>("ScrollView.MovementType")
        .value("Unrestricted", MovementType::Unrestricted)
        .value("Elastic", MovementType::Elastic)
        .value("Clamped", MovementType::Clamped);
    // Derives from Component, not Control, so it has no interactable or Select. Velocity and the
    // normalized positions are left unserialized, while the settings and the references to
    // content, viewport and scrollbars are kept.
    reg::Class<ScrollView>("ScrollView")
        .base<Component>()
        .prop("content", &ScrollView::content, &ScrollView::setContent, reg::serialized)
        .prop("viewport", &ScrollView::viewport, &ScrollView::setViewport, reg::serialized)
        .field("horizontal", &ScrollView::horizontal, reg::serialized)
        .field("vertical", &ScrollView::vertical, reg::serialized)
        .field("movementType", &ScrollView::movementType, reg::serialized)
        .field("elasticity", &ScrollView::elasticity, reg::serialized)
        .field("inertia", &ScrollView::inertia, reg::serialized)
        .field("decelerationRate", &ScrollView::decelerationRate, reg::serialized)
        .field("scrollSensitivity", &ScrollView::scrollSensitivity, reg::serialized)
        .prop("horizontalScrollbar", &ScrollView::horizontalScrollbar, &ScrollView::setHorizontalScrollbar, reg::serialized)
        .prop("verticalScrollbar", &ScrollView::verticalScrollbar, &ScrollView::setVerticalScrollbar, reg::serialized)
        .prop("velocity", &ScrollView::velocity, &ScrollView::setVelocity)
        .prop("normalizedPosition", &ScrollView::normalizedPosition,
              [](ScrollView& v, Vector2 p) { v.setNormalizedPosition(p); })
        .prop("horizontalNormalizedPosition", &ScrollView::horizontalNormalizedPosition,
              &ScrollView::setHorizontalNormalizedPosition)
        .prop("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition,
              &ScrollView::setVerticalNormalizedPosition)
        .method("StopMovement", &ScrollView::stopMovement)
        .event("onValueChanged", &ScrollView::onValueChanged);
    // Control is absent from this list: it is bound above as a base class, and the concrete types
    // are the ones registered as components. A new control needs both a class binding and a line
    // here.
    registerComponentType<Button>("Button");
    registerComponentType<Toggle>("Toggle");
    registerComponentType<ToggleGroup>("ToggleGroup");
    registerComponentType<Slider>("Slider");
    registerComponentType<Scrollbar>("Scrollbar");
    registerComponentType<TextInput>("TextInput");
    registerComponentType<MeshTextInput>("MeshTextInput");
    registerComponentType<ScrollView>("ScrollView");
}


}  // namespace engine::uibind
