/*
 * Wraps the platform's whole-file read so that callers can tell three outcomes apart: an error, a
 * success without a value (zero bytes), and the bytes.
 */
#include "Game_Logic/RIZoda1/Tools/RiZoda1_FileUtil.h"

#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"

engine::Result<std::optional<engine::ByteVector>> RiZoda1_FileUtil::GetFileContentNoResource(std::string_view path) {
    auto bytes = engine::Platform::current().files().readAll(path);
    if (!bytes) return engine::makeError(bytes.error());
    if (bytes.value().empty()) return std::optional<engine::ByteVector>{};
    return std::optional<engine::ByteVector>(std::move(bytes.value()));
}
