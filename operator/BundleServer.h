#pragma once
// Loopback host of bundle folders, as the asset address serves them:
//   <prefix>/<folder>/version.txt               the folder's version file
//   <prefix>/<folder>/<path>                    one bundle ("?hash=..." ignored)
//   <prefix>/<folder>/<folder>.ab               the whole pack ("?v=..." ignored)
//   <prefix>/<folder>/<folder>_<from>-<to>.ab   an incremental pack
//   <prefix>/game_vers.txt                      the game version list
// Folders are packed from bundle sources by the engine's packer; packs are
// zips of paths relative to the folder, version.txt included. HEAD answers
// with the length. Anything else is 404. Thread-safe.
//
//   BundleServer server(AbHeadRule::makeHead);
//   server.publish("content/bundles", "lobby", 2);
//   updater->rtBaseUrl = server.folderUrl("lobby");
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "operator/HttpServer.h"

namespace localop {


class BundleServer {
public:
    using HeadFn = std::function<std::vector<uint8_t>(std::string_view fileStem)>;
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // `head` makes each bundle file's filler head from its name.
    explicit BundleServer(HeadFn head, std::string prefix = "/assets", const TestCertificates* tls = nullptr);
    ~BundleServer();
    BundleServer(const BundleServer&) = delete;
    BundleServer& operator=(const BundleServer&) = delete;

    // Packs <source>/<folder> as `version` and serves it (version file, bundles
    // and whole pack) in place of what was served for the folder before.
    bool publish(const std::string& source, const std::string& folder, int version, std::string* error = nullptr);
    // Publishes every folder of <source> (content/bundles in the main run).
    bool publishAll(const std::string& source, int version, std::string* error = nullptr);
    // Serves the incremental pack from an earlier published version to the
    // current one: the files added or changed since, and version.txt.
    bool addIncrementalPack(const std::string& folder, int fromVersion, std::string* error = nullptr);
    // game_vers.txt as the hall reads it: [{"game_id": id, "game_ver_num":
    // "version", "game_min_ver_num": "0", "app_min_ver_num": "0"}, ...]; the
    // version texts are texts, the id a number.
    struct GameVersion {
        int gameId = 0;
        std::string version;
        std::string minVersion = "0";     // oldest game version that still runs
        std::string appMinVersion = "0";  // oldest app that may run it
    };
    void setGameVersions(const std::vector<GameVersion>& versions);
    void setGameVersions(const std::vector<std::pair<int, int>>& idAndVersion);

    // ---- what is served (paths below the prefix: "lobby/common.ab") ----
    void serve(const std::string& path, std::string body);
    void remove(const std::string& path);
    bool has(const std::string& path) const;
    std::string body(const std::string& path) const;
    // The next `count` requests for the path answer `status` with an empty body.
    void failNext(const std::string& path, int count, int status = 500);
    // GETs of the path wait this long before answering (HEADs do not).
    void delayGets(const std::string& path, Ms delay);
    // The packed files of the folder's current version, as written by the packer.
    std::string packedFolder(const std::string& folder) const;
    // The whole-pack and incremental-pack file names of a folder.
    static std::string wholePackName(const std::string& folder) { return folder + ".ab"; }
    static std::string incrementalPackName(const std::string& folder, int from, int to);
    // A zip holding the entries as named (hostile names too).
    static std::string makeZip(const Entries& entries);
    // Every file below `dir` as (path relative to it, bytes), sorted by path;
    // none (with the reason) when the folder cannot be read.
    static std::optional<Entries> filesBelow(const std::string& dir, std::string* error = nullptr);

    // ---- addresses ----
    std::string assetsUrl() const { return http_.url(prefix_); }
    std::string folderUrl(const std::string& folder) const { return http_.url(prefix_ + "/" + folder); }
    HttpServer& http() { return http_; }
    const HttpServer& http() const { return http_; }
    // Requests whose path (below the prefix) is `path`, with the method.
    size_t requestCount(const std::string& method, const std::string& path) const;

private:
    HttpReply answer(const HttpRequestRecord& req);

    HeadFn head_;
    std::string prefix_;
    std::filesystem::path work_;                                    // packed versions, removed with the server
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;                      // served bodies by path
    std::map<std::string, std::pair<int, int>> failures_;           // path -> (count left, status)
    std::map<std::string, Ms> delays_;
    std::map<std::string, int> current_;                            // folder -> version published last
    std::map<std::pair<std::string, int>, std::map<std::string, std::string>> published_;  // (folder, version) -> files
    HttpServer http_;
};

}  // namespace localop
