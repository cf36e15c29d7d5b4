#pragma once
// The Olvo title's jackpot manager, a plain object for the whole run: tier
// records in the order they were added, no rolling until InitComplete.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/Olvo/Olvo_JpNumInfo.h"
#include "Game_Logic/Olvo/Olvo_NumJp.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

class Olvo_NumMain {
public:
    static bool bInitCompleted;
    // Tier -> record; a tier added again keeps its place in the order.
    std::vector<std::pair<int32_t, std::shared_ptr<Olvo_JpNumInfo>>> pDictInfos;

    static Olvo_NumMain* getInstance();

    void InitComplete() { bInitCompleted = true; }
    void AddJp(int32_t ijpIdx, float fInterval, float fRollSpeed, engine::Transform* transParent,
               const std::string& sNodeName, const std::string& sAssetPath, const std::string& sPrefixSprite);
    void ClearJp();
    void RefreshJpData(const engine::Array<int64_t>& datas);
    void ResetJpData(int32_t ijpIdx);
    void setJPRollSpeed(int32_t ijpIdx, float speed);
    // The record of a tier; a missing tier is a script error.
    Olvo_JpNumInfo& info(int32_t ijpIdx, const char* where);
    // The records in the order they were added.
    std::vector<std::shared_ptr<Olvo_JpNumInfo>> records() const;
};
