/*
 * Keeps the static instance on the latest table built and hands rows the table set they need to
 * resolve their references.
 */
#include "Game_Logic/QARV/Global/Config/TbFishComingConfig.h"

namespace QmzCfg::FishConfig {

TbFishComingConfig::TbFishComingConfig(ConfigBuffer indexBuf, std::string fileName, const BufferLoader& dataLoader)
    : ConfigTable(std::move(indexBuf), std::move(fileName), dataLoader) {
    s_instance = this;
}

TbFishComingConfig::~TbFishComingConfig() {
    if (s_instance == this) s_instance = nullptr;
}

void TbFishComingConfig::ResolveRow(FishComingConfig& row) {
    // Without a table set the row is left unresolved.
    if (tables) row.Resolve(*tables);
}

}  // namespace QmzCfg::FishConfig
