#pragma once
// Whole-file reads, confined to the app's sandbox (engine files).
#include <optional>
#include <string_view>

#include "engine/text/Result.h"

class RiZoda1_FileUtil {
public:
    RiZoda1_FileUtil() = delete;
    // All bytes of the file, none for an empty file; an error when it cannot
    // be opened or read.
    static engine::Result<std::optional<engine::ByteVector>> GetFileContentNoResource(std::string_view path);
};
