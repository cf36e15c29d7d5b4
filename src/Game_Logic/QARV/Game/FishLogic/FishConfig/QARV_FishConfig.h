#pragma once
// The static description of fish types (one record per type, kept in a data
// asset) and the perform-fish score rows; both turn into maps by id, first
// record of an id winning.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct QARV_FishSpeakInfo {
    std::string speakContent;
    int32_t speakRate = 0;  // chance

    QARV_FishSpeakInfo() = default;
    QARV_FishSpeakInfo(std::string content, int32_t rate) : speakContent(std::move(content)), speakRate(rate) {}
    const std::string& SpeakContent() const { return speakContent; }
    int32_t SpeakRate() const { return speakRate; }
};

struct QARV_FishConfig {
    int32_t id = 0;
    std::string name;
    std::string describe;
    int32_t convertAnimTime = 0;  // 0: the kind derives it from the clip length
    int32_t animSpeed = 0;        // 0: the fish keeps its default speed
    int32_t score = 0;
    int32_t maxScore = 0;  // below 1: no maximum
    int32_t orderLayer = 0;
    int16_t swimLayer = 0;
    int16_t performLayer = 0;
    int16_t oldLayer = 0;
    bool isSpecial = false;
    int32_t fishkind = 0;
    bool isGroup = false;
    int32_t deadMusic = 0;
    int32_t deadMusicRate = 0;
    int32_t deadMusicDelay = 0;
    int32_t showMusic = 0;
    int32_t speakType = 0;
    std::vector<QARV_FishSpeakInfo> hitSpeakInfo;
    std::vector<QARV_FishSpeakInfo> normalSpeakInfo;
    std::vector<QARV_FishSpeakInfo> deadSpeakInfo;

    int32_t ID() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Describe() const { return describe; }
    int32_t ConvertAnimTime() const { return convertAnimTime; }
    int32_t AnimSpeed() const { return animSpeed; }
    int32_t Score() const { return score; }
    int32_t MaxScore() const { return maxScore; }
    int32_t OrderLayer() const { return orderLayer; }
    int32_t SwimLayer() const { return swimLayer; }
    int32_t PerformLayer() const { return performLayer; }
    int32_t OldLayer() const { return oldLayer; }
    bool IsSpecial() const { return isSpecial; }
    int32_t FishKind() const { return fishkind; }
    bool IsGroup() const { return isGroup; }
    int32_t DeadMusic() const { return deadMusic; }
    int32_t DeadMusicRate() const { return deadMusicRate; }
    int32_t DeadMusicDelay() const { return deadMusicDelay; }
    int32_t ShowMusic() const { return showMusic; }
    int32_t SpeakType() const { return speakType; }
    const std::vector<QARV_FishSpeakInfo>& HitSpeakInfo() const { return hitSpeakInfo; }
    const std::vector<QARV_FishSpeakInfo>& NormalSpeakInfo() const { return normalSpeakInfo; }
    const std::vector<QARV_FishSpeakInfo>& DeadSpeakInfo() const { return deadSpeakInfo; }
};

struct QARV_FishConfigs {
    std::vector<QARV_FishConfig> fishConfigList;
    // A new map by fish type id; a repeated id is logged and skipped.
    std::unordered_map<int32_t, QARV_FishConfig> GetFishDic() const;
};

struct PerformFishScoreConfig {
    int32_t ID = 0;
    int32_t FishType = 0;
    std::string Name;
    int32_t Count = 0;  // shares in use
    int32_t Index = 0;
    int32_t Score1 = 0, Score2 = 0, Score3 = 0, Score4 = 0, Score5 = 0, Score6 = 0, Score7 = 0, Score8 = 0,
            Score9 = 0, Score10 = 0;  // shares of 100
};

struct QARV_PerformFishScoreDatas {
    std::vector<PerformFishScoreConfig> performFishScoreList;
    std::unordered_map<int32_t, PerformFishScoreConfig> GetFishDic() const;
};
