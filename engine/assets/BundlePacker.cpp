/*
 * Packs a source folder into bundle files, a manifest bundle and a version list. Each subfolder
 * holding a marker file becomes one bundle: findBundles reads the markers, packFolder checks their
 * dependencies, and collectEntries gathers and test-decodes the assets before packEntries writes
 * the container. The manifest and then the version list follow once every bundle is written.
 * Folders, files and results are sorted, so the order does not depend on how the file system lists
 * them. Failures stop the run and leave their reason in error.
 */
#include "engine/assets/BundlePacker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/BundleManifest.h"

namespace engine::pack {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarker = "bundle.json";

struct BundleDir {
    std::string path;  // within the folder, without ".ab"
    fs::path dir;
    std::vector<std::string> dependencies;
    container::Compression compression = container::Compression::Lz4;
};

// Gives forward slashes on any platform, and an empty string for the folder itself rather than
// ".".
std::string slashed(const fs::path& p) {
    std::string s = p.generic_string();
    return s == "." ? std::string() : s;
}

// The temporary file sits beside the target so that the rename stays within one file system, and
// readers see the old file or the new one. The inner block closes the stream before the rename. A
// failed create_directories shows up as a failed write.
bool writeAtomically(const fs::path& file, std::span<const uint8_t> bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::optional<BundleDir> readMarker(const fs::path& dir, const std::string& path, std::string& error) {
    BundleDir b{path, dir, {}, container::Compression::Lz4};
    auto bytes = assets::readFile((dir / kMarker).string());
    // An unreadable marker gives a null value here and is reported below like malformed JSON.
    auto j = bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
    const std::string where = (dir / kMarker).string();
    if (!bytes || j.is_discarded() || !j.is_object()) {
        error = where + ": not a JSON object";
        return std::nullopt;
    }
    if (auto d = j.find("dependencies"); d != j.end()) {
        if (!d->is_array()) {
            error = where + ": dependencies: not a list";
            return std::nullopt;
        }
        for (const auto& v : *d) {
            if (!v.is_string()) {
                error = where + ": dependencies: not a list of bundle paths";
                return std::nullopt;
            }
            std::string dep = v.get<std::string>();
            // "lobby/ui.ab" and "lobby/ui" name the same bundle. The length test keeps a bare
            // ".ab" from becoming an empty path.
            if (dep.size() > 3 && dep.ends_with(".ab")) dep.resize(dep.size() - 3);
            b.dependencies.push_back(std::move(dep));
        }
    }
    // The path the bundle is packed and asked for under, when the folder keeping
    // it is named otherwise (a game's fixed key read better as another folder name).
    if (auto at = j.find("path"); at != j.end()) {
        std::string p = at->is_string() ? at->get<std::string>() : std::string();
        if (p.size() > 3 && p.ends_with(".ab")) p.resize(p.size() - 3);
        const fs::path given(p);
        // The empty-part test catches a trailing slash: "ui/" iterates as "ui" and "". A value
        // that is not a string became empty above and is refused here too.
        const bool inside = !p.empty() && given.is_relative() && p.find('\\') == std::string::npos &&
                            std::none_of(given.begin(), given.end(), [](const fs::path& part) {
                                return part == ".." || part == "." || part.empty();
                            });
        if (!inside) {
            error = where + ": path: not a bundle path within the folder";
            return std::nullopt;
        }
        b.path = given.generic_string();
    }
    const std::string c = j.value("compression", "lz4");
    if (c == "lz4") b.compression = container::Compression::Lz4;
    else if (c == "lz4hc") b.compression = container::Compression::Lz4Hc;
    else if (c == "none") b.compression = container::Compression::Stored;
    else {
        error = where + ": compression: not \"lz4\", \"lz4hc\" or \"none\"";
        return std::nullopt;
    }
    return b;
}

bool findBundles(const fs::path& root, std::vector<BundleDir>& out, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> dirs;
    // The walk goes on below a marked folder, so a bundle nested in another one is found as a
    // bundle of its own.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && fs::exists(it->path() / kMarker)) dirs.push_back(it->path());
    if (ec) {
        error = root.string() + ": " + ec.message();
        return false;
    }
    if (fs::exists(root / kMarker)) {
        error = (root / kMarker).string() + ": a folder cannot itself be a bundle";
        return false;
    }
    std::sort(dirs.begin(), dirs.end());
    std::map<std::string, fs::path> taken;  // packed path -> the folder packing it
    for (const auto& d : dirs) {
        auto b = readMarker(d, slashed(fs::relative(d, root)), error);
        if (!b) return false;
        // Two folders can clash through "path": folder "x" giving "a" and a folder named "a" would
        // write the same file.
        if (auto [at, fresh] = taken.emplace(b->path, d); !fresh) {
            error = (d / kMarker).string() + ": bundle '" + b->path + "' is packed by " + at->second.string() + " too";
            return false;
        }
        out.push_back(std::move(*b));
    }
    return true;
}

}  // namespace

std::string md5Hex(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_md5(), nullptr);
    std::string hex;
    // Pads each byte to two digits, so 0x0a gives "0a" and the 16-byte digest is always 32
    // characters.
    for (unsigned int i = 0; i < n; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::optional<std::vector<objects::Entry>> collectEntries(const std::string& dirPath,
                                                          const std::string& sourcePrefix, std::string& error) {
    const fs::path dir(dirPath);
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A marked folder below this one is packed separately, so its whole tree is left out here.
        if (it->is_directory(ec) && it->path() != dir && fs::exists(it->path() / kMarker)) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // This order becomes the packing order, which loadAll and the atlas search follow.
    std::sort(files.begin(), files.end());

    std::vector<objects::Entry> entries;
    for (const auto& f : files) {
        const std::string file = f.string();
        const std::string base = f.filename().string();
        // The marker and the .mp4.json files are not assets themselves; readVideoMeta supplies a
        // clip's length and rate from the latter.
        if (base == kMarker || base.ends_with(".mp4.json")) continue;
        auto kind = assets::kindOfFile(base);
        if (!kind) {
            error = file + ": unknown kind of asset";
            return std::nullopt;
        }
        auto bytes = assets::readFile(file);
        if (!bytes) {
            error = file + ": cannot read";
            return std::nullopt;
        }
        objects::Entry e;
        e.name = kind->name;
        // Kinds without a fixed type are fixtures that state their type in their own content.
        e.type = kind->typeName.empty() ? assets::fixtureType(*bytes) : kind->typeName;
        if (e.type.empty()) {
            error = file + ": fixture without \"type\"";
            return std::nullopt;
        }
        if (e.type == "VideoClip") {
            e.sourcePath = sourcePrefix + slashed(fs::relative(f, dir));
            if (!assets::readVideoMeta(file, e.length, e.frameRate, error)) {
                error = file + ".json: " + error;
                return std::nullopt;
            }
        }
        e.payload = std::move(*bytes);
        entries.push_back(std::move(e));
    }

    // Every payload must decode now rather than on a player's device.
    std::map<std::string, AssetPtr, std::less<>> decoded;
    // Stands in for the bundle while its assets are test-decoded, but matches names exactly.
    // Leaving out atlases keeps an atlas from recursing into itself or another. A failed decode is
    // remembered as null and its reason dropped; the loop below decodes such entries directly with
    // a reason of their own.
    std::function<AssetPtr(std::string_view)> resolve = [&](std::string_view n) -> AssetPtr {
        if (auto it = decoded.find(n); it != decoded.end()) return it->second;
        for (const auto& e : entries)
            if (e.name == n && e.type != "SpriteAtlas" && e.type != "VideoClip") {
                std::string ignored;
                auto a = assets::decode(e.type, e.name, e.payload, {dirPath, nullptr, nullptr}, ignored);
                decoded[e.name] = a;
                return a;
            }
        return nullptr;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        // Videos have no decode step; their metadata was already read above.
        if (e.type == "VideoClip") continue;
        std::string why;
        if (!assets::decode(e.type, e.name, e.payload, {dirPath, resolve, nullptr}, why)) {
            error = fmt::format("{}: asset '{}' ({}) does not load: {}", dirPath, e.name, e.type, why);
            return std::nullopt;
        }
    }
    return entries;
}

std::optional<ByteBuffer> packEntries(const std::vector<objects::Entry>& entries,
                                      const container::WriteOptions& options, std::string& error) {
    auto built = objects::build(entries, &error);
    if (!built) return std::nullopt;
    std::vector<container::NodeData> nodes{{objects::kObjectsNode, built->objects}};
    // Left out when empty; Bundle::openBytes accepts a container without it.
    if (!built->resource.empty()) nodes.push_back({objects::kResourceNode, built->resource});
    // The container writer reports failure by throwing, which is turned into the error string used
    // everywhere else here.
    try {
        return container::write(nodes, options);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<std::vector<PackedFile>> packFolder(const std::string& source, const std::string& folder,
                                                  const std::string& out, const Options& options,
                                                  std::string& error) {
    const fs::path root = fs::path(source) / folder;
    if (!fs::is_directory(root)) {
        error = root.string() + ": no such folder";
        return std::nullopt;
    }
    std::vector<BundleDir> bundles;
    if (!findBundles(root, bundles, error)) return std::nullopt;

    std::set<std::string> known;
    // These are packed paths, so a dependency must use the marker's "path" value where one is
    // given, not the folder name.
    for (const auto& b : bundles) known.insert(b.path);
    std::map<std::string, std::vector<std::string>> direct;
    for (const auto& b : bundles) {
        // The lookup alone creates the entry, so a bundle without dependencies still reaches the
        // manifest. For folder "lobby" and path "font/msyh" the key is "lobby/font/msyh.ab".
        auto& deps = direct[folder + "/" + b.path + ".ab"];
        for (const auto& d : b.dependencies) {
            if (!known.count(d)) {
                error = (b.dir / kMarker).string() + ": dependency '" + d + "' is not a bundle of " + folder;
                return std::nullopt;
            }
            deps.push_back(folder + "/" + d + ".ab");
        }
    }

    std::vector<PackedFile> written;
    auto emit = [&](const std::string& rel, ByteBuffer bytes) {
        // The hash and size cover the file as written, including any head.
        PackedFile f{rel, md5Hex(bytes), bytes.size()};
        if (!writeAtomically(fs::path(out) / folder / rel, bytes, error)) return false;
        written.push_back(std::move(f));
        return true;
    };

    for (const auto& b : bundles) {
        // The prefix gives video clips their source path: "intro.mp4" in that bundle becomes
        // "bundles/lobby/font/msyh/intro.mp4".
        auto entries = collectEntries(b.dir.string(), "bundles/" + folder + "/" + b.path + "/", error);
        if (!entries) return std::nullopt;
        container::WriteOptions wo;
        // A compression given in the options overrides every marker. The table is stored only when
        // the blocks are; lz4hc blocks still get a plain lz4 table.
        wo.blocks = options.compression.value_or(b.compression);
        wo.table = wo.blocks == container::Compression::Stored ? container::Compression::Stored
                                                               : container::Compression::Lz4;
        auto packed = packEntries(*entries, wo, error);
        if (!packed) {
            error = b.dir.string() + ": " + error;
            return std::nullopt;
        }
        const std::string rel = b.path + ".ab";
        // The head is made from the last path part alone, "msyh" for "font/msyh.ab". The container
        // starts right after it, so Bundle::openFile needs the head's length as its offset.
        ByteBuffer file = options.head ? options.head(fs::path(rel).stem().string()) : ByteBuffer();
        file.insert(file.end(), packed->begin(), packed->end());
        if (!emit(rel, std::move(file))) return std::nullopt;
    }

    auto manifest = BundleManifest::fromDirect(direct);
    // The type string is what Bundle::manifest looks for. This bundle gets no head and opens at
    // offset 0.
    objects::Entry m{BundleManifest::kAssetName, "BundleManifest", manifest->serialize(), {}, 0, 0};
    auto manifestBundle = packEntries({m}, {}, error);
    if (!manifestBundle || !emit(BundleManifest::kBundleFile, std::move(*manifestBundle))) return std::nullopt;

    std::sort(written.begin(), written.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    // One "ver:" line, then path, hash and size separated by tabs, with paths relative to the
    // folder. The manifest bundle is listed too.
    std::string version = fmt::format("ver:{}\n", options.version);
    for (const auto& f : written) version += fmt::format("{}\t{}\t{}\n", f.path, f.md5, f.size);
    const ByteBuffer vbytes(version.begin(), version.end());
    // Written last, so it names only files already in place; a run that fails earlier leaves the
    // previous list untouched. The list itself is not among the returned files.
    if (!writeAtomically(fs::path(out) / folder / "version.txt", vbytes, error)) return std::nullopt;
    return written;
}

}  // namespace engine::pack
