#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"

engine::Task RiZoda1_FishAnimManage::StartInit() {
    _listLoadRes.clear();
    for (const auto& [type, attri] : RiZoda1_FishProfiles::GetAllFishAttri())
        if (attri) _listLoadRes.push_back(attri->m_iFishType);
    _initOk = false;
    _loadIndex = 0;
    _loadFishAniData();
    while (!_initOk) co_await engine::nextFrame();
    RiZoda1_AssetLoader::sharedInst()->ClearAssetCache(RiZoda1_GlobalData::strGamePath + "/game/fishAnimData");
}

void RiZoda1_FishAnimManage::_loadFishAniData() {
    const auto n = static_cast<int64_t>(_listLoadRes.size());
    const int64_t progress = n == 0 ? 33 : 33 + 23 * static_cast<int64_t>(_loadIndex) / n;
    RiZoda1_LuaCall::showLoadingProgress(static_cast<int32_t>(progress), 100);
    _initOk = true;
    _listLoadRes.clear();
}
