#include "Game_Logic/Utils/PlayerBindings.h"

#include <memory>
#include <string>

#include "Game_Logic/Utils/AnimationPlayer.h"
#include "Game_Logic/Utils/Bezier.h"
#include "Game_Logic/Utils/CoinFly.h"
#include "Game_Logic/Utils/EffectPauseManager.h"
#include "Game_Logic/Utils/EffectPlayer.h"
#include "Game_Logic/Utils/RawImagePlayer.h"
#include "Game_Logic/Utils/SkeletonGraphicPlayer.h"
#include "Game_Logic/Utils/Vantri_Sequencer.h"
#include "PexaBase5/AnimationPlay/CoinMove.h"
#include "PexaBase5/AnimationPlay/NewCoinFly.h"
#include "PexaBase5/AnimationPlay/SkeletonAnimationPlayer.h"
#include "PexaBase5/AnimationPlay/TestNewCoinFly.h"
#include "PexaBase5/FrameHelperBindings.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Bindings.h"
#include "engine/render/Material.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Image.h"

namespace reg = engine::reg;
using namespace Utilities;

namespace {

// A clip state as scripts hold it: looked up by name on each access, so a
// state whose animation is gone reads as empty instead of dangling.
struct AnimationStateView {
    engine::Ref<engine::ClipPlayer> animation;
    std::string name;
    engine::ClipState* get() const { return animation ? animation->state(name) : nullptr; }
};

// A nil name from scripts reads as the empty one.
std::string clipName(const engine::Value& name) { return name.isNil() ? std::string() : name.toString(); }

void bindClipPlayers() {
    using V = AnimationStateView;
    reg::Class<V>("AnimationState")
        .prop("name", [](const V& v) { return v.name; })
        .prop("time", [](const V& v) { auto* s = v.get(); return s ? s->time : 0.0f; },
              [](V& v, float t) { if (auto* s = v.get()) s->time = t; })
        .prop("speed", [](const V& v) { auto* s = v.get(); return s ? s->speed : 0.0f; },
              [](V& v, float x) { if (auto* s = v.get()) s->speed = x; })
        .prop("normalizedTime", [](const V& v) { auto* s = v.get(); return s ? s->normalizedTime() : 0.0f; },
              [](V& v, float t) { if (auto* s = v.get()) s->setNormalizedTime(t); })
        .prop("weight", [](const V& v) { auto* s = v.get(); return s ? s->weight : 0.0f; },
              [](V& v, float w) { if (auto* s = v.get()) s->weight = w; })
        .prop("layer", [](const V& v) { auto* s = v.get(); return s ? s->layer : 0; },
              [](V& v, int32_t l) { if (auto* s = v.get()) s->layer = l; })
        .prop("length", [](const V& v) { auto* s = v.get(); return s ? s->length() : 0.0f; })
        .prop("enabled", [](const V& v) { auto* s = v.get(); return s && s->enabled; });
    using A = AnimationPlayer;
    reg::Class<A>("AnimationPlayer")
        .staticMethod("SetAnimationPause", [](engine::ClipPlayer* a, engine::Value name, bool pause) {
            A::SetAnimationPause(a, clipName(name), pause);
        })
        .staticMethod("SetAnimationPauseAtPos", [](engine::ClipPlayer* a, engine::Value name, bool pause, float pos) {
            A::SetAnimationPauseAtPos(a, clipName(name), pause, pos);
        })
        .staticMethod("GetCurrentPlayingAnimationClip", [](engine::ClipPlayer* a) { return A::GetCurrentPlayingAnimationClip(a); })
        .staticMethod("GetAnimationState", [](engine::ClipPlayer* a, engine::Value name) -> std::shared_ptr<V> {
            engine::ClipState* s = A::GetAnimationState(a, clipName(name));
            return s ? std::make_shared<V>(V{a, s->name()}) : nullptr;
        });
}

void bindGroupPlayers() {
    using E = EffectPlayer;
    reg::Class<E>("EffectPlayer")
        .base<CustomBehaviour>()
        .method("play", &E::play)
        .method("stop", &E::stop)
        .method("reset", &E::reset)
        .method("show", &E::show)
        .field("m_pAnimators", &E::m_pAnimators)
        .field("m_pAnimations", &E::m_pAnimations)
        .field("m_pSpriteAnims", &E::m_pSpriteAnims)
        .field("m_pSpinPlayers", &E::m_pSpinPlayers)
        .field("m_pSpinAniPlayers", &E::m_pSpinAniPlayers)
        .field("m_pSkeletonGraphics", &E::m_pSkeletonGraphics)
        .field("m_pSkeletonAnimations", &E::m_pSkeletonAnimations);
    engine::registerComponentType<E>("EffectPlayer");
    using M = EffectPauseManager;
    reg::Class<M>("EffectPauseManager")
        .base<GamePauseBaseBehaviour>()
        .field("m_pAnimators", &M::m_pAnimators)
        .field("m_pAnimations", &M::m_pAnimations)
        .field("m_pSkeletonGraphics", &M::m_pSkeletonGraphics)
        .field("m_pSkeletonAnimations", &M::m_pSkeletonAnimations)
        .field("m_pParticleSystems", &M::m_pParticleSystems)
        .field("m_pDelays", &M::m_pDelays);
    engine::registerComponentType<M>("EffectPauseManager");
}

void bindFrameSheet() {
    using R = RawImagePlayer;
    reg::Class<R>("RawImagePlayer")
        .base<engine::Component>()
        .method("play", &R::play)
        .method("stop", &R::stop)
        .method("reset", &R::reset)
        .prop("pause", &R::pause, &R::setPause)
        .field("autoPlay", &R::autoPlay, reg::serialized)
        .field("xGrids", &R::xGrids, reg::serialized)
        .field("yGrids", &R::yGrids, reg::serialized)
        .field("interval", &R::interval, reg::serialized)
        .field("loopInterval", &R::loopInterval, reg::serialized)
        .field("loop", &R::loop, reg::serialized)
        .field("frames", &R::frames, reg::serialized)
        .writeOnly("onComplete", [](R& r, engine::lua::Callback<void(R*)> f) { r.onComplete = std::move(f); });
    engine::registerComponentType<R>("RawImagePlayer");
}

template <class Info>
void bindInfo(const char* name) {
    reg::Class<Info>(name)
        .template ctor<>()
        .field("animationName", &Info::animationName)
        .field("loops", &Info::loops);
}

template <class P>
reg::Class<P>& bindSkeletal(reg::Class<P>& cls) {
    return cls.template base<CustomBehaviour>()
        .method("play", &P::play)
        .method("stop", &P::stop)
        .method("reset", &P::reset)
        .method("clear", &P::clear)
        .prop("playScript", [](const P& p) { return p.playScript; },
              [](P& p, engine::Array<typename P::InfoPtr> script) { p.playScript = std::move(script); })
        .prop("autoPlay", [](const P& p) { return p.autoPlay; }, [](P& p, bool on) { p.autoPlay = on; }, reg::serialized)
        .writeOnly("onAnimEndByName",
                   [](P& p, engine::lua::Callback<void(std::string)> f) { p.onAnimEndByName = std::move(f); });
}

void bindSkeletalPlayers() {
    bindInfo<SkeletonGraphicPlayerInfo>("SkeletonGraphicPlayerInfo");
    bindInfo<SkeletonAnimationPlayerInfo>("SkeletonAnimationPlayerInfo");
    {
        auto cls = reg::Class<SkeletonGraphicPlayer>("SkeletonGraphicPlayer");
        bindSkeletal(cls).method("playByName",
                                 [](SkeletonGraphicPlayer& p, std::string name) { p.playByName(name); });
    }
    engine::registerComponentType<SkeletonGraphicPlayer>("SkeletonGraphicPlayer");
    {
        auto cls = reg::Class<SkeletonAnimationPlayer>("SkeletonAnimationPlayer");
        bindSkeletal(cls).method("playByName", [](SkeletonAnimationPlayer& p, std::string name, bool loop) {
            p.playByName(name, loop);
        });
    }
    engine::registerComponentType<SkeletonAnimationPlayer>("SkeletonAnimationPlayer");
}

void bindCoinFlyers() {
    using C = CoinFly;
    reg::Class<C>("CoinFly")
        .base<engine::Component>()
        .method("Emit", &C::Emit)
        .method("setPos", &C::setPos)
        .field("fromObj", &C::fromObj, reg::serialized)
        .field("toObj", &C::toObj, reg::serialized)
        .field("flyObj", &C::flyObj, reg::serialized)
        .field("amount", &C::amount, reg::serialized)
        .field("speed", &C::speed, reg::serialized)
        .field("speedOffset", &C::speedOffset, reg::serialized)
        .field("rotateSpeed", &C::rotateSpeed, reg::serialized)
        .field("spreadAngle", &C::spreadAngle, reg::serialized)
        .field("timeInteval", &C::timeInteval, reg::serialized)
        .field("timeOffset", &C::timeOffset, reg::serialized)
        .field("decelerator", &C::decelerator, reg::serialized)
        .field("speedThreashold", &C::speedThreashold, reg::serialized)
        .field("accelerator", &C::accelerator, reg::serialized)
        .field("midPos", &C::midPos, reg::serialized)
        .field("duration", &C::duration)
        .field("finishCount", &C::finishCount)
        .field("ignoreDist", &C::ignoreDist, reg::serialized)
        .writeOnly("onAllFinish", [](C& c, engine::lua::Callback<void(C*)> f) { c.onAllFinish = std::move(f); })
        .writeOnly("onOneFinish",
                   [](C& c, engine::lua::Callback<void(C*, int32_t)> f) { c.onOneFinish = std::move(f); });
    engine::registerComponentType<C>("CoinFly");

    using M = CoinMove;
    reg::Enum<M::COIN_FLY_STATE>("CoinMove.COIN_FLY_STATE")
        .value("COIN_FLY_WAIT", M::COIN_FLY_WAIT)
        .value("COIN_FLY_STAGE1", M::COIN_FLY_STAGE1)
        .value("COIN_FLY_STAGE2", M::COIN_FLY_STAGE2)
        .value("COIN_FLY_END", M::COIN_FLY_END);
    reg::Class<M>("CoinMove")
        .ctor<>()
        .method("Init", &M::Init)
        .method("DoUpdate", &M::DoUpdate)
        .method("RegisterFunc", &M::RegisterFunc)
        .method("GetCurrPoint", &M::GetCurrPoint)
        .method("GetStateLevel", &M::GetStateLevel)
        .method("IsEnd", &M::IsEnd);

    using N = NewCoinFly;
    reg::Class<N>("NewCoinFly")
        .base<engine::Component>()
        .method("InitFly", &N::InitFly)
        .field("g_arrTemplete", &N::g_arrTemplete)
        .field("g_bRandCoin", &N::g_bRandCoin, reg::serialized)
        .field("g_fStartScale", &N::g_fStartScale, reg::serialized)
        .field("g_fEndScale", &N::g_fEndScale, reg::serialized)
        .field("g_sOffsetPos1", &N::g_sOffsetPos1, reg::serialized)
        .field("g_sOffsetPos2", &N::g_sOffsetPos2, reg::serialized)
        .field("g_iPointCount", &N::g_iPointCount, reg::serialized)
        .field("g_iCoinCount", &N::g_iCoinCount, reg::serialized)
        .field("g_fGapTime", &N::g_fGapTime, reg::serialized)
        .field("g_bChainSpawn", &N::g_bChainSpawn, reg::serialized)
        .field("duration", &N::duration)
        .field("g_fScaleRate", &N::g_fScaleRate, reg::serialized)
        .field("g_fOneFrameTime", &N::g_fOneFrameTime, reg::serialized)
        .writeOnly("OnOneFinish",
                   [](N& n, engine::lua::Callback<void(N*, int32_t)> f) { n.OnOneFinish = std::move(f); })
        .writeOnly("OnAllFinish", [](N& n, engine::lua::Callback<void(N*)> f) { n.OnAllFinish = std::move(f); });
    engine::registerComponentType<N>("NewCoinFly");

    using T = TestNewCoinFly;
    reg::Class<T>("TestNewCoinFly")
        .base<engine::Component>()
        .field("sNewCoinFly", &T::sNewCoinFly, reg::serialized)
        .field("sButton", &T::sButton, reg::serialized)
        .field("sStartPos", &T::sStartPos, reg::serialized)
        .field("sEndPos", &T::sEndPos, reg::serialized);
    engine::registerComponentType<T>("TestNewCoinFly");
}

}  // namespace

