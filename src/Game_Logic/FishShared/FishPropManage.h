#pragma once
// A fishing game's prop descriptions by prop id, the first-receipt prompts
// (each given once, remembered in the stored settings per user), the prop id
// constants and the classifications of a few id ranges. One definition for the
// games that keep props alike; each game names it with its traits:
//   Description   its prop description record (InitByConfig, the fields below)
//   PersistData   its stored profiles (m_lisPropConfData)
//   ProfileText   Load(reader, file) and Row(reader, index) of its profile texts
//   Tools         SplitToStrArr(row, separator)
//   kPromptKey    the stored settings' key prefix of the prompts
//   kTwinIdFails  whether a prop id given twice fails the profiles (else the
//                 second is logged and skipped)
// The members are defined in FishPropManageImpl.h, instantiated by each game.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/FishShared/FishPropIds.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

template <class Game>
class FishPropManage : public FishPropIds {
public:
    using Description = typename Game::Description;
    using PersistData = typename Game::PersistData;

    static inline std::array<int32_t, 8> m_sc_iCallFuzhiMy{10, 20, 30, 50, 100, 200, 300, 500};
    static inline std::map<int32_t, std::shared_ptr<Description>> m_dicPropDes;
    static inline std::map<int32_t, std::string> m_dicPorpPromptMap;  // prompts not yet given
    static inline bool m_bPropPromptInit = false;

    static constexpr const char* PROP_PROMPT = Game::kPromptKey;

    // Rebuilds the maps from the data's props. A prop id given twice either
    // fails it (the maps keep the props before it, the prompt flag stays unset)
    // or is logged and skipped, as the game's traits say.
    static engine::Result<void> ParseConfig(const PersistData& data);
    // Rows "index_1" .. "index_500" of "prop.conf" until the first empty one,
    // appended to the data's props.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, PersistData& data);

    static std::shared_ptr<Description> GetPropDes(int32_t iPropId);
    static int32_t GetPropMaxNum(int32_t iPropId);
    static int32_t GetPropUseCDTime(int32_t iPropId);
    static bool CheckPropIfInPack(int32_t iPropID);
    static bool CheckPropIfCanOpen(int32_t iPropID);
    static bool CheckPropIfCanPresent(int32_t iPropID);
    static void SetPropCanPresent(int32_t iPropID);
    static std::string GetPropName(int32_t iPropId);
    static std::string GetPropIconName(int32_t iPropId);
    static int32_t GetPropType(int32_t iPropId);
    // The prompt the first time it is asked for, then the empty text.
    static std::string GetPropPromptContent(int32_t iPropID);

    static bool CheckPropIfGunBase(int32_t id) { return id >= 606 && id <= 609; }
    static bool IsForgeMaterial(int32_t id) { return id >= 350 && id <= 354; }
    static bool IsPhoneFuzhiCd(int32_t id) { return id >= 401 && id <= 403; }
    static bool IsJdCd(int32_t id) { return id >= 404 && id <= 406; }
    static int32_t GetJdCdValue(int32_t id);
    static int32_t GetFuzhiCdAmount(int32_t iCdID);
    static std::string GetPropManageUseAllText();

    static void Reset();

private:
    static std::string PromptKey(int32_t iPropID);
    // The description added last: the map's last entry in insertion order.
    static inline std::shared_ptr<Description> s_lastAdded;
};
