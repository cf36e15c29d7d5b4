#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishBindings.h"

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishRenderer.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

void bindPrefabInfo() {
    using P = FishPrefabInfo;
    reg::Class<P>("FishPrefabInfo")
        .base<FishBehaviour>()
        .field("autoFire", &P::autoFire, reg::serialized)
        .field("autoFire3D", &P::autoFire3D, reg::serialized)
        .prop(
            "collisionList",
            [](const P& p) {
                engine::ValueArray out;
                for (const auto& o : p.collisionList) out.push_back(engine::Value(o.get()));
                return out;
            },
            [](P& p, engine::ValueArray list) {
                p.collisionList.clear();
                for (const engine::Value& v : list) p.collisionList.emplace_back(engine::ValueConv<engine::SceneObject*>::from(v));
            },
            reg::serialized)
        .method("GetCollistionCount", &P::GetCollistionCount)
        .method("GetCollistionListIndex", &P::GetCollistionListIndex)
        .method("GetAutoFireTrans", &P::GetAutoFireTrans);
    engine::registerComponentType<P>("FishPrefabInfo");
}

void bindRenderer() {
    reg::Class<FishRenderer>("FishRenderer")
        .base<FishBehaviour>()
        .method("SetHitState", &FishRenderer::SetHitState)
        .method("SetRenderState", [](FishRenderer& r, int32_t s) { r.SetRenderState(FishRendererStates(s)); })
        .method("CheckSetRenderState",
                [](FishRenderer& r, int32_t s) { return r.CheckSetRenderState(FishRendererStates(s)); });
    engine::registerComponentType<FishRenderer>("FishRenderer");
    reg::Class<DefaultFishRenderer>("DefaultFishRenderer").base<FishRenderer>();
    engine::registerComponentType<DefaultFishRenderer>("DefaultFishRenderer");
}

void bindAnimManage() {
    using M = QARV_FishAnimManage;
    reg::Class<M>("QARV_FishAnimManage")
        .base<FishBehaviour>()
        .method("Init", &M::Init)
        .field("m_frameTime", &M::m_frameTime);
    engine::registerComponentType<M>("QARV_FishAnimManage");
}

}  // namespace

void registerQARVFishBindings() {
    reg::runOnce("Game_Logic.QARV.FishBase", [] {
        bindPrefabInfo();
        bindRenderer();
        bindAnimManage();
    });
}
