/*
 * Reads the two fish row types from a config buffer and prints them as text. Construction takes in
 * just the stored values; the link from a FishComingConfig to its FishBaseConfig is made later by
 * Resolve, which needs the base table to be in the registry by then. The link is a plain pointer
 * that owns nothing, so it must not be used after the base row is gone.
 */
#include "Game_Logic/QARV/Global/Config/FishBaseConfig.h"

#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "engine/text/NumberFormat.h"

namespace QmzCfg::FishConfig {
namespace {

// A kind without a name, such as 0 or 9, comes out as its number.
std::string kindName(FishKindEnum k) {
    switch (k) {
        case FishKindEnum::GOLDEN: return "GOLDEN";
        case FishKindEnum::FLOAT: return "FLOAT";
        case FishKindEnum::PERFORM: return "PERFORM";
        case FishKindEnum::UI: return "UI";
        case FishKindEnum::NORMAL: return "NORMAL";
        case FishKindEnum::LD: return "LD";
    }
    return std::to_string(static_cast<int32_t>(k));
}

}  // namespace

// Each read moves on through the buffer, so adding, dropping or swapping a line here shifts the
// fields after it. A change has to go together with the same change in the data.
FishBaseConfig::FishBaseConfig(ConfigBuffer& buf) {
    ID = buf.ReadInt();
    Name = buf.ReadString();
    Describe = buf.ReadString();
    ConvertAnimTime = buf.ReadInt();
    AnimSpeed = buf.ReadInt();
    Score = buf.ReadInt();
    MaxScore = buf.ReadInt();
    OrderLayer = buf.ReadInt();
    SwimLayer = buf.ReadInt();
    PerformLayer = buf.ReadInt();
    OldLayer = buf.ReadInt();
    IsSpecial = buf.ReadBool();
    // Cast without a range check, so FishKind can hold a number that has no name in the enum.
    FishKind = static_cast<FishKindEnum>(buf.ReadInt());
    IsGroup = buf.ReadBool();
    DeadMusicRate = buf.ReadInt();
    RotateWithModelAxis = buf.ReadBool();
    KeepRotationAngle = buf.ReadBool();
    LocalTrackFish = buf.ReadBool();
    IsPerformFish = buf.ReadBool();
    IsUIFish = buf.ReadBool();
    NeedChangeBgm = buf.ReadInt();
    DelayCreateTime = buf.ReadFloat();
    LockScore = buf.ReadInt();
}

std::shared_ptr<FishBaseConfig> FishBaseConfig::DeserializeFishBaseConfig(ConfigBuffer& buf) {
    return std::make_shared<FishBaseConfig>(buf);
}

std::string FishBaseConfig::ToString() const {
    auto b = [](bool v) { return engine::formatBool(v); };
    auto i = [](int32_t v) { return std::to_string(v); };
    // Name and Describe go in without quotes or escaping, so a comma inside them looks like a
    // field boundary; the text suits reading, not parsing back.
    return "{ ID:" + i(ID) + ",Name:" + Name + ",Describe:" + Describe + ",ConvertAnimTime:" + i(ConvertAnimTime) +
           ",AnimSpeed:" + i(AnimSpeed) + ",Score:" + i(Score) + ",MaxScore:" + i(MaxScore) +
           ",OrderLayer:" + i(OrderLayer) + ",SwimLayer:" + i(SwimLayer) + ",PerformLayer:" + i(PerformLayer) +
           ",OldLayer:" + i(OldLayer) + ",IsSpecial:" + b(IsSpecial) + ",FishKind:" + kindName(FishKind) +
           ",IsGroup:" + b(IsGroup) + ",DeadMusicRate:" + i(DeadMusicRate) +
           ",RotateWithModelAxis:" + b(RotateWithModelAxis) + ",KeepRotationAngle:" + b(KeepRotationAngle) +
           ",LocalTrackFish:" + b(LocalTrackFish) + ",IsPerformFish:" + b(IsPerformFish) +
           ",IsUIFish:" + b(IsUIFish) + ",NeedChangeBgm:" + i(NeedChangeBgm) +
           ",DelayCreateTime:" + engine::formatNumber(DelayCreateTime) + ",LockScore:" + i(LockScore) + ",}";
}

FishComingConfig::FishComingConfig(ConfigBuffer& buf) {
    ID = buf.ReadInt();
    MaxBet = buf.ReadInt();
}

std::shared_ptr<FishComingConfig> FishComingConfig::DeserializeFishComingConfig(ConfigBuffer& buf) {
    return std::make_shared<FishComingConfig>(buf);
}

// Looks the base table up by its registry name. Without a matching table the reference ends up
// null, so users of ID_Ref must test it.
void FishComingConfig::Resolve(const TableRegistry& tables) {
    auto it = tables.find(TbFishBaseConfig::kRegistryName);
    // The registry holds tables of different types; dynamic_cast turns an entry of another type
    // into null instead of a wrong pointer.
    auto* base = it == tables.end() ? nullptr : dynamic_cast<TbFishBaseConfig*>(it->second);
    // Assigned in either case, so resolving again also drops a reference into an earlier table.
    ID_Ref = base ? base->GetOrDefault(ID) : nullptr;
}

std::string FishComingConfig::ToString() const {
    return "{ ID:" + std::to_string(ID) + ",MaxBet:" + std::to_string(MaxBet) + ",}";
}

}  // namespace QmzCfg::FishConfig
