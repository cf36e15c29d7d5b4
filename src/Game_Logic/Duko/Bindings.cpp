#include "Game_Logic/Duko/Bindings.h"

#include "Game_Logic/Duko/Duko_Drag.h"
#include "Game_Logic/Vyq/Vyq_Bonus_UI.h"
#include "PexaBase5/LogManager.h"
#include "engine/tween/Ease.h"
#include "Game_Logic/Zelu/Zelu_GuessMap.h"
#include "Game_Logic/Zelu/Zelu_OtherConf.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

namespace {

void registerDrag() {
    using D = Duko_Drag;
    using E = engine::PointerEvent;
    reg::Class<D>("Duko_Drag")
        .base<engine::Component>()
        .field("rtRoot", &D::rtRoot, reg::serialized)
        .field("uiCamera", &D::uiCamera, reg::serialized)
        .field("bDrag", &D::bDrag)
        .field("timeStart", &D::timeStart)
        .field("timeEnd", &D::timeEnd)
        .field("vectorStart", &D::vectorStart)
        .field("vectorEnd", &D::vectorEnd)
        .field("vectorCurrent0", &D::vectorCurrent0)
        .field("vectorCurrent", &D::vectorCurrent)
        .field("onCallbackDown", &D::onCallbackDown)
        .field("onCallbackDrag", &D::onCallbackDrag)
        .field("onCallbackUp", &D::onCallbackUp)
        .field("onCallbackEnd", &D::onCallbackEnd)
        .method("init", &D::init)
        .method("OnPointerDown", [](D& d, E* e) { d.pointerDown(e); })
        .method("OnDrag", [](D& d, E* e) { d.drag(e); })
        .method("OnPointerUp", [](D& d, E* e) { d.pointerUp(e); })
        .method("OnEndDrag", [](D& d, E* e) { d.endDrag(e); })
        .method("checkDoEnd", [](D& d, E* e) { d.checkDoEnd(e); });
    engine::registerComponentType<D>("Duko_Drag");
}

void registerGuessMap() {
    using C = Zelu_OtherConf;
    reg::Class<C>("Zelu_OtherConf")
        .ctor<>()
        .constant("MAIN", std::string(C::MAIN))
        .field("m_fEnterGameDeley", &C::m_fEnterGameDeley)
        .field("m_iBossStage", &C::m_iBossStage)
        .field("m_iMapPointNum", &C::m_iMapPointNum)
        .field("m_iPointXArr", &C::m_iPointXArr)
        .field("m_iPointYArr", &C::m_iPointYArr)
        .field("m_iLoopCount", &C::m_iLoopCount)
        .field("m_iLoopList", &C::m_iLoopList)
        .staticMethod("parseGameConfig", [](const std::string& path) { return C::parseGameConfig(path); })
        .method("_parseGameConfig", [](C& c, const std::string& path) { c._parseGameConfig(path); })
        .staticMethod("ParseRateStrInfo",
                      [](const std::string& text, int length, int df) { return C::ParseRateStrInfo(text, length, df); })
        .method("CalculateCubicBezierPoint",
                [](C&, float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2) {
                    return C::CalculateCubicBezierPoint(t, p0, p1, p2);
                })
        .method("CalculateCubicBezier4Point",
                [](C&, float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3) {
                    return C::CalculateCubicBezier4Point(t, p0, p1, p2, p3);
                });
    using P = PointInfo;
    reg::Class<P>("PointInfo")
        .field("iNum", &P::iNum)
        .field("go", &P::go)
        .field("rt", &P::rt)
        .field("goArrow", &P::goArrow)
        .field("objIcon", &P::objIcon)
        .field("iconImg", &P::iconImg)
        .field("objIconNowEff", &P::objIconNowEff)
        .field("objIconOpenEff", &P::objIconOpenEff)
        .field("objBossIcon", &P::objBossIcon)
        .field("bossIconImg", &P::bossIconImg)
        .field("objBossIconNowEff", &P::objBossIconNowEff)
        .field("objBossIconOpenEff", &P::objBossIconOpenEff)
        .field("goComplete", &P::goComplete)
        .field("textIndex", &P::textIndex);
    using M = Zelu_GuessMap;
    using engine::SceneObject;
    reg::Class<M>("Zelu_GuessMap")
        .base<engine::Component>()
        .prop(
            "goMapBgs",
            [](const M& m) {
                std::vector<SceneObject*> v;
                for (const auto& o : m.goMapBgs) v.push_back(o.get());
                return v;
            },
            [](M& m, std::vector<SceneObject*> v) {
                for (size_t i = 0; i < m.goMapBgs.size(); ++i) m.goMapBgs[i] = i < v.size() ? v[i] : nullptr;
            })
        .field("goTemplete", &M::goTemplete)
        .field("page_Height", &M::page_Height)
        .field("dragTime", &M::dragTime)
        .field("isHaveMapMove", &M::isHaveMapMove)
        .field("mapInertiaStartYSDis", &M::mapInertiaStartYSDis)
        .field("mapInertiaStartTime", &M::mapInertiaStartTime)
        .field("iNowLevelNum", &M::iNowLevelNum)
        .field("pNowPoint", &M::pNowPoint)
        .field("pNextPoint", &M::pNextPoint)
        .field("otherConf", &M::otherConf)
        .field("m_bMapDisabled", &M::m_bMapDisabled)
        .method("SetZeluConf", &M::SetZeluConf)
        .method("SetNowLevelNum", &M::SetNowLevelNum)
        .method("initMapLevel", &M::initMapLevel)
        .method("getNowPointPos", &M::getNowPointPos)
        .method("OpenMap", &M::OpenMap)
        .method("DragMove", &M::DragMove)
        .method("DragEnd", &M::DragEnd)
        .method("OnPress", &M::OnPress)
        // The point joins the list of the page it is placed under.
        .method("CreatePoint",
                [](M& m, SceneObject* templ, SceneObject* parent) {
                    if (parent) m.CreatePoint(m.pointDictionary[parent], templ, parent);
                })
        .method("SetNum1PointLayer", &M::SetNum1PointLayer)
        .method("InitNowPoint", &M::InitNowPoint)
        .method("UpdateNowLevel", &M::UpdateNowLevel)
        .method("GetNowPointWorldPos", &M::GetNowPointWorldPos)
        .method("NowPointComplete", &M::NowPointComplete)
        .method("ShowNowPointArrow", &M::ShowNowPointArrow)
        .method("GetWodgetScreenPos", [](M&, engine::Transform* t) { return M::GetWodgetScreenPos(t); })
        .method("GetPointObjByNum", &M::GetPointObjByNum);
    engine::registerComponentType<M>("Zelu_GuessMap");
}

// Scripts give eases by number; an unknown number is logged and runs linear.
engine::Ease easeOf(int number, const char* where) {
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
                    b.BeginMoveBezTrans(o, easeOf(ease, "Vyq_Bonus_UI.BeginMoveBezTrans"), d, std::move(cb));
                })
        .method("BeginMoveBezRect", [](B& b, RectTransform* o, int ease, float d, Done cb) {
            b.BeginMoveBezRect(o, easeOf(ease, "Vyq_Bonus_UI.BeginMoveBezRect"), d, std::move(cb));
        });
    engine::registerComponentType<B>("Vyq_Bonus_UI");
    using I = Vyq_Icon;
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

void registerTitlePieceBindings() {
    registerBoardMover();
    registerDrag();
    registerGuessMap();
}
