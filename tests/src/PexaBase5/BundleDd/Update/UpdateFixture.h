/*
 * Gives the update tests their surroundings: source folders are written to a temporary directory,
 * packed by the server and, for an installed game, copied below the local root. SetUp enters the
 * sandbox before it installs hooks and global state, and creates the host last. Updaters make
 * progress when stepUntil or a test steps that host. TearDown destroys the host first and then
 * checks that no download slot is still counted.
 */
#pragma once
// A bundle server packing small folders, a local bundle root below a
// temporary storage root, recorded user events, and a manual-clock host that
// steps until a condition holds (bounded by real time).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../BundleSandbox.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/HallDataHooks.h"
#include "PexaBase5/BundleDd/BundleChecker.h"
#include "PexaBase5/BundleDd/BundleUtr.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "operator/BundleServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

class UpdateFixture : public ::testing::Test {
protected:
    // Collects what one updater reports, in order of arrival. Results and progress are kept apart,
    // so their order relative to each other is not recorded.
    struct Watch {
        std::vector<int32_t> results;
        std::vector<int32_t> progress;
        std::vector<std::string> reasons;  // failReason of each failed result
    };
    struct Event {
        int32_t type;
        std::string detail;
        // Lets whole event vectors be compared with EXPECT_EQ, which checks number, order and
        // content at once.
        bool operator==(const Event&) const = default;
    };

    void SetUp() override {
        box.enter();
        installHallDataHooks();  // the updaters read and refresh the hall's game list
        // The first argument is dropped, so tests compare the event type and detail alone.
        HallServices::sendEventLog = [this](int32_t, int32_t type, const std::string& detail) {
            events.push_back({type, detail});
        };
        DebugTools::isDebugBuild = false;
        // Fresh data for each test, so games listed by an earlier one are not found.
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        host = std::make_unique<engine::EngineHost>();
    }
    void TearDown() override {
        // The host goes before the count is checked, so whatever its destruction ends is already
        // included.
        host.reset();
        EXPECT_EQ(BundleUtr::ddingCount, 0);
        // Set even after a failed check, so that one test's leftover slots do not make the next
        // test's updaters wait.
        BundleUtr::ddingCount = 0;
        DebugTools::isDebugBuild = true;
        box.leave();
    }

    std::string root() const { return box.root(); }
    // A game in the hall's game list, with its local and server versions.
    std::shared_ptr<Bs_GameInfoItem> listGame(int32_t id, const std::string& localVer, const std::string& rtVer) {
        auto item = std::make_shared<Bs_GameInfoItem>();
        item->iGameId = id;
        item->sGamePath = "game" + std::to_string(id);
        item->gameLocalVerNum = localVer;
        item->gameVerNum = rtVer;
        // The list and the caller share one item, so a test sees the versions and status the
        // updater writes into it.
        Bs_GlobalData::current()->gameInfo()->m_listGameInfo.push_back(item);
        return item;
    }
    std::string local(const std::string& folder) const { return root() + "/" + folder; }

    static void write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string read(const std::filesystem::path& p) {
        // A missing file gives an empty string and no error, so comparing two reads alone does not
        // prove that the file exists.
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A folder of two bundles whose texts carry the version.
    void sources(const std::string& folder, int version) {
        // Only the ui title depends on the version. The sound bundle has the same sources in each
        // version, so two versions differ in a single bundle.
        write(src / folder / "ui/bundle.json", "{}");
        write(src / folder / "ui/title.txt", folder + " title v" + std::to_string(version));
        write(src / folder / "sound/bundle.json", "{}");
        write(src / folder / "sound/note.txt", "unchanged");
    }
    void publish(const std::string& folder, int version) {
        sources(folder, version);
        std::string error;
        // ASSERT_TRUE needs a function returning void and ends this helper alone, not the calling
        // test.
        ASSERT_TRUE(server.publish(src.str(), folder, version, &error)) << error;
    }
    // The folder as the given version was published, copied into the local root.
    void install(const std::string& folder, int version) {
        // The version stays on the server as its current one, so a test that needs a newer version
        // publishes it afterwards. The local folder is emptied first, which removes files of an
        // earlier pass.
        publish(folder, version);
        std::filesystem::remove_all(local(folder));
        std::filesystem::create_directories(local(folder));
        std::filesystem::copy(server.packedFolder(folder), local(folder), std::filesystem::copy_options::recursive);
    }

    template <class Pred>
    bool stepUntil(Pred done, localop::Ms timeout = localop::Ms(5000)) {
        return localop::waitFor(
            [&] {
                // Each poll moves the host's clock by 0.05 s and then asks done(), so the
                // condition sees the state after the step. The timeout counts real time, which
                // downloads need whatever the host's clock says.
                host->step(0.05);
                return done();
            },
            timeout);
    }

    BundleSandbox box;
    // Refers to a member of box, so box has to be declared before it.
    const testsupport::TempDir& storage = box.storage;
    testsupport::TempDir src{"hall_update_src"};
    localop::BundleServer server{[](std::string_view stem) { return AbHeadRule::makeHead(stem); }};
    std::vector<Event> events;
    std::unique_ptr<engine::EngineHost> host;
};
