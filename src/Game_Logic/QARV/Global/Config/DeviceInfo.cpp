/*
 * Reads a device row from the config buffer, prints it as text, and keeps track of the table that
 * Instance returns.
 */
#include "Game_Logic/QARV/Global/Config/DeviceInfo.h"

namespace QmzCfg::MobileDevice {
namespace {

std::string performanceName(Performance p) {
    switch (p) {
        case Performance::Extreme: return "Extreme";
        case Performance::High: return "High";
        case Performance::Middle: return "Middle";
        case Performance::Low: return "Low";
        case Performance::ExtremelyLow: return "ExtremelyLow";
    }
    // The constructor casts the stored number without a check, so a value outside the enum can
    // arrive here; 7 prints as "7".
    return std::to_string(static_cast<int32_t>(p));
}

}  // namespace

DeviceInfo::DeviceInfo(ConfigBuffer& buf) {
    // Each read takes the next value, so the order of these lines has to match the row layout.
    GpuType = buf.ReadString();
    Performance = static_cast<MobileDevice::Performance>(buf.ReadInt());
    Level = buf.ReadInt();
}

std::shared_ptr<DeviceInfo> DeviceInfo::DeserializeDeviceInfo(ConfigBuffer& buf) {
    return std::make_shared<DeviceInfo>(buf);
}

std::string DeviceInfo::ToString() const {
    return "{ GpuType:" + GpuType + ",Performance:" + performanceName(Performance) + ",Level:" + std::to_string(Level) +
           ",}";
}

TbDeviceInfo::TbDeviceInfo(ConfigBuffer indexBuf, std::string fileName, const BufferLoader& dataLoader)
    : ConfigTable(std::move(indexBuf), std::move(fileName), dataLoader) {
    s_instance = this;
}

TbDeviceInfo::~TbDeviceInfo() {
    // A table already replaced by a newer one must not clear the pointer to its successor.
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace QmzCfg::MobileDevice
