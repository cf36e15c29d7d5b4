#pragma once
// Rows of the two generated fish tables (one fish type; its announcement data).
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/QARV/Global/Config/ConfigBuffer.h"
#include "Game_Logic/QARV/Global/Config/ConfigTable.h"

namespace QmzCfg::FishConfig {

enum class FishKindEnum : int32_t { GOLDEN = 1, FLOAT = 2, PERFORM = 3, UI = 4, NORMAL = 5, LD = 6 };

// The death-performance kind; the generated rows always give Normal.
enum class EPerformType : int32_t { Normal = 1 };

class FishBaseConfig {
public:
    static constexpr uint32_t kTypeId = 0x985EEE9F;

    explicit FishBaseConfig(ConfigBuffer& buf);
    static std::shared_ptr<FishBaseConfig> DeserializeFishBaseConfig(ConfigBuffer& buf);

    int32_t ID = 0;
    std::string Name;
    std::string Describe;
    int32_t ConvertAnimTime = 0;  // 50-ms steps
    int32_t AnimSpeed = 0;
    int32_t Score = 0;
    int32_t MaxScore = 0;  // <= 0: one fixed score
    int32_t OrderLayer = 0;
    int32_t SwimLayer = 0;  // only the sign matters
    int32_t PerformLayer = 0;
    int32_t OldLayer = 0;
    bool IsSpecial = false;
    FishKindEnum FishKind{};
    bool IsGroup = false;
    int32_t DeadMusicRate = 0;
    bool RotateWithModelAxis = false;
    bool KeepRotationAngle = false;
    bool LocalTrackFish = false;
    bool IsPerformFish = false;
    bool IsUIFish = false;
    int32_t NeedChangeBgm = 0;
    float DelayCreateTime = 0;  // seconds
    int32_t LockScore = 0;

    EPerformType PerformType() const { return EPerformType::Normal; }
    int32_t key() const { return ID; }
    uint32_t GetTypeId() const { return kTypeId; }
    void Resolve(const TableRegistry&) {}
    template <class Translator>
    void TranslateText(const Translator&) {}
    std::string ToString() const;
};

class FishComingConfig {
public:
    static constexpr uint32_t kTypeId = 0x42ABB38F;

    explicit FishComingConfig(ConfigBuffer& buf);
    static std::shared_ptr<FishComingConfig> DeserializeFishComingConfig(ConfigBuffer& buf);

    int32_t ID = 0;
    int32_t MaxBet = 0;
    // The fish base row of the same id, or null; not in the file.
    const FishBaseConfig* ID_Ref = nullptr;

    int32_t key() const { return ID; }
    uint32_t GetTypeId() const { return kTypeId; }
    void Resolve(const TableRegistry& tables);
    template <class Translator>
    void TranslateText(const Translator&) {}
    std::string ToString() const;
};

}  // namespace QmzCfg::FishConfig
