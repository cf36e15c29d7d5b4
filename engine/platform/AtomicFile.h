#pragma once
// Whole-file replacement that never leaves a half-written file under the final
// name: the bytes go to "<name>.tmp-<pid>-<n>" in the same folder, are flushed
// to disk, and the temporary file is renamed over the target. A crash at any
// point leaves either the old file or the new one. Without the flush to disk
// (toDisk = false) that still holds for a crash of the program; only a crash of
// the machine may then lose the new bytes.
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "engine/text/Result.h"

namespace engine {

struct AtomicWriteOptions {
    unsigned mode = 0644;  // permissions of a newly made file (the umask applies)
    bool toDisk = true;    // wait for the disk before the rename
    // Tests simulate a crash here: an exception thrown by the hook propagates,
    // the target is untouched and the temporary file is left behind, as a real
    // crash would leave it.
    std::function<void(const std::filesystem::path& temp)> beforeRename;
};

Result<void> writeFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                             const AtomicWriteOptions& options = {});
// The file is the pieces one after another; large pieces are written from
// where they lie rather than first joined.
Result<void> writeFileAtomicPieces(const std::filesystem::path& path, std::span<const std::string_view> pieces,
                                   const AtomicWriteOptions& options = {});

}  // namespace engine
