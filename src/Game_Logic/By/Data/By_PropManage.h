#pragma once
// The first fishing game's prop table: one description per prop id, the
// prompts shown for props that have one, and the prop ids by name.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/By/Data/By_PersistData.h"
#include "Game_Logic/FishShared/FishPropIds.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

class By_PropManage : public FishPropIds {
public:
    static inline std::map<int32_t, std::shared_ptr<By_PropDescription>> m_dicPropDes;
    static inline std::map<int32_t, std::string> m_dicPorpPromptMap;

    // Both maps rebuilt from the data's prop list; a repeated prop id is
    // logged and skipped (the first stays), so loading goes on.
    static bool ParseConfig(const By_PersistData& data);
    // Tool side: rows "index_1" .. "index_500" of "prop.conf" (missing or
    // empty ones skipped) appended to the data's prop list.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, By_PersistData& data);

    static std::shared_ptr<By_PropDescription> GetPropDes(int32_t iPropID);
    static void Reset();
};
