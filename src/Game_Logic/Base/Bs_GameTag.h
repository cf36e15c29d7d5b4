#pragma once
// The tag names and the five tag values of each game, from "gameTags" of the
// hall configuration, for the lobby scripts.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "engine/text/Json.h"

class Bs_GameTagItem {
public:
    std::string g_strName;
    engine::Array<int32_t> g_arrTagValues{engine::Array<int32_t>(5)};
};

class Bs_GameTag {
public:
    static constexpr int32_t MAX_TAGS = 5;
    static inline std::shared_ptr<Bs_GameTag> m_pGameTag;
    std::shared_ptr<std::map<int32_t, std::shared_ptr<Bs_GameTagItem>>> m_dicGameTag;
    engine::Array<std::string> g_arrTagNames;

    static Bs_GameTag* GetInst();
    void ParseFromConfig(const engine::Json* data);
    std::shared_ptr<Bs_GameTagItem> GetGameTagItem(int32_t gameId) const;
};
