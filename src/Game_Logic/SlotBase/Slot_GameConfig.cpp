/*
 * Turns a title's text asset and its reel-strip assets into the tables that a slot game reads.
 * parseGameConfig runs the whole path: it looks up the game entry, reads the title text and then
 * loads the strips. Within the text, readMain has to go first, because the extra boards and extra
 * prize tables are sized by counts it sets. A title file that breaks a limit ends in a logged
 * SlotConfigError, while a strip file that cannot be read only leaves its strips out. Strips are
 * stored under a text key built by stripKey, and getReelConfig finds them by building the same
 * key.
 */
#include "Game_Logic/SlotBase/Slot_GameConfig.h"

#include <algorithm>
#include <limits>

#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/text/NumberFormat.h"

namespace {

// Shared by fillGroup, which reads at most this many reels per group, and getReelConfig, which
// returns a table of this length.
constexpr int32_t kReelsPerGroup = 8;
// One strip may be spread over up to this many keys, with endings _1 to _5, which fillGroup joins.
constexpr int32_t kStripParts = 5;

// Logs before throwing, so the reason is on record even if a caller swallows the exception. Being
// noreturn, it lets callers carry on as if the bad case were gone.
[[noreturn]] void refuse(const std::string& text) {
    LogManager::getInst()->LogError("Slot_GameConfig: " + text);
    throw SlotConfigError(text);
}

// Refuses a count that would size a list past its limit (before anything is allocated).
int32_t bounded(const ConfFileReader& conf, const std::string& section, const char* key, int32_t dfValue,
                int32_t most) {
    // Only the upper end is checked. A negative count passes and later gives an empty list or a
    // loop that does not run; the board sides, where a negative value would do harm, are checked
    // by readMain itself.
    int32_t v = conf.GetInt(section, key, dfValue);
    if (v > most) refuse(std::string(key) + " " + std::to_string(v) + " is above " + std::to_string(most));
    return v;
}

std::string list(const ConfFileReader& conf, const std::string& section, const std::string& key,
                 std::string_view absent = {}) {
    return conf.GetString(section, key, absent);
}

// Calls f once for each comma-separated part, empty ones included: "1,,2" gives three calls and
// "1," gives two. Even an empty text gives one call, with an empty part. The parts are views into
// the caller's text, so f must not keep them.
template <class F>
void forEachPart(std::string_view text, F&& f) {
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        f(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

// A part that does not parse still takes up its place as 0, so the values after it keep their
// positions.
int32_t partValue(std::string_view part) { return engine::parseInt32(part).value_or(0); }

std::string stripKey(int64_t a, int64_t b, int64_t c, int64_t d) {
    return std::to_string(a) + "_" + std::to_string(b) + "_" + std::to_string(c) + "_" + std::to_string(d);
}

}  // namespace

// Returns exactly length entries, all preset to dfValue and then overwritten from the left. Parts
// beyond the length are dropped. Only places with no part keep dfValue: "5,x" with length 4 and
// dfValue -1 gives 5, 0, -1, -1, because the bad part counts as 0.
SlotIntArray Slot_GameConfig::ParseRateStrInfo(std::string_view text, int32_t length, int32_t dfValue) {
    // Tested before the array is made, so an oversized request from a script allocates nothing.
    if (length > MAX_LIST_LENGTH)
        throw std::invalid_argument("ParseRateStrInfo: length " + std::to_string(length) + " is too large");
    // A negative length is treated as 0 here; cast directly to size_t it would become a huge size.
    SlotIntArray out(static_cast<size_t>(std::max(length, 0)));
    std::fill(out.begin(), out.end(), dfValue);
    size_t i = 0;
    forEachPart(text, [&](std::string_view part) {
        if (i < out.size()) out[i++] = partValue(part);
    });
    return out;
}

// The result is as long as the text has parts, so it holds at least one entry even for an empty
// text.
SlotIntArray Slot_GameConfig::ParseRateStrInfo(std::string_view text) {
    SlotIntArray out;
    forEachPart(text, [&](std::string_view part) { out.push_back(partValue(part)); });
    return out;
}

// Refills the caller's array in place and returns the new count. Old contents are dropped first,
// so whoever shares that array sees the new values as well.
template <class T>
int32_t Slot_GameConfig::ParseStr2Vector(std::string_view text, engine::Array<T>& list) {
    list.vec().clear();
    forEachPart(text, [&](std::string_view part) {
        if constexpr (sizeof(T) == 8) {
            list.push_back(engine::parseInt64(part).value_or(0));
        } else {
            // Parts that do not fit the element type give 0, as unparsable ones do.
            int64_t v = engine::parseInt64(part).value_or(0);
            // For uint8_t a part of "300" is out of range and becomes 0, where a bare cast would
            // wrap it to 44.
            bool fits = v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
            list.push_back(fits ? static_cast<T>(v) : T{0});
        }
    });
    return static_cast<int32_t>(list.size());
}

// The template body is visible only in this source, so other sources can link against just these
// element types. A new type needs its own line here.
template int32_t Slot_GameConfig::ParseStr2Vector<uint8_t>(std::string_view, engine::Array<uint8_t>&);
template int32_t Slot_GameConfig::ParseStr2Vector<int32_t>(std::string_view, engine::Array<int32_t>&);
template int32_t Slot_GameConfig::ParseStr2Vector<int64_t>(std::string_view, engine::Array<int64_t>&);

bool Slot_GameConfig::isLogicalAssetKey(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    // The colon test keeps out drive letters and scheme prefixes, which the leading-slash tests
    // would miss.
    if (path.front() == '/' || path.front() == '\\' || path.find(':') != std::string_view::npos) return false;
    size_t start = 0;
    // Walks the parts between slashes of either kind. Only a part that is exactly ".." is refused,
    // so "a/../b" fails and "a..b" passes. The last round sets end to the path's size, which moves
    // start past it and ends the loop.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<Slot_GameConfig> Slot_GameConfig::parseGameConfig(const std::string& path) {
    auto config = std::make_shared<Slot_GameConfig>();
    // A null entry is not refused here but in _loadReelConfigs, so an error in the title file is
    // reported before a missing game entry.
    config->gameInfoItem = Bs_GlobalData::current()->gameInfo()->getById(AppInfo::iGameId);
    config->_parseGameConfig(path);
    config->_loadReelConfigs();
    return config;
}

Slot_GameConfig& Slot_GameConfig::_parseGameConfig(const std::string& path) {
    if (!isLogicalAssetKey(path)) refuse("title path is not a logical asset key: " + path);
    // The cast gives null for a missing asset and for one that is not text, so both are reported
    // as not found.
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(path));
    if (!text) refuse("title configuration not found: " + path);
    parseText(text->text());
    return *this;
}

void Slot_GameConfig::parseText(std::string_view text) {
    ConfFileReader conf;
    // Turns the reader's format error into SlotConfigError, so callers have one exception type to
    // handle for a bad title text.
    try {
        conf.LoadStr(text);
    } catch (const ConfFormatError& e) {
        refuse(std::string("title configuration unreadable: ") + e.what());
    }
    readMain(conf);
    readExtraBoards(conf);
    readExtraPrizes(conf);
}

void Slot_GameConfig::readMain(const ConfFileReader& c) {
    const std::string& M = MAIN;
    m_iColCount = bounded(c, M, "COL_COUNT", 0, PRIZE_MAX_COL);
    m_iRowCount = bounded(c, M, "ROW_COUNT", 0, PRIZE_MAX_ROW);
    m_iMaxLineCount = bounded(c, M, "MAX_LINE_COUNT", 0, PRIZE_MAX_LINE_COUNT);
    // Must come before the product: sides of -3 and -5 would multiply to a believable board of 15
    // cells.
    if (m_iColCount < 0 || m_iRowCount < 0) refuse("negative board size");
    m_iGridCount = m_iColCount * m_iRowCount;
    // The side limits already cap the product at 8 * 10 = 80, so this test takes effect only if
    // one of them is raised.
    if (m_iGridCount > PRIZE_MAX_GRID_NUM) refuse("board of " + std::to_string(m_iGridCount) + " cells");
    m_iItemCount = bounded(c, M, "ITEM_COUNT", 0, PRIZE_MAX_ITEM_COUNT);
    m_iPrizeRate = c.GetInt(M, "PRIZE_RATE", 1);
    m_iRuleCount = bounded(c, M, "RULE_COUNT", 0, PRIZE_MAX_LINE_COUNT);
    m_iLineNum = c.GetInt(M, "bet_lines", 0);
    // The lower-case key wins; the upper-case one is read only when the first gives 0.
    if (m_iLineNum == 0) m_iLineNum = c.GetInt(M, "BET_LINES", 0);

    // Short names for the three lengths that size lists below: items, columns and board cells.
    const int32_t n = m_iItemCount, cols = m_iColCount, g = m_iGridCount;
    // Starts from a new table, because the loop appends. Without this a second parse would add its
    // rows after the old ones.
    m_iLineRules = SlotIntTable();
    for (int32_t r = 0; r < m_iRuleCount; ++r)
        m_iLineRules.push_back(ParseRateStrInfo(list(c, M, "LINE_RULES_" + std::to_string(r)), cols, 0));
    m_iSingleWildId = c.GetInt(M, "SINGLE_WILD_ID", 0);
    m_iUseWilds = ParseRateStrInfo(list(c, M, "USE_WILDS"), n, 0);
    m_iBaseNums = ParseRateStrInfo(list(c, M, "BASE_NUMS"), n, 0);
    m_iSmartEffect = ParseRateStrInfo(list(c, M, "SMART_EFFECT"), n, 0);
    m_iRemindEffect = ParseRateStrInfo(list(c, M, "REMIND_EFFECT"), n, 0);
    m_iSmartUseLimit = ParseRateStrInfo(list(c, M, "SMART_USE_LIMIT"), n, 0);
    m_iCollectLeast = ParseRateStrInfo(list(c, M, "COLLECT_LEAST"), n, 0);
    m_iSmartSoundType = ParseRateStrInfo(list(c, M, "SMART_SOUND_TYPE"), n, 0);
    // The default text fills only the first entry: with 4 items an absent key gives 1, 0, 0, 0.
    m_iSmartGridCount = ParseRateStrInfo(list(c, M, "SMART_GRID_COUNT", "1"), n, 0);
    m_iSmartMixGroup = ParseRateStrInfo(list(c, M, "SMART_MIX_GROUP", "0"), n, 0);
    m_iUseNewPlayEffect = c.GetInt(M, "USE_NEW_PLAY_EFFECT", 0);
    m_iBothSides = ParseRateStrInfo(list(c, M, "BOTH_SIDES"), n, 0);
    // Worked out once from the list, so a later edit of m_iBothSides does not change the flag.
    m_bHaveBothSides = std::any_of(m_iBothSides.begin(), m_iBothSides.end(), [](int32_t v) { return v != 0; });

    // Length of one prize row, for items and mix groups alike. With 5 columns, a MAX_LINE_COUNT of
    // 0 gives rows of 5 entries and a MAX_LINE_COUNT of 10 gives rows of 10.
    const int32_t prizeRow = m_iMaxLineCount >= 1 ? m_iMaxLineCount : cols;
    m_iItemPrizes = SlotIntTable();
    // Every id gets a row, even if its key is absent, so the row index is always the item id.
    for (int32_t id = 0; id < n; ++id)
        m_iItemPrizes.push_back(ParseRateStrInfo(list(c, M, "ITEM_PRIZES_" + std::to_string(id)), prizeRow, 0));
    m_bItemPlatePrize = c.GetInt(M, "ITEM_PLATE", 0) == 1;
    m_iItemPlatePrizes = ParseRateStrInfo(list(c, M, "ITEM_PLATE_PRIZES"), n, 0);
    m_iSpecialPlateCount = bounded(c, M, "SPECIAL_PLATE_COUNT", 0, PRIZE_MAX_SPECIAL_PALTE_COUNT);
    m_iSpecialPlateTypes = SlotIntTable();
    for (int32_t p = 0; p < m_iSpecialPlateCount; ++p)
        m_iSpecialPlateTypes.push_back(ParseRateStrInfo(list(c, M, "SPECIAL_PLATE_TYPES_" + std::to_string(p)), 5, 0));
    m_iSpecialPlatePrizes = ParseRateStrInfo(list(c, M, "SPECIAL_PLATE_PRIZES"), 3, 0);
    m_iFullWildLine = c.GetInt(M, "FULL_WILD_LINE", 0);
    m_iMixLineGroups = ParseRateStrInfo(list(c, M, "MIX_LINE_GROUPS"), n, 0);
    m_iMixLineNumber = ParseRateStrInfo(list(c, M, "MIX_LINE_NUMBER"), n, 0);
    m_iMixPrizes = SlotIntTable();
    // Key numbers start at 1 and rows at 0, so MIX_PRIZES_1 lands in row 0.
    for (int32_t grp = 1; grp <= MIX_LINE_GROUP_COUNT; ++grp)
        m_iMixPrizes.push_back(ParseRateStrInfo(list(c, M, "MIX_PRIZES_" + std::to_string(grp)), prizeRow, 0));
    m_iLineMode = c.GetInt(M, "LINE_MODE", 0);
    m_iScatterMode = c.GetInt(M, "SCATTER_MODE", 0);
    m_iScatterCount = bounded(c, M, "SCATTER_COUNT", 1, PRIZE_MAX_ITEM_COUNT);
    m_iScatterMix = c.GetInt(M, "SCATTER_MIX", 1);
    // Places past the listed ids get -1, the value of PRIZE_NONE_ID, since 0 can be an item id. A
    // count of 3 with the text "7" gives 7, -1, -1. BONUS_ID below works the same way.
    m_iScatterId = ParseRateStrInfo(list(c, M, "SCATTER_ID"), m_iScatterCount, -1);
    m_iScatterByCols = ParseRateStrInfo(list(c, M, "SCATTER_COLS"), cols, 0);
    m_iScatterSerial = c.GetInt(M, "SCATTER_SERIAL", 0);
    m_iScatterMultiples = ParseRateStrInfo(list(c, M, "SCATTER_MULTIPLES"), g, 0);
    m_iScatterPrizes = ParseRateStrInfo(list(c, M, "SCATTER_PRIZES"), g, 0);
    m_iBonusMode = c.GetInt(M, "BONUS_MODE", 0);
    m_iBonusCount = bounded(c, M, "BONUS_COUNT", 1, PRIZE_MAX_ITEM_COUNT);
    m_iBonusMix = c.GetInt(M, "BONUS_MIX", 1);
    m_iBonusId = ParseRateStrInfo(list(c, M, "BONUS_ID"), m_iBonusCount, -1);
    m_iBonusByCols = ParseRateStrInfo(list(c, M, "BONUS_COLS"), cols, 0);
    m_iBonusSerial = c.GetInt(M, "BONUS_SERIAL", 0);
    m_iBonusMultiples = ParseRateStrInfo(list(c, M, "BONUS_MULTIPLES"), g, 0);
    m_iBonusPrizes = ParseRateStrInfo(list(c, M, "BONUS_PRIZES"), g, 0);
    m_iGridDisables = ParseRateStrInfo(list(c, M, "GRID_DISABLES"), g, 0);
    m_iGridDisablesFree = ParseRateStrInfo(list(c, M, "GRID_DISABLES_FREE"), g, 0);
    m_iUseMaxWildMultiple = c.GetInt(M, "USE_MAX_WILD_MULTIPLE", 0);
    m_iWildPosCount = bounded(c, M, "WILD_POS_COUNT", 0, PRIZE_MAX_GRID_NUM);
    m_iWildPos = ParseRateStrInfo(list(c, M, "WILD_POS"), m_iWildPosCount, 0);
    m_iWildCount = bounded(c, M, "WILD_COUNT", 0, PRIZE_MAX_ITEM_COUNT);
    m_iWildMultiple = ParseRateStrInfo(list(c, M, "WILD_MULTIPLE"), m_iWildCount, 0);
    m_iWildId = ParseRateStrInfo(list(c, M, "WILD_ID"), m_iWildCount, 0);
    m_iReplaceableWildId = ParseRateStrInfo(list(c, M, "REPLACEABLE_WILD_ID"), 5, 0);
    m_iWildMixCount = bounded(c, M, "WILD_MIX_COUNT", 0, PRIZE_MAX_LINE_COUNT);
    m_iWildMix = SlotIntTable();
    for (int32_t m = 0; m < m_iWildMixCount; ++m)
        m_iWildMix.push_back(ParseRateStrInfo(list(c, M, "WILD_MIX_" + std::to_string(m)), 3, 0));
    // Entry m belongs with row m of m_iWildMix; both take their length from m_iWildMixCount. The
    // normal mix lists below are paired likewise.
    m_iWildMixMultiple = ParseRateStrInfo(list(c, M, "WILD_MIX_MULTIPLE"), m_iWildMixCount, 0);
    m_iNormalMixCount = bounded(c, M, "NORMAL_MIX_COUNT", 0, PRIZE_MAX_LINE_COUNT);
    m_iNormalMix = SlotIntTable();
    for (int32_t m = 0; m < m_iNormalMixCount; ++m)
        m_iNormalMix.push_back(ParseRateStrInfo(list(c, M, "NORMAL_MIX_" + std::to_string(m)), 5, 0));
    m_iNormalMixMultiple = ParseRateStrInfo(list(c, M, "NORMAL_MIX_MULTIPLE"), m_iNormalMixCount, 0);
    m_iSpicalNumberCount = bounded(c, M, "SPECIAL_NUMBER_COUNT", 0, PRIZE_MAX_ITEM_COUNT);
    m_iSpicalNumberId = ParseRateStrInfo(list(c, M, "SPECIAL_NUMBER_ID"), m_iSpicalNumberCount, 0);
    m_iEmptyItemId = c.GetInt(M, "EMPTY_ITEM_ID", 0);
    m_iPrintLog = c.GetInt(M, "PRINT_LOG", 0);
    // Too large a count is cut down, not refused: 9 becomes 5. readExtraBoards relies on this when
    // it uses the board number as an index into lists of EXTRA_SLOTS entries. The key spelling has
    // to match the title files.
    m_iExtraLineCount = std::min(c.GetInt(M, "EXTER_LINE_COUNT", 0), EXTRA_SLOTS);
    m_iExtraColCounts = ParseRateStrInfo(list(c, M, "EXTER_LINE_COLS"), EXTRA_SLOTS, 0);
    m_iExtraRowCounts = ParseRateStrInfo(list(c, M, "EXTER_LINE_ROWS"), EXTRA_SLOTS, 0);
    m_iItemScale = ParseRateStrInfo(list(c, M, "ITEM_SCALE"), n, 0);
    m_iExtraItemPrizesCount = std::min(c.GetInt(M, "EXTER_ITEM_PRIZES_COUNT", 0), EXTRA_SLOTS);
}

// Rebuilds every list with EXTRA_SLOTS entries, so a board past the count can still be indexed and
// holds nothing from an earlier parse.
void Slot_GameConfig::readExtraBoards(const ConfFileReader& c) {
    m_iExtraGridCounts = SlotIntArray(EXTRA_SLOTS);
    m_iExtraGridDisables = SlotIntTable(EXTRA_SLOTS);
    m_iExtraGridDisablesFree = SlotIntTable(EXTRA_SLOTS);
    m_iExtraRuleCounts = SlotIntArray(EXTRA_SLOTS);
    m_iExtraLineNums = SlotIntArray(EXTRA_SLOTS);
    m_iExtraLineRules = SlotIntTables(EXTRA_SLOTS);
    for (int32_t b = 1; b <= m_iExtraLineCount; ++b) {
        // Section numbers start at 1 and entries at 0: EXTRA_LINE_RULE2 fills entry 1.
        const size_t i = static_cast<size_t>(b - 1);
        const int32_t cols = m_iExtraColCounts[i], rows = m_iExtraRowCounts[i];
        // These sides came from plain lists with no limit applied, so they are checked before
        // their product sizes anything. Boards past the count are not looked at.
        if (cols < 0 || rows < 0 || cols > PRIZE_MAX_COL || rows > PRIZE_MAX_ROW)
            refuse("alternative board " + std::to_string(b) + " of " + std::to_string(cols) + " x " +
                   std::to_string(rows));
        const std::string S = "EXTRA_LINE_RULE" + std::to_string(b);
        const int32_t g = cols * rows;
        m_iExtraGridCounts[i] = g;
        m_iExtraGridDisables[i] = ParseRateStrInfo(list(c, S, "GRID_DISABLES"), g, 0);
        m_iExtraGridDisablesFree[i] = ParseRateStrInfo(list(c, S, "GRID_DISABLES_FREE"), g, 0);
        m_iExtraRuleCounts[i] = bounded(c, S, "RULE_COUNT", 0, PRIZE_MAX_LINE_COUNT);
        // Defaults to 1, unlike the main board's 0, and has no upper-case fallback.
        m_iExtraLineNums[i] = c.GetInt(S, "bet_lines", 1);
        for (int32_t r = 0; r < m_iExtraRuleCounts[i]; ++r)
            m_iExtraLineRules[i].push_back(ParseRateStrInfo(list(c, S, "LINE_RULES_" + std::to_string(r)), cols, 0));
    }
}

// Rows are as wide as the main board has columns, whatever MAX_LINE_COUNT says, so they can differ
// in length from the rows of m_iItemPrizes.
void Slot_GameConfig::readExtraPrizes(const ConfFileReader& c) {
    m_iExtraItemPrizes = SlotIntTables(EXTRA_SLOTS);
    for (int32_t t = 1; t <= m_iExtraItemPrizesCount; ++t) {
        const std::string S = "EXTRA_ITEM_PRIZES_" + std::to_string(t);
        for (int32_t id = 0; id < m_iItemCount; ++id)
            m_iExtraItemPrizes[static_cast<size_t>(t - 1)].push_back(
                ParseRateStrInfo(list(c, S, "ITEM_PRIZES_" + std::to_string(id)), m_iColCount, 0));
    }
}

// Registers an empty base group and an empty free group under one type, replacing earlier ones.
// Strips arrive only when _loadReelConfigs runs, so after parseGameConfig that has to be called
// again. Type 0 can be stored but not fetched, as getReelConfig sends values below 1 to the four
// mode groups.
void Slot_GameConfig::AddSpecialConfig(uint8_t specialType, const std::string& prefix, const std::string& section) {
    using Map = std::map<int32_t, std::shared_ptr<ReelGroupInfo>>;
    if (!m_pMapBaseReelGroupInfos) m_pMapBaseReelGroupInfos = std::make_shared<Map>();
    if (!m_pMapFreeReelGroupInfos) m_pMapFreeReelGroupInfos = std::make_shared<Map>();
    auto make = [&](uint8_t gameType) {
        auto g = std::make_shared<ReelGroupInfo>();
        g->m_iGameType = gameType;
        g->m_iSpecialType = specialType;
        g->m_szPrefix = prefix;
        g->m_szSection = section;
        return g;
    };
    (*m_pMapBaseReelGroupInfos)[specialType] = make(0);
    (*m_pMapFreeReelGroupInfos)[specialType] = make(1);
}

// Returns false, with out untouched, when the path is refused or the asset is missing. A text that
// does not parse throws instead, and _loadReelConfigs catches that. Needs gameInfoItem to be set.
bool Slot_GameConfig::loadStripFile(const std::string& prefix, int32_t controlType, ConfFileReader& out) const {
    const std::string path = gameInfoItem->sGamePath + "/config/config@" + prefix + "_reel_" + std::to_string(controlType);
    if (!isLogicalAssetKey(path)) {
        LogManager::getInst()->LogError("Slot_GameConfig: reel-strip path refused: " + path);
        return false;
    }
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(path));
    // Not logged, because the caller tries every control type up to MAX_CONTROL_TYPE and a title
    // need not have them all.
    if (!text) return false;
    out.LoadStr(text->text());
    return true;
}

