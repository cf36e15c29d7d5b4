/*
 * Exposes the jewel board to scripts and ties its static state to engine resets.
 * registerJewelBindings first registers the base modules, then adds a reset hook that empties the
 * statics of the slot, matrix, elements, bricks and effects, and finally binds the configuration
 * and board types once. The names given as strings are the ones scripts use, so renaming a C++
 * member leaves scripts working while changing a string does not.
 */
#include "Game_Logic/Jewel/Bindings.h"

#include "Game_Logic/Jewel/Jewel_BezierMove.h"
#include "Game_Logic/Jewel/Jewel_Backgrounds.h"
#include "Game_Logic/Jewel/Jewel_Effects.h"
#include "Game_Logic/Jewel/Jewel_Elem.h"
#include "Game_Logic/Jewel/Jewel_Record.h"
#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/Jewel_Matrix.h"
#include "Game_Logic/Jewel/Jewel_Slot.h"
#include "Game_Logic/Jewel/JewelPresentation.h"
#include "PexaBase5/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/physics/Bindings.h"
#include "engine/anim/Bindings.h"
#include "engine/ui/Bindings.h"

namespace reg = engine::reg;

namespace {

// The configuration's fields come from the table C::Entries() returns, which pairs a script name
// with a member pointer. An entry added there reaches scripts without a change here.
void bindConfig() {
    using C = Jewel_GameConfig;
    reg::Class<C> cls("Jewel_GameConfig");
    cls.ctor<>();
    for (const auto& e : C::Entries()) cls.field(std::string(e.field), e.member);
    // Scripts can parse by path in two ways: the static function returns its result, while the
    // method works on an existing object. The lambdas fix the signature scripts see to a single
    // path argument.
    cls.staticMethod("ParseGameConfig", [](const std::string& path) { return C::ParseGameConfig(path); })
        .method("Parse", [](C& c, const std::string& path) { c.Parse(path); });
}

void bindBoard() {
    // Each enumerator is listed by hand, so a new one stays unknown to scripts under its name
    // until it gets a line here. The numeric values are taken from the C++ enum and cannot drift
    // apart from it.
    reg::Enum<Jewel_ElemType>("Jewel_ElemType")
        .value("Empty", Jewel_ElemType::Empty)
        .value("One", Jewel_ElemType::One)
        .value("Two", Jewel_ElemType::Two)
        .value("Three", Jewel_ElemType::Three)
        .value("Four", Jewel_ElemType::Four)
        .value("Five", Jewel_ElemType::Five)
        .value("Six", Jewel_ElemType::Six)
        .value("Seven", Jewel_ElemType::Seven)
        .value("Eight", Jewel_ElemType::Eight)
        .value("Nine", Jewel_ElemType::Nine)
        .value("Ten", Jewel_ElemType::Ten)
        .value("Eleven", Jewel_ElemType::Eleven)
        .value("Twelve", Jewel_ElemType::Twelve)
        .value("Thirteen", Jewel_ElemType::Thirteen)
        .value("Fourteen", Jewel_ElemType::Fourteen)
        .value("Fifteen", Jewel_ElemType::Fifteen)
        .value("Drill", Jewel_ElemType::Drill)
        .value("SilverBox", Jewel_ElemType::SilverBox)
        .value("GoldBox", Jewel_ElemType::GoldBox);
    reg::Enum<Jewel_BoxType>("Jewel_BoxType")
        .value("None", Jewel_BoxType::None)
        .value("Silver", Jewel_BoxType::Silver)
        .value("Gold", Jewel_BoxType::Gold);

    using S = Jewel_Slot;
    // Scripts drive the board through the methods and can read or assign the m_on... members,
    // which are bound as plain fields. Instance is bound as a getter, so it yields the slot
    // current at the time of the read, or null after a reset has cleared it.
    reg::Class<S>("Jewel_Slot")
        .base<engine::Component>()
        .method("Init", &S::Init)
        .method("InitLevel", &S::InitLevel)
        .method("RoundBegin", &S::RoundBegin)
        .method("PlayLevelCleanAni", &S::PlayLevelCleanAni)
        .method("LevelCleanInstant", &S::LevelCleanInstant)
        .method("GetLevel", &S::GetLevel)
        .method("GetBrick", &S::GetBrick)
        .method("Pause", &S::Pause)
        .method("Resume", &S::Resume)
        .staticMethod("SetUIDepth", [](engine::SceneObject* go, int32_t order) { S::SetUIDepth(go, order); })
        .staticMethod("AutoDestroy", [](engine::SceneObject* go, float time) { S::AutoDestroy(go, time); })
        .staticProp("Instance", [] { return Jewel_Slot::Instance.get(); })
        .field("m_onStart", &S::m_onStart)
        .field("m_onShowBox", &S::m_onShowBox)
        .field("m_onEliDirll", &S::m_onEliDirll)
        .field("m_onEliOnce", &S::m_onEliOnce)
        .field("m_onExt", &S::m_onExt)
        .field("m_onPlayerLevelUp", &S::m_onPlayerLevelUp)
        .field("m_onEliTotal", &S::m_onEliTotal)
        .field("m_onEliTotalOver", &S::m_onEliTotalOver)
        .field("m_onLevelClean", &S::m_onLevelClean)
        .field("m_onCleanAniOver", &S::m_onCleanAniOver)
        .field("m_onEnd", &S::m_onEnd);
    // The component type is registered separately from the script class, under the same string;
    // the two names have to be kept in step.
    engine::registerComponentType<S>("Jewel_Slot");
    // No members of its own are bound, so scripts get just what the component base offers.
    reg::Class<Jewel_Matrix>("Jewel_Matrix").base<engine::Component>();
    engine::registerComponentType<Jewel_Matrix>("Jewel_Matrix");

    using M = Jewel_BezierMove;
    // AddBezierMove is the one function offered here. The callback arrives by value and is moved
    // on, which spares a copy of it.
    reg::Class<M>("Jewel_BezierMove")
        .base<engine::Component>()
        .staticMethod("AddBezierMove",
                      [](engine::SceneObject* go, engine::Vector3 start, engine::Vector3 control, engine::Vector3 end,
                         bool isLocal, float duration, int32_t ease, M::EndCallback cb) {
                          return M::AddBezierMove(go, start, control, end, isLocal, duration, ease, std::move(cb));
                      });
    engine::registerComponentType<M>("Jewel_BezierMove");
    // Here only the component type name is registered, with no script class beside it.
    engine::registerComponentType<Jewel_Bg>("Jewel_Bg");
    reg::Class<Jewel_SpellAniState>("Jewel_SpellAniState").base<engine::StateBehaviour>();
}

}  // namespace

