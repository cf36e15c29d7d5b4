/*
 * Declares fish classes built on By_FishBase that replace its set-up, status update and attack
 * hooks, so that each kind can aim at fixed positions and run a timed attack. SetFishInfo prepares
 * a fish before it can fight; HandleAttack then receives the target index, shot id and shot type,
 * and AttackUt carries the attack on with counters kept in the object. Position tables and lengths
 * per fish type are static, so all fish of a class and its subclasses share them, while progress
 * stays with each fish. The giant family splits its attack into virtual steps, so a subclass can
 * change the aim or the muzzle position without replacing the rest.
 */
#pragma once
// Fish that attack the players' guns: the giant attacker and its octopus,
// puffer-king and sea-horse kinds (one bullet record at a fixed attack frame),
// the ranged attacker with its jellyfish and small octopus, the garden eels,
// the melee fish that swims up to a gun and strikes (message 35), and the
// jelly mother. An attack starts with Attack; AttackUt ends it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Fish/By_FishBase.h"

namespace engine {
// Forward declarations are enough for the handles held below; a source file that calls members of
// these types needs their full headers.
class ParticleEmitter;
class Texture;
}  // namespace engine

class By_GaintAttackFish : public By_FishBase {
public:
    static constexpr const char* FISH_VIOLENT = "FishViolent";
    static constexpr int32_t kShotAppearTime = 15;
    // Ordered left to right and mirrored around x = 0, so index 0 is x = -4.87 and index 3 is x =
    // 4.87. Plain indexing does no range check, so a target must be 0 to 3 before it is used here.
    static inline const std::array<engine::Vector3, 4> m_AttackGunPos{
        engine::Vector3{-4.87f, -103, -3}, {-1.6f, -103, -3}, {1.6f, -103, -3}, {4.87f, -103, -3}};
    // Attack length in frames per fish type, set at every set-up.
    static inline std::map<int32_t, int32_t> m_iAttackTimeMax;

    using By_FishBase::By_FishBase;

    // Both violent counters are unsigned, so compare them rather than subtract: 0 - 23 would wrap
    // to 4294967273 instead of going negative.
    uint32_t m_iVoilentTotalTime = 23;
    uint32_t m_iVoilentCurTime = 0;
    engine::Ref<engine::SceneObject> m_pVoilentEffect;
    engine::Ref<engine::ClipPlayer> m_kaungbaoAni;
    int32_t m_iAttackTimes = 0;
    // A copy held by each fish that starts at the shared constant 15, so one fish can be given
    // another firing time without affecting the rest.
    int32_t m_iShotAppearTime = kShotAppearTime;
    engine::Vector3 m_v3AttackTarget;
    int32_t m_iAttackTarget = 0;
    int32_t m_iShotType = 0;
    engine::Ref<engine::SceneObject> m_goFirePos;
    // The shared pointer keeps this texture alive even while no material refers to it.
    std::shared_ptr<engine::Texture> m_oraignTexture;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void AddSpeStatus(By_FishSpeStatus status) override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iShotType) override;
    void AttackUt() override;
    void VoilentUt() override;
    void HandlePauseUt() override {}
    void Destory(bool isHide) override;
    virtual void BecomeViolent();
    virtual std::shared_ptr<engine::Texture> GetViolentTexture();
    virtual engine::Vector3 GetShotStartPos(bool violent);
    virtual void ShotBullet();
    // Gives two results: the returned position and, through the reference, an index. An override
    // has to fill both, because the caller's variable is otherwise left as it was.
    virtual engine::Vector3 GetAttackTarget(int32_t target, int32_t& seat);

protected:
    std::shared_ptr<engine::Material> bodyMaterial() const;
};

class By_Octopus : public By_GaintAttackFish {
public:
    static constexpr const char* TAG = "By_Octopus ";
    static inline const std::array<float, 15> kPointX{-5.51f, -4.67f, -3.76f, -3.11f, -2.41f, -1.59f, -0.68f, -0.06f,
                                                      0.73f,  1.49f,  2.38f,  3.01f,  3.72f,  4.61f,  5.41f};
    // The index is cast to an unsigned size and not checked, so -1 would become a huge offset
    // outside the table. Pass only 0 to 14, the range AttackTargetCheck accepts; index 7, for
    // example, gives {-0.06, -102, -3}.
    static engine::Vector3 m_staAttckPoint(int32_t index) { return {kPointX[static_cast<size_t>(index)], -102, -3}; }

