#include "PexaBase5/ZipFileHelper.h"

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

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
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ended() && std::chrono::steady_clock::now() < limit) {
            host.step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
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
    while (helper->status() == ZipFileHelper::Extracting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    listen(helper);
    runFrames();
    EXPECT_EQ(calls, (std::vector<Call>{Call(1, 1, ZipFileHelper::Done)}));
}

TEST_F(ZipFileHelperTest, DestroyingTheHelperMidExtractionWaitsForTheWorker) {
    Entries entries;
    for (int i = 0; i < 50; ++i) entries.emplace_back("f" + std::to_string(i), std::string(20000, 'z'));
    writeZip(tmp / "big.zip", entries);
    ZipFileHelper* helper = ZipFileHelper::create((tmp / "big.zip").string());
    listen(helper);
    helper->extract((tmp / "out").string());
    engine::destroyNow(helper->sceneObject());  // a scene switch during extraction
    host.stepFrames(2, 1.0 / 60);
    EXPECT_EQ(fsys::file_size(tmp / "out/f49"), 20000u);
    EXPECT_FALSE(fsys::exists(tmp / "out/f49.part"));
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
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lua->global("ends").asInt() == 0 && std::chrono::steady_clock::now() < limit) {
        host.step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    host.stepFrames(2, 1.0 / 60);
    EXPECT_EQ(lua->global("last").asString(), "1/1:2");
    EXPECT_EQ(lua->global("ends").asInt(), 1);
    EXPECT_EQ(readAll(tmp / "out/lobby/a.txt"), "a");
}

}  // namespace
