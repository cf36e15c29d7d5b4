/*
 * Exposes the guess map, its configuration and its point records to scripts. A script typically
 * obtains a configuration, hands it to the map through SetZeluConf, then sets the level and opens
 * the map. Most members are bound directly; small wrappers stand where a C++ signature or
 * container does not suit a script call, as with the page array, the point lists and the static
 * helpers.
 */
#include "Game_Logic/Zelu/Bindings.h"

#include "Game_Logic/Zelu/Zelu_GuessMap.h"
#include "Game_Logic/Zelu/Zelu_OtherConf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

namespace {

void registerGuessMap() {
    using C = Zelu_OtherConf;
    // Configurations can be made empty and filled field by field, or come from parseGameConfig.
    // SetZeluConf checks them later, so nothing is validated at this point.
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
                    // The curve helpers are static in C++ but bound as methods, so scripts call
                    // them on an instance, which the wrapper ignores.
                    return C::CalculateCubicBezierPoint(t, p0, p1, p2);
                })
        .method("CalculateCubicBezier4Point",
                [](C&, float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3) {
                    return C::CalculateCubicBezier4Point(t, p0, p1, p2, p3);
                });
    using P = PointInfo;
    // No constructor is bound: scripts get points from the map, through fields such as pNowPoint
    // or through GetPointObjByNum.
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
                // Builds a new list of plain pointers on each read. Changing that list leaves the
                // map alone; a script has to assign the whole property.
                std::vector<SceneObject*> v;
                for (const auto& o : m.goMapBgs) v.push_back(o.get());
                return v;
            },
            [](M& m, std::vector<SceneObject*> v) {
                // The page array keeps its fixed size. A list of two leaves the third slot null,
                // and entries beyond the array are ignored. The point lists are keyed by page
                // object and are not touched here.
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
                    // Looking up the parent creates an empty list for a page not seen before. The
                    // null check comes first so that no list is stored under a null page.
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
    // Registers the map as a component type as well, under the same name scripts use for the
    // class.
    engine::registerComponentType<M>("Zelu_GuessMap");
}

}  // namespace

void registerZeluBindings() { registerGuessMap(); }
