#pragma once
// The player's props (items) with their counts, in insertion order. The
// logged-in user's record fills it from its "props" list; the scripts read and
// spend them.
#include <cstdint>
#include <memory>

#include "PexaBase5/BetterList.h"

class PropInfo {
public:
    PropInfo() = default;
    PropInfo(int32_t propId, int32_t propNum) : id(propId), num(propNum) {}
    int32_t id = 0;
    int32_t num = 0;
};

class Bs_PropLogic {
public:
    BetterList<std::shared_ptr<PropInfo>> props;

    // Adds to the first entry with the same id, else keeps the object itself.
    void addProp(const std::shared_ptr<PropInfo>& prop);
    void addPropNum(int32_t propId, int32_t propNum);
    // Spends from the first entry with the id when it holds enough; an entry
    // that reaches 0 stays.
    bool useProp(int32_t propId, int32_t propNum);
    int32_t getPropNum(int32_t propId) const;
    void clear() { props.Clear(); }
    int32_t size() const { return props.size; }

private:
    PropInfo* find(int32_t propId) const;
};
