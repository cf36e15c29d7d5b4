/*
 * Makes the layout classes, their enums and the two sets of static layout functions usable from
 * scripts. One function does all the registering, in an order that puts each enum and layout base
 * class ahead of the classes that use it. Property writes go through the C++ setters rather than
 * the fields, so a script change takes the same path as one made in engine code. Settable
 * properties carry the serialized flag, while computed sizes are exposed as getters alone.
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

// Layout groups and fitters (a unit of its own: the binder compiles slowly).
namespace engine::uibind {

// Builds the tables in three steps: enums and component classes with their properties, then the
// static helper classes, and last the component types by name. A new layout component needs both a
// class entry and a component type entry, under the same name, to match the others here.
void registerLayout() {
    // Comes first because childAlignment of LayoutGroup, registered further down, has this type.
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
    // These sizes are inputs, so they have setters, unlike the sizes of a layout group. Writing 0
    // is an answer of zero, while writing -1 withdraws the element's opinion and lets other
    // elements on the object decide. With the default priority of 1, a preferredWidth of 80 here
    // beats the label's own answer at priority 0.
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
    // Padding is one struct in C++ but four integers for scripts. Each setter copies the struct,
    // changes one side and hands the whole back to setPadding: with left 4 and right 6, writing 10
    // to paddingLeft passes 10 and 6, so the other sides survive. preferredWidth and
    // preferredHeight have no setter because they return totals computed by the input passes; they
    // start at 0 and can lag behind a property change until the next rebuild.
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
    // Holds the properties shared by the row and column groups, so neither repeats them. The
    // setters compare first: assigning the current value returns early and marks nothing dirty, so
    // a script may write the same spacing every frame without causing rebuilds. The width and
    // height flags are separate per axis and all four start as true.
    reg::Class<HV>("HorizontalOrVerticalLayoutGroup")
        .base<LayoutGroup>()
        .prop("spacing", &HV::spacing, &HV::setSpacing, reg::serialized)
        .prop("childForceExpandWidth", &HV::childForceExpandWidth, &HV::setChildForceExpandWidth, reg::serialized)
        .prop("childForceExpandHeight", &HV::childForceExpandHeight, &HV::setChildForceExpandHeight, reg::serialized)
        .prop("childControlWidth", &HV::childControlWidth, &HV::setChildControlWidth, reg::serialized)
        .prop("childControlHeight", &HV::childControlHeight, &HV::setChildControlHeight, reg::serialized)
        .prop("reverseArrangement", &HV::reverseArrangement, &HV::setReverseArrangement, reg::serialized);
    // No properties of its own: the row and column groups differ only in the direction flag they
    // pass to the shared calculation and placement code.
    reg::Class<HorizontalLayoutGroup>("HorizontalLayoutGroup").base<HV>();
    reg::Class<VerticalLayoutGroup>("VerticalLayoutGroup").base<HV>();
    // The dotted name mirrors the nesting in C++ and keeps short names such as Corner, Axis and
    // Constraint tied to the grid.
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
    // Spacing is registered here and not on a common base because the grid's is a vector, with a
    // gap per axis, while the row and column groups use a single number. constraintCount is
    // clamped by its setter, so a script that writes 0 or -3 reads back 1. The clamp comes before
    // the equality test, so writing 0 when the count is already 1 changes nothing.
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
    // The two methods fit one axis at once, without queueing a rebuild, so a script can call them
    // when it needs the new size in the same frame. Writing a fit mode goes through the setter
    // instead.
    reg::Class<ContentSizeFitter>("ContentSizeFitter")
        .base<Component>()
        .prop("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::setHorizontalFit, reg::serialized)
        .prop("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit, reg::serialized)
        .method("SetLayoutHorizontal", &ContentSizeFitter::setLayoutHorizontal)
        .method("SetLayoutVertical", &ContentSizeFitter::setLayoutVertical);
    // An empty local type serves as the tag the binder needs, since the script class has static
    // functions only and no instances.
    struct LayoutRebuilderClass {};
    // The first call only queues work for the canvas update and is ignored while layouts rebuild,
    // so sizes read right after it may be old. The second runs the four passes before it returns.
    reg::Class<LayoutRebuilderClass>("LayoutRebuilder")
        .staticMethod("MarkLayoutForRebuild", [](RectTransform* r) { LayoutRebuilder::markLayoutForRebuild(r); })
        .staticMethod("ForceRebuildLayoutImmediate",
                      [](RectTransform* r) { LayoutRebuilder::forceRebuildLayoutImmediate(r); });
    // LayoutUtility is a namespace in C++ and cannot be a template argument, so this empty type
    // stands in for it.
    struct LayoutUtilityClass {};
    // The C++ functions take a reference, so the wrappers take a pointer and answer 0 for null
    // rather than dereference it. A script therefore cannot tell a null rect from one whose size
    // is 0.
    reg::Class<LayoutUtilityClass>("LayoutUtility")
        .staticMethod("GetPreferredWidth", [](RectTransform* r) { return r ? LayoutUtility::getPreferredWidth(*r) : 0.0f; })
        .staticMethod("GetPreferredHeight", [](RectTransform* r) { return r ? LayoutUtility::getPreferredHeight(*r) : 0.0f; })
        .staticMethod("GetMinWidth", [](RectTransform* r) { return r ? LayoutUtility::getMinWidth(*r) : 0.0f; })
        .staticMethod("GetMinHeight", [](RectTransform* r) { return r ? LayoutUtility::getMinHeight(*r) : 0.0f; });
    // Only concrete components are listed. LayoutGroup and HorizontalOrVerticalLayoutGroup are
    // left out because they do not implement the layout setters and cannot be instantiated.
    registerComponentType<LayoutElement>("LayoutElement");
    registerComponentType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registerComponentType<VerticalLayoutGroup>("VerticalLayoutGroup");
    registerComponentType<GridLayoutGroup>("GridLayoutGroup");
    registerComponentType<ContentSizeFitter>("ContentSizeFitter");
}


}  // namespace engine::uibind
