/*
 * Reads a whole file through an engine::Files rooted at the data folder, turning a failed result
 * into an exception and empty content into nullopt.
 */
#include "Game_Logic/By/Tools/By_FileUtil.h"

#include <stdexcept>

#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"

std::optional<std::vector<uint8_t>> By_FileUtil::GetFileContentNoResource(const std::string& filePath) {
    const engine::Files data(engine::Platform::current().app.dataFolder());
    auto bytes = data.readAll(filePath);
    if (!bytes) throw std::runtime_error(bytes.error());
    if (bytes->empty()) return std::nullopt;
    return std::move(*bytes);
}
