/*
 * Shared base for loader tests that build bundle containers in memory, put them or plain files
 * into a temporary directory and step an engine host by hand. A test passes the result of
 * bundleBytes to writeFile, starts a load, and calls frames to let asynchronous work advance by
 * 0.02 s a step.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/Loader/AssetBundleAsyncLoader.h"
#include "support/TempDir.h"
#include "engine/assets/BundlePacker.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

namespace loadertest {

// 1 x 2 RGBA PNG.
inline const std::vector<uint8_t> kPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x99, 0x81, 0xB6, 0x27, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x44, 0x0C, 0xFF, 0xFF, 0x03, 0x00, 0x11, 0xF8, 0x03,
    0xFD, 0x75, 0x02, 0x2E, 0x48, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

struct Named {
    std::string name, type;
    std::vector<uint8_t> bytes;
};

// A literal passed here becomes a std::string first and so ends at its first zero byte; data
// holding zeros needs an explicitly sized string.
inline std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Container bytes of a bundle holding the given assets.
inline std::vector<uint8_t> bundleBytes(const std::vector<Named>& assets) {
    std::vector<engine::objects::Entry> entries;
    for (const Named& a : assets) entries.push_back({a.name, a.type, a.bytes, {}, 0, 0});
    std::string error;
    auto bytes = engine::pack::packEntries(entries, {}, error);
    // EXPECT is used because ASSERT needs a void function. A packing failure is recorded, the
    // caller gets an empty vector and the test goes on.
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : std::vector<uint8_t>{};
}

inline void writeFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    // An ofstream does not create folders, so they are made first. An existing file is replaced,
    // which tests use to change content behind a cache.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        engine::Platform::reset();
        host.step(0.02);
    }
    void TearDown() override { engine::log::setStderrEnabled(true); }

    std::string path(const std::string& rel) const { return (dir / rel).string(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host.step(0.02);
    }

    engine::EngineHost host;
    testsupport::TempDir dir{"loader_test"};
};

}  // namespace loadertest
