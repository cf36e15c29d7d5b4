#pragma once
// Facts about this process and machine, read from the system itself: memory
// from /proc/self/statm, the device model from the DMI product name
// (/sys/class/dmi/id/product_name) where readable, else uname's system and
// machine ("Linux x86_64"). Unreadable figures are 0.
#include <cstdint>
#include <string>

namespace engine {

struct ProcessInfo {
    static int64_t residentBytes();
    static int64_t virtualBytes();
    static std::string deviceModel();
    // The statm text's figures in bytes (size, resident); false when malformed.
    static bool parseStatm(const std::string& text, int64_t pageSize, int64_t& virtualSize, int64_t& resident);
};

}  // namespace engine
