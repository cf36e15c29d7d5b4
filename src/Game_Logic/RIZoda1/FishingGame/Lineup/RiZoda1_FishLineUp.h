#pragma once
// The newer line-up table, which the stored line-up reader of the table core
// fills. Its records are nested: the bare names are too common to hold the
// global namespace alone.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class RiZoda1_FishLineUp {
public:
    RiZoda1_FishLineUp() = delete;

    struct FishInLineupDef {
        int32_t iScriptID = 0;
        int32_t iActFrame = 0;
        int32_t iMainID = 0;
        FishInLineupDef() = default;
        FishInLineupDef(const FishInLineupDef&) = default;
        FishInLineupDef& operator=(const FishInLineupDef&) = default;
        void Copy(const FishInLineupDef& source) { *this = source; }
        bool operator==(const FishInLineupDef&) const = default;
    };

    struct LineupInfoDef {
        int32_t iStartFrame = 0;
        int32_t iEndFrame = 0;
        std::vector<FishInLineupDef> vcFishLineup;
        bool IsValid() const { return iStartFrame > 0 && iEndFrame >= iStartFrame; }
        int32_t Count() const { return static_cast<int32_t>(vcFishLineup.size()); }
        // Null outside the list.
        const FishInLineupDef* GetFishInLineupByIndex(int32_t index) const;
    };

    struct VectorLineupInfo {
        std::vector<LineupInfoDef> lineups;
        int32_t iLineupId = 0;
        int32_t Count() const { return static_cast<int32_t>(lineups.size()); }
        const LineupInfoDef* GetFrameByIndex(int32_t index) const;  // null outside the list
    };

    static constexpr int32_t TRACK_EDITOR_TMP_LINEUP_ID = -9999;
    static inline std::map<int32_t, VectorLineupInfo> m_mapVCFishInLineup;
    static inline std::map<std::string, bool> m_dicLineupLoaded;

    static const VectorLineupInfo* GetLineUp(int32_t lineupId);
    // Loads a path once (marked before the load, so a failure is not retried).
    static void LoadFishLineupData(const std::string& path);
    static void ClearAllFishLieupData();
    // Stores the windows under the id, replacing what was there.
    static void AddTmpLineup(int32_t lineupId, std::vector<LineupInfoDef> windows);
};
