#pragma once
// Files only their owner may read (tokens, keys): folders made for them are
// 0700, and a file that an older build or another tool left readable by others
// is tightened when it is opened. The files themselves are written with
// writeFileAtomic and their mode (AtomicFile.h).
#include <filesystem>

#include "engine/text/Result.h"

namespace engine {

// Whether `mode` gives nothing to group and others.
constexpr bool ownerOnly(unsigned mode) { return (mode & 077) == 0; }
// Makes the missing folders of `folder` with mode 0700; folders already there
// keep theirs.
Result<void> createPrivateFolders(const std::filesystem::path& folder);
// Takes from an existing regular file every permission `mode` does not give;
// nothing when it is absent or not a regular file.
Result<void> tightenFileMode(const std::filesystem::path& path, unsigned mode);

}  // namespace engine
