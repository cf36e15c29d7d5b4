/*
 * Exposes the Vyq board mover, its icon component and two plain data records to scripts. Script
 * calls reach the C++ methods directly, except where an ease is involved: that arrives as an int
 * and goes through easeOf first. The board and the icon are also registered as component types,
 * while the records can be constructed by scripts and carry nothing but fields.
 */
#include "Game_Logic/Vyq/Bindings.h"

#include <string>

#include "Game_Logic/Vyq/Vyq_Bonus_UI.h"
#include "PexaBase5/LogManager.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

namespace {

// Scripts give eases by number; an unknown number is logged and runs linear.
engine::Ease easeOf(int number, const char* where) {
    // The lookup result is tested before use, so a bad number costs a log entry and the move still
    // runs. The where text names the binding that received the number.
    if (auto e = engine::easeFromNumber(number)) return *e;
    LogManager::getInst()->LogError(std::string(where) + ": unknown ease " + std::to_string(number));
    return engine::Ease::Linear;
}

void registerBoardMover() {
    using B = Vyq_Bonus_UI;
    using engine::RectTransform;
    using engine::Transform;
    using engine::Vector3;
    using Done = B::Done;
    // easetype is a property because scripts see it as an int. After an unknown number is written,
    // reading it back gives the value of Linear, not the number written. The vertical moves take
    // their ease from this property, while the flights and track travels get one with each call.
    reg::Class<B>("Vyq_Bonus_UI")
        .base<engine::Component>()
        .field("pointCount", &B::pointCount, reg::serialized)
        .field("moveInterval1", &B::moveInterval1, reg::serialized)
        .field("moveInterval2", &B::moveInterval2, reg::serialized)
        .field("playingTween", &B::playingTween)
        .prop(
            "easetype", [](const B& b) { return static_cast<int>(b.easetype); },
            [](B& b, int n) { b.easetype = easeOf(n, "Vyq_Bonus_UI.easetype"); })
        .method("ParseChildRayCast", [](B&, Transform* root, bool flag) { B::ParseChildRayCast(root, flag); })
        .method("SetPos", &B::SetPos)
        .method("initTrackPoint", &B::initTrackPoint)
        .method("StopAllTween", &B::StopAllTween)
        .method("playRectMoveToDestination",
                [](B& b, RectTransform* o, Vector3 s, Vector3 e, float d, int ease, Done cb) {
                    // The ease is converted before the call, so the C++ side never sees a raw
                    // number. The callback is moved along because it was taken by value.
                    b.playRectMoveToDestination(o, s, e, d, easeOf(ease, "Vyq_Bonus_UI.playRectMoveToDestination"),
                                                std::move(cb));
                })
        .method("playTransformMoveToDestination",
                [](B& b, Transform* o, Vector3 s, Vector3 e, float d, int ease, Done cb) {
                    b.playTransformMoveToDestination(
                        o, s, e, d, easeOf(ease, "Vyq_Bonus_UI.playTransformMoveToDestination"), std::move(cb));
                })
        .method("playVecticalMoveTransform", &B::playVecticalMoveTransform)
        .method("playVecticalMoveAnimation", &B::playVecticalMoveAnimation)
        .method("BeginMoveBezTrans",
                [](B& b, Transform* o, int ease, float d, Done cb) {
                    // Here the ease comes before the duration, the reverse of the two flight
                    // methods above.
                    b.BeginMoveBezTrans(o, easeOf(ease, "Vyq_Bonus_UI.BeginMoveBezTrans"), d, std::move(cb));
                })
        .method("BeginMoveBezRect", [](B& b, RectTransform* o, int ease, float d, Done cb) {
            b.BeginMoveBezRect(o, easeOf(ease, "Vyq_Bonus_UI.BeginMoveBezRect"), d, std::move(cb));
        });
    engine::registerComponentType<B>("Vyq_Bonus_UI");
    using I = Vyq_Icon;
    // The layout values and the callback are static fields, so one write from a script affects
    // every icon, beginning with its next onEnable.
    reg::Class<I>("Vyq_Icon")
        .base<engine::Component>()
        .field("rect", &I::rect)
        .staticField("size", &I::size)
        .staticField("anchorMax", &I::anchorMax)
        .staticField("anchorMin", &I::anchorMin)
        .staticField("pivot", &I::pivot)
        .staticField("localScale", &I::localScale)
        .staticField("anchoredPosition", &I::anchoredPosition)
        .staticField("onEnableCallback", &I::onEnableCallback);
    engine::registerComponentType<I>("Vyq_Icon");
    using G = Vyq_Grid_Data;
    // Scripts create and fill these records themselves; nothing in the binding links levelIndex or
    // posIndex to the objects held beside them.
    reg::Class<G>("Vyq_Grid_Data")
        .ctor<>()
        .field("levelIndex", &G::levelIndex)
        .field("posIndex", &G::posIndex)
        .field("obj", &G::obj)
        .field("rect", &G::rect)
        .field("image", &G::image)
        .field("btn", &G::btn)
        .field("effect", &G::effect)
        .field("upArrow", &G::upArrow)
        .field("downArrow", &G::downArrow)
        .field("textObj", &G::textObj)
        .field("text", &G::text);
    using L = Vyq_LevelGrid_Data;
    reg::Class<L>("Vyq_LevelGrid_Data")
        .ctor<>()
        .field("levelIndex", &L::levelIndex)
        .field("obj", &L::obj)
        .field("rect", &L::rect)
        .field("image", &L::image)
        .field("glow_effet", &L::glow_effet)
        .field("text_a", &L::text_a)
        .field("text_b", &L::text_b);
}

}  // namespace

void registerVyqBindings() { registerBoardMover(); }