    using By_GaintAttackFish::By_GaintAttackFish;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    // The limits mirror the 15 entries of kPointX, so a change to the table's length must be made
    // here too. An octopus target is thus a point along the gun line, not one of the four giant
    // attack positions.
    bool AttackTargetCheck(int32_t iTarget) override { return iTarget >= 0 && iTarget <= 14; }
    engine::Vector3 GetAttackTarget(int32_t target, int32_t& index) override;
    engine::Vector3 GetShotStartPos(bool) override { return {0.43f, 0.54f, 2.12f}; }
    void NormalUt() override;
    void AttackUt() override;
};

class By_PufferKing : public By_GaintAttackFish {
public:
    using By_GaintAttackFish::By_GaintAttackFish;
    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void AttackUt() override;
    engine::Vector3 GetShotStartPos(bool) override { return {0, 0, 0}; }
};

class By_SeaHorse : public By_GaintAttackFish {
public:
    // Separate from the inherited m_iShotAppearTime, which starts at 15; changing one does not
    // move the other.
    static constexpr int32_t m_iEffAppearTime = 5;
    using By_GaintAttackFish::By_GaintAttackFish;
    engine::Ref<engine::SceneObject> m_goFireEffect;
    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void AttackUt() override;
    engine::Vector3 GetShotStartPos(bool) override { return {0.014f, 1.52f, 1.868f}; }
};

// Holds the details of one pending attack. The position and shot id are unsigned bytes, so they
// cannot carry -1 as "none" (it would be stored as 255), and a cleared record reads as position 0.
struct By_AggressiveFishDef {
    uint8_t cAttackPos = 0;
    int32_t iEnterAttckFrame = 0;
    uint8_t cShotID = 0;
    double dRotAngleSpeed = 0;
    double dStartAngle = 0;
    double dEndAngle = 0;
    int32_t iAttackShotType = 0;
    // Assigns a freshly defaulted record, so a field added later is cleared as well, provided it
    // has a default initialiser.
    void Rest() { *this = {}; }
};

class By_RtAttackFish : public By_FishBase {
public:
    // An attack on a seat whose player entered less than this ago is dropped.
    static constexpr int64_t kEnterGraceMs = 5000;
    // Keyed by fish type and shared by all ranged attackers, so a new value for a type also
    // reaches its fish already in play. Reading a missing type with operator[] would insert 0; use
    // find to test for one.
    static inline std::map<int32_t, int32_t> m_iTotalAttackTimes;
    static inline const engine::Vector3 m_leftGunAttackedPos{-2.9f, -98, -4.2f};
    static inline const engine::Vector3 m_rightGunAttackedPos{2.9f, -98, -4.2f};

    explicit By_RtAttackFish(By_FishContain* contain) : By_FishBase(contain) {}

    int32_t m_iAttackPos = -1;
    engine::Vector3 m_iAttackTarget;
    // Created with the fish, so it can be used before the first attack. Sole ownership also makes
    // the fish non-copyable.
    std::unique_ptr<By_AggressiveFishDef> m_pAggressiveInfo = std::make_unique<By_AggressiveFishDef>();
    engine::Vector3 m_iAttackOffset{0, -4, 0};
    int32_t m_iAttackTimes = 0;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iShotType) override;
    void AttackUt() override;
};

class By_JellyFish : public By_RtAttackFish {
public:
    // The base part is built first with the offset {0, -4, 0}; this body then replaces it, which
    // works because the offset belongs to each object and is not static.
    explicit By_JellyFish(By_FishContain* contain) : By_RtAttackFish(contain) {
        m_bJellyKind = true;
        m_iAttackOffset = {0, -5, 0};
    }
};

class By_SmallOctopus : public By_RtAttackFish {
public:
    using By_RtAttackFish::By_RtAttackFish;
    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void NormalUt() override;
};

class By_GardenEels : public By_FishBase {
public:
    static constexpr int32_t m_iShotAppearTime = 15;
    static constexpr int32_t kLifeFrames = 200;
    // Eleven places, valid for indexes 0 to 10. The default m_iPos of 0 is itself a real place, so
    // it cannot be read as "not placed yet".
    static inline const std::array<engine::Vector3, 11> m_position{
        engine::Vector3{-4.01f, -98, -0.18f}, {-3.22f, -98, -0.91f}, {-4.54f, -98, -1.05f}, {-3.93f, -98, -1.53f},
        {0.72f, -98, 0.62f},  {1.84f, -98, 0.36f},  {1.22f, -98, 1.39f},  {4.63f, -98, 0},
        {4.12f, -98, -0.63f}, {5.35f, -98, -0.59f}, {4.69f, -98, -1.48f}};
    // These three limits are single values for all eels, not maps by fish type, so writing one
    // changes it for each eel on screen.
    static inline int32_t m_iAttackTimeMax = -1;
    static inline int32_t m_iAppearTimeMax = 0;
    static inline int32_t m_iDisAppearTimeMax = 0;

