// The main of every test program. Each process gets a sandbox folder of its
// own: test programs run side by side (parallel test runs, several checkouts
// on one machine) and would otherwise read each other's stored settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/App.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("hallclient-test-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    engine::App::setDefaultSandbox(root);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(root, ec);
    return rc;
}