// Copies one section's strips into the group. For control type 0, type1_group2_reel3_1 = "4,5" and
// type1_group2_reel3_2 = "6" are joined and stored as 4, 5, 6 under "0_1_2_3". All numbers but the
// control type count from 1.
void Slot_GameConfig::fillGroup(ReelGroupInfo& group, const ConfFileReader& conf, int32_t k) {
    const std::string& S = group.m_szSection;
    const int32_t types = conf.GetInt(S, "type_count", 0);
    if (types < 1) return;
    // Skips just this section instead of throwing, so the other groups fed from the same file
    // still load.
    if (types > MAX_REEL_TYPES) {
        LogManager::getInst()->LogError("Slot_GameConfig: type_count " + std::to_string(types) + " in section " + S +
                                        " is above " + std::to_string(MAX_REEL_TYPES) + "; section skipped");
        return;
    }
    for (int32_t i = 1; i <= types; ++i) {
        const std::string type = "type" + std::to_string(i);
        int32_t groups = 0;
        // Only the number of rates matters here; their values are not kept. An empty text still
        // counts as one group.
        forEachPart(conf.GetString(S, type + "_group_rate", ""), [&](std::string_view) { ++groups; });
        for (int32_t j = 1; j <= groups; ++j) {
            for (int32_t r = 1; r <= kReelsPerGroup; ++r) {
                const std::string base = type + "_group" + std::to_string(j) + "_reel" + std::to_string(r) + "_";
                std::string joined;
                for (int32_t l = 1; l <= kStripParts; ++l) {
                    std::string part = conf.GetString(S, base + std::to_string(l), "");
                    // The first empty part ends the strip, so a part after a gap is never read.
                    if (part.empty()) break;
                    if (!joined.empty()) joined += ',';
                    joined += part;
                }
                // The first reel without a strip ends the group; reels after it are ignored, and
                // getReelConfig stops at the same place.
                if (joined.empty()) break;
                // Has to be a new array for each reel: ParseStr2Vector refills in place, so a
                // shared one would leave every key with the last strip.
                SlotIntArray strip;
                ParseStr2Vector(joined, strip);
                group.m_iTypeGroupReels[stripKey(k, i, j, r)] = strip;
            }
        }
    }
}

