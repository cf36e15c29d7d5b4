#include "Game_Logic/By/Game/Effects/PresentationBindings.h"

#include "Game_Logic/By/Fish/By_FishKindHooks.h"
#include "Game_Logic/By/Game/Effects/By_CoinDrop.h"
#include "Game_Logic/By/Game/Effects/By_EffectManager.h"
#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimManage.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_BackGroundContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

engine::Task nothingToLoad() { co_return; }

By_BackGroundContain* background() {
    By_GameContain* g = By_GameContain::Instance();
    return g ? dynamic_cast<By_BackGroundContain*>(g->m_bgContain.get()) : nullptr;
}

void installMakers() {
    auto& s = By_GameContain::s_services;
    s.makeBgContain = [](By_GameContain& g) {
        return std::make_unique<By_BackGroundContain>(g.fishMainLogic, g.fishUdpLogic, &g);
    };
    s.effectManager = [] { return static_cast<IBy_EffectManager*>(By_EffectManager::Instance()); };
    s.closeEffectManager = [] { By_EffectManager::Close(); };
    s.fishAnimStartInit = [] {
        auto* m = dynamic_cast<By_FishAnimManage*>(By_FishContain::g_fishAnimManage.get());
        return m ? m->StartInit() : nothingToLoad();
    };
    By_FishContain::s_makeFishAnimManage = [](engine::SceneObject* host) -> engine::Component* {
        return host->add<By_FishAnimManage>();
    };
    By_FishKindHooks::makeLighting = [](engine::SceneObject* o) -> IBy_FishLighting* {
        if (!o) return nullptr;
        auto* l = o->add<By_Lighting>();
        l->Init(By_EffectManager::Instance());
        return l;
    };
}

}  // namespace

void registerByPresentationBindings() {
    installMakers();
    using B = By_BackGroundContain;
    reg::Class<B>("By_BackGroundContain")
        .staticProp("current", [] { return background(); })
        .staticMethod("PrefabLoad", &B::PrefabLoad)
        .field("curBgNum", &B::curBgNum)
        .field("m_iFishBossNum", &B::m_iFishBossNum)
        .method("PlayScreenFreeze", &B::PlayScreenFreeze)
        .method("StopScreenFreeze", &B::StopScreenFreeze)
        .method("FishBossAppear", &B::FishBossAppear)
        .method("FishBossDisAppear", &B::FishBossDisAppear)
        .method("moveBossCamera", &B::moveBossCamera)
        .method("getCameraPos", &B::getCameraPos);
    using C = By_CoinDrop;
    reg::Class<C>("By_CoinDrop")
        .staticMethod("GetGoldNum", &C::GetGoldNum)
        .prop("numParent", [](const C& c) { return c.numParent.get(); })
        .method("ShowNormalDropCoin", &C::ShowNormalDropCoin)
        .method("ShowNum", &C::ShowNum)
        .method("ShowSpecialFishExtraWinTips", &C::ShowSpecialFishExtraWinTips)
        .method("ShowBonusFishDial", &C::ShowBonusFishDial);
    using E = By_EffectManager;
    reg::Class<E>("By_EffectManager")
        .base<engine::Component>()
        .staticProp("Instance", [] { return E::Instance(); })
        .staticMethod("Close", &E::Close)
        .prop("effectCamera", [](const E& e) { return e.effectCamera.get(); })
        .prop("coinDrop", [](const E& e) { return e.coinDrop.get(); })
        .method("ShowExplosion", &E::ShowExplosion)
        .method("ShakeCamera", &E::ShakeCamera)
        .method("ShowGoldNum", &E::ShowGoldNum)
        .method("ShowNormalDropCoin", &E::ShowNormalDropCoin)
        .method("ShowBonusFishDial", &E::ShowBonusFishDial)
        .method("ShowSpecialFishExtraWinTips", &E::ShowSpecialFishExtraWinTips)
        .method("ShowFuncFishCome", &E::ShowFuncFishCome)
        .method("ShowBossCome", &E::ShowBossCome)
        .method("ShowWaveCome", &E::ShowWaveCome)
        .method("ClearLighting", &E::ClearLighting)
        .method("DrawCollision", &E::DrawCollision)
        .method("fishPos2EffectPos", &E::fishPos2EffectPos);
    engine::registerComponentType<E>("By_EffectManager");
    using A = By_FishAnimManage;
    reg::Class<A>("By_FishAnimManage")
        .base<engine::Component>()
        .staticField("speed_FishAni", &A::speed_FishAni)
        .staticMethod("IsSkinRes", &A::IsSkinRes);
    engine::registerComponentType<A>("By_FishAnimManage");
}
