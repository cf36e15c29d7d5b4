/*
 * Declares an id-keyed table on top of ConfigTable, adding a hook that links rows to other tables
 * and a static pointer to the current table.
 */
#pragma once
// The fish announcement table; each row points at its fish base row.
#include <string>

#include "Game_Logic/QARV/Global/Config/ConfigTable.h"
#include "Game_Logic/QARV/Global/Config/FishBaseConfig.h"

namespace QmzCfg::FishConfig {

class TbFishComingConfig : public ConfigTable<int32_t, FishComingConfig> {
public:
    static constexpr const char* kFileName = "fishconfig_tbfishcomingconfig";
    static constexpr const char* kRegistryName = "FishConfig.TbFishComingConfig";

    TbFishComingConfig(ConfigBuffer indexBuf, std::string fileName, const BufferLoader& dataLoader);
    ~TbFishComingConfig() override;
    // Null until a table is built, and again once the current one is destroyed.
    static TbFishComingConfig* Instance() { return s_instance; }

protected:
    void ResolveRow(FishComingConfig& row) override;

private:
    static inline TbFishComingConfig* s_instance = nullptr;
};

}  // namespace QmzCfg::FishConfig
