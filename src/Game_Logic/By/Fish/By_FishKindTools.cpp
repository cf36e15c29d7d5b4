/*
 * Gives fish and bullets access to the running session and table, and fades a fish through its
 * material's alpha. The lookups start from session(), so without one they yield null or -1, and a
 * hit report is logged and dropped. ownTransparentMaterial comes before the fades, which work on
 * the material it stores in the fish.
 */
#include "Game_Logic/By/Fish/By_FishKindTools.h"

#include <algorithm>
#include <string>

#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace by_fish_tools {

By_FishMainLogic* session() { return By_FishMainLogic::instanceIfAny(); }

By_TableItem* table() {
    By_FishMainLogic* main = session();
    return main ? dynamic_cast<By_TableItem*>(main->getTableItem().get()) : nullptr;
}

std::shared_ptr<By_PlayerNode> playerAt(int32_t serverSeat) {
    By_FishMainLogic* main = session();
    if (!main || serverSeat < 0 || serverSeat >= 4) return nullptr;
    return std::dynamic_pointer_cast<By_PlayerNode>(main->getPlayerNodeByServerIndex(serverSeat));
}

int32_t seatIndex(int32_t seat) {
    By_TableItem* t = table();
    if (!t || seat < 0 || seat >= By_TableItem::kSeats) return -1;
    return t->m_arrPlayerSIndex[static_cast<size_t>(seat)];
}

void sendHitGun(int32_t shotId, int32_t index) {
    By_FishMainLogic* main = session();
    if (!main) {
        LogManager::getInst()->LogError("fish shot hit the gun without a session, not reported");
        return;
    }
    By_FishShotHitGunDef hit;
    hit.cMsgType = kHitGunMsgType;
    // Both values travel as single bytes: a shot id of 300 would arrive as 44.
    hit.cShotID = static_cast<uint8_t>(shotId);
    hit.cIndex = static_cast<uint8_t>(index);
    main->SendTableMsg(kHitGunMsgType, hit);
}

void moveForward(engine::Transform* tm, float distance) {
    if (tm) tm->setPosition(tm->position() + tm->forward() * distance);
}

// The borders count as inside, height is ignored, and the field is shorter towards positive z.
bool outOfField(engine::Vector3 p) { return p.x < -10 || p.x > 10 || p.z < -10 || p.z > 8; }

namespace {

constexpr float kFadeStep = 0.1f;

float alpha(const By_FishBase& f) { return f.m_orginMaterial ? f.m_orginMaterial->color().a : 1.0f; }

void setAlpha(By_FishBase& f, float a) {
    if (!f.m_orginMaterial) return;
    engine::Color c = f.m_orginMaterial->color();
    c.a = a;
    f.m_orginMaterial->setColorMain(c);
}

}  // namespace

void ownTransparentMaterial(By_FishBase& f) {
    engine::Renderer* render = f.m_fishRender.get();
    if (!render) return;
    std::shared_ptr<engine::Material> mat = render->sharedMaterial();
    // A name with "Clone" is taken as already copied, so a reused body isn't copied again. Fading
    // a shared material would fade other users of it too.
    if (mat && mat->name().find("Clone") == std::string::npos) {
        mat = mat->instance();
        render->setSharedMaterial(mat);
        f.m_orginMaterial = mat;
    }
    if (f.m_orginMaterial) f.m_orginMaterial->setColorMain({1, 1, 1, 0});
}

void fadeIn(By_FishBase& f) {
    // The cap stops overshoot: 0.95 would otherwise become 1.05. Without a material, alpha reads 1
    // and nothing happens.
    if (alpha(f) < 1) setAlpha(f, std::min(1.0f, alpha(f) + kFadeStep));
}

bool fadeOut(By_FishBase& f) {
    // With nothing to fade, it reports completion at once, so a caller waiting for the end isn't
    // held up.
    if (!f.m_orginMaterial) return true;
    setAlpha(f, alpha(f) - kFadeStep);
    return alpha(f) <= 0;
}

}  // namespace by_fish_tools
