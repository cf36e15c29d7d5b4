#pragma once
// Fish 174's story boards (its arrival and its death camera show), taken from
// the table's pools and put back after a delay. A game-scene service.
#include <cstdint>
#include <string>
#include <string_view>

#include "Game_Logic/QARV/NewAdd/Framework/Service/IGameService.h"

enum class StoryBoardType : int32_t { ENTER_SCENE = 0, PERFORMANCE = 1 };

class IStoryBoard : public Framework::Service::IGameService {
public:
    static constexpr std::string_view SimpleName = "IStoryBoard";
    virtual void DisplayStoryBoardByFishType(int32_t fishType, StoryBoardType storyBoardType, float recycleDelay) = 0;
};

class StoryBoardService : public IStoryBoard {
public:
    static constexpr std::string_view SimpleName = "StoryBoardService";

    void OnRegister() override {}
    void OnUnregister() override {}
    static bool IsValidFish(int32_t fishType) { return fishType == 174; }
    static std::string GetAssetKey(int32_t fishType, StoryBoardType storyBoardType);
    void DisplayStoryBoardByFishType(int32_t fishType, StoryBoardType storyBoardType, float recycleDelay) override;
};
