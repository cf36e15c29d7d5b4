/*
 * Fills a config object's float fields from a text asset, driven by one table that ties each field
 * to its key and member pointer. ParseGameConfig makes the object, Parse fetches the asset and
 * ParseBytes walks the table, so bytes obtained elsewhere can enter at the last step. Nothing
 * checks ranges here: a value is stored as the reader returns it.
 */
#include "Game_Logic/Jewel/Jewel_GameConfig.h"

#include <stdexcept>
#include <vector>

#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/Asset.h"

namespace {
using C = Jewel_GameConfig;
}

// The array is built on the first call and shared afterwards, so the returned reference stays
// valid. A new setting needs its member, a row here and a higher kFieldCount. Too many rows do not
// compile, but too few do: the entries left over then hold a null member pointer, which ParseBytes
// would write through.
const std::array<Jewel_GameConfig::Entry, Jewel_GameConfig::kFieldCount>& Jewel_GameConfig::Entries() {
    static const std::array<Entry, kFieldCount> entries{{
        {"m_lv1StartX", "LV1_START_X", &C::m_lv1StartX},
        {"m_lv1StartY", "LV1_START_Y", &C::m_lv1StartY},
        {"m_lv1Space", "LV1_SPACE", &C::m_lv1Space},
        {"m_lv2StartX", "LV2_START_X", &C::m_lv2StartX},
        {"m_lv2StartY", "LV2_START_Y", &C::m_lv2StartY},
        {"m_lv2Space", "LV2_SPACE", &C::m_lv2Space},
        {"m_lv3StartX", "LV3_START_X", &C::m_lv3StartX},
        {"m_lv3StartY", "LV3_START_Y", &C::m_lv3StartY},
        {"m_lv3Space", "LV3_SPACE", &C::m_lv3Space},
        {"m_elemWidth", "ELEM_WIDTH", &C::m_elemWidth},
        {"m_elemHeight", "ELEM_HEIGHT", &C::m_elemHeight},
        {"m_elemCenterX", "ELEM_CENTER_X", &C::m_elemCenterX},
        {"m_elemCenterY", "ELEM_CENTER_Y", &C::m_elemCenterY},
        {"m_timeElemClean", "TIME_ELEM_CLEAN", &C::m_timeElemClean},
        {"m_speedElemMove", "SPEED_ELEM_MOVE", &C::m_speedElemMove},
        {"m_timeSortRand", "TIME_SORT_RAND", &C::m_timeSortRand},
        {"m_timeSortInterval", "TIME_SORT_INTERVAL", &C::m_timeSortInterval},
        {"m_timeSortAfter", "TIME_SORT_AFTER", &C::m_timeSortAfter},
        {"m_timeDirllAfter", "TIME_DIRLL_AFTER", &C::m_timeDirllAfter},
        {"m_timeEliInterval", "TIME_ELI_INVERVAL", &C::m_timeEliInterval},
        {"m_timeBtwOnce", "TIME_BTW_ONCE", &C::m_timeBtwOnce},
        {"m_timeBtwGroup", "TIME_BTW_GROUP", &C::m_timeBtwGroup},
        {"m_timeEliAfter", "TIME_ELI_AFTER", &C::m_timeEliAfter},
        {"m_gravityY", "GRAVITY_Y", &C::m_gravityY},
        {"m_elemSpeedXMin", "ELEM_SPEED_X_MIN", &C::m_elemSpeedXMin},
        {"m_elemSpeedXMax", "ELEM_SPEED_X_MAX", &C::m_elemSpeedXMax},
        {"m_elemSpeedYMin", "ELEM_SPEED_Y_MIN", &C::m_elemSpeedYMin},
        {"m_elemSpeedYMax", "ELEM_SPEED_Y_MAX", &C::m_elemSpeedYMax},
        {"m_elemSpeedRMin", "ELEM_SPEED_R_MIN", &C::m_elemSpeedRMin},
        {"m_elemSpeedRMax", "ELEM_SPEED_R_MAX", &C::m_elemSpeedRMax},
        {"m_onceRateVar", "ONCE_RATE_VAR", &C::m_onceRateVar},
        {"m_zytBzDurMin", "ZYT_BZ_DUR_MIN", &C::m_zytBzDurMin},
        {"m_zytBzDurMax", "ZYT_BZ_DUR_MAX", &C::m_zytBzDurMax},
        {"m_zytBzDisMin", "ZYT_BZ_DIS_MIN", &C::m_zytBzDisMin},
        {"m_zytBzDisMax", "ZYT_BZ_DIS_MAX", &C::m_zytBzDisMax},
        {"m_zytBzConRate", "ZYT_BZ_CON_RATE", &C::m_zytBzConRate},
        {"m_zytBzConOffsetY", "ZYT_BZ_CON_OFFSETY", &C::m_zytBzConOffsetY},
        {"m_eliBzDurMin", "ELI_BZ_DUR_MIN", &C::m_eliBzDurMin},
        {"m_eliBzDurMax", "ELI_BZ_DUR_MAX", &C::m_eliBzDurMax},
        {"m_eliBzDisMin", "ELI_BZ_DIS_MIN", &C::m_eliBzDisMin},
        {"m_eliBzDisMax", "ELI_BZ_DIS_MAX", &C::m_eliBzDisMax},
        {"m_eliBzConRate", "ELI_BZ_CON_RATE", &C::m_eliBzConRate},
        {"m_eliBzConOffsetY", "ELI_BZ_CON_OFFSETY", &C::m_eliBzConOffsetY},
        {"m_elionce_posX", "ELIONCE_POSX", &C::m_elionce_posX},
        {"m_elionce_posY", "ELIONCE_POSY", &C::m_elionce_posY},
        {"m_elionce_height", "ELIONCE_HEIGHT", &C::m_elionce_height},
        {"m_extDelayTime", "EXT_DELAY_TIME", &C::m_extDelayTime},
        {"m_extSpellDelay", "EXT_SPELL_DELAY", &C::m_extSpellDelay},
        {"m_extSpellInterval", "EXT_SPELL_INTERVAL", &C::m_extSpellInterval},
        {"m_extBoomAfter", "EXT_BOOM_AFTER", &C::m_extBoomAfter},
        {"m_extOverDelay", "EXT_OVER_DELAY", &C::m_extOverDelay},
        {"m_extShotSpeed", "EXT_SHOT_SPEED", &C::m_extShotSpeed},
    }};
    return entries;
}

// An exception from Parse passes through and the new object is freed with it, so a caller gets a
// parsed config or none.
std::shared_ptr<Jewel_GameConfig> Jewel_GameConfig::ParseGameConfig(const std::string& path) {
    auto conf = std::make_shared<Jewel_GameConfig>();
    conf->Parse(path);
    return conf;
}

Jewel_GameConfig& Jewel_GameConfig::Parse(const std::string& path) {
    // The load is synchronous, so the call returns with the fields filled. The cast yields null
    // both for a missing asset and for one of another type, and the single test below covers the
    // two cases. It comes before any field is written, so a failed load leaves an existing config
    // as it was.
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(path));
    if (!text) throw std::runtime_error("Jewel_GameConfig.Parse: no text asset at " + path);
    return ParseBytes(text->bytes().copy());
}

Jewel_GameConfig& Jewel_GameConfig::ParseBytes(const std::vector<uint8_t>& bytes) {
    ConfFileReader reader;
    reader.Load(bytes);
    // Each listed field is overwritten, also when an object is parsed a second time: a key absent
    // from the new text sets its field back to 0 and does not keep the earlier value.
    for (const Entry& e : Entries()) this->*e.member = reader.GetFloat("MAIN", e.key, 0);
    return *this;
}
