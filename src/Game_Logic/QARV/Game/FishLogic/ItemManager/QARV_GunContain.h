#pragma once
// The four seats' guns of the table, one per server seat, and their places
// in the gun camera's space. Per drawn frame every gun runs its step, then
// the local player's touches become holds, clicks and shots. Main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_SeatGun.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/core/Hook.h"

namespace engine {
class SceneObject;
class Camera;
}  // namespace engine
class QARV_FishMainLogic;
class QARV_FishUdpLogic;
class QARV_GameContain;
class QARV_PlayerNode;
class QARV_GunBase;

class QARV_GunContain : public IQARV_GunContain {
public:
    // Makes the gun of a seat; unset: the advanced gun.
    static inline engine::Hook<std::unique_ptr<IQARV_SeatGun>()> s_makeGun{"QARV_GunContain::s_makeGun", "QARV", engine::HookUse::Watch};
    // Whether the pointer is over a UI element; unset: the UI's raycast.
    static inline engine::Hook<bool()> s_pointerOverUi{"QARV_GunContain::s_pointerOverUi", "QARV", engine::HookUse::Watch};
    // The running table's gun container, or null.
    static QARV_GunContain* Current();

    QARV_GunContain(QARV_FishMainLogic* mainLogic, QARV_FishUdpLogic* udpLogic, QARV_GameContain* contain);
    ~QARV_GunContain() override;
    void Clear();

    // Each seat's anchor projected with the UI camera and back with the gun
    // camera; y is fixed at -97.5.
    void InitGunPos(engine::Camera* uiCamera, engine::Camera* gunCamera);
    QARV_PlayerNode* GetSelfPlayer();
    IQARV_SeatGun* OwnGun();
    IQARV_SeatGun* Gun(int32_t seat);
    // Where the fish that attack a seat aim: that seat's gun, as the newest
    // container placed it (their approach offsets are taken from the gun);
    // zero with no container.
    static engine::Vector3 GetAttackedPos(int32_t seat);

    void AddGun(int64_t betValue, int32_t serverSeat, int32_t displaySeat);
    void RemoveGun(int32_t seat);
    void AddGunStatus(int32_t seat, int32_t status);
    void RemoveGunStatus(int32_t seat, int32_t status);
    void GunShot(int32_t seat, bool special, int32_t virtualPos, uint8_t betMultiply);
    void ChangeGun(int32_t seat, int32_t toWeaponId);
    void ChangeBet(int32_t seat, int64_t betValue);
    void ExecSendOneShot();
    void SetPauseFire(bool bIsPause);

    // ---- special guns standing in for a seat's gun ----
    static constexpr int32_t kMineProp = 365, kNuclearProp = 368;
    static constexpr int64_t kSpeGunLifeMs = 20'000, kSpeGunEndMs = 1'500;
    void ChangeToSpeGun(int64_t iBetValue, bool bSelf, int32_t iPos, int32_t iDisplayPos, int32_t iPropId);
    void ChangeToNormalGun(int32_t iPos);
    void ThrowMine(int32_t iPos);
    void ThrowNuclear(int32_t iPos);

    // ---- IQARV_GunContain ----
    void Update() override;
    void CheckInput() override;
    IQARV_Gun* GetGun(int32_t iPos) override { return Gun(iPos); }
    engine::Vector3 GetGunPosition(int32_t iPos) override;
    void GetGunFirePointInfo(int32_t seat, float& angle, engine::Vector3& position) override;

    engine::Ref<engine::SceneObject> m_gunContain;
    engine::Ref<engine::SceneObject> m_gunPool;
    std::array<engine::Vector3, 4> m_arrGunPos{};
    std::array<std::unique_ptr<IQARV_SeatGun>, 4> m_arrGun;
    // The guns' camera, kept by InitGunPos for their aiming.
    engine::Ref<engine::Camera> m_gunCamera;
    std::array<std::unique_ptr<QARV_GunBase>, 4> m_arrSpeGun;
    std::array<bool, 4> m_arrBSpeGun{};
    std::array<int64_t, 4> m_speGunTime{};  // monotonic ms
    // Ended special guns still sliding off; dropped once they are done.
    std::vector<std::unique_ptr<QARV_GunBase>> m_endingSpeGuns;
    QARV_FishMainLogic* fishMainLogic = nullptr;
    QARV_FishUdpLogic* fishUdpLogic = nullptr;
    QARV_GameContain* gameContainer = nullptr;
    QARV_PlayerNode* m_pSelfPlayer = nullptr;
    std::array<std::string, 5> shotSoundNames{"sounds@normal_shot", "sounds@lock_shot", "sounds@xl_shot",
                                              "sounds@more_shot", "sounds@link_shot"};
    bool m_bMouseHold = false;
    std::array<bool, 3> m_arrClickAttackMark{};
    bool bPointerOver = false;

private:
    // The container's reaction to a judgement; fromInput: the input check.
    void react(IQARV_SeatGun& gun, int32_t code, bool fromInput);
};
