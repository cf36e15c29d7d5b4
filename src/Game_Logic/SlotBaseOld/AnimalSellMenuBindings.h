/*
 * Publishes a sell menu class to the scripts under a name the caller chooses, so each title can
 * register its own class over the one shared implementation. Plain values are bound as fields, the
 * period start passes through a text conversion, and methods go through small lambdas that forward
 * to the object. Callbacks can be set but not read back. The candidate list, filter and price
 * functions are not bound, so they can change without touching the script surface.
 */
#pragma once
// The script surface of a sell menu class (both animal titles' copies).
#include <string>

#include "Game_Logic/SlotBaseOld/AnimalSellMenu.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace slotold {

// S has to derive publicly from AnimalSellMenu. A pointer to an inherited member has the type of
// the base class, so each field is cast to a member of S before it is handed to the class binding,
// which is typed on S. Being a template, the function can sit in a header that several sources
// include.
template <class S>
void bindAnimalSellMenu(const std::string& name) {
    using B = AnimalSellMenu;
    using Row = B::Row;
    // Getter and setter share this format, so text written by one can be parsed by the other. It
    // has no fraction and no time zone: 09:30:15.750 goes out as 09:30:15, and the setter has to
    // supply the local kind itself.
    constexpr const char* kDate = "yyyy-MM-ddTHH:mm:ss";
    // The lambda for InitAnimalSellData drops the bool result, so a script gets no return value
    // when a table is refused. animalAmountInType and animalCombineNumInType are static in C++ but
    // bound as instance methods, which is why their lambdas take an object they do not use;
    // hexToColor stays static on both sides.
    engine::reg::Class<S>(name)
        .template base<engine::Component>()
        .staticProp("MAX_ANIMAL_SELL_TYPE", [] { return B::MAX_ANIMAL_SELL_TYPE; })
        .staticProp("MAX_ANIMAL_DATA_AMOUNT", [] { return B::MAX_ANIMAL_DATA_AMOUNT; })
        .field("iconSprite", static_cast<decltype(B::iconSprite) S::*>(&B::iconSprite))
        .field("defaultSellBtnFontSize", static_cast<int32_t S::*>(&B::defaultSellBtnFontSize))
        .field("smallSellBtnFontSize", static_cast<int32_t S::*>(&B::smallSellBtnFontSize))
        // The period start travels as local date-time text.
        .prop("lastUtTime", [](const S& s) { return s.lastUtTime.toString(kDate); },
              [](S& s, const std::string& text) {
                  // Text in another layout, such as one without the T between date and time, gives
                  // no value. The old period start is then kept and the bad text is logged.
                  auto parsed = engine::DateTime::parseExact(text, kDate, engine::DateTimeKind::Local);
                  if (parsed) s.lastUtTime = *parsed;
                  else LogManager::getInst()->LogError("lastUtTime: \"" + text + "\" is not a date");
              })
        .field("currentSellData", static_cast<Row S::*>(&B::currentSellData))
        .field("animalChanceMultiple", static_cast<Row S::*>(&B::animalChanceMultiple))
        .field("animalChanceIndex", static_cast<Row S::*>(&B::animalChanceIndex))
        .field("accumuWeight", static_cast<int32_t S::*>(&B::accumuWeight))
        .field("accumuMy", static_cast<int32_t S::*>(&B::accumuMy))
        .writeOnly("onSellBtn", [](S& s, decltype(B::onSellBtn) f) { s.onSellBtn = std::move(f); })
        .writeOnly("callUtAnimalAmount",
                   [](S& s, decltype(B::callUtAnimalAmount) f) { s.callUtAnimalAmount = std::move(f); })
        .method("Init", [](S& s, const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                           const std::string& e, const std::string& f) { s.Init(a, b, c, d, e, f); })
        .staticMethod("hexToColor", [](const std::string& hex) { return B::hexToColor(hex); })
        .method("InitSprite",
                [](S& s, int32_t i, const std::shared_ptr<engine::Sprite>& sp) { s.InitSprite(i, sp); })
        .method("InitAnimalSellData", [](S& s, const std::vector<Row>& data, const Row& percent, const Row& combine,
                                         const Row& weight) { s.InitAnimalSellData(data, percent, combine, weight); })
        .method("setCurrentAnimalData", [](S& s, const Row& r) { s.setCurrentAnimalData(r); })
        .method("setInitAnimalRandChanceData", [](S& s, const Row& r) { s.setInitAnimalRandChanceData(r); })
        .method("setAnimalRandChancIndex", [](S& s, const Row& r) { s.setAnimalRandChancIndex(r); })
        .method("utSellList", [](S& s) { s.utSellList(); })
        .method("utUIIcon", [](S& s) { s.utUIIcon(); })
        .method("utUIButtonStatus", [](S& s) { s.utUIButtonStatus(); })
        .method("SetSellButtonEnable", [](S& s, int32_t i, bool on) { s.SetSellButtonEnable(i, on); })
        .method("utUpIcon", [](S& s) { s.utUpIcon(); })
        .method("SetUpIconEnable", [](S& s, int32_t i, bool on) { s.SetUpIconEnable(i, on); })
        .method("SetUpIconText", [](S& s, int32_t i, const std::string& t) { s.SetUpIconText(i, t); })
        .method("animalAmountInType", [](S&, const Row& r) { return B::animalAmountInType(r); })
        .method("animalCombineNumInType", [](S&, const Row& r) { return B::animalCombineNumInType(r); })
        .method("animalWeightInType", [](S& s, const Row& r, bool m) { return s.animalWeightInType(r, m); })
        .method("typeCanSell", [](S& s, const Row& r) { return s.typeCanSell(r); })
        .method("getSellTypeData", [](S& s, int32_t i) { return s.getSellTypeData(i); })
        .method("getSellTypeRatio", [](S& s, int32_t i) { return s.getSellTypeRatio(i); })
        .method("getSellTypeRandMultiple", [](S& s, int32_t t) { return s.getSellTypeRandMultiple(t); })
        .method("findSellIndexByAnimalTypeAmount",
                [](S& s, const Row& r) { return s.findSellIndexByAnimalTypeAmount(r); })
        .method("needRefresh", [](S& s) { return s.needRefresh(); })
        .method("utRefreshTime", [](S& s) { s.utRefreshTime(); })
        .method("ShowDebugRefreshInfo", [](S& s) { s.ShowDebugRefreshInfo(); });
    // Uses the same name as the class binding above, so the component type and the script class
    // stay matched.
    engine::registerComponentType<S>(name);
}

}  // namespace slotold
