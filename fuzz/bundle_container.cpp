// The bundle reader over arbitrary bytes: the container, its asset table and
// every asset's decoder must refuse bad input without crashing or overrunning.
#include <cstddef>
#include <cstdint>

#include "engine/assets/Bundle.h"
#include "engine/assets/Container.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::log::setStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    std::span<const uint8_t> bytes(data, size);
    if (auto bundle = engine::Bundle::openMemory(bytes, "fuzz.ab")) {
        bundle->loadAll();
        for (const auto& name : bundle->assetNames()) bundle->load(name);
        bundle->manifest();
        bundle->unload(false);
    }
    // A head in front: the container may start anywhere.
    if (size > 1) engine::container::read(bytes, data[0] % size);
    return 0;
}
