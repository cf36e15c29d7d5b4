/*
 * Runs the key store and the account store against two temporary folders, one for the app's
 * private storage and one for the external storage that a scripted Android class reports. A value
 * set through a store can be read at once but reaches the store's file on flush. Many tests
 * therefore drop the settings and the loaded memory and read again, to see what the file alone
 * gives back. Both stores outlive a single test, so the fixture unloads them before and after each
 * one.
 */
#include "PexaBase5/KeySaver/KeySaver.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "PexaBase5/AccountSaver/AccountSaver.h"
#include "PexaBase5/AccountSaver/Bindings.h"
#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/KeySaver/Bindings.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

using Utilities::KeySaver;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a store opens it.
    std::ofstream(p, std::ios::binary) << text;
}

class KeySaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform& platform = engine::Platform::reset();
        platform.setSandbox(sandbox.path());
        platform.scripted()->defineClass("com.plovik.base.AndroidApi");
        // The key store finds its root folder through this call, so the path must be scripted
        // before the store is first used.
        platform.scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", root.str());
        engine::appPrefs().deleteAll();
        engine::appProtectedStore().deleteAll();
        // Unloading makes the next access read the file under the new root instead of keeping
        // values from an earlier test.
        KeySaver::store().unload();
        AccountSaver::store().unload();
        KeySaver::store().beforeRename = nullptr;
    }
    void TearDown() override {
        KeySaver::store().unload();
        AccountSaver::store().unload();
    }
    // The app starts again with its stored settings lost.
    void restartWithoutSettings() {
        // Reads ask the settings first, so a value left there would hide what the file holds.
        engine::appPrefs().deleteAll();
        engine::appProtectedStore().deleteAll();
        KeySaver::store().unload();
        AccountSaver::store().unload();
    }
    fs::path keyFile() const { return root / "syscon/info.ini"; }

    testsupport::TempDir sandbox, root;
};

TEST_F(KeySaverTest, SettingsAreReadBeforeTheFile) {
    writeFile(keyFile(), "[info]\ngid=7\nname = plain \n");  // a plain file reads too
    EXPECT_EQ(KeySaver::getI("gid"), 7);
    // The file has spaces on both sides of the value; they are trimmed.
    EXPECT_EQ(KeySaver::get("name"), "plain");
    EXPECT_EQ(KeySaver::get("missing"), std::nullopt);
    KeySaver::setI("gid", 9);
    EXPECT_EQ(KeySaver::getI("gid"), 9);
    // Written past the store, under the same bare key, to show that the settings win over what the
    // store has loaded.
    engine::appPrefs().setString("gid", "from settings");
    EXPECT_EQ(KeySaver::get("gid"), "from settings");
    EXPECT_EQ(KeySaver::getI("gid"), 0);  // settings hold another kind
    restartWithoutSettings();             // no flush: the file still has 7
    EXPECT_EQ(KeySaver::getI("gid"), 7);
}

