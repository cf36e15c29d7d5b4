#pragma once
// Read-only views of a kill's numbers. Every read goes to the instance's
// perform record live; a missing record or a short list reads the neutral
// value (0, or 1 for the multiplier).
#include <cstdint>

class PlayableInstance;

class FishDeadInfoData {
public:
    explicit FishDeadInfoData(PlayableInstance* inst) : _inst(inst) {}
    int32_t FishMainID() const;

private:
    PlayableInstance* _inst;
};

class PerformFishResultInfoData {
public:
    explicit PerformFishResultInfoData(PlayableInstance* inst) : _inst(inst) {}
    int32_t BombCount() const;
    int64_t BombGoldNum(int32_t index) const;
    int32_t ExtraGoldNum() const;
    int32_t MultiGoldNum() const;
    int64_t TotalBet() const;

private:
    PlayableInstance* _inst;
};

class FishDeadContextData {
public:
    explicit FishDeadContextData(PlayableInstance* inst) : _inst(inst) {}
    FishDeadInfoData FishDeadInfo() const { return FishDeadInfoData(_inst); }
    PerformFishResultInfoData PerformFishResultInfo() const { return PerformFishResultInfoData(_inst); }

private:
    PlayableInstance* _inst;
};