    using By_FishBase::By_FishBase;

    int32_t m_iPos = 0;
    int32_t m_iAttackTimes = 0;
    int32_t m_iAttackTarget = 0;
    int32_t m_iAppearTime = -1;
    int32_t m_iDisAppearTime = 0;
    engine::Vector3 m_v3AttackTarget;
    int32_t m_iShotType = 0;
    engine::Ref<engine::SceneObject> m_goFirePos;
    int32_t m_iMaxExistFrames = 0;
    bool m_bSetTexture = false;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void InitAnim() override;
    void NormalUt() override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iShotType) override;
    void AttackUt() override;
    void ShotBullet();
    void FishOutBoardUt() override;
};

class By_MeleeAttackFish : public By_FishBase {
public:
    // Stages inside the attack, kept apart from FishStatus: a fish can move, strike and wait while
    // its outer status stays the same.
    enum class MeleeAttackStatus : int32_t { NOT_ATTACK = 0, ATTACK_MOVE = 1, ATTACK = 2, WAIT = 3 };
    static constexpr int32_t kMsgType = 35;
    static constexpr float kMoveStep = 0.22f;
    static constexpr const char* kStrikeEffectKey = "by/game/fishShotNet/prefab/fsn_common";
    // Unlike the giant's table this one is not const, so its positions can be changed at run time,
    // and a change applies to all melee fish at once.
    static inline std::array<engine::Vector3, 4> m_AttackGunPos{
        engine::Vector3{-4.6f, -101, -4.54f}, {-1.45f, -101, -4.54f}, {1.45f, -101, -4.54f}, {4.6f, -101, -4.54f}};
    static inline std::vector<engine::Vector3> m_offsetAttackPos;
    static inline std::map<int32_t, int32_t> m_iTotalAttackTimes;
    // Looking up an absent key with operator[] adds it as false, so a mere query would grow this
    // shared map.
    static inline std::map<int32_t, bool> m_attackFish;

    explicit By_MeleeAttackFish(By_FishContain* contain);

    int32_t m_iAttackPos = -1;
    engine::Vector3 m_vecAttack;
    engine::Vector3 m_vecMoveAim;
    MeleeAttackStatus m_meleeStatus = MeleeAttackStatus::NOT_ATTACK;
    engine::Vector3 m_vecStart;
    float m_fDistance = 0;
    int32_t m_iAttackTimes = 0;
    int32_t m_iAttackInteralTimes = 0;
    int32_t m_iWaitTimes = 0;
    int32_t m_iWaitMaxTimes = 20;
    engine::Ref<engine::SceneObject> m_attackEff;
    std::string m_attackEffKey;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iShotType) override;
    bool ChangeFishStatus(FishStatus next) override;
    void AttackUt() override;
    void Destory(bool isHide) override;
    // The empty bodies replace the base handling, so special statuses are neither added to nor
    // removed from a melee fish through these calls.
    void AddSpeStatus(By_FishSpeStatus) override {}
    void RemoveSpeStatus(By_FishSpeStatus) override {}

private:
    // The strike x values for a screen of this aspect (width / height).
    static std::array<float, 4> StrikeX(float aspect);
};

class By_JellyMother : public By_FishBase {
public:
    static constexpr const char* EJECT_URCHIN = "EjectUrchin";
    static constexpr const char* URCHIN_TRACK = "UrchinTrack";
    static constexpr const char* m_strEjectionKey = "by/game/effect/fish/prefab/eff_9_attack";
    static constexpr int32_t kLifeFrames = 400;
    // Four places, so a position index must stay within 0 to 3.
    static inline const std::array<engine::Vector3, 4> m_v3AppearPosition{
        engine::Vector3{-5.17f, -98, 1.42f}, {-3.06f, -98, 2.21f}, {-0.31f, -98, 1.99f}, {4.94f, -98, 1.79f}};

    using By_FishBase::By_FishBase;

    engine::Ref<engine::SceneObject> m_oEjectionEffect;
    std::vector<engine::Ref<engine::ParticleEmitter>> m_lisParticles;
    int32_t m_iNowEjectTime = 0;
    int32_t m_iEjectMaxTime = 0;
    int32_t m_iUrchinTime = 0;
    int32_t m_iEjectDirection = 0;
    int32_t m_iMaxExistFrames = -1;
    // Belongs to one jelly mother, so ids recorded here do not affect another one.
    std::vector<int32_t> m_lisShottedID;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void NormalUt() override;
    bool ChangeFishStatus(FishStatus next) override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iShotType) override;
    void AttackUt() override;

private:
    // Being const, the check cannot record the id; adding it to m_lisShottedID is a separate step.
    bool Shotted(int32_t id) const;
};
