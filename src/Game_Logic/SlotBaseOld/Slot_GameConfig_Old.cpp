/*
 * Turns a title's text asset into the filled configuration that the evaluator and the reel grid
 * work from. The path is checked, the asset loaded and its text split into sections; the main
 * section is then read before the loop-roll strips, because the strips are judged against the
 * column count. Within the main section, counts come before the lists they size. A bad path,
 * unreadable text or a count out of range is logged and thrown as SlotConfigError, whereas strips
 * that are short or unreadable only leave the strip groups empty.
 */
#include "Game_Logic/SlotBaseOld/Slot_GameConfig_Old.h"

#include <algorithm>
#include <vector>

#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"

namespace {

// Logs before throwing, so the reason is on record even when a caller swallows the exception.
[[noreturn]] void refuse(const std::string& text) {
    LogManager::getInst()->LogError("Slot_GameConfig_Old: " + text);
    throw SlotConfigError(text);
}

// A count read before the lists it sizes; refused outside 0 ... most.
int32_t bounded(const ConfFileReader& conf, const char* key, int32_t dfValue, int32_t most) {
    // The default passes through the same range check as a value read from the text.
    const int32_t v = conf.GetInt(Slot_GameConfig_Old::MAIN, key, dfValue);
    // Both ends are allowed: with a limit of 20, ITEM_COUNT 0 and 20 pass, while 21 is refused as
    // "ITEM_COUNT 21 is outside 0 to 20".
    if (v < 0 || v > most) refuse(std::string(key) + " " + std::to_string(v) + " is outside 0 to " + std::to_string(most));
    return v;
}

std::string text(const ConfFileReader& conf, const std::string& key) {
    return conf.GetString(Slot_GameConfig_Old::MAIN, key, "");
}

}  // namespace

// Forwards to the framework's parser, so older titles read their lists by the same rules.
SlotIntArray Slot_GameConfig_Old::ParseRateStrInfo(std::string_view strRate, int32_t len, int32_t defaultValue) {
    return Slot_GameConfig::ParseRateStrInfo(strRate, len, defaultValue);
}

// Takes no length, which suits the roll strips: no count in the text states their size.
SlotIntArray Slot_GameConfig_Old::ParseRateStrInfo(std::string_view strRate) {
    return Slot_GameConfig::ParseRateStrInfo(strRate);
}

std::shared_ptr<Slot_GameConfig_Old> Slot_GameConfig_Old::parseGameConfig(const std::string& path) {
    auto config = std::make_shared<Slot_GameConfig_Old>();
    // A throw here drops the only reference, so callers of this factory do not receive a
    // half-filled configuration.
    config->_parseGameConfig(path);
    return config;
}

Slot_GameConfig_Old& Slot_GameConfig_Old::_parseGameConfig(const std::string& path) {
    if (!Slot_GameConfig::isLogicalAssetKey(path)) refuse("configuration path is not a logical asset key: " + path);
    // The cast yields null for an asset that is not text as well as for a missing one, so both are
    // reported as not found.
    auto asset = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(path));
    if (!asset) refuse("configuration not found: " + path);
    parseText(asset->text());
    return *this;
}

void Slot_GameConfig_Old::parseText(std::string_view content) {
    ConfFileReader conf;
    try {
        conf.Load(std::vector<uint8_t>(content.begin(), content.end()));
    } catch (const ConfFormatError& e) {
        // Translates the reader's format error into the exception type that the other refusals
        // use.
        refuse(std::string("configuration unreadable: ") + e.what());
    }
    readMain(conf);
    _readLoopRollGroups(conf);
}

