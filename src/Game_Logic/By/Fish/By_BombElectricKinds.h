#pragma once
// Fish whose death or hit does more than the plain fish's: the whole-screen
// bomb (type 29) that takes the fish around it and reports the catch, the
// electric fish (27) with its lightning chain, the bonus fish (91) that shows
// hits the server reports without a kill, and the golden fish (69 to 71).
#include <cstdint>
#include <vector>

#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "PexaBase5/XConvert.h"

class IBy_FishLighting;

class By_AllScreenBomb : public By_FishBase {
public:
    static constexpr int32_t kMsgType = 39;
    static constexpr uint16_t kPropId = 321;
    static constexpr uint8_t kBombType = 1;
    // The report takes at most this many fish.
    static constexpr int32_t kMaxFish = 31;
    static constexpr int32_t kShakeFrame = 15;

    explicit By_AllScreenBomb(By_FishContain* contain) : By_FishBase(contain) {}
    ~By_AllScreenBomb() override;

    int32_t m_iRadius = 300;  // board pixels, the board 1200 wide
    int32_t m_iExplosionEffTime = 60;
    engine::Ref<engine::SceneObject> m_explsionObj;
    engine::Vector3 rot;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void NormalUt() override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void HandleDrop(int64_t) override {}
    void DeadUt() override;
    void Destory(bool isHide) override;
    void PlayBombAnimToUI();
    void Explosion();

    // The blast radius in screen pixels for a screen this wide.
    static int32_t BlastRadius(int32_t radius, int32_t screenWidth);
    // The report: the head record, then one fish word per fish (those whose
    // word does not fit are left out and the count follows).
    struct Report {
        By_UdpBombFishReq head;
        std::vector<By_UdpShotDeadFishInfoDef> fish;
        XConvert::Bytes Bytes() const;
    };
    static Report MakeReport(int32_t seat, int32_t shotId, const std::vector<By_FishBase*>& taken);
};

class By_NumbFish : public By_FishBase {
public:
    static constexpr const char* kLightingName = "LightingObj_By_NumbFish";

    explicit By_NumbFish(By_FishContain* contain);
    ~By_NumbFish() override;

    int32_t m_iRadius = 1000;
    int32_t m_iRadiusNoElectric = 50;
    bool m_bExpolorId = false;
    engine::Ref<engine::SceneObject> m_lightingObj;
    IBy_FishLighting* lighting = nullptr;  // owned by m_lightingObj

    void NormalUt() override;
    void DeadUt() override;
    void ShowLighting(const std::vector<engine::Vector3>& positions);
    // Smaller gold first: 1 when fish1's is larger, 0 when equal, -1 otherwise.
    static int32_t Compare(const By_FishBase* fish1, const By_FishBase* fish2);
};

class By_BonusFish : public By_FishBase {
public:
    using By_FishBase::By_FishBase;
    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    // A hit the server reports without a kill.
    void PlayHit();
};

class By_GoldFish : public By_FishBase {
public:
    using By_FishBase::By_FishBase;
    engine::Ref<engine::SceneObject> m_effect;  // the glow

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void FishOutBoardUt() override;
};
