#include "engine/ui/Bindings.h"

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

namespace engine {

namespace {

void registerGeometry() {
    reg::Class<RectTransform>("RectTransform")
        .base<Transform>()
        .prop("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin, reg::serialized)
        .prop("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax, reg::serialized)
        .prop("pivot", &RectTransform::pivot, &RectTransform::setPivot, reg::serialized)
        .prop("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta, reg::serialized)
        .prop("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition,
              reg::serialized)
        .prop("anchoredPosition3D", &RectTransform::anchoredPosition3D, &RectTransform::setAnchoredPosition3D)
        .prop("offsetMin", &RectTransform::offsetMin, &RectTransform::setOffsetMin, reg::serialized)
        .prop("offsetMax", &RectTransform::offsetMax, &RectTransform::setOffsetMax, reg::serialized)
        .prop("rect", &RectTransform::rect)
        .method("SetSizeWithCurrentAnchors", &RectTransform::setSizeWithCurrentAnchors)
        .method("SetInsetAndSizeFromParentEdge", &RectTransform::setInsetAndSizeFromParentEdge)
        .method("GetWorldCorners", [](RectTransform& r) {
            auto c = r.worldCorners();
            return ValueArray{Value::boxed(c[0]), Value::boxed(c[1]), Value::boxed(c[2]), Value::boxed(c[3])};
        });
    reg::Enum<RectAxis>("RectTransform.Axis").value("Horizontal", RectAxis::Horizontal).value("Vertical", RectAxis::Vertical);
    reg::Enum<RectEdge>("RectTransform.Edge")
        .value("Left", RectEdge::Left)
        .value("Right", RectEdge::Right)
        .value("Top", RectEdge::Top)
        .value("Bottom", RectEdge::Bottom);

    struct RectUtilClass {};
    reg::Class<RectUtilClass>("RectUtil")
        .staticMethod("ScreenPointToLocalPointInRectangle",
                      [](RectTransform* r, Vector2 p, Camera* cam, Vector2& local) {
                          return r && RectUtil::screenPointToLocalPointInRectangle(*r, p, cam, local);
                      })
        .staticMethod("RectangleContainsScreenPoint",
                      [](RectTransform* r, Vector2 p, Camera* cam) {
                          return r && RectUtil::rectangleContainsScreenPoint(*r, p, cam);
                      })
        .staticMethod("WorldToScreenPoint", [](Camera* cam, Vector3 w) { return RectUtil::worldToScreenPoint(cam, w); });
}

void registerCanvas() {
    reg::Enum<RenderMode>("RenderMode")
        .value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
        .value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
        .value("WorldSpace", RenderMode::WorldSpace);
    reg::Class<Canvas>("Canvas")
        .base<Component>()
        .prop("renderMode", &Canvas::renderMode, &Canvas::setRenderMode, reg::serialized)
        .prop("worldCamera", &Canvas::worldCamera, &Canvas::setWorldCamera, reg::serialized)
        .field("planeDistance", &Canvas::planeDistance, reg::serialized)
        .prop("scaleFactor", &Canvas::scaleFactor, &Canvas::setScaleFactor, reg::serialized)
        .field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, reg::serialized)
        .field("pixelPerfect", &Canvas::pixelPerfect, reg::serialized)
        .field("overrideSorting", &Canvas::overrideSorting, reg::serialized)
        .prop("sortingOrder", &Canvas::sortingOrder, &Canvas::setSortingOrder, reg::serialized)
        .prop("sortingLayerName", &Canvas::sortingLayerName, &Canvas::setSortingLayerName, reg::serialized)
        .prop("isRootCanvas", &Canvas::isRootCanvas)
        .prop("rootCanvas", &Canvas::rootCanvas)
        .staticMethod("ForceUpdateCanvases", [] { Canvas::forceUpdateCanvases(); });
    reg::Class<UiGroup>("UiGroup")
        .base<Component>()
        .field("alpha", &UiGroup::alpha, reg::serialized)
        .field("interactable", &UiGroup::interactable, reg::serialized)
        .field("blocksRaycasts", &UiGroup::blocksRaycasts, reg::serialized)
        .field("ignoreParentGroups", &UiGroup::ignoreParentGroups, reg::serialized);
    reg::Enum<ScaleMode>("ScreenScaler.ScaleMode")
        .value("ConstantPixelSize", ScaleMode::ConstantPixelSize)
        .value("ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize)
        .value("ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize);
    reg::Enum<ScreenMatchMode>("ScreenScaler.ScreenMatchMode")
        .value("MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight)
        .value("Expand", ScreenMatchMode::Expand)
        .value("Shrink", ScreenMatchMode::Shrink);
    reg::Class<ScreenScaler>("ScreenScaler")
        .base<Component>()
        .field("uiScaleMode", &ScreenScaler::uiScaleMode, reg::serialized)
        .field("scaleFactor", &ScreenScaler::scaleFactor, reg::serialized)
        .field("referenceResolution", &ScreenScaler::referenceResolution, reg::serialized)
        .field("screenMatchMode", &ScreenScaler::screenMatchMode, reg::serialized)
        .field("matchWidthOrHeight", &ScreenScaler::matchWidthOrHeight, reg::serialized)
        .field("referencePixelsPerUnit", &ScreenScaler::referencePixelsPerUnit, reg::serialized);
    registerComponentType<Canvas>("Canvas");
    registerComponentType<UiGroup>("UiGroup");
    registerComponentType<ScreenScaler>("ScreenScaler");
}

void registerGraphics() {
    reg::Class<Graphic>("Graphic")
        .base<Component>()
        .prop("color", &Graphic::color, &Graphic::setColor, reg::serialized)
        .prop("material", &Graphic::material, &Graphic::setMaterial)
        .field("raycastTarget", &Graphic::raycastTarget, reg::serialized)
        .prop("rectTransform", &Graphic::rectTransform)
        .prop("canvas", &Graphic::canvas)
        .method("SetVerticesDirty", &Graphic::setVerticesDirty)
        .method("SetMaterialDirty", &Graphic::setMaterialDirty)
        .method("SetAllDirty", &Graphic::setAllDirty);
    reg::Class<ClippableGraphic>("ClippableGraphic").base<Graphic>().field("maskable", &ClippableGraphic::maskable, reg::serialized);
    reg::Enum<ImageType>("Image.Type")
        .value("Simple", ImageType::Simple)
        .value("Sliced", ImageType::Sliced)
        .value("Tiled", ImageType::Tiled)
        .value("Filled", ImageType::Filled);
    reg::Enum<FillMethod>("Image.FillMethod")
        .value("Horizontal", FillMethod::Horizontal)
        .value("Vertical", FillMethod::Vertical)
        .value("Radial90", FillMethod::Radial90)
        .value("Radial180", FillMethod::Radial180)
        .value("Radial360", FillMethod::Radial360);
    reg::Class<Image>("Image")
        .base<ClippableGraphic>()
        .prop("sprite", &Image::sprite, &Image::setSprite, reg::serialized)
        .prop("type", &Image::type, &Image::setType, reg::serialized)
        .prop("fillMethod", &Image::fillMethod, &Image::setFillMethod, reg::serialized)
        .prop("fillOrigin", &Image::fillOrigin, &Image::setFillOrigin, reg::serialized)
        .prop("fillAmount", &Image::fillAmount, &Image::setFillAmount, reg::serialized)
        .prop("fillClockwise", &Image::fillClockwise, &Image::setFillClockwise, reg::serialized)
        .prop("fillCenter", &Image::fillCenter, &Image::setFillCenter, reg::serialized)
        .field("preserveAspect", &Image::preserveAspect, reg::serialized)
        .prop("preferredWidth", &Image::preferredWidth)
        .prop("preferredHeight", &Image::preferredHeight)
        .method("SetNativeSize", &Image::setNativeSize);
    reg::Class<TextureImage>("TextureImage")
        .base<ClippableGraphic>()
        .prop("texture", &TextureImage::texture, &TextureImage::setTexture, reg::serialized)
        .prop("uvRect", &TextureImage::uvRect, &TextureImage::setUvRect, reg::serialized)
        .method("SetNativeSize", &TextureImage::setNativeSize);
    reg::Class<Label>("Label")
        .base<ClippableGraphic>()
        .prop("text", &Label::text, &Label::setText, reg::serialized)
        .prop("font", &Label::font, &Label::setFont, reg::serialized)
        .prop("fontSize", &Label::fontSize, &Label::setFontSize, reg::serialized)
        .prop("lineSpacing", &Label::lineSpacing, &Label::setLineSpacing, reg::serialized)
        .prop("alignment", &Label::alignment, &Label::setAlignment, reg::serialized)
        .field("supportRichText", &Label::supportRichText, reg::serialized)
        .prop("preferredWidth", &Label::preferredWidth)
        .prop("preferredHeight", &Label::preferredHeight);
    reg::Class<MeshLabel>("MeshLabel")
        .base<Label>()
        .prop("maxVisibleCharacters", &MeshLabel::maxVisibleCharacters, &MeshLabel::setMaxVisibleCharacters,
              reg::serialized)
        .prop("characterCount", &MeshLabel::characterCount)
        .prop("visibleCharacterCount", &MeshLabel::visibleCharacterCount)
        .prop("lineCount", &MeshLabel::lineCount)
        .method("ForceMeshUpdate", &MeshLabel::forceMeshUpdate);
    registerComponentType<MeshLabel>("MeshLabel");
    reg::Class<UiParticleRenderer>("UiParticleRenderer")
        .base<ClippableGraphic>()
        .prop("emitter", &UiParticleRenderer::emitter, &UiParticleRenderer::setEmitter, reg::serialized)
        .prop("bakedQuads", &UiParticleRenderer::bakedQuads);
    registerComponentType<UiParticleRenderer>("UiParticleRenderer");
    reg::Class<RectClipper>("RectClipper").base<Component>().field("padding", &RectClipper::padding, reg::serialized).method("PerformClipping", &RectClipper::performClipping);
    reg::Class<StencilMask>("StencilMask").base<Component>().field("showMaskGraphic", &StencilMask::showMaskGraphic, reg::serialized);
    registerComponentType<Image>("Image");
    registerComponentType<TextureImage>("TextureImage");
    registerComponentType<Label>("Label");
    registerComponentType<RectClipper>("RectClipper");
    registerComponentType<StencilMask>("StencilMask");
    registerComponentType<ShadowEffect>("ShadowEffect");
    registerComponentType<OutlineEffect>("OutlineEffect");
}

void registerLayout() {
    reg::Enum<TextAnchor>("TextAnchor")
        .value("UpperLeft", TextAnchor::UpperLeft)
        .value("UpperCenter", TextAnchor::UpperCenter)
        .value("UpperRight", TextAnchor::UpperRight)
        .value("MiddleLeft", TextAnchor::MiddleLeft)
        .value("MiddleCenter", TextAnchor::MiddleCenter)
        .value("MiddleRight", TextAnchor::MiddleRight)
        .value("LowerLeft", TextAnchor::LowerLeft)
        .value("LowerCenter", TextAnchor::LowerCenter)
        .value("LowerRight", TextAnchor::LowerRight);
    reg::Class<LayoutElement>("LayoutElement")
        .base<Component>()
        .prop("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::setIgnoreLayout, reg::serialized)
        .prop("minWidth", &LayoutElement::minWidth, &LayoutElement::setMinWidth, reg::serialized)
        .prop("minHeight", &LayoutElement::minHeight, &LayoutElement::setMinHeight, reg::serialized)
        .prop("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::setPreferredWidth, reg::serialized)
        .prop("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::setPreferredHeight, reg::serialized)
        .prop("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::setFlexibleWidth, reg::serialized)
        .prop("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::setFlexibleHeight, reg::serialized)
        .prop("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::setLayoutPriority, reg::serialized);
    reg::Class<LayoutGroup>("LayoutGroup")
        .base<Component>()
        .prop("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::setChildAlignment, reg::serialized)
        .prop("paddingLeft", [](const LayoutGroup& g) { return g.padding().left; },
              [](LayoutGroup& g, int v) { auto p = g.padding(); p.left = v; g.setPadding(p); }, reg::serialized)
        .prop("paddingRight", [](const LayoutGroup& g) { return g.padding().right; },
              [](LayoutGroup& g, int v) { auto p = g.padding(); p.right = v; g.setPadding(p); }, reg::serialized)
        .prop("paddingTop", [](const LayoutGroup& g) { return g.padding().top; },
              [](LayoutGroup& g, int v) { auto p = g.padding(); p.top = v; g.setPadding(p); }, reg::serialized)
        .prop("paddingBottom", [](const LayoutGroup& g) { return g.padding().bottom; },
              [](LayoutGroup& g, int v) { auto p = g.padding(); p.bottom = v; g.setPadding(p); }, reg::serialized)
        .prop("preferredWidth", [](const LayoutGroup& g) { return g.preferredWidth(); })
        .prop("preferredHeight", [](const LayoutGroup& g) { return g.preferredHeight(); });
    using HV = HorizontalOrVerticalLayoutGroup;
    reg::Class<HV>("HorizontalOrVerticalLayoutGroup")
        .base<LayoutGroup>()
        .prop("spacing", &HV::spacing, &HV::setSpacing, reg::serialized)
        .prop("childForceExpandWidth", &HV::childForceExpandWidth, &HV::setChildForceExpandWidth, reg::serialized)
        .prop("childForceExpandHeight", &HV::childForceExpandHeight, &HV::setChildForceExpandHeight, reg::serialized)
        .prop("childControlWidth", &HV::childControlWidth, &HV::setChildControlWidth, reg::serialized)
        .prop("childControlHeight", &HV::childControlHeight, &HV::setChildControlHeight, reg::serialized)
        .prop("reverseArrangement", &HV::reverseArrangement, &HV::setReverseArrangement, reg::serialized);
    reg::Class<HorizontalLayoutGroup>("HorizontalLayoutGroup").base<HV>();
    reg::Class<VerticalLayoutGroup>("VerticalLayoutGroup").base<HV>();
    reg::Enum<GridLayoutGroup::Corner>("GridLayoutGroup.Corner")
        .value("UpperLeft", GridLayoutGroup::Corner::UpperLeft)
        .value("UpperRight", GridLayoutGroup::Corner::UpperRight)
        .value("LowerLeft", GridLayoutGroup::Corner::LowerLeft)
        .value("LowerRight", GridLayoutGroup::Corner::LowerRight);
    reg::Enum<GridLayoutGroup::Axis>("GridLayoutGroup.Axis")
        .value("Horizontal", GridLayoutGroup::Axis::Horizontal)
        .value("Vertical", GridLayoutGroup::Axis::Vertical);
    reg::Enum<GridLayoutGroup::Constraint>("GridLayoutGroup.Constraint")
        .value("Flexible", GridLayoutGroup::Constraint::Flexible)
        .value("FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount)
        .value("FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount);
    reg::Class<GridLayoutGroup>("GridLayoutGroup")
        .base<LayoutGroup>()
        .prop("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::setCellSize, reg::serialized)
        .prop("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::setSpacing, reg::serialized)
        .prop("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::setStartCorner, reg::serialized)
        .prop("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::setStartAxis, reg::serialized)
        .prop("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::setConstraint, reg::serialized)
        .prop("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::setConstraintCount, reg::serialized);
    reg::Enum<ContentSizeFitter::FitMode>("ContentSizeFitter.FitMode")
        .value("Unconstrained", ContentSizeFitter::FitMode::Unconstrained)
        .value("MinSize", ContentSizeFitter::FitMode::MinSize)
        .value("PreferredSize", ContentSizeFitter::FitMode::PreferredSize);
    reg::Class<ContentSizeFitter>("ContentSizeFitter")
        .base<Component>()
        .prop("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::setHorizontalFit, reg::serialized)
        .prop("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit, reg::serialized)
        .method("SetLayoutHorizontal", &ContentSizeFitter::setLayoutHorizontal)
        .method("SetLayoutVertical", &ContentSizeFitter::setLayoutVertical);
    struct LayoutRebuilderClass {};
    reg::Class<LayoutRebuilderClass>("LayoutRebuilder")
        .staticMethod("MarkLayoutForRebuild", [](RectTransform* r) { LayoutRebuilder::markLayoutForRebuild(r); })
        .staticMethod("ForceRebuildLayoutImmediate",
                      [](RectTransform* r) { LayoutRebuilder::forceRebuildLayoutImmediate(r); });
    struct LayoutUtilityClass {};
    reg::Class<LayoutUtilityClass>("LayoutUtility")
        .staticMethod("GetPreferredWidth", [](RectTransform* r) { return r ? LayoutUtility::getPreferredWidth(*r) : 0.0f; })
        .staticMethod("GetPreferredHeight", [](RectTransform* r) { return r ? LayoutUtility::getPreferredHeight(*r) : 0.0f; })
        .staticMethod("GetMinWidth", [](RectTransform* r) { return r ? LayoutUtility::getMinWidth(*r) : 0.0f; })
        .staticMethod("GetMinHeight", [](RectTransform* r) { return r ? LayoutUtility::getMinHeight(*r) : 0.0f; });
    registerComponentType<LayoutElement>("LayoutElement");
    registerComponentType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registerComponentType<VerticalLayoutGroup>("VerticalLayoutGroup");
    registerComponentType<GridLayoutGroup>("GridLayoutGroup");
    registerComponentType<ContentSizeFitter>("ContentSizeFitter");
}

void registerInput() {
    reg::Enum<PointerButton>("PointerButton")
        .value("Left", PointerButton::Left)
        .value("Right", PointerButton::Right)
        .value("Middle", PointerButton::Middle);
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
    reg::Class<EventRelay>("EventRelay")
        .base<Component>()
        .method("AddListener", &EventRelay::addListener)
        .method("RemoveAllListeners", &EventRelay::removeAllListeners)
        .method("RemoveAllListeners", &EventRelay::clear);
    reg::Class<GraphicRaycaster>("GraphicRaycaster")
        .base<Component>()
        .field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics, reg::serialized);
    struct UiInputClass {};
    reg::Class<UiInputClass>("UiInput")
        .staticMethod("IsPointerOverUi", [] { return UiInput::current().isPointerOverUi(); })
        .staticMethod("IsPointerOverUi", [](int id) { return UiInput::current().isPointerOverUi(id); })
        .staticProp("selected", [] { return UiInput::current().selected(); },
                    [](SceneObject* o) { UiInput::current().setSelected(o); })
        .staticProp("dragThreshold", [] { return UiInput::current().dragThreshold; },
                    [](int v) { UiInput::current().dragThreshold = v; })
        .staticMethod("SetSelected", [](SceneObject* o) { UiInput::current().setSelected(o); });
    registerComponentType<EventRelay>("EventRelay");
    registerComponentType<GraphicRaycaster>("GraphicRaycaster");
}

void registerControls() {
    reg::Class<Control>("Control")
        .base<Component>()
        .prop("interactable", &Control::interactable, &Control::setInteractable, reg::serialized)
        .prop("targetGraphic", &Control::targetGraphic, &Control::setTargetGraphic, reg::serialized)
        .method("IsInteractable", &Control::isInteractable)
        .method("Select", &Control::select);
    reg::Class<Button>("Button").base<Control>().event("onClick", &Button::onClick);
    reg::Class<Toggle>("Toggle")
        .base<Control>()
        .prop("isOn", &Toggle::isOn, &Toggle::setIsOn, reg::serialized)
        .prop("group", &Toggle::group, &Toggle::setGroup, reg::serialized)
        .prop("graphic", &Toggle::graphic, &Toggle::setGraphic, reg::serialized)
        .method("SetIsOnWithoutNotify", &Toggle::setIsOnWithoutNotify)
        .event("onValueChanged", &Toggle::onValueChanged);
    reg::Class<ToggleGroup>("ToggleGroup")
        .base<Component>()
        .field("allowSwitchOff", &ToggleGroup::allowSwitchOff, reg::serialized)
        .method("AnyTogglesOn", &ToggleGroup::anyTogglesOn)
        .method("SetAllTogglesOff", [](ToggleGroup& g) { g.setAllTogglesOff(); })
        .method("SetAllTogglesOff", [](ToggleGroup& g, bool notify) { g.setAllTogglesOff(notify); })
        .method("EnsureValidState", &ToggleGroup::ensureValidState);
    reg::Enum<SliderDirection>("Slider.Direction")
        .value("LeftToRight", SliderDirection::LeftToRight)
        .value("RightToLeft", SliderDirection::RightToLeft)
        .value("BottomToTop", SliderDirection::BottomToTop)
        .value("TopToBottom", SliderDirection::TopToBottom);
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
    reg::Enum<TI::LineType>("TextInput.LineType")
        .value("SingleLine", TI::LineType::SingleLine)
        .value("MultiLineSubmit", TI::LineType::MultiLineSubmit)
        .value("MultiLineNewline", TI::LineType::MultiLineNewline);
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
    reg::Class<MeshTextInput>("MeshTextInput")
        .base<TI>()
        .prop("characterCount", &MeshTextInput::characterCount);
    reg::Enum<MovementType>("ScrollView.MovementType")
        .value("Unrestricted", MovementType::Unrestricted)
        .value("Elastic", MovementType::Elastic)
        .value("Clamped", MovementType::Clamped);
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
    registerComponentType<Button>("Button");
    registerComponentType<Toggle>("Toggle");
    registerComponentType<ToggleGroup>("ToggleGroup");
    registerComponentType<Slider>("Slider");
    registerComponentType<Scrollbar>("Scrollbar");
    registerComponentType<TextInput>("TextInput");
    registerComponentType<MeshTextInput>("MeshTextInput");
    registerComponentType<ScrollView>("ScrollView");
}

}  // namespace

void registerUiBindings() {
    registerCoreBindings();
    registerRenderBindings();
    reg::runOnce("engine.ui", [] {
        registerGeometry();
        registerCanvas();
        registerGraphics();
        registerLayout();
        registerInput();
        registerControls();
        setRectTransformMaker([](SceneObject* obj) -> Transform* { return obj->add<RectTransform>(); });
    });
    CanvasUpdate::attachToHost();
    UiInput::attachToHost();
}

}  // namespace engine