// Fields are assigned as they are read, so a refusal part-way through leaves the earlier ones
// already changed on this object.
void Slot_GameConfig_Old::readMain(const ConfFileReader& c) {
    const std::string& M = MAIN;
    m_iColCount = bounded(c, "COL_COUNT", 0, PRIZE_MAX_COL);
    m_iRowCount = bounded(c, "ROW_COUNT", 0, PRIZE_MAX_ROW);
    m_iItemCount = bounded(c, "ITEM_COUNT", 0, PRIZE_MAX_ITEM_COUNT);
    m_iPrizeRate = c.GetInt(M, "PRIZE_RATE", 1);
    m_iRuleCount = bounded(c, "RULE_COUNT", 0, PRIZE_MAX_LINE_COUNT);
    m_iWayCount = c.GetInt(M, "WAY_COUNT", 0);
    m_iShowVipLevel = c.GetInt(M, "SHOW_VIP_TIPS_LEVEL", 0);
    m_iShowVipMy = c.GetInt(M, "SHOW_VIP_TIPS_MY", 0);
    m_iGridCount = m_iRowCount * m_iColCount;
    // The largest board the two limits above allow, 5 columns by 6 rows, has exactly 30 cells;
    // this check matters once either limit is raised alone.
    if (m_iGridCount > PRIZE_MAX_GRID_NUM)
        refuse("a board of " + std::to_string(m_iGridCount) + " cells is above " + std::to_string(PRIZE_MAX_GRID_NUM));

    const int32_t cols = m_iColCount, items = m_iItemCount, cells = m_iGridCount;
    // Starting from a new table keeps a second parse on the same object from adding its rows after
    // those of the first.
    m_iLineRules = SlotIntTable();
    for (int32_t i = 0; i < m_iRuleCount; ++i)
        m_iLineRules.push_back(ParseRateStrInfo(text(c, "LINE_RULES_" + std::to_string(i)), cols, 0));
    m_iUseWilds = ParseRateStrInfo(text(c, "USE_WILDS"), items, 0);
    m_iBaseNums = ParseRateStrInfo(text(c, "BASE_NUMS"), items, 0);
    m_iBothSides = ParseRateStrInfo(text(c, "BOTH_SIDES"), items, 0);
    // One non-zero entry is enough: 0,0,1 sets the flag, and an empty list leaves it false.
    m_bHaveBothSides = std::any_of(m_iBothSides.begin(), m_iBothSides.end(), [](int32_t v) { return v != 0; });
    m_iItemPrizes = SlotIntTable();
    for (int32_t i = 0; i < items; ++i)
        m_iItemPrizes.push_back(ParseRateStrInfo(text(c, "ITEM_PRIZES_" + std::to_string(i)), cols, 0));
    // Only the value 1 switches this on; any other number counts as off.
    m_bItemPlatePrize = c.GetInt(M, "ITEM_PLATE", 0) == 1;
    m_iItemPlatePrizes = ParseRateStrInfo(text(c, "ITEM_PLATE_PRIZES"), items, 0);
    m_iSpecialPlateCount = bounded(c, "SPECIAL_PLATE_COUNT", 0, PRIZE_MAX_SPECIAL_PALTE_COUNT);
    m_iSpecialPlateTypes = SlotIntTable();
    for (int32_t i = 0; i < m_iSpecialPlateCount; ++i)
        m_iSpecialPlateTypes.push_back(ParseRateStrInfo(text(c, "SPECIAL_PLATE_TYPES_" + std::to_string(i)), 5, 0));
    // Parsed to the fixed maximum of 3 entries, not to the plate count read above.
    m_iSpecialPlatePrizes = ParseRateStrInfo(text(c, "SPECIAL_PLATE_PRIZES"), PRIZE_MAX_SPECIAL_PALTE_COUNT, 0);
    m_iFullWildLine = c.GetInt(M, "FULL_WILD_LINE", 0);
    m_iMixLineGroups = ParseRateStrInfo(text(c, "MIX_LINE_GROUPS"), items, 0);
    m_iMixPrizes = SlotIntTable();
    // Keys run from 1 while the table runs from 0, so MIX_PRIZES_3 lands in entry 2.
    for (int32_t k = 1; k <= MIX_LINE_GROUP_COUNT; ++k)
        m_iMixPrizes.push_back(ParseRateStrInfo(text(c, "MIX_PRIZES_" + std::to_string(k)), cols, 0));
    m_iLineMode = c.GetInt(M, "LINE_MODE", 0);
    m_iScatterMode = c.GetInt(M, "SCATTER_MODE", 0);
    m_iScatterCount = bounded(c, "SCATTER_COUNT", 1, SPECIAL_ID_COUNT);
    m_iScatterMix = c.GetInt(M, "SCATTER_MIX", 1);
    // The default is -1, equal to PRIZE_NONE_ID, because 0 is a real item id: the item tables are
    // numbered from 0.
    m_iScatterId = ParseRateStrInfo(text(c, "SCATTER_ID"), SPECIAL_ID_COUNT, -1);
    m_iScatterByCols = ParseRateStrInfo(text(c, "SCATTER_COLS"), cols, 0);
    m_iScatterSerial = c.GetInt(M, "SCATTER_SERIAL", 0);
    // Sized by the cells of the board, not by its columns: a 5 by 3 board asks for 15 entries.
    m_iScatterMultiples = ParseRateStrInfo(text(c, "SCATTER_MULTIPLES"), cells, 0);
    m_iScatterPrizes = ParseRateStrInfo(text(c, "SCATTER_PRIZES"), cells, 0);
    m_iBonusMode = c.GetInt(M, "BONUS_MODE", 0);
    m_iBonusCount = bounded(c, "BONUS_COUNT", 1, SPECIAL_ID_COUNT);
    m_iBonusMix = c.GetInt(M, "BONUS_MIX", 1);
    m_iBonusId = ParseRateStrInfo(text(c, "BONUS_ID"), SPECIAL_ID_COUNT, -1);
    m_iBonusByCols = ParseRateStrInfo(text(c, "BONUS_COLS"), cols, 0);
    m_iBonusSerial = c.GetInt(M, "BONUS_SERIAL", 0);
    m_iBonusMultiples = ParseRateStrInfo(text(c, "BONUS_MULTIPLES"), cells, 0);
    m_iBonusPrizes = ParseRateStrInfo(text(c, "BONUS_PRIZES"), cells, 0);
    m_iGridDisables = ParseRateStrInfo(text(c, "GRID_DISABLES"), cells, 0);
    m_iGridDisablesFree = ParseRateStrInfo(text(c, "GRID_DISABLES_FREE"), cells, 0);
    m_iWildPosCount = bounded(c, "WILD_POS_COUNT", 0, PRIZE_MAX_GRID_NUM);
    m_iWildPos = ParseRateStrInfo(text(c, "WILD_POS"), m_iWildPosCount, 0);
    m_iWildCount = bounded(c, "WILD_COUNT", 0, PRIZE_MAX_ITEM_COUNT);
    m_iWildMultiple = ParseRateStrInfo(text(c, "WILD_MULTIPLE"), m_iWildCount, 0);
    m_iWildId = ParseRateStrInfo(text(c, "WILD_ID"), m_iWildCount, 0);
    m_iReplaceableWildId = ParseRateStrInfo(text(c, "REPLACEABLE_WILD_ID"), 5, 0);
    m_iWildMixCount = bounded(c, "WILD_MIX_COUNT", 0, PRIZE_MAX_LINE_COUNT);
    m_iWildMix = SlotIntTable();
    for (int32_t i = 0; i < m_iWildMixCount; ++i)
        m_iWildMix.push_back(ParseRateStrInfo(text(c, "WILD_MIX_" + std::to_string(i)), 3, 0));
    // Sized by the same count as the rows above, so entry i goes with WILD_MIX_i.
    m_iWildMixMultiple = ParseRateStrInfo(text(c, "WILD_MIX_MULTIPLE"), m_iWildMixCount, 0);
    m_iNormalMixCount = bounded(c, "NORMAL_MIX_COUNT", 0, PRIZE_MAX_LINE_COUNT);
    m_iNormalMix = SlotIntTable();
    for (int32_t i = 0; i < m_iNormalMixCount; ++i)
        m_iNormalMix.push_back(ParseRateStrInfo(text(c, "NORMAL_MIX_" + std::to_string(i)), 5, 0));
    m_iNormalMixMultiple = ParseRateStrInfo(text(c, "NORMAL_MIX_MULTIPLE"), m_iNormalMixCount, 0);
    m_iSpicalNumberCount = bounded(c, "SPECIAL_NUMBER_COUNT", 0, PRIZE_MAX_ITEM_COUNT);
    m_iSpicalNumberId = ParseRateStrInfo(text(c, "SPECIAL_NUMBER_ID"), m_iSpicalNumberCount, 0);
    m_iEmptyItemId = c.GetInt(M, "EMPTY_ITEM_ID", 0);
    m_iPrintLog = c.GetInt(M, "PRINT_LOG", 0);
}

