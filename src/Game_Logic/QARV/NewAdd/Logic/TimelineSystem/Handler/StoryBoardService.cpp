/*
 * Shows a pooled story board for the accepted fish type and plans its return to the pool. The key
 * is built once and used for both taking and returning, so a board goes back under the name it
 * came from.
 */
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/StoryBoardService.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

// For fish 174 the key ends in prefab/174 for the arrival and in prefab/174_show_camera for the
// death show.
std::string StoryBoardService::GetAssetKey(int32_t fishType, StoryBoardType storyBoardType) {
    return QARV_GlobalData::strGamePath + "/game/fish/prefab/" + std::to_string(fishType) +
           (storyBoardType == StoryBoardType::PERFORMANCE ? "_show_camera" : "");
}

void StoryBoardService::DisplayStoryBoardByFishType(int32_t fishType, StoryBoardType storyBoardType,
                                                    float recycleDelay) {
    if (!IsValidFish(fishType)) return;
    LogManager::getInst()->Log(std::string("DisplayStoryBoardByFishType: 174, ") +
                               (storyBoardType == StoryBoardType::PERFORMANCE ? "PERFORMANCE" : "ENTER_SCENE"));
    QARV_GameContain* contain = QARV_GameContain::Instance();
    if (!contain) return;
    const std::string key = GetAssetKey(fishType, storyBoardType);
    engine::SceneObject* board = contain->GetGameObject(key);
    if (!board) return;
    board->setActive(true);
    engine::Ref<engine::SceneObject> ref(board);
    // The table is looked up again when the delay ends, because it or the board may be gone by
    // then; in that case nothing is returned.
    QARV_TimerManager::GetInstance()->AddEvent(
        [key, ref] {
            QARV_GameContain* c = QARV_GameContain::Instance();
            if (c && ref) c->ReturnGameObject(key, ref.get(), true);
        },
        recycleDelay, 1, false);
}