// Makes the four mode groups anew and fills them from one file per control type, then does the
// same for registered special groups from files under their own prefix. Special groups are kept
// between calls, and keys read again overwrite the old strips.
void Slot_GameConfig::_loadReelConfigs() {
    using Map = std::map<int32_t, std::shared_ptr<ReelGroupInfo>>;
    if (!gameInfoItem) refuse("no game-list entry for game " + std::to_string(AppInfo::iGameId));
    if (!m_pMapBaseReelGroupInfos) m_pMapBaseReelGroupInfos = std::make_shared<Map>();
    if (!m_pMapFreeReelGroupInfos) m_pMapFreeReelGroupInfos = std::make_shared<Map>();
    auto make = [&](const char* section, uint8_t gameType, uint8_t respin) {
        auto g = std::make_shared<ReelGroupInfo>();
        g->m_iGameType = gameType;
        g->m_iRespinType = respin;
        // The game path serves as folder and as file prefix: with "g1", control type 0 is read
        // from "g1/config/config@g1_reel_0".
        g->m_szPrefix = gameInfoItem->sGamePath;
        g->m_szSection = section;
        return g;
    };
    m_pBaseReelGroupInfo = make("base", 0, 0);
    m_pFreeReelGroupInfo = make("free", 1, 0);
    m_pBaseRespinReelGroupInfo = make("base_respin", 0, 1);
    m_pFreeRespinReelGroupInfo = make("free_respin", 1, 1);
    for (int32_t k = 0; k < MAX_CONTROL_TYPE; ++k) {
        // One try per file, so a bad strip file costs only its own control type and the loop goes
        // on.
        try {
            ConfFileReader conf;
            if (loadStripFile(m_pBaseReelGroupInfo->m_szPrefix, k, conf)) {
                for (auto* g : {&m_pBaseReelGroupInfo, &m_pFreeReelGroupInfo, &m_pBaseRespinReelGroupInfo,
                                &m_pFreeRespinReelGroupInfo})
                    fillGroup(**g, conf, k);
            }
        } catch (const std::exception&) {
            // An unreadable strip file keeps what was read before it.
        }
        for (auto& [type, base] : *m_pMapBaseReelGroupInfos) {
            try {
                ConfFileReader conf;
                if (!loadStripFile(base->m_szPrefix, k, conf)) continue;
                fillGroup(*base, conf, k);
                // The free group reads the same file as its base partner, so no second load is
                // needed. Using find avoids inserting a null entry for a type that has no free
                // group.
                auto free = m_pMapFreeReelGroupInfos->find(type);
                if (free != m_pMapFreeReelGroupInfos->end() && free->second) fillGroup(*free->second, conf, k);
            } catch (const std::exception&) {
            }
        }
    }
}

