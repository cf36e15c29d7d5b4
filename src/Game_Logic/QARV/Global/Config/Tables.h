#pragma once
// The set of generated config tables, built from an index loader and a data
// loader (file name -> whole file); rows are read later, on demand.
#include <memory>

#include "Game_Logic/QARV/Global/Config/ConfigTable.h"
#include "Game_Logic/QARV/Global/Config/DeviceInfo.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/Config/TbFishComingConfig.h"

namespace QmzCfg {

class Tables {
public:
    Tables(const BufferLoader& indexLoader, const BufferLoader& dataLoader);

    FishConfig::TbFishBaseConfig* TbFishBaseConfig() const { return fishBase_.get(); }
    FishConfig::TbFishComingConfig* TbFishComingConfig() const { return fishComing_.get(); }
    MobileDevice::TbDeviceInfo* TbDeviceInfo() const { return device_.get(); }

private:
    std::unique_ptr<FishConfig::TbFishBaseConfig> fishBase_;
    std::unique_ptr<FishConfig::TbFishComingConfig> fishComing_;
    std::unique_ptr<MobileDevice::TbDeviceInfo> device_;
};

}  // namespace QmzCfg