void Slot_GameConfig_Old::_readLoopRollGroups(const ConfFileReader& c) {
    // Emptied first, so that every early exit below leaves no strips instead of those of a
    // previous parse.
    iLoopRollGroups = SlotIntTables();
    try {
        SlotIntTables groups;
        for (int32_t g = 0; g < LOOP_ROLL_GROUPS; ++g) {
            const std::string section = "REAL_ROLLER_" + std::to_string(g);
            // Each group needs its own table: the arrays are handles, and one table reused across
            // the loop would make both groups show the same strips.
            SlotIntTable reels(LOOP_ROLL_REELS);
            // Counts strips without a gap from the first reel. On a 5-column board 4 strips are
            // too few and even a complete first group is dropped; on a 3-column board 3 suffice
            // and the last two reels stay empty.
            int32_t read = 0;
            for (int32_t r = 0; r < LOOP_ROLL_REELS; ++r) {
                const std::string strip = c.GetString(section, "NORMAL_ROLL_" + std::to_string(r + 1), "");
                // Reading stops at the first gap, so a strip for reel 3 is not looked at when reel
                // 2 has none.
                if (strip.empty()) break;
                reels[static_cast<size_t>(r)] = ParseRateStrInfo(strip);
                ++read;
            }
            // A group short of the board's reels leaves the title without strips.
            if (read < m_iColCount) return;
            groups.push_back(reels);
        }
        // Published only once both groups are complete, so readers find either all groups or none.
        iLoopRollGroups = groups;
    } catch (const std::exception& e) {
        // The error ends here instead of being rethrown, so the board and prize data already read
        // remain usable.
        LogManager::getInst()->LogError(std::string("Slot_GameConfig_Old: loop-roll strips unreadable: ") + e.what());
    }
}