// The curve flyers and the trigger sequencer register under keys of their own,
// so their tests and templates can bind just them.

namespace Utilities {

void BezierFly::registerType() {
    reg::runOnce("Game_Logic.Utils.Bezier", [] {
        engine::registerTweenBindings();
        reg::Class<Bezier>("Bezier")
            .ctor<Vector3, Vector3, Vector3, Vector3>()
            .field("p0", &Bezier::p0)
            .field("p1", &Bezier::p1)
            .field("p2", &Bezier::p2)
            .field("p3", &Bezier::p3)
            .field("ti", &Bezier::ti)
            .method("GetPointAtTime", &Bezier::GetPointAtTime);
        using F = BezierFly;
        reg::Class<F>("BezierFly")
            .base<engine::Component>()
            .field("iType", &F::iType, reg::serialized)
            .field("pBegin", &F::pBegin)
            .field("pC1", &F::pC1)
            .field("pC2", &F::pC2)
            .field("pEnd", &F::pEnd)
            .field("fDuration", &F::fDuration, reg::serialized)
            .field("pEase", &F::pEase)
            .field("fBeginScale", &F::fBeginScale, reg::serialized)
            .field("fEndScale", &F::fEndScale, reg::serialized)
            .field("bKillComplete", &F::bKillComplete, reg::serialized)
            .writeOnly("onUt", [](F& f, engine::lua::Callback<void(F*, float)> cb) { f.onUt = std::move(cb); })
            .writeOnly("onComplete", [](F& f, engine::lua::Callback<void(F*)> cb) { f.onComplete = std::move(cb); })
            .method("init", &F::init)
            .method("play", &F::play)
            .method("reset", &F::reset)
            .method("togglePause", &F::togglePause)
            .method("stop", &F::stop)
            .method("getTime", &F::getTime)
            .method("getPause", &F::getPause)
            .staticMethod("calcBezierPoint1", &F::calcBezierPoint1)
            .staticMethod("calcBezierPoint2", &F::calcBezierPoint2)
            .staticMethod("calcBezierPoint3", &F::calcBezierPoint3);
        engine::registerComponentType<F>("BezierFly");
        using M = MyBezier;
        reg::Class<M>("MyBezier")
            .base<engine::Component>()
            .field("pointCount", &M::pointCount, reg::serialized)
            .field("totalCreate", &M::totalCreate, reg::serialized)
            .field("particle", &M::particle, reg::serialized)
            .field("offset", &M::offset, reg::serialized)
            .field("offsetX", &M::offsetX, reg::serialized)
            .field("createFirstInterval", &M::createFirstInterval, reg::serialized)
            .field("createLastInterval", &M::createLastInterval, reg::serialized)
            .field("scaleStartIndex", &M::scaleStartIndex, reg::serialized)
            .field("scaleEndIndex", &M::scaleEndIndex, reg::serialized)
            .field("scaleStartValue", &M::scaleStartValue, reg::serialized)
            .field("scaleEndValue", &M::scaleEndValue, reg::serialized)
            .field("moveInterval1", &M::moveInterval1, reg::serialized)
            .field("moveInterval2", &M::moveInterval2, reg::serialized)
            .field("autoPlay", &M::autoPlay, reg::serialized)
            .writeOnly("onAllFinish", [](M& m, engine::lua::Callback<void(M*)> cb) { m.onAllFinish = std::move(cb); })
            .writeOnly("onOneFinish",
                       [](M& m, engine::lua::Callback<void(M*, int)> cb) { m.onOneFinish = std::move(cb); })
            .method("SetPos", &M::SetPos)
            .method("play", &M::play)
            .method("reset", &M::reset)
            .method("getFirstToLastTime", &M::getFirstToLastTime);
        engine::registerComponentType<M>("MyBezier");
        using P = MyBezierPlus;
        reg::Class<P>("MyBezierPlus")
            .base<engine::Component>()
            .field("pointCount", &P::pointCount)
            .field("firstScaleValue", &P::firstScaleValue)
            .field("lastScaleValue", &P::lastScaleValue)
            .field("firstMoveInterval", &P::firstMoveInterval)
            .field("lastMoveInterval", &P::lastMoveInterval)
            .field("particle", &P::particle)
            .writeOnly("onFinish", [](P& p, engine::lua::Callback<void(P*)> cb) { p.onFinish = std::move(cb); })
            .method("setParticle", &P::setParticle)
            .method("setPos", &P::setPos)
            .method("setPosition", &P::setPosition)
            .method("play", &P::play);
        engine::registerComponentType<P>("MyBezierPlus");
    });
}

void MyBezier::registerType() { BezierFly::registerType(); }
void MyBezierPlus::registerType() { BezierFly::registerType(); }

}  // namespace Utilities