TEST_F(KeySaverTest, FlushWritesTheMirrorFormAndReadsBackEqual) {
    KeySaver::set("advertise_compaign_str", "a=b;c");
    KeySaver::setI("mac_event_log_close_flag", 1);
    KeySaver::setF("half", 0.5f);
    KeySaver::setF("zero", 0.0f);
    KeySaver::setF("exact", 1.234567f);
    KeySaver::flush();
    std::string text = readFile(keyFile());
    ASSERT_EQ(text.rfind("MIRROR", 0), 0u);
    // Lines keep the order in which the keys were set. A value may contain an equals sign, since
    // the first one ends the key. Floats are written with six significant digits, so 1.234567
    // becomes 1.23457, and a leading zero is dropped: 0.5 gives .5 and 0 gives an empty value.
    EXPECT_EQ(ConfFileReader::Descramble(text),
              "\n[info]\nadvertise_compaign_str=a=b;c\nmac_event_log_close_flag=1\nhalf=.5\nzero=\nexact=1.23457\n");
    struct stat st {};
    ASSERT_EQ(::stat(keyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    restartWithoutSettings();
    EXPECT_EQ(KeySaver::get("advertise_compaign_str"), "a=b;c");
    EXPECT_EQ(KeySaver::getI("mac_event_log_close_flag"), 1);
    EXPECT_EQ(KeySaver::getF("half"), 0.5f);
    EXPECT_EQ(KeySaver::getF("zero"), 0.0f);
    EXPECT_EQ(KeySaver::get("zero"), "");
}

TEST_F(KeySaverTest, FlushSurvivesACrashBeforeTheRename) {
    KeySaver::setI("step", 1);
    KeySaver::flush();
    KeySaver::setI("step", 2);
    // The hook fires just before the rename that puts the new file in place, so a throw here
    // leaves the old one with step=1.
    KeySaver::store().beforeRename = [](const fs::path&) { throw std::runtime_error("power cut"); };
    KeySaver::flush();  // logged, not thrown
    KeySaver::store().beforeRename = nullptr;
    restartWithoutSettings();
    EXPECT_EQ(KeySaver::getI("step"), 1);  // the old file, whole

    fs::remove(keyFile());  // a file deleted meanwhile is made again
    KeySaver::setI("step", 3);
    KeySaver::flush();
    restartWithoutSettings();
    EXPECT_EQ(KeySaver::getI("step"), 3);
}

TEST_F(KeySaverTest, DeleteAllRemovesOnlyTheStoresKeys) {
    // Written directly to the settings, so the store does not know this key and deleteAll must
    // spare it.
    engine::appPrefs().setFloat("sound_volume", 0.25f);
    KeySaver::set("a", "1");
    KeySaver::setI("b", 2);
    KeySaver::delete_("a");
    EXPECT_EQ(KeySaver::get("a"), std::nullopt);
    KeySaver::deleteAll();
    EXPECT_EQ(KeySaver::get("b"), std::nullopt);
    EXPECT_EQ(engine::appPrefs().getFloat("sound_volume"), 0.25f);
    KeySaver::flush();
    EXPECT_EQ(ConfFileReader::Descramble(readFile(keyFile())).find("b="), std::string::npos);
}

TEST_F(KeySaverTest, UnwritableRootKeepsWorkingThroughTheSettings) {
    // A plain file named syscon keeps the folder from being made, so info.ini can be neither read
    // nor written and the settings carry x.
    writeFile(root / "syscon", "a file where the folder should be");
    EXPECT_EQ(KeySaver::get("x"), std::nullopt);  // first use: two error lines, empty memory
    KeySaver::setI("x", 5);
    EXPECT_EQ(KeySaver::getI("x"), 5);
    KeySaver::flush();  // logged
    EXPECT_TRUE(fs::is_regular_file(root / "syscon"));
}

TEST_F(KeySaverTest, AccountsStayInPrivateStorage) {
    AccountSaver::set("open_pass", "secret");
    AccountSaver::setI("uid", 42);
    AccountSaver::flush();
    EXPECT_FALSE(fs::exists(root / "syscon/acct.ini"));  // nothing on external storage
    fs::path file = engine::Platform::current().app.persistentFolder() / "syscon/acct.ini";
    ASSERT_TRUE(fs::exists(file));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);  // the folder it made is the owner's alone
    EXPECT_FALSE(engine::appPrefs().hasKey("open_pass"));
    EXPECT_EQ(KeySaver::get("open_pass"), std::nullopt);
    restartWithoutSettings();
    EXPECT_EQ(AccountSaver::get("open_pass"), "secret");
    EXPECT_EQ(AccountSaver::getI("uid"), 42);
}

// An account file an older build left readable by others is tightened when the
// store opens it; its content stays.
TEST_F(KeySaverTest, AnAccountFileLeftOpenToOthersIsTightenedOnOpen) {
    AccountSaver::set("open_pass", "secret");
    AccountSaver::flush();
    fs::path file = engine::Platform::current().app.persistentFolder() / "syscon/acct.ini";
    // 0644 lets group and others read. The restart that follows matters, as a store already loaded
    // would not open the file again.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    restartWithoutSettings();
    EXPECT_EQ(AccountSaver::get("open_pass"), "secret");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(KeySaverTest, ScriptsReachBothStores) {
    registerKeySaverBindings();
    registerAccountSaverBindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    // A missing key reaches Lua as nil; the comparison is done in the script, so the C++ side sees
    // a plain boolean.
    ASSERT_TRUE(lua->doString(R"(
        Utilities.KeySaver.setI("k", 3)
        Utilities.KeySaver.flush()
        k = Utilities.KeySaver.getI("k")
        none = Utilities.KeySaver.get("nothing") == nil
        AccountSaver.set("u", "name")
        u = AccountSaver.get("u")
    )"));
    EXPECT_EQ(lua->global("k").asInt(), 3);
    EXPECT_TRUE(lua->global("none").asBool());
    EXPECT_EQ(lua->global("u").toString(), "name");
}

}  // namespace
