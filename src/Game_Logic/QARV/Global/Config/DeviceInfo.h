/*
 * Declares a row keyed by its GPU text and the table of such rows, whose latest instance is
 * reachable through a static pointer.
 */
#pragma once
// Row of the generated device table: one GPU and its performance class.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/QARV/Global/Config/ConfigBuffer.h"
#include "Game_Logic/QARV/Global/Config/ConfigTable.h"

namespace QmzCfg::MobileDevice {

// Lower numbers are the stronger classes. Rows store these numbers, so renumbering changes what
// existing data means.
enum class Performance : int32_t { Extreme = 1, High = 2, Middle = 3, Low = 4, ExtremelyLow = 5 };

class DeviceInfo {
public:
    static constexpr uint32_t kTypeId = 0xF142263A;

    explicit DeviceInfo(ConfigBuffer& buf);
    static std::shared_ptr<DeviceInfo> DeserializeDeviceInfo(ConfigBuffer& buf);

    std::string GpuType;
    // Starts as 0, which is none of the named classes. The type is qualified because the member
    // has the same name.
    MobileDevice::Performance Performance{};
    int32_t Level = 0;

    const std::string& key() const { return GpuType; }
    uint32_t GetTypeId() const { return kTypeId; }
    // Empty because the row refers to no other table.
    void Resolve(const TableRegistry&) {}
    template <class Translator>
    void TranslateText(const Translator&) {}
    std::string ToString() const;
};

class TbDeviceInfo : public ConfigTable<std::string, DeviceInfo> {
public:
    static constexpr const char* kFileName = "mobiledevice_tbdeviceinfo";
    static constexpr const char* kRegistryName = "MobileDevice.TbDeviceInfo";

    TbDeviceInfo(ConfigBuffer indexBuf, std::string fileName, const BufferLoader& dataLoader);
    ~TbDeviceInfo() override;
    // Null before a table is built and after the current one is destroyed; the pointer does not
    // own it.
    static TbDeviceInfo* Instance() { return s_instance; }

private:
    static inline TbDeviceInfo* s_instance = nullptr;
};

}  // namespace QmzCfg::MobileDevice
