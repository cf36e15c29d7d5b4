#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishScriptData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"

void RiZoda1_FishScriptUtil::LoadAllScriptData() {
    m_mapVcScriptFrame.clear();
    g_bLoadScriptOk = false;
    rizoda1_spawn_form::RegisterKinds();
    auto asset = RiZoda1_AssetLoader::sharedInst()->Load(RiZoda1_EditorPath::FISH_SCRIPT_LOAD + "group");
    if (auto data = std::dynamic_pointer_cast<RiZoda1_FishScriptData>(asset); data &&
                                                                            data->Decompression(m_mapVcScriptFrame))
        g_bLoadScriptOk = true;
}

const std::vector<RiZoda1_ScriptFrameDef>* RiZoda1_FishScriptUtil::GetScript(int32_t scriptId) {
    return m_mapVcScriptFrame.find(scriptId);
}
