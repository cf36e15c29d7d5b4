// The main of every test program. Each process gets a sandbox folder of its
// own: test programs run side by side (parallel test runs, several checkouts
// on one machine) and would otherwise read each other's stored settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "PexaBase5/LogManager.h"
#include "engine/platform/App.h"

namespace {

// Each test starts with every log call site's budget unspent: lines an earlier
// test of the same process logged must not hide the lines a later one reads,
// whatever the order or grouping of the tests.
class FreshLogBudget : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { LogManager::getInst()->resetRates(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("hallclient-test-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    engine::App::setDefaultSandbox(root);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLogBudget);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(root, ec);
    return rc;
}