void registerJewelBindings() {
    // These registrations run before the block below binds classes that name engine::Component and
    // engine::StateBehaviour as their bases.
    registerPexaBase5Bindings();
    engine::registerPhysicsBindings();
    engine::registerAnimBindings();
    engine::registerUiBindings();
    // The statics outlive any single scene, so without this hook references, templates and pooled
    // objects from before a reset would still be there for the next board.
    engine::EngineHost::addResetHook("Jewel.statics", [] {
        Jewel_Slot::Instance = {};
        Jewel_Matrix::aijiTrans = {};
        Jewel_Matrix::spellPoint1 = Jewel_Matrix::spellPoint2 = Jewel_Matrix::aijiCenter = {};
        Jewel_Matrix::shotTime = 0;
        Jewel_Elem::matrixForwardTf = {};
        Jewel_Elem::elemNormalPfb = Jewel_Elem::elemSpecialPfb = Jewel_Elem::elemBoxPfb = {};
        Jewel_Elem::elemNormalGoList.Clear();
        Jewel_Elem::elemSpecialGoList.Clear();
        // Jewel_Brick::Init and Jewel_ElemBg::Init supply these two templates again when the next
        // board is built.
        Jewel_Brick::brickPfb = Jewel_ElemBg::elemBgPfb = {};
        Jewel_Brick::brickGoList.Clear();
        Jewel_ElemBg::elemGoList.Clear();
        Jewel_EliOnce::eliOncePfb = {};
        Jewel_EliOnce::eliOnceGoList.Clear();
    });
    // The guard is keyed by this string and keeps repeated calls from binding the same classes
    // twice; the hook above sits outside it.
    reg::runOnce("Game_Logic.Jewel", [] {
        bindConfig();
        bindBoard();
    });
}
