#pragma once
// The players' shots in flight: made from the queued shot records, stepped
// in the logic frame and every fixed step, counted per seat for the guns'
// fire check, and kept per class for reuse once ended. A burst the server
// reports for a shot not made yet marks the shot so it is never made.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class RiZoda1_FishMainLogic;
class RiZoda1_FishUdpLogic;
class RiZoda1_GameContain;
class RiZoda1_ShotBase;

struct By1_ShotInfo {
    int32_t m_iShotID = 0;
    int32_t m_iShotLevl = 0;
};

class RiZoda1_ShotContain : public IRiZoda1_ShotContain, public IRiZoda1_BumpList {
public:
    static constexpr int32_t ELECTRIC_MAX_NUM = 5;
    static constexpr size_t kShotsBak = 21;
    // An early-burst mark whose shot never came is dropped after this many
    // logic frames (a queued record is made in the very next frame).
    static constexpr int32_t kMarkLifeFrames = 40;

    RiZoda1_ShotContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic, RiZoda1_GameContain* contain);
    ~RiZoda1_ShotContain() override;

    static inline RiZoda1_ShotContain* m_instance = nullptr;
    std::vector<std::unique_ptr<RiZoda1_ShotBase>> m_listShots;
    std::map<RiZoda1_ShotClassType, std::vector<std::unique_ptr<RiZoda1_ShotBase>>> m_dicIdleShots;
    std::vector<By1_ShotInfo> m_lisShotsBak;
    engine::Ref<engine::SceneObject> m_shotContain;
    std::map<std::string, bool> m_dicShoutNotGeneralShot;
    std::map<int32_t, std::vector<engine::Ref<engine::SceneObject>>> m_dicElectric;
    std::vector<engine::Ref<engine::SceneObject>> m_lisRelateEff;
    int32_t m_iRelateEffShowTime = 0;
    engine::Ref<engine::SceneObject> m_effContainObj;
    RiZoda1_FishMainLogic* fishMainLogic = nullptr;
    RiZoda1_FishUdpLogic* fishUdpLogic = nullptr;
    RiZoda1_GameContain* gameContainer = nullptr;

    void Init() override;
    void Update() override;
    void UtPosition() override;
    void FastUt() override;
    void AddShot(const RiZoda1_ShotGeneralInfo& info);
    void Explosion(int32_t shotId, int32_t seat) override;
    void RemoveShot(int32_t seat);
    void RemoveShot2(int32_t seat, int32_t shotId);
    void AddShotInfoBak(const By1_ShotInfo& info);
    int32_t GetShotLevlByID(int32_t shotId) const;

    size_t BumpCount() const override { return m_listShots.size(); }
    RiZoda1_IBump* BumpAt(size_t index) override;

    static std::unique_ptr<RiZoda1_ShotBase> MakeShot(RiZoda1_ShotClassType type, RiZoda1_ShotContain* contain);

private:
    static std::string MarkKey(int32_t shotId, int32_t seat) { return std::to_string(shotId) + std::to_string(seat); }
    void AgeMarks();
    std::map<std::string, int32_t> m_markAge;  // logic frames since each true mark was set
};
