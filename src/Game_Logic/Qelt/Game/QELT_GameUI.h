#pragma once
// The table's UI root: the UI object and its script "qelt_game_ui", the
// table's pieces (set by that script), calls into named script tables, and the
// message lock that holds the server's messages back while the table animates.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/Qelt/Qelt_TimerHelper.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaHost.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine
class QELT_ActLayer;
class QELT_BaoPaiCd;
class QELT_ChiSelectLayer;
class QELT_CompListenCd;
class QELT_GunSelectLayer;
class QELT_OtherHandCd;
class QELT_SelfHandCd;
class QELT_SendCd;
class QELT_SpriteCdManage;
class QELT_WillListenCdLayer;
namespace Utilities {
class SkeletonGraphicPlayer;
}

// The shake of the UI camera's object.
class QELT_CameraShake : public engine::Component {
public:
    float duration = 0.5f;
    engine::Vector3 strength{10, 10, 0};
    int shakes = 0;
    void Shake();
};

class QELT_GameUI : public Qelt_BaseLayer {
public:
    static constexpr const char* kAsset = "qelt/game/ui/qelt_game_ui";
    static constexpr const char* kScript = "qelt/uiqv/game/uiqv@qelt_game_ui";
    static constexpr const char* kTable = "qelt_game_ui";
    static inline const std::array<std::string, 5> GIRL_NAMES{"baowennv", "heiyinv", "zhifunv", "zhifunv", "zhifunv"};

    engine::Ref<engine::SceneObject> m_pObjStart, m_pObjGame, m_pObjEffect;
    engine::Ref<QELT_BaoPaiCd> m_pBaoPaiCd;
    engine::Ref<QELT_OtherHandCd> m_pHandCdComp;
    engine::Ref<QELT_SelfHandCd> m_pHandCdSelf;
    engine::Ref<QELT_SendCd> m_pSendCdComp, m_pSendCdSelf;
    engine::Ref<QELT_ActLayer> m_pActLayer;
    engine::Ref<QELT_ChiSelectLayer> m_pChiSelectLayer;
    engine::Ref<QELT_GunSelectLayer> m_pGunSelectLayer;
    engine::Ref<QELT_WillListenCdLayer> m_pSelfListenCd;
    engine::Ref<QELT_CompListenCd> m_pCompListenCd;
    engine::Ref<engine::Image> m_pImgTingWoodSelf, m_pImgTingWoodComp;
    engine::Ref<engine::SceneObject> m_pObjMask;
    engine::Ref<QELT_CameraShake> cameraShake;
    engine::Ref<engine::Component> m_pQeltDlgSoMj, m_pHaiDiLayer, m_pResult;  // opened on demand by the view

    engine::lua::LuaHost* luaState = nullptr;
    float m_fMsgLockTime = 0;
    int32_t m_iMsgLockCnt = 0;
    // Socket locks the running timed lock holds; all are given back at expiry.
    int32_t m_iTimedSocketLocks = 0;

    static QELT_GameUI* OpenUI();
    static QELT_GameUI* Instance() { return s_pInst.get(); }
    static void Close();

    engine::Value CallLuaFunc(const std::string& scriptName, const std::string& funcName, const engine::ValueArray& args);

    void SetStartVisible(bool b);
    void SetGameVisible(bool b);
    void AddMy(int32_t coins);
    void RefreshUI();
    void ShowStart();
    void CallbackGoCreate(const std::string& name, engine::SceneObject* obj);
    void StartClock(int32_t seconds);
    void CloseClock();
    void SetBetPoint(int32_t point);
    void SetBetVisible(bool b);
    void AddExp(int32_t exp);
    void PlayAnimChi(int32_t iTablePos, engine::Vector3 vectorPos);
    void PlayAnimGun(int32_t iTablePos, engine::Vector3 vectorPos);
    void PlayAnimPen(int32_t iTablePos, engine::Vector3 vectorPos);
    void PlayAnimTing(int32_t iTablePos, engine::Vector3 vectorPos);
    void PlayAnimHu(int32_t iTablePos, engine::Vector3 vectorPos);
    void PlayAnimZm(int32_t iTablePos, engine::Vector3 vectorPos);
    void PlayAnimFangPao(int32_t iTablePos, engine::Vector3 vectorPos);
    void ShowQiangHuUI();
    void ShakeCamera();
    void SetMaskVisible(bool b);
    // A room type outside 1..5 is logged and plays nothing.
    static void PlayGrilEffect(Utilities::SkeletonGraphicPlayer* player, int32_t iType);

    void _LockMsg(bool bLock);
    int32_t _GetLockStatus();
    void LockMsg(float fLockTime);
    void UnLockMsg(bool bClean);
    // The per-frame step: the timed lock's clock, then the delayed sounds.
    void Step(float dt);

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void effect(const char* name, int32_t iTablePos, engine::Vector3 pos);
    static inline engine::Ref<QELT_GameUI> s_pInst;
    std::map<std::string, std::unique_ptr<engine::lua::CachedFunction>> m_dicLuaFunc;
};