void Vantri_Sequencer::registerType() {
    reg::runOnce("Game_Logic.Utils.Vantri_Sequencer", [] {
        using S = Vantri_Sequencer;
        reg::Class<S>("Vantri_Sequencer")
            .base<engine::Component>()
            .staticField("useTestSetting", &S::useTestSetting)
            .staticField("useTestLUA", &S::useTestLUA)
            .staticField("useOutsideIP", &S::useOutsideIP)
            .staticMethod("Get", &S::Get)
            .method("AddNewSequence", &S::AddNewSequence)
            .method("SetTrigger", &S::SetTrigger)
            .method("ResetTrigger", &S::ResetTrigger)
            .method("StartSequence", &S::StartSequence)
            .method("StopSequence", &S::StopSequence)
            .method("IsRunning", &S::IsRunning);
        engine::registerComponentType<S>("Vantri_Sequencer");
        using G = Vantri_GemData;
        reg::Class<G>("Vantri_GemData")
            .base<engine::Component>()
            .field("gemImage", &G::gemImage)
            .field("grayMaterial", &G::grayMaterial)
            .field("defaultMaterial", &G::defaultMaterial)
            .field("effGO", &G::effGO)
            .field("newState", &G::newState)
            .method("ChangeState", &G::ChangeState);
        engine::registerComponentType<G>("Vantri_GemData");
    });
}

void Vantri_GemData::registerType() { Vantri_Sequencer::registerType(); }

void registerPlayerBindings() {
    // The players drive these engine kinds and scripts hand them over.
    engine::registerAnimBindings();
    engine::registerRenderBindings();
    engine::registerUiBindings();
    registerFrameHelperBindings();
    reg::runOnce("Game_Logic.Utils.Players", [] {
        bindClipPlayers();
        bindGroupPlayers();
        bindFrameSheet();
        bindSkeletalPlayers();
        bindCoinFlyers();
    });
    BezierFly::registerType();
    Vantri_Sequencer::registerType();
}
