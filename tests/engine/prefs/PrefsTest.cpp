/*
 * Checks the preference stores from single values up to the app-wide instances. Values are set in
 * memory, save writes them through a storage back end, and a second store opened on the same file
 * shows what really reached the disk. Damaged content has to give a load error and defaults, and a
 * failed save has to leave the previous content whole. The protected store adds file and folder
 * modes and silence in the log, and the last test ties both app stores to the platform's data
 * folder and to quit.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <iterator>

#include "engine/core/Log.h"
#include "support/TempDir.h"
#include "engine/platform/Platform.h"
#include "engine/text/Codec.h"

using namespace engine;
namespace fsys = std::filesystem;

namespace {

using testsupport::TempDir;

// Reads raw bytes, so two results can be compared exactly. A file that can't be opened gives an
// empty string.
std::string slurp(const fsys::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the caller opens it again.
void spit(const fsys::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

TEST(Prefs, KindsAndDefaults) {
    Prefs prefs(std::make_shared<MemoryPrefsStorage>());
    prefs.setInt("weapon", 3);
    prefs.setFloat("volume", 0.75f);
    prefs.setString("name", "玩家");
    EXPECT_EQ(prefs.getInt("weapon", -1), 3);
    EXPECT_FLOAT_EQ(prefs.getFloat("volume", -1), 0.75f);
    EXPECT_EQ(prefs.getString("name", "d"), "玩家");
    // Another kind reads as the default, but the key exists.
    EXPECT_EQ(prefs.getInt("volume", -1), -1);
    EXPECT_EQ(prefs.getString("weapon", "d"), "d");
    EXPECT_FLOAT_EQ(prefs.getFloat("name", 9.5f), 9.5f);
    EXPECT_TRUE(prefs.hasKey("volume"));
    EXPECT_FALSE(prefs.hasKey("missing"));
    EXPECT_EQ(prefs.getInt("missing", 42), 42);
    // Setting with another kind replaces the value.
    prefs.setString("weapon", "x");
    EXPECT_EQ(prefs.getInt("weapon", -1), -1);
    EXPECT_EQ(prefs.getString("weapon"), "x");
    prefs.deleteKey("weapon");
    EXPECT_FALSE(prefs.hasKey("weapon"));
    // Keys come back in the order they were first set, not sorted: "volume" was set before "name".
    EXPECT_EQ(prefs.keys(), (std::vector<std::string>{"volume", "name"}));
    prefs.deleteAll();
    EXPECT_TRUE(prefs.keys().empty());
}

TEST(Prefs, SurvivesARestartInTheFileBackEnd) {
    TempDir dir;
    // The "sub" folder does not exist yet, so a successful save also shows that missing parent
    // folders are made.
    const fsys::path file = dir / "sub/prefs.json";
    {
        Prefs prefs = Prefs::openFile(file);
        EXPECT_EQ(prefs.loadError(), "");
        prefs.setInt("int_min", INT32_MIN);
        prefs.setFloat("third", 1.0f / 3.0f);
        prefs.setString("text", "line\nbreak \"quoted\"");
        // The explicit length keeps the zero byte and what follows it; without it the string would
        // end after the first byte. The bytes 0xff and 0x80 are not valid UTF-8 here, so they test
        // that the file format can carry more than text.
        prefs.setString("raw", std::string("\xff\x00\x80z", 4));
        prefs.setFloat("inf", std::numeric_limits<float>::infinity());
        prefs.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.setInt("gone", 1);
        prefs.deleteKey("gone");
        EXPECT_TRUE(prefs.save());
        EXPECT_FALSE(prefs.dirty());
    }
    Prefs again = Prefs::openFile(file);
    EXPECT_EQ(again.loadError(), "");
    EXPECT_EQ(again.getInt("int_min"), INT32_MIN);
    // Plain equality on purpose: EXPECT_FLOAT_EQ would accept a neighbouring float and hide digits
    // lost in the file.
    EXPECT_EQ(again.getFloat("third"), 1.0f / 3.0f);  // exact
    EXPECT_EQ(again.getString("text"), "line\nbreak \"quoted\"");
    EXPECT_FALSE(again.hasKey("gone"));
    EXPECT_EQ(again.getString("raw"), std::string("\xff\x00\x80z", 4));  // bytes kept exactly
    EXPECT_EQ(again.getFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so it needs isnan.
    EXPECT_TRUE(std::isnan(again.getFloat("nan")));
    EXPECT_EQ(again.keys(), (std::vector<std::string>{"int_min", "third", "text", "raw", "inf", "nan"}));
    EXPECT_EQ(fsys::status(file).permissions() & fsys::perms::others_write, fsys::perms::none);
}

TEST(Prefs, CrashBetweenWriteAndRenameKeepsTheOldFileWhole) {
    // The same with and without waiting for the disk.
    for (bool cached : {false, true}) {
        TempDir dir;
        const fsys::path file = dir / "prefs.json";
        auto storage = std::make_shared<FilePrefsStorage>(file);
        Prefs prefs(storage);
        auto save = [&] { return cached ? prefs.saveCached() : prefs.save(); };
        prefs.setInt("coins", 100);
        ASSERT_TRUE(save());
        const std::string before = slurp(file);

        // The hook runs when the new content is written but has not yet taken the old file's
        // place. Throwing there stops the save at the point where a crash would do the most harm
        // to a store that wrote in place.
        storage->setBeforeRename([](const fsys::path&) { throw std::runtime_error("simulated crash"); });
        prefs.setInt("coins", 200);
        prefs.setString("new", "value");
        EXPECT_THROW(save(), std::runtime_error);
        EXPECT_EQ(slurp(file), before);

        // A fresh store reads just the file, while prefs still holds 200 in memory.
        Prefs restarted = Prefs::openFile(file);
        EXPECT_EQ(restarted.loadError(), "") << cached;
        EXPECT_EQ(restarted.getInt("coins"), 100) << cached;
        EXPECT_FALSE(restarted.hasKey("new")) << cached;

        // With the hook gone the same store can save again: the change that failed to reach the
        // disk is still pending, so 200 is written without being set anew.
        storage->setBeforeRename(nullptr);
        ASSERT_TRUE(save());
        EXPECT_EQ(Prefs::openFile(file).getInt("coins"), 200) << cached;
    }
}

TEST(Prefs, CutOrGarbledFilesAreReportedAndDefaultsUsed) {
    TempDir dir;
    const fsys::path file = dir / "prefs.json";
    {
        Prefs prefs = Prefs::openFile(file);
        prefs.setInt("a", 1);
        prefs.setString("b", "two");
        ASSERT_TRUE(prefs.save());
    }
    const std::string good = slurp(file);
    std::string flipped = good;
    // Changes one bit and keeps the length, so the damage can be noticed by checking the content
    // but not by its size.
    flipped[flipped.size() - 3] ^= 0x20;
    const std::pair<const char*, std::string> cases[] = {
        {"cut", good.substr(0, good.size() / 2)},
        {"flipped byte", flipped},
        {"no header", good.substr(good.find('\n') + 1)},
        {"empty", ""},
        {"binary", std::string("\0\xff\x01", 3)},
    };
    // The cases share one file and run in turn; spit truncates it, so nothing of the good save
    // made by the previous case remains.
    for (const auto& [what, text] : cases) {
        spit(file, text);
        // Made before the store is opened and new for each case, so the count of one belongs to
        // this opening alone.
        log::LogCapture logs;
        Prefs prefs = Prefs::openFile(file);
        EXPECT_NE(prefs.loadError(), "") << what;
        EXPECT_EQ(logs.count(log::Level::Error, "prefs: "), 1u) << what;
        // The default -7 differs from the stored 1 and from 0, so neither a half-read file nor a
        // zero value could pass for it.
        EXPECT_EQ(prefs.getInt("a", -7), -7) << what;
        EXPECT_FALSE(prefs.hasKey("b")) << what;
        // A new save replaces the damaged file with a whole one.
        prefs.setInt("a", 5);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(Prefs::openFile(file).getInt("a"), 5) << what;
    }
}

TEST(Prefs, MemoryBackEndSavesOnlyWhenChangedAndReportsRefusals) {
    auto storage = std::make_shared<MemoryPrefsStorage>();
    Prefs prefs(storage);
    EXPECT_TRUE(prefs.save());
    // An unchanged store reports success without touching the storage. The counter goes to 1 after
    // the change and stays there on the repeated save.
    EXPECT_EQ(storage->writes, 0);
    prefs.setFloat("f", 2.5f);
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(storage->writes, 1);
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(storage->writes, 1);

    storage->failWrites = true;
    prefs.setFloat("f", 3.5f);
    log::LogCapture logs;
    EXPECT_FALSE(prefs.save());
    // A refused write must leave the store dirty, or the next save would take it for unchanged and
    // lose the value.
    EXPECT_TRUE(prefs.dirty());
    EXPECT_TRUE(logs.contains("prefs: cannot save memory"));
    // reload drops the unsaved change.
    prefs.reload();
    // The refused write left the stored text alone, so reload finds the 2.5 of the last good save.
    EXPECT_FLOAT_EQ(prefs.getFloat("f"), 2.5f);

    // Entries of unknown shape make the whole store unreadable, not half-read.
    const std::string body = R"({"a":{"i":1},"b":{"x":2}})";
    // The header carries the right hash for this body, so the checksum passes and the refusal has
    // to come from the shape of "b". The entry "a" is well formed by itself and still must not
    // show up.
    storage->text = "prefs/1 " + md5Hex(body) + "\n" + body;
    prefs.reload();
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_NE(prefs.loadError(), "");
}

TEST(ProtectedStore, FileIsOwnerOnlyAndValuesNeverLogged) {
    TempDir dir;
    const fsys::path file = dir / "tokens.dat";
    spit(file, "");
    ::chmod(file.c_str(), 0644);
    // Starts before the first store is opened, so the log lines of opening, saving and opening
    // again are covered.
    log::LogCapture logs;
    {
        ProtectedStore store(file);  // the empty file is reported, without content
        store.setString("token", "s3cr3t-token");
        ASSERT_TRUE(store.save());
    }
    // The mask leaves the nine read, write and execute bits, and of those just the owner's read
    // and write may be set, although the file began as 0644.
    EXPECT_EQ(fsys::status(file).permissions() & fsys::perms::all, fsys::perms::owner_read | fsys::perms::owner_write);
    ProtectedStore again(file);
    EXPECT_EQ(again.getString("token"), "s3cr3t-token");
    // Looks for the start of the token, so a shortened token in a log line would be caught as
    // well.
    for (const auto& line : logs.lines()) EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
}

// Before any save: a store file an older build left readable by others is
// tightened as soon as it is opened, and a folder the store makes is 0700.
TEST(ProtectedStore, OpeningTightensALooseFileAndSavingMakesAPrivateFolder) {
    TempDir dir;
    // Sets the mode outright, because the umask could have made the folder private already and the
    // last check needs it open to others.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const fsys::path loose = dir / "old.dat";
    {
        ProtectedStore store(loose);
        store.setString("token", "t");
        ASSERT_TRUE(store.save());
    }
    ASSERT_EQ(::chmod(loose.c_str(), 0644), 0);
    // No save happens between loosening the file and reading its mode, so opening alone has to
    // tighten it.
    ProtectedStore reopened(loose);
    EXPECT_EQ(reopened.getString("token"), "t");
    struct stat st {};
    ASSERT_EQ(::stat(loose.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const fsys::path nested = dir / "keys" / "inner" / "tokens.dat";
    ProtectedStore store(nested);
    store.setString("token", "t");
    ASSERT_TRUE(store.save());
    // Both missing levels are checked, since making the parent with default modes would leave
    // "keys" open to others.
    for (const fsys::path& folder : {dir / "keys", dir / "keys" / "inner"}) {
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    ASSERT_EQ(::stat(nested.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(dir.path().c_str(), &st), 0);
    EXPECT_NE(st.st_mode & 0077, 0u);  // a folder already there keeps its mode
}

TEST(AppStores, LiveInTheDataFolderAndAreSavedByQuit) {
    TempDir dir;
    Platform& p = Platform::reset();
    // The sandbox has to be set before the app stores are first used, because they take their
    // files from the platform's data folder.
    p.setSandbox(dir.path());
    appPrefs().setInt("guide_done", 1);
    appProtectedStore().setString("token", "abc");
    EXPECT_FALSE(fsys::exists(p.app.dataFolder() / "prefs.dat"));
    p.app.quit();
    // Reads through new store objects on the same paths, so the values must have reached the disk
    // and can't come from the app stores' memory.
    EXPECT_EQ(Prefs::openFile(p.app.dataFolder() / "prefs.dat").getInt("guide_done"), 1);
    EXPECT_EQ(ProtectedStore(p.app.dataFolder() / "protected.dat").getString("token"), "abc");

    // A new platform opens the stores again from its own folder.
    TempDir other;
    // The new folder holds no file, so a key that still exists here would mean the old store had
    // been kept.
    Platform::reset().setSandbox(other.path());
    EXPECT_FALSE(appPrefs().hasKey("guide_done"));
}
