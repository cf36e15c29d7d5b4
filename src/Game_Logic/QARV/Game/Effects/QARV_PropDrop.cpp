/*
 * Sends dropped props from the fish to the receiver's gun and recycles their icons. AddDropProp
 * starts up to two flights, AddFlyProp gets an icon from GetFreeDrop and builds its tween
 * sequence, and OnDropMoveComplete makes the icon idle again and informs the game UI. A drop is
 * held by m_inFlight while it flies and by m_dicFreeDrop while it is idle.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_PropDrop.h"

#include <string>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_SoundPlayer.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace {

QARV_PlayerNode* playerAt(int32_t seat) {
    QARV_GameContain* c = QARV_GameContain::Instance();
    return c && c->fishMainLogic ? c->fishMainLogic->getPlayerNodeByServerIndex(seat) : nullptr;
}

}  // namespace

std::string QARV_PropDrop::IconKey(int32_t propId) {
    return QARV_GlobalData::strGamePath + "/game/item/prefab/prop_" + std::to_string(propId);
}

void QARV_PropDrop::Init(QARV_EffectManager* mgr) {
    manager = mgr;
    dropParent = mgr ? mgr->transform()->find("PropParent") : nullptr;
    if (mgr && !dropParent) LogManager::getInst()->LogError("QARV_PropDrop.Init: PropParent not found");
}

void QARV_PropDrop::AddDropProp(QARV_PlayerNode* player, IQARV_TableFish* fish,
                                const QARV_DeadFishExtraInfoDef* extra) {
    if (!player || !extra) return;
    const engine::Vector3 at = QARV_EffectManager::AutoFirePositionOf(fish);
    // A count of 0 marks an unused slot. Any other count sends a single icon, however large it is.
    if (extra->cPropNum1 != 0) AddFlyProp(player, at, extra->sPropID1, extra->cPropNum1);
    if (extra->cPropNum2 != 0) AddFlyProp(player, at, extra->sPropID2, extra->cPropNum2);
}

QARV_PropDrop::DropPtr QARV_PropDrop::GetFreeDrop(int32_t propId) {
    auto& idle = m_dicFreeDrop[propId];
    if (!idle.empty()) {
        DropPtr d = idle.front();
        idle.erase(idle.begin());
        // An idle entry whose scene object is gone is dropped here, and a new one is built in its
        // place.
        if (d && d->objInfo) return d;
    }
    auto d = std::make_shared<DropInfo>();
    d->propId = propId;
    const std::string key = IconKey(propId);
    engine::SceneObject* go = manager ? manager->GenObject(key, dropParent.get()) : nullptr;
    if (!go) {
        // The flight and the seat's count still go on, with an empty icon.
        LogManager::getInst()->LogError("QARV_PropDrop: no icon " + key);
        go = engine::SceneObject::create("prop_" + std::to_string(propId), dropParent.get());
    }
    d->objInfo = go;
    return d;
}

void QARV_PropDrop::AddFlyProp(QARV_PlayerNode* player, engine::Vector3 pos, int32_t propId, int32_t propCount) {
    if (!player) return;
    DropPtr drop = GetFreeDrop(propId);
    drop->propNum = propCount;
    drop->pos = player->cTableNumExtra;
    engine::SceneObject* go = drop->objInfo.get();
    go->setActive(true);
    const auto guns = QARV_FishParam::g_vGunPos();
    // Gun positions exist for display positions 0 to 3; for any other the icon flies to the
    // origin.
    const engine::Vector3 target =
        player->displayPos >= 0 && player->displayPos < 4 ? guns[static_cast<size_t>(player->displayPos)]
                                                          : engine::Vector3{};
    engine::Transform* t = go->transform();
    t->setPosition(manager ? manager->fishPos2EffectPos(pos) : pos);
    // The height is read back in local space after the world position is set, as the rise and fall
    // are local moves. From a local y of 50 the icon goes up to 150 and bounces back to 50.
    engine::Vector3 local = t->localPosition();
    local.z = 0;
    t->setLocalPosition(local);
    engine::Tweens::attachToHost();
    auto seq = engine::Tweens::sequence();
    seq->append(engine::tween::localMoveY(t, local.y + kRise, kRiseTime));
    auto fall = engine::tween::localMoveY(t, local.y, kFallTime);
    fall->setEase(engine::Ease::OutBounce);
    seq->append(fall);
    seq->appendInterval(kRestTime);
    auto fly = engine::tween::move(t, target, kFlyTime);
    fly->setEase(engine::Ease::InBack);
    seq->append(fly);
    engine::Ref<QARV_PropDrop> self(this);
    // The drop owns the sequence and the sequence owns this callback, so a shared pointer here
    // would close a circle and neither would be freed.
    std::weak_ptr<DropInfo> weak = drop;
    seq->appendCallback([self, weak] {
        auto d = weak.lock();
        if (QARV_PropDrop* me = self.get(); me && d) me->OnDropMoveComplete(d);
    });
    drop->tween = seq;
    // Held by its flight until it lands.
    m_inFlight.push_back(drop);
}

void QARV_PropDrop::OnDropMoveComplete(const DropPtr& drop) {
    // The argument must not be a reference to the element inside m_inFlight, which this erase
    // removes. The flight's callback passes a pointer of its own, and that keeps the drop alive
    // through the rest.
    std::erase(m_inFlight, drop);
    drop->tween.reset();
    if (engine::SceneObject* go = drop->objInfo.get()) go->setActive(false);
    m_dicFreeDrop[drop->propId].push_back(drop);
    // The player is looked up again by seat because the flight takes time and the seat may have
    // changed. The icon is already idle by now, so an empty seat costs nothing.
    QARV_PlayerNode* player = playerAt(drop->pos);
    if (!player) return;
    QARV_SoundPlayer::PlaySound("gold/sounds@goldbonusstar");
    // The sound plays for any seat that is found, the UI call is for the local player only.
    if (!player->IsSelf()) return;
    QARV_EffectManager::CallGameUI("UtPropNumDrop", {engine::Value(drop->propId)});
}
