/*
 * Builds the three config tables, each from its index buffer and the data loader, and links them
 * through one registry keyed by table name. The registry holds plain pointers; the unique_ptr
 * members own the tables.
 */
#include "Game_Logic/QARV/Global/Config/Tables.h"

#include "PexaBase5/LogManager.h"

namespace QmzCfg {

void logConfigTableError(const std::string& text) { LogManager::getInst()->LogError("config table " + text); }

Tables::Tables(const BufferLoader& indexLoader, const BufferLoader& dataLoader) {
    auto registry = std::make_shared<TableRegistry>();
    // Without an index loader, each table is built from an empty buffer.
    auto index = [&](const char* name) { return indexLoader ? indexLoader(name) : ConfigBuffer(); };
    using FishConfig::TbFishBaseConfig;
    using FishConfig::TbFishComingConfig;
    using MobileDevice::TbDeviceInfo;
    fishBase_ = std::make_unique<FishConfig::TbFishBaseConfig>(index(TbFishBaseConfig::kFileName),
                                                               TbFishBaseConfig::kFileName, dataLoader);
    (*registry)[TbFishBaseConfig::kRegistryName] = fishBase_.get();
    fishComing_ = std::make_unique<FishConfig::TbFishComingConfig>(index(TbFishComingConfig::kFileName),
                                                                   TbFishComingConfig::kFileName, dataLoader);
    (*registry)[TbFishComingConfig::kRegistryName] = fishComing_.get();
    device_ = std::make_unique<MobileDevice::TbDeviceInfo>(index(TbDeviceInfo::kFileName), TbDeviceInfo::kFileName,
                                                           dataLoader);
    (*registry)[TbDeviceInfo::kRegistryName] = device_.get();
    // Handed out after all three tables are registered, so none of them sees a partly filled
    // registry through this member. They share one map, not copies.
    fishBase_->tables = registry;
    fishComing_->tables = registry;
    device_->tables = registry;
}

}  // namespace QmzCfg
