#pragma once
// Builds bundle files from source folders (the bundle packer tool and tests).
//
// Source layout: <source>/<folder>/.../<bundle>/bundle.json marks a bundle; its
// files (sub-folders included, except those holding their own bundle.json) are
// its assets, named and typed as AssetKinds.h says. bundle.json:
//   { "dependencies": ["common/atlas", ...],     bundle paths within the folder
//     "compression": "lz4" | "lz4hc" | "none",   default "lz4"
//     "path": "game/panel/name" }                the bundle's own path within the
//                                                 folder; default the folder's path
// Output: <out>/<folder>/<bundle>.ab (filler head + container), the head-less
// manifest bundle <out>/<folder>/assets, and <out>/<folder>/version.txt:
//   "ver:<n>", then per file "path TAB md5 TAB size" (the whole file, head
//   included), sorted by path, the manifest bundle listed too.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Container.h"
#include "engine/assets/ObjectTable.h"

namespace engine::pack {

struct Options {
    int version = 1;
    // Head for a bundle file, from its name without folder and extension.
    std::function<ByteBuffer(std::string_view fileStem)> head;
    // Overrides every bundle.json's compression when set.
    std::optional<container::Compression> compression;
};

struct PackedFile {
    std::string path;  // relative to the folder, with ".ab" ("font/msyh.ab"; "assets")
    std::string md5;
    uint64_t size = 0;
};

// The asset entries of one bundle directory; `sourcePrefix` starts the videos'
// source paths. None with `error` naming the file at fault.
std::optional<std::vector<objects::Entry>> collectEntries(const std::string& dir, const std::string& sourcePrefix,
                                                          std::string& error);

// Container bytes (no head) for a set of entries.
std::optional<ByteBuffer> packEntries(const std::vector<objects::Entry>& entries,
                                      const container::WriteOptions& options, std::string& error);

// Packs <source>/<folder> into <out>/<folder>; the files written, or none with `error`.
std::optional<std::vector<PackedFile>> packFolder(const std::string& source, const std::string& folder,
                                                  const std::string& out, const Options& options, std::string& error);

std::string md5Hex(std::span<const uint8_t> bytes);

}  // namespace engine::pack
