/*
 * Answers a gun's calls from whatever table is running: containers, effect layer and cameras are
 * looked up again on each call and not kept, so the object holds no state of its own. When one of
 * them is absent the answer is neutral: null, false, a zero vector or no action. Get() prefers an
 * installed replacement and falls back to this one.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunWorld.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableEffects.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace {

// The running table: its fish container, effect layer and cameras.
class TableGunWorld final : public IQARV_GunWorld {
public:
    static QARV_FishContain* fishContain() {
        QARV_GameContain* gc = QARV_GameContain::Instance();
        // A container of another class gives null here, so FindFish and FishUnderPointer find
        // nothing, while FindNewLockFish goes through the held pointer's own type and needs no
        // cast.
        return gc ? dynamic_cast<QARV_FishContain*>(gc->m_fishContain.get()) : nullptr;
    }
    static IQARV_TableEffects* fx() { return IQARV_TableEffects::s_current; }

    IQARV_TableFish* FindFish(int32_t mainId, int32_t subId) override {
        QARV_FishContain* c = fishContain();
        return c ? c->FindFish(mainId, subId) : nullptr;
    }
    IQARV_TableFish* FishUnderPointer() override {
        QARV_FishContain* c = fishContain();
        return c ? c->getFishUnderMouse() : nullptr;
    }
    IQARV_TableFish* FindNewLockFish() override {
        QARV_GameContain* gc = QARV_GameContain::Instance();
        return gc && gc->m_fishContain ? gc->m_fishContain->FindNewLockFish() : nullptr;
    }
    bool IsNormalStatus(IQARV_TableFish* fish) override {
        if (!fish) return false;
        const int32_t s = fish->GetFishStatus();
        // Only 2 to 5 are refused; 0, 1, 6 or a negative status counts as normal.
        return s != 2 && s != 3 && s != 4 && s != 5;
    }
    engine::Vector3 AutoFirePosition(IQARV_TableFish* fish) override {
        auto* f = dynamic_cast<QARV_FishBase*>(fish);
        // A null or foreign fish gives the zero vector, which a caller cannot tell from a real aim
        // point at the origin.
        return f ? f->GetAutoFirePosition() : engine::Vector3{};
    }
    bool CheckCanLock(int32_t fishType) override { return QARV_GlobalMethod::checkCanLock(fishType); }
    void ShowLock(QARV_PlayerNode* node, IQARV_TableFish* fish, int32_t virtualPos) override {
        if (fx()) fx()->ShowLock(node, fish, virtualPos);
    }
    bool HasBeam(int32_t displayPos) override { return fx() && fx()->HasLaserBeam(displayPos); }
    // No separate active state exists here: a beam counts as active as long as the effect layer
    // has one for the seat.
    bool BeamIsActive(int32_t displayPos) override { return HasBeam(displayPos); }
    void StopBeam(int32_t displayPos, QARV_PlayerNode*, bool) override {
        if (fx()) fx()->StopLaserBeam(displayPos);
    }
    void PointBeam(int32_t displayPos, engine::Vector3 pos) override {
        if (fx()) fx()->PointLaserBeam(displayPos, pos);
    }
    engine::Camera* GunCamera() override {
        QARV_GunContain* guns = QARV_GunContain::Current();
        return guns ? guns->m_gunCamera.get() : nullptr;
    }
    engine::Camera* FishCamera() override {
        QARV_GameContain* gc = QARV_GameContain::Instance();
        return gc ? gc->m_fishCamera.get() : nullptr;
    }
    engine::Vector3 PointerPosition() override {
        const engine::Input& in = engine::Platform::current().input;
        // A touch wins over the mouse, and only the first touch is read; z is 0 either way.
        if (in.touchCount() > 0) {
            const engine::Touch t = in.touch(0);
            return {t.x, t.y, 0};
        }
        return {in.mouseX(), in.mouseY(), 0};
    }
    // Whole milliseconds, cut and not rounded: 1,999,999 ns gives 1.
    int64_t NowMs() override { return engine::Time::realtimeNs() / 1'000'000; }
    float SecondsSinceStartup() override { return engine::Time::realtimeSinceStartup(); }
};

}  // namespace

IQARV_GunWorld& IQARV_GunWorld::Get() {
    static TableGunWorld table;
    // s_current is read on each call, so a replacement takes effect at the next Get(), but not for
    // a reference kept from before.
    return s_current ? *s_current : table;
}
