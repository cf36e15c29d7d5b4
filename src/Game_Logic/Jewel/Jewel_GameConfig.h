#pragma once
// Every layout and timing number of the jewel board, read from section "MAIN"
// of one key=value text asset. Distances are board-local units, times game
// seconds. A missing or unparsable key leaves its field at 0.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <cstdint>

class Jewel_GameConfig {
public:
    // Shared, not copied, between the script and the board.
    Jewel_GameConfig() = default;
    Jewel_GameConfig(const Jewel_GameConfig&) = delete;
    Jewel_GameConfig& operator=(const Jewel_GameConfig&) = delete;

    float m_lv1StartX = 0, m_lv1StartY = 0, m_lv1Space = 0;
    float m_lv2StartX = 0, m_lv2StartY = 0, m_lv2Space = 0;
    float m_lv3StartX = 0, m_lv3StartY = 0, m_lv3Space = 0;
    float m_elemWidth = 0, m_elemHeight = 0;
    float m_elemCenterX = 0, m_elemCenterY = 0;
    float m_timeElemClean = 0;
    float m_speedElemMove = 0;  // distance per second
    float m_timeSortRand = 0;
    float m_timeSortInterval = 0;
    float m_timeSortAfter = 0;
    float m_timeDirllAfter = 0;
    float m_timeEliInterval = 0;  // key spelt "TIME_ELI_INVERVAL" in the files
    float m_timeBtwOnce = 0;
    float m_timeBtwGroup = 0;
    float m_timeEliAfter = 0;
    float m_gravityY = 0;
    float m_elemSpeedXMin = 0, m_elemSpeedXMax = 0;
    float m_elemSpeedYMin = 0, m_elemSpeedYMax = 0;
    float m_elemSpeedRMin = 0, m_elemSpeedRMax = 0;
    float m_onceRateVar = 0;
    float m_zytBzDurMin = 0, m_zytBzDurMax = 0;
    float m_zytBzDisMin = 0, m_zytBzDisMax = 0;
    float m_zytBzConRate = 0, m_zytBzConOffsetY = 0;
    float m_eliBzDurMin = 0, m_eliBzDurMax = 0;
    float m_eliBzDisMin = 0, m_eliBzDisMax = 0;
    float m_eliBzConRate = 0, m_eliBzConOffsetY = 0;
    float m_elionce_posX = 0, m_elionce_posY = 0;
    float m_elionce_height = 0;
    float m_extDelayTime = 0;
    float m_extSpellDelay = 0;
    float m_extSpellInterval = 0;
    float m_extBoomAfter = 0;
    float m_extOverDelay = 0;
    float m_extShotSpeed = 0;  // distance per second

    struct Entry {
        std::string_view field;
        std::string_view key;
        float Jewel_GameConfig::*member;
    };
    static constexpr int kFieldCount = 52;
    // Fields in declared order with their keys: the one list Parse and the
    // script bindings read.
    static const std::array<Entry, kFieldCount>& Entries();

    // Throws std::runtime_error when `path` loads no text asset.
    static std::shared_ptr<Jewel_GameConfig> ParseGameConfig(const std::string& path);
    Jewel_GameConfig& Parse(const std::string& path);
    // Parse's reading step over bytes already loaded.
    Jewel_GameConfig& ParseBytes(const std::vector<uint8_t>& bytes);
};