// A special type of 1 or more decides the group together with gameType, and respinType is then
// ignored. reelType counts from 1 as in the files, while groupIndex counts from 0: control 0, reel
// type 1 and group index 0 look up "0_1_1_1" for the first reel.
SlotIntTable Slot_GameConfig::getReelConfig(int32_t gameType, int32_t respinType, int32_t specialType,
                                            int32_t controlType, int32_t reelType, int32_t groupIndex) const {
    const ReelGroupInfo* group = nullptr;
    if (specialType < 1) {
        if (gameType == 0)
            group = (respinType < 1 ? m_pBaseReelGroupInfo : m_pBaseRespinReelGroupInfo).get();
        else
            group = (respinType < 1 ? m_pFreeReelGroupInfo : m_pFreeRespinReelGroupInfo).get();
    } else {
        const auto& map = gameType != 0 ? m_pMapFreeReelGroupInfos : m_pMapBaseReelGroupInfos;
        if (!map || !map->count(specialType))
            throw std::invalid_argument("getReelConfig: special type " + std::to_string(specialType) +
                                        " was never registered");
        group = map->at(specialType).get();
    }
    SlotIntTable out(kReelsPerGroup);
    // The mode groups are null until _loadReelConfigs has run; the caller then gets the full table
    // of empty strips.
    if (!group) return out;
    for (int32_t r = 0; r < kReelsPerGroup; ++r) {
        // Widened before adding 1, so the largest int32_t index cannot overflow.
        auto it = group->m_iTypeGroupReels.find(stripKey(controlType, reelType, int64_t{groupIndex} + 1, r + 1));
        if (it == group->m_iTypeGroupReels.end()) break;
        // Builds a new array from the values instead of handing out the stored handle, so a caller
        // may change its result without altering the loaded strips.
        out[static_cast<size_t>(r)] = SlotIntArray(it->second.vec());
    }
    return out;
}

void Slot_GameConfig::test() { LogManager::getInst()->Log("testestestestestes"); }
