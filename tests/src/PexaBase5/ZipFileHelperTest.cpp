#include "PexaBase5/ZipFileHelper.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "operator/Wait.h"

namespace fsys = std::filesystem;

namespace {

class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = fsys::temp_directory_path() /
                ("hall_zip_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fsys::remove_all(path_);
        fsys::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fsys::remove_all(path_, ec);
    }
    fsys::path operator/(const std::string& name) const { return path_ / name; }

private:
    fsys::path path_;
};

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes a zip with libzip; names are stored as given (also hostile ones).
void writeZip(const fsys::path& path, const Entries& entries) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, body] : entries) {
        zip_source_t* src = zip_source_buffer(z, body.data(), body.size(), 0);
        ASSERT_NE(src, nullptr);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << zip_strerror(z);
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::string readAll(const fsys::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const fsys::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

using Call = std::tuple<int64_t, int64_t, int32_t>;

class ZipFileHelperTest : public ::testing::Test {
protected:
    void SetUp() override { engine::log::setStderrEnabled(false); }
    void TearDown() override { engine::log::setStderrEnabled(true); }

    void listen(ZipFileHelper* helper) {
        helper->onExtractProgress = [this](int64_t done, int64_t total, int32_t status) {
            calls.emplace_back(done, total, status);
        };
    }
    bool ended() const { return !calls.empty() && std::get<2>(calls.back()) >= ZipFileHelper::Done; }
    // Frames until the watch reports the end; the worker runs on real time, so
    // the wait is bounded in real seconds.
    void runFrames() {
        localop::waitFor(
            [&] {
                host.step(1.0 / 60);
                return ended();
            },
            localop::Ms(10000));
        host.stepFrames(3, 1.0 / 60);  // nothing comes after the end
    }
    std::vector<Call> extract(const fsys::path& archive, const fsys::path& out) {
        calls.clear();
        ZipFileHelper* helper = ZipFileHelper::create(archive.string());
        listen(helper);
        helper->extract(out.string());
        runFrames();
        lastReason = helper->errorReason();
        engine::destroy(helper->sceneObject());
        return calls;
    }

    engine::EngineHost host;
    TempFolder tmp;
    std::vector<Call> calls;
    std::string lastReason;
};

TEST_F(ZipFileHelperTest, OneEntryReportsTotalOneAndEndsDone) {
    writeZip(tmp / "one.zip", {{"lobby/version.txt", "ver:12\n"}});
    auto got = extract(tmp / "one.zip", tmp / "out");
    ASSERT_FALSE(got.empty());
    for (size_t i = 0; i + 1 < got.size(); ++i) {
        EXPECT_EQ(std::get<1>(got[i]), 1);
        EXPECT_EQ(std::get<2>(got[i]), ZipFileHelper::Extracting);
    }
    EXPECT_EQ(got.back(), Call(1, 1, ZipFileHelper::Done));
    EXPECT_EQ(readAll(tmp / "out/lobby/version.txt"), "ver:12\n");
}

TEST_F(ZipFileHelperTest, ManyEntriesCountUpToTheTotal) {
    Entries entries;
    for (int i = 0; i < 20; ++i) entries.emplace_back("res/f" + std::to_string(i), std::string(3000, char('a' + i)));
    writeZip(tmp / "many.zip", entries);
    auto got = extract(tmp / "many.zip", tmp / "out");
    ASSERT_FALSE(got.empty());
    for (size_t i = 1; i < got.size(); ++i) EXPECT_GE(std::get<0>(got[i]), std::get<0>(got[i - 1]));
    EXPECT_EQ(got.back(), Call(20, 20, ZipFileHelper::Done));
    EXPECT_EQ(readAll(tmp / "out/res/f19"), std::string(3000, 't'));
}

TEST_F(ZipFileHelperTest, DamagedOrHostileArchivesEndFailedWithoutWritingOutside) {
    writeZip(tmp / "good.zip", {{"a.txt", std::string(4000, 'q')}, {"b.txt", std::string(4000, 'r')}});
    std::string good = readAll(tmp / "good.zip");
    writeAll(tmp / "truncated.zip", good.substr(0, good.size() / 2));
    std::string corrupt = good;
    for (size_t i = 60; i < 90; ++i) corrupt[i] = char(corrupt[i] ^ 0x5a);  // inside the first entry's data
    writeAll(tmp / "corrupt.zip", corrupt);
    writeZip(tmp / "slip.zip", {{"ok.txt", "fine"}, {"../escape.txt", "out"}});
    writeZip(tmp / "abs.zip", {{"/tmp/hall_abs_entry.txt", "out"}});
    writeZip(tmp / "deep.zip", {{"res/../../up.txt", "out"}});

    struct Case {
        const char* archive;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"truncated.zip", ""}, {"corrupt.zip", ""},         {"slip.zip", "../escape.txt"},
        {"abs.zip", "/tmp"},   {"deep.zip", "res/../../up"}, {"missing.zip", ""},
    };
    for (const Case& c : cases) {
        engine::log::LogCapture logs;
        auto got = extract(tmp / c.archive, tmp / (std::string("out_") + c.archive));
        ASSERT_FALSE(got.empty()) << c.archive;
        EXPECT_EQ(std::get<2>(got.back()), ZipFileHelper::Failed) << c.archive;
        EXPECT_EQ(std::count_if(got.begin(), got.end(),
                                [](const Call& k) { return std::get<2>(k) == ZipFileHelper::Failed; }),
                  1)
            << c.archive;
        EXPECT_FALSE(lastReason.empty()) << c.archive;
        EXPECT_NE(lastReason.find(c.reasonPart), std::string::npos) << lastReason;
        EXPECT_EQ(logs.count(engine::log::Level::Error, "ZipFileHelper extraction failed"), 1u) << c.archive;
    }
    EXPECT_FALSE(fsys::exists(tmp / "escape.txt"));
    EXPECT_FALSE(fsys::exists(tmp / "up.txt"));
    EXPECT_FALSE(fsys::exists("/tmp/hall_abs_entry.txt"));
    EXPECT_FALSE(fsys::exists(tmp / "out_slip.zip/ok.txt"));  // refused as a whole
}

TEST_F(ZipFileHelperTest, ACallbackSetLateStillGetsTheRestAndTheEnd) {
    writeZip(tmp / "one.zip", {{"x", "y"}});
    ZipFileHelper* helper = ZipFileHelper::create((tmp / "one.zip").string());
    EXPECT_EQ(helper->status(), ZipFileHelper::Created);
    helper->extract((tmp / "out").string());
    // The worker may well be done before anyone listens; the end still reaches the caller.
    ASSERT_TRUE(localop::waitFor([&] { return helper->status() != ZipFileHelper::Extracting; }, localop::Ms(10000)));
    listen(helper);
    runFrames();
    EXPECT_EQ(calls, (std::vector<Call>{Call(1, 1, ZipFileHelper::Done)}));
}

// What a frame gate waits on: the worker's own end, before any frame reports it.
TEST_F(ZipFileHelperTest, AnyExtractingFollowsTheWorkerNotTheFrames) {
    Entries entries;
    for (int i = 0; i < 20; ++i) entries.emplace_back("f" + std::to_string(i), std::string(1 << 20, 'y'));
    writeZip(tmp / "big.zip", entries);
    EXPECT_FALSE(ZipFileHelper::anyExtracting());
    ZipFileHelper* helper = ZipFileHelper::create((tmp / "big.zip").string());
    EXPECT_FALSE(ZipFileHelper::anyExtracting());  // made, not started
    helper->extract((tmp / "out").string());
    EXPECT_TRUE(ZipFileHelper::anyExtracting());
    const auto workerEnds = [] {
        localop::waitFor([] { return !ZipFileHelper::anyExtracting(); }, localop::Ms(20000));
    };
    workerEnds();
    EXPECT_EQ(helper->status(), ZipFileHelper::Done);
    engine::destroy(helper->sceneObject());
    // A failed one ends the wait too.
    ZipFileHelper* broken = ZipFileHelper::create((tmp / "missing.zip").string());
    broken->extract((tmp / "out2").string());
    workerEnds();
    EXPECT_FALSE(ZipFileHelper::anyExtracting());
    EXPECT_EQ(broken->status(), ZipFileHelper::Failed);
    engine::destroy(broken->sceneObject());
    host.stepFrames(2, 1.0 / 60);
}

TEST_F(ZipFileHelperTest, CancellingOrDestroyingMidExtractionStopsAndJoinsTheWorker) {
    Entries entries;
    for (int i = 0; i < 40; ++i) entries.emplace_back("f" + std::to_string(i), std::string(1 << 20, 'z'));
    writeZip(tmp / "big.zip", entries);
    enum class Way { Cancel, Destroy, CancelAll };
    for (Way way : {Way::Cancel, Way::Destroy, Way::CancelAll}) {
        SCOPED_TRACE(int(way));
        const fsys::path out = tmp / ("out" + std::to_string(int(way)));
        calls.clear();
        ZipFileHelper* helper = ZipFileHelper::create((tmp / "big.zip").string());
        listen(helper);
        helper->extract(out.string());
        if (way == Way::Cancel) helper->cancel();
        if (way == Way::Destroy) engine::destroyNow(helper->sceneObject());  // a scene switch
        if (way == Way::CancelAll) ZipFileHelper::cancelAll();
        // Joined: what is on disk now stays, and no half-written entry is left.
        std::vector<std::string> written;
        if (fsys::exists(out))
            for (const auto& e : fsys::recursive_directory_iterator(out)) written.push_back(e.path().filename().string());
        EXPECT_LT(written.size(), entries.size());
        for (const auto& name : written) EXPECT_EQ(name.find(".part"), std::string::npos) << name;
        if (way != Way::Destroy) {
            runFrames();
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(std::get<2>(calls.back()), ZipFileHelper::Failed);
            EXPECT_NE(helper->errorReason().find("cancelled"), std::string::npos) << helper->errorReason();
            engine::destroy(helper->sceneObject());
        }
        host.stepFrames(2, 1.0 / 60);
        size_t after = 0;
        if (fsys::exists(out))
            for (auto it = fsys::recursive_directory_iterator(out); it != fsys::recursive_directory_iterator(); ++it)
                ++after;
        EXPECT_EQ(after, written.size());
    }
}

TEST_F(ZipFileHelperTest, PacksOverWhatTheirVersionFilesListFailBeforeWriting) {
    const uint64_t savedEntry = ZipFileHelper::s_iMaxEntryBytes, savedSlack = ZipFileHelper::s_iUnlistedBytes;
    ZipFileHelper::s_iMaxEntryBytes = 1 << 20;
    ZipFileHelper::s_iUnlistedBytes = 1 << 20;
    const std::string zeros(3 << 20, '\0');  // a few KiB packed
    struct Case {
        const char* name;
        Entries entries;
        bool done;
        const char* reason;
    } cases[] = {
        {"as listed", {{"version.txt", "ver:2\na.ab\th\t5\n"}, {"a.ab", "12345"}}, true, ""},
        {"an entry over its listed size",
         {{"version.txt", "ver:2\na.ab\th\t5\n"}, {"a.ab", std::string(100, 'x')}}, false, "5 expected"},
        {"a folder's version file lists its own entries",
         {{"lobby/version.txt", "ver:2\na.ab\th\t5\n"}, {"lobby/a.ab", std::string(100, 'x')}}, false,
         "5 expected"},
        {"unlisted entries over the slack",
         {{"version.txt", "ver:2\n"}, {"b.bin", std::string(700000, 'b')}, {"c.bin", std::string(700000, 'c')}},
         false, "in all"},
        {"an entry over the cap, no version file", {{"b.ab", "x"}, {"a.ab", zeros}}, false, "over the entry limit"},
        {"an unreadable version file", {{"version.txt", "\x89PNG\n\x1a\tnot\n"}, {"a.ab", "x"}}, false,
         "version file in the pack unreadable"},
        {"no version file, under the caps", {{"a.ab", std::string(1000, 'x')}}, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fsys::path archive = tmp / "pack.zip", out = tmp / "pack_out";
        fsys::remove_all(out);
        writeZip(archive, c.entries);
        auto got = extract(archive, out);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(std::get<2>(got.back()), c.done ? ZipFileHelper::Done : ZipFileHelper::Failed);
        EXPECT_NE(lastReason.find(c.reason), std::string::npos) << lastReason;
        if (!c.done) {
            // Refused as a whole: nothing of the pack was written.
            size_t files = 0;
            if (fsys::exists(out))
                for (const auto& e : fsys::recursive_directory_iterator(out)) files += e.is_regular_file();
            EXPECT_EQ(files, 0u);
        }
    }
    ZipFileHelper::s_iMaxEntryBytes = savedEntry;
    ZipFileHelper::s_iUnlistedBytes = savedSlack;
}

// Packs as the zip tool writes them to a pipe (data descriptors) and with zip64
// records unpack like any other, their version file's sizes checked.
TEST_F(ZipFileHelperTest, PacksTheZipToolStreamsOrWritesWithZip64Unpack) {
    const fsys::path src = tmp / "pack_src";
    fsys::create_directories(src / "lobby");
    writeAll(src / "lobby/version.txt", "ver:3\na.ab\th1\t6000\nb.ab\th2\t5\n");
    writeAll(src / "lobby/a.ab", std::string(6000, 'a'));
    writeAll(src / "lobby/b.ab", "bbbbb");
    const std::string cd = "cd '" + src.string() + "' && ";
    ASSERT_EQ(std::system((cd + "zip -q -r - lobby | cat > ../streamed.zip").c_str()), 0);
    ASSERT_EQ(std::system((cd + "zip -q -r -fz ../zip64.zip lobby").c_str()), 0);
    for (const char* pack : {"streamed.zip", "zip64.zip"}) {
        SCOPED_TRACE(pack);
        const fsys::path out = tmp / (std::string("out_") + pack);
        auto got = extract(tmp / pack, out);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(std::get<2>(got.back()), ZipFileHelper::Done) << lastReason;
        EXPECT_EQ(readAll(out / "lobby/a.ab"), std::string(6000, 'a'));
        EXPECT_EQ(readAll(out / "lobby/b.ab"), "bbbbb");
    }
}

}  // namespace

namespace {

TEST_F(ZipFileHelperTest, ScriptsExtractAndHearTheEnd) {
    registerPexaBase5Bindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    writeZip(tmp / "res.zip", {{"lobby/a.txt", "a"}});
    std::string code = "ends = 0\n"
                       "local z = ZipFileHelper.create('" + (tmp / "res.zip").string() + "')\n"
                       "z.onExtractProgress = function(done, total, status)\n"
                       "  last = done .. '/' .. total .. ':' .. status\n"
                       "  if status >= 2 then ends = ends + 1 end end\n"
                       "z:extract('" + (tmp / "out").string() + "')\n";
    ASSERT_TRUE(lua->doString(code));
    localop::waitFor(
        [&] {
            host.step(1.0 / 60);
            return lua->global("ends").asInt() != 0;
        },
        localop::Ms(10000));
    host.stepFrames(2, 1.0 / 60);
    EXPECT_EQ(lua->global("last").asString(), "1/1:2");
    EXPECT_EQ(lua->global("ends").asInt(), 1);
    EXPECT_EQ(readAll(tmp / "out/lobby/a.txt"), "a");
}

}  // namespace
