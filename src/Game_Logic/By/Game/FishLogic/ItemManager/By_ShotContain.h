#pragma once
// The players' shots in flight: made from the queued shot records, run once
// per logic frame and per fast tick, counted per seat, and kept per kind for
// reuse. Also the multi-kill markers and the numb fish's lightning links.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Game/FishLogic/Collision/By_IBump.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/core/Hook.h"

class By_FishMainLogic;
class By_FishUdpLogic;
class By_GameContain;
class By_ShotBase;
struct By_FishDeadInfo;

class By_ShotContain : public IBy_ShotContain, public IBy_BumpList {
public:
    static constexpr const char* TAG = "By_ShotContain ";
    static constexpr int32_t ELECTRIC_MAX_NUM = 5;
    static constexpr size_t kShotsBak = 21;
    static constexpr int32_t kRelateEffFrames = 28;
    // A burst reported before its shot was made drops that shot when it comes
    // within this many logic frames; later the mark is stale (ids wrap at 249).
    static constexpr int32_t kEarlyBurstFrames = 20;
    static constexpr const char* kRelatePoint = "by/game/effect/yiwangdajin/eff_relate_point";
    static constexpr const char* kRelateLine = "by/game/effect/yiwangdajin/eff_relate_line";
    static constexpr const char* kElectricLink = "by/game/effect/electric/shandianlian";
    static constexpr const char* kElectricTail = "by/game/effect/electric/net_wei";
    static constexpr const char* kElectricHead = "by/game/effect/electric/net_tou";

    struct ShotInfo {
        int32_t m_iShotID = 0;
        int32_t m_iShotLevl = 0;
    };

    By_ShotContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain);
    ~By_ShotContain() override;

    static inline By_ShotContain* m_instance = nullptr;

    std::vector<By_ShotBase*> m_listShots;
    std::map<By_ShotClassType, std::vector<By_ShotBase*>> m_dicIdleShots;
    std::vector<ShotInfo> m_lisShotsBak;
    engine::Ref<engine::SceneObject> m_shotContain;
    // Key: decimal shot id then decimal seat; value: logic frames the mark stays.
    std::map<std::string, int32_t> m_dicShoutNotGeneralShot;
    std::map<int32_t, std::vector<engine::Ref<engine::SceneObject>>> m_dicElectric;
    std::vector<engine::Ref<engine::SceneObject>> m_lisRelateEff;
    int32_t m_iRelateEffShowTime = 0;
    engine::Ref<engine::SceneObject> m_effContainObj;
    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_GameContain* gameContainer = nullptr;

    // Makes the object of a shot type; unset: the kind table of the game
    // (MakeShotKind). Only tests fill it.
    using KindMaker = std::function<std::unique_ptr<By_ShotBase>(By_ShotContain*, By_ShotClassType)>;
    static inline engine::HookOf<KindMaker> s_makeShot{"By_ShotContain::s_makeShot", "By", engine::HookUse::Watch};

    void Init() override;
    void Update() override;
    void FastUpdate() override { FastUt(); }
    void Release() override;
    void FastUt();
    void AddShot(const By_ShotGeneralInfo& info);
    void Explosion(int32_t iShotID, int32_t iPos) override;
    void RemoveShot(int32_t iPos) override;
    void RemoveShot2(int32_t iPos, int32_t iShotID) override;
    void ClearSelfShot();
    By_ShotBase* GetShot(int32_t iShotID) const;
    int32_t GetPlayerShotNum(int32_t iPos) const;
    void AddShotInfoBak(const ShotInfo& info);
    int32_t GetShotLevlByID(int32_t iShotID) const;
    static int32_t CompareFishDeadInfo(const By_FishDeadInfo& a, const By_FishDeadInfo& b);
    void OnRelateFishDead();
    void ClearRelateEff();
    void AddElectric(engine::Vector3 numbPos, engine::Vector3 fishPos, std::vector<engine::Ref<engine::SceneObject>>& list);
    void ClearElectric(int32_t iMainID);

    static std::string ShotKey(int32_t iShotID, int32_t iPos) { return std::to_string(iShotID) + std::to_string(iPos); }

    size_t BumpCount() const override { return m_listShots.size(); }
    By_IBump* BumpAt(size_t i) override;

private:
    static std::unique_ptr<By_ShotBase> MakeShotKind(By_ShotContain* contain, By_ShotClassType type);
    void UpdateShots();
    void AgeEarlyBurstMarks();
    engine::SceneObject* Borrow(const char* key, engine::SceneObject* parent, const char* name);
    std::vector<std::unique_ptr<By_ShotBase>> m_ownShots;
};
