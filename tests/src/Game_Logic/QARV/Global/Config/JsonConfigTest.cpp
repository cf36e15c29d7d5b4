/*
 * Covers how JsonConfig loads and keeps the profile text by name, and how ConfVerInfo handles a
 * copy on disk. A first load stores an entry in m_pDictJsonInfos, and later loads answer from it
 * while bRead is set. With bRead cleared, the next load goes through a JsonLoader, which shows and
 * hides the overlay and prefers a local copy whose hash matches. The entries, hooks and folders
 * are static state, so the fixture points them at temporary folders and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/ConfVerInfo.h"
#include "Game_Logic/QARV/Global/Config/JsonConfig.h"
#include "Game_Logic/QARV/Global/Config/JsonLoader.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Codec.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using EasyCore::ConfVerInfo;
using EasyCore::JsonConfig;
using EasyCore::JsonInfo;

namespace {

class JsonConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();
        // The old root is noted before it is replaced, so that TearDown can restore it for other
        // tests in the same program.
        previous = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(res.str());
        // Resources loaded under the former root would otherwise be served again in place of this
        // test's files.
        engine::BuiltinResources::main().unloadAll();
        ConfVerInfo::setCacheFolder(cache.path());
        JsonConfig::m_pDictJsonInfos.clear();
        // The hooks record into the fixture and capture it, so TearDown has to clear them before
        // the fixture goes away.
        JsonConfig::s_lockBar = [this](bool show) { overlay.push_back(show); };
        JsonConfig::s_msgBox = [this](const std::string& t) { boxes.push_back(t); };
        host = std::make_unique<engine::EngineHost>();
    }
    void TearDown() override {
        // The host goes first, while the hooks and folders it worked with are still in place.
        host.reset();
        JsonConfig::m_pDictJsonInfos.clear();
        JsonConfig::s_lockBar = nullptr;
        JsonConfig::s_msgBox = nullptr;
        ConfVerInfo::setCacheFolder({});
        engine::BuiltinResources::main().setRoot(previous);
        engine::BuiltinResources::main().unloadAll();
    }
    // There is one profile file whatever name is asked for. The stream is a temporary, so the text
    // is closed and on disk when the statement ends.
    void profile(const std::string& text) {
        std::filesystem::create_directories(res / "torvekby1/game/profiles");
        std::ofstream(res / "torvekby1/game/profiles/byrule_config_c.txt") << text;
    }
    std::string localCopy(const std::string& name, const std::string& text) {
        std::ofstream(cache / name) << text;
        return (cache / name).string();
    }
    // Loads a read entry for the name, then clears bRead so the next load reads.
    std::shared_ptr<JsonInfo> unreadEntry(const std::string& name) {
        // The profile has to exist before this call: a failed load stores no entry and the at()
        // below would throw.
        JsonConfig::LoadJsonConfig(name, false, nullptr);
        auto info = JsonConfig::m_pDictJsonInfos.at(name);
        info->bRead = false;
        return info;
    }

    testsupport::LogCapture log;
    testsupport::TempDir res{"jsoncfg_res"};
    testsupport::TempDir cache{"jsoncfg_cache"};
    std::string previous;
    // Gives the loader's scene object an engine to live in during a test.
    std::unique_ptr<engine::EngineHost> host;
    std::vector<bool> overlay;
    std::vector<std::string> boxes;
};

TEST_F(JsonConfigTest, EveryNameGetsTheProfileInItsOwnEntry) {
    profile("{\"rule\":1}");
    EXPECT_EQ(JsonConfig::GetJsonConfig("a.json"), "{\"rule\":1}");
    EXPECT_EQ(JsonConfig::GetJsonConfig("b.json"), "{\"rule\":1}");
    // The text is the same, but it is kept once for each name.
    EXPECT_EQ(JsonConfig::m_pDictJsonInfos.size(), 2u);
}

TEST_F(JsonConfigTest, CachedNameAnswersAtOnceWithoutOverlay) {
    profile("P");
    std::vector<std::string> got;
    // Both answers arrive before the call returns. The overlay is asked for and still not shown,
    // since neither a first load nor a kept entry goes through a loader.
    JsonConfig::LoadJsonConfig("a", true, [&](bool ok, const std::string& t) { got.push_back(ok ? t : "fail"); });
    JsonConfig::LoadJsonConfig("a", true, [&](bool ok, const std::string& t) { got.push_back(ok ? t : "fail"); });
    EXPECT_EQ(got, (std::vector<std::string>{"P", "P"}));
    EXPECT_TRUE(overlay.empty());
    EXPECT_EQ(JsonConfig::m_pDictJsonInfos.at("a")->callback, nullptr);
}

TEST_F(JsonConfigTest, MissingProfileCachesNothing) {
    EXPECT_EQ(JsonConfig::GetJsonConfig("a"), std::nullopt);
    bool called = false;
    // A first load that fails does not run the callback and tells the user through a message box.
    // A failed read of an existing entry differs: there the callback gets false.
    JsonConfig::LoadJsonConfig("a", true, [&](bool, const std::string&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(JsonConfig::m_pDictJsonInfos.empty());
    EXPECT_EQ(boxes, (std::vector<std::string>{"a file load error!"}));
}

TEST_F(JsonConfigTest, ReadThroughALoaderShowsAndHidesTheOverlay) {
    profile("P");
    // The entry is needed for the loader path; a name seen for the first time would be answered
    // directly.
    auto info = unreadEntry("a");
    std::string got;
    JsonConfig::LoadJsonConfig("a", true, [&](bool ok, const std::string& t) { got = ok ? t : "fail"; });
    EXPECT_EQ(got, "P");
    // Shown once and hidden once, both within the call.
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
    EXPECT_TRUE(info->bRead);
    ASSERT_NE(info->jsonLoader.get(), nullptr);
    EXPECT_EQ(info->jsonLoader->sceneObject()->name(), "JsonLoader");
}

TEST_F(JsonConfigTest, MatchingLocalCopyWinsAndAWrongOneIsDeleted) {
    profile("P");
    auto info = unreadEntry("a");
    auto ver = std::make_shared<ConfVerInfo>();
    ver->sFileName = "a";
    // The copy starts with a UTF-8 byte order mark. The hash covers the file with the mark, while
    // the text handed out comes without it.
    ver->sLocalPath = localCopy("a.json", "\xEF\xBB\xBFLOCAL");
    ver->sHashCode = engine::md5Hex("\xEF\xBB\xBFLOCAL");
    info->confVerInfo = ver;
    std::string got;
    auto cb = [&](bool ok, const std::string& t) { got = ok ? t : "fail"; };
    JsonConfig::LoadJsonConfig("a", false, cb);
    EXPECT_EQ(got, "LOCAL");
    EXPECT_TRUE(ver->bDownload);
    // Without this the next load would answer "LOCAL" from the entry and not look at the file.
    info->bRead = false;
    ver->sHashCode = "0123";
    // Drops the hash remembered from the first load, so that the file is judged afresh against the
    // wrong code 0123.
    ver->SetLocalHashCode("");
    JsonConfig::LoadJsonConfig("a", false, cb);
    EXPECT_EQ(got, "P");
    // After a mismatch the copy is removed and the profile's text is used in its place.
    EXPECT_FALSE(std::filesystem::exists(ver->sLocalPath));
}

TEST_F(JsonConfigTest, MissingProfileInAReadFailsAndHidesTheOverlay) {
    profile("P");
    auto info = unreadEntry("a");
    std::filesystem::remove(res / "torvekby1/game/profiles/byrule_config_c.txt");
    // Removing the file is not enough, because the resource was loaded by unreadEntry and would
    // still be found in memory.
    engine::BuiltinResources::main().unloadAll();
    std::vector<bool> results;
    JsonConfig::LoadJsonConfig("a", true, [&](bool ok, const std::string&) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{false}));
    // The overlay has to go away on failure too, or it would stay over the screen.
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
    EXPECT_EQ(info->callback, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"a file download error!"}));
}

TEST_F(JsonConfigTest, VersionRecordPathsStayInTheCacheFolder) {
    testsupport::TempDir outside("jsoncfg_out");
    std::ofstream(outside / "keep.txt") << "x";
    ConfVerInfo ver;
    ver.sLocalPath = (outside / "keep.txt").string();
    // The file is there, but a path outside the cache folder is answered as if it were not.
    EXPECT_FALSE(ver.FileExists());
    ver.DeleteFile();
    // A relative path that climbs out through the parent folder is refused as well, so keep.txt
    // has to survive both deletes.
    ver.sLocalPath = "../" + outside.path().filename().string() + "/keep.txt";
    ver.DeleteFile();
    EXPECT_TRUE(std::filesystem::exists(outside / "keep.txt"));
    EXPECT_EQ(ver.GetLocalHashCode(), "");
    EXPECT_GE(log.count(engine::log::Level::Error, "outside the cache folder"), 2);

    ConfVerInfo inside;
    inside.sLocalPath = localCopy("c.json", "abc");
    // The MD5 of "abc". It is compared with sHashCode below to decide whether the copy is the
    // expected one.
    EXPECT_EQ(inside.GetLocalHashCode(), "900150983cd24fb0d6963f7d28e17f72");
    inside.sHashCode = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_TRUE(inside.CompareHashCode());
    inside.DeleteFile();
    EXPECT_FALSE(std::filesystem::exists(cache / "c.json"));
    EXPECT_TRUE(inside.bDownload);  // the value found before deleting
    // The remembered hash goes with the file, so a later copy under the same path is not judged by
    // the old one.
    EXPECT_EQ(inside.m_sLocalHashCode, "");
}

TEST(ConfVerInfoTest, ShortPath) {
    // Without a version path the short path is the bare file name, with no slash in front.
    ConfVerInfo v;
    v.sFileName = "f.json";
    EXPECT_EQ(v.GetShortPath(), "f.json");
    v.sVersionPath = "cfg/1";
    EXPECT_EQ(v.GetShortPath(), "cfg/1/f.json");
    ConfVerInfo::SetDebugUseLocalConfig(true);
    EXPECT_FALSE(ConfVerInfo::GetDebugUseLocalConfig());
}

}  // namespace
