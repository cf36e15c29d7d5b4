/*
 * Publishes the UI's C++ classes, enums and helper functions to script under string names, and
 * gives component types a name they can be added by. registerUiBindings is the single way in: it
 * runs the core and render registrations, then a run-once block that calls the three local
 * functions for geometry, canvas and graphics, followed by the layout, input and controls units.
 * That block ends by installing the rect transform maker. Hooking the canvas update and the input
 * into the host comes after the block and is asked for again on each call.
 */
#include "engine/ui/Bindings.h"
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

namespace engine {

namespace {

// RectTransform gets its script members here but no registerComponentType call. Objects receive
// one through the maker installed at the end of registerUiBindings.
void registerGeometry() {
    // A prop given two functions goes through the C++ setter on a write, and one given a single
    // function, such as rect, is read-only. The reg::serialized flag is set per member:
    // anchoredPosition carries it, while anchoredPosition3D is published without it.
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
            // Script receives an array built anew on each call, with the four corners boxed one by
            // one in the order worldCorners returns them.
            auto c = r.worldCorners();
            return ValueArray{Value::boxed(c[0]), Value::boxed(c[1]), Value::boxed(c[2]), Value::boxed(c[3])};
        });
    // The dotted string is the name script sees; the C++ enum is the free type RectAxis. Renaming
    // either one leaves the other as it is, so a changed string breaks scripts without any compile
    // error.
    reg::Enum<RectAxis>("RectTransform.Axis").value("Horizontal", RectAxis::Horizontal).value("Vertical", RectAxis::Vertical);
    reg::Enum<RectEdge>("RectTransform.Edge")
        .value("Left", RectEdge::Left)
        .value("Right", RectEdge::Right)
        .value("Top", RectEdge::Top)
        .value("Bottom", RectEdge::Bottom);

    // Empty tag type: reg::Class needs a type to hang the entry on, and since this entry has only
    // static methods, no instance is needed.
    struct RectUtilClass {};
    reg::Class<RectUtilClass>("RectUtil")
        .staticMethod("ScreenPointToLocalPointInRectangle",
                      [](RectTransform* r, Vector2 p, Camera* cam, Vector2& local) {
                          // A null rectangle yields false before RectUtil is reached, because the
                          // call dereferences r. In that case local is not written here, so the
                          // caller must test the result before using the point. The camera is
                          // passed on as given, null included.
                          return r && RectUtil::screenPointToLocalPointInRectangle(*r, p, cam, local);
                      })
        .staticMethod("RectangleContainsScreenPoint",
                      [](RectTransform* r, Vector2 p, Camera* cam) {
                          // The same null test applies: no rectangle contains no point, so the
                          // answer is false.
                          return r && RectUtil::rectangleContainsScreenPoint(*r, p, cam);
                      })
        .staticMethod("WorldToScreenPoint", [](Camera* cam, Vector3 w) { return RectUtil::worldToScreenPoint(cam, w); });
}

// Each component here is registered twice, for two purposes: reg::Class describes its members, and
// registerComponentType at the end ties the type to its name. A new component needs both to be
// scriptable and addable by name.
void registerCanvas() {
    reg::Enum<RenderMode>("RenderMode")
        .value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
        .value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
        .value("WorldSpace", RenderMode::WorldSpace);
    // Members bound with prop run Canvas code, so setting renderMode, worldCamera or scaleFactor
    // lays the canvas out again. Those bound with field are plain members: a new planeDistance is
    // stored at once but moves nothing until the next updateGeometry. Turning a prop into a field
    // would lose that layout step.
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
    // Plain fields are enough here, because the UiGroup queries walk the parents and read these
    // values afresh on each call. A write therefore counts from the next query on, with nothing to
    // invalidate.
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
    // All of these are bound as plain members, so a write from script only stores the value and
    // runs no setter.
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

// The classes form a chain: Graphic, then ClippableGraphic, then Image, TextureImage, Label and
// UiParticleRenderer, with MeshLabel on top of Label. Each base is described before the classes
// that name it in base, an order to keep when adding one. Graphic and ClippableGraphic are
// described for their shared members only and get no component name here.
void registerGraphics() {
    // The color and material writes go through setters, unlike raycastTarget, which is written
    // straight to the member. The material is not flagged as serialized, and the dirty methods let
    // script ask for a refresh itself.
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
    // All writable members but preserveAspect go through setters. The preferred sizes have no
    // setter and can only be read.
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
    // texture and renderTarget are separate props, and only texture and uvRect carry the
    // serialized flag.
    reg::Class<TextureImage>("TextureImage")
        .base<ClippableGraphic>()
        .prop("texture", &TextureImage::texture, &TextureImage::setTexture, reg::serialized)
        .prop("uvRect", &TextureImage::uvRect, &TextureImage::setUvRect, reg::serialized)
        .prop("renderTarget", &TextureImage::renderTarget, &TextureImage::setRenderTarget)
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
    // Only the additions to Label are listed, since text, font and the rest come through the base.
    // The three counts are results and have no setter.
    reg::Class<MeshLabel>("MeshLabel")
        .base<Label>()
        .prop("maxVisibleCharacters", &MeshLabel::maxVisibleCharacters, &MeshLabel::setMaxVisibleCharacters,
              reg::serialized)
        .prop("characterCount", &MeshLabel::characterCount)
        .prop("visibleCharacterCount", &MeshLabel::visibleCharacterCount)
        .prop("lineCount", &MeshLabel::lineCount)
        .method("ForceMeshUpdate", &MeshLabel::forceMeshUpdate);
    // The names can be registered in any place after this point or at the end of the function;
    // what matters is that the string equals the one given to reg::Class, so that script and
    // templates use one name.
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
    // These two effects are given a component name only; this function publishes no members for
    // them.
    registerComponentType<ShadowEffect>("ShadowEffect");
    registerComponentType<OutlineEffect>("OutlineEffect");
}

}  // namespace

// Repeating the call is expected: the registrations of this unit sit behind runOnce, and what
// stands outside it has to tolerate being run again.
void registerUiBindings() {
    registerCoreBindings();
    registerRenderBindings();
    // The string is the key of the run-once block, so it must stay distinct from the keys of other
    // blocks.
    reg::runOnce("engine.ui", [] {
        registerGeometry();
        registerCanvas();
        registerGraphics();
        uibind::registerLayout();
        uibind::registerInput();
        uibind::registerControls();
        // The lambda captures nothing and returns the new component as its Transform base, so
        // whoever calls the maker can create a rect transform without knowing the RectTransform
        // type.
        setRectTransformMaker([](SceneObject* obj) -> Transform* { return obj->add<RectTransform>(); });
    });
    // Kept outside the run-once block so that each call asks for the hook again. Canvas::onEnable
    // asks for the canvas update too, so a repeated attach is normal.
    CanvasUpdate::attachToHost();
    UiInput::attachToHost();
}

}  // namespace engine
