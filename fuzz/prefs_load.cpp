// The stored-settings reader on arbitrary file contents; whatever loads must
// save and load back the same.
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::log::setStderrEnabled(false);
    auto storage = std::make_shared<engine::MemoryPrefsStorage>();
    storage->text = std::string(reinterpret_cast<const char*>(data), size);
    engine::Prefs prefs(storage);
    if (!prefs.loadError().empty()) return 0;
    auto keys = prefs.keys();
    prefs.setInt("\x01", 1);  // force a save
    prefs.deleteKey("\x01");
    if (!prefs.save()) std::abort();
    engine::Prefs again(storage);
    if (again.keys() != keys) std::abort();
    return 0;
}
