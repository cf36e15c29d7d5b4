#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PexaBase5/BagImageCache.h"
#include "PexaBase5/RawImageCache.h"
#include "PexaBase5/ImageCacheFiles.h"
#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Platform.h"
#include "operator/HttpServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using namespace localop;
using Utilities::BagImageCache;
using Utilities::RawImageCache;

std::string pngOf(int w, int h) {
    engine::Texture t("t", w, h);
    t.setPixel(0, 0, 0xff0000ff);
    auto bytes = t.encodePng();
    return std::string(bytes.begin(), bytes.end());
}

struct Answer {
    std::shared_ptr<engine::Texture> texture;
    engine::Value who;
};

class ImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform& platform = engine::Platform::reset();
        platform.scripted()->defineClass("com.plovik.base.AndroidApi");
        platform.scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", root.str());
        server.route("GET", "/head/*", [this](const HttpRequestRecord& r) {
            if (fail) return HttpReply::withStatus(500);
            (void)r;
            return HttpReply::text(png, 200, "image/png");
        });
        server.route("GET", "/bag/*", [this](const HttpRequestRecord&) { return HttpReply::text(png, 200, "image/png"); });
        RawImageCache::s_headUrl = [this] { return server.url("/head/"); };
        RawImageCache::deleteFlag = false;
        BagImageCache::s_cacheMinutes = nullptr;
    }
    void TearDown() override {
        RawImageCache::s_headUrl = nullptr;
        BagImageCache::s_cacheMinutes = nullptr;
        RawImageCache::deleteFlag = false;
    }
    Utilities::ImageCallback record(std::string name) {
        return [this, name](std::shared_ptr<engine::Texture> t, engine::Value who) {
            order.push_back(name);
            answers.push_back({std::move(t), std::move(who)});
        };
    }
    bool stepUntil(size_t n) {
        return waitFor([&] {
            host.step(0.02);
            return answers.size() >= n;
        }, Ms(5000));
    }
    size_t headRequests() const {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.path.rfind("/head/", 0) == 0;
        return n;
    }
    static void ageFile(const fs::path& p, int minutes) {
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
    }
    void writeIcon(const fs::path& p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << png;
    }

    TempDir root;
    engine::EngineHost host;
    std::string png = pngOf(3, 2);
    std::atomic<bool> fail = false;  // read by the server's threads
    HttpServer server;               // after what its routes read, so it stops first
    std::vector<std::string> order;
    std::vector<Answer> answers;
};

TEST_F(ImageCacheTest, ThreeRequestsDuringOneDownloadShareItInAskingOrder) {
    RawImageCache* cache = RawImageCache::getInst();
    EXPECT_EQ(cache->localPath, root.str() + "/head_icon/");
    EXPECT_EQ(cache->sceneObject()->name(), "RawImageCache");
    cache->getIconByUserId(42, record("a"));
    cache->getIconByUserId(42, record("b"));
    cache->getIconByUserId(42, record("c"));
    ASSERT_TRUE(stepUntil(3));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    for (const auto& a : answers) {
        ASSERT_TRUE(a.texture);
        EXPECT_EQ(a.texture, answers[0].texture);
        EXPECT_EQ(a.who.asInt(), 42);
    }
    EXPECT_EQ(answers[0].texture->width(), 3);
    EXPECT_EQ(headRequests(), 1u);
    const auto req = server.requests()[0];
    EXPECT_EQ(req.path, "/head/42.jpg");
    EXPECT_EQ(req.query.rfind("ticks=", 0), 0u);
    EXPECT_TRUE(fs::exists(root / "head_icon/42.jpg"));
    EXPECT_FALSE(fs::exists(root / "head_icon/42.jpg.bak"));
    EXPECT_TRUE(cache->bookkeeping().empty());
}

TEST_F(ImageCacheTest, ExpiryByLastWriteTime) {
    struct Case {
        int ageMinutes;
        bool downloads;
    } cases[] = {{59, false}, {61, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ageMinutes);
        const fs::path icon = root / "head_icon/7.jpg";
        writeIcon(icon);
        ageFile(icon, c.ageMinutes);
        const size_t before = headRequests();
        answers.clear();
        RawImageCache::getInst()->getIconByUserId(7, record("x"));
        ASSERT_TRUE(stepUntil(1));
        ASSERT_TRUE(answers[0].texture);
        EXPECT_EQ(headRequests() - before, c.downloads ? 1u : 0u);
    }
}

TEST_F(ImageCacheTest, SavedIconDeletedByHandAnswersAtOnceWithNothing) {
    RawImageCache* cache = RawImageCache::getInst();
    cache->saveIconByBytes(png, 9);
    ASSERT_TRUE(fs::exists(root / "head_icon/9.jpg"));
    cache->getIconByUserId(9, record("cached"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].texture);
    fs::remove(root / "head_icon/9.jpg");
    cache->getIconByUserId(9, record("gone"));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].texture);
    EXPECT_EQ(headRequests(), 0u);
}

TEST_F(ImageCacheTest, DeleteFlagDeliversButWritesNothing) {
    RawImageCache::deleteFlag = true;
    RawImageCache* cache = RawImageCache::getInst();
    cache->getIconByUserId(5, record("x"));
    ASSERT_TRUE(stepUntil(1));
    EXPECT_TRUE(answers[0].texture);
    EXPECT_FALSE(fs::exists(root / "head_icon/5.jpg"));
    EXPECT_FALSE(fs::exists(root / "head_icon/5.jpg.bak"));
    cache->saveIconByBytes(png, 6);
    EXPECT_FALSE(fs::exists(root / "head_icon/6.jpg"));
}

TEST_F(ImageCacheTest, FailedDownloadsLeaveNoEntrySoEachRequestTriesAgain) {
    fail = true;
    RawImageCache* cache = RawImageCache::getInst();
    cache->getIconByUserId(3, record("first"));
    ASSERT_TRUE(stepUntil(1));
    EXPECT_FALSE(answers[0].texture);
    cache->getIconByUserId(3, record("second"));
    ASSERT_TRUE(stepUntil(2));
    EXPECT_FALSE(answers[1].texture);
    EXPECT_EQ(headRequests(), 2u);
    EXPECT_TRUE(cache->bookkeeping().empty());
}

TEST_F(ImageCacheTest, SceneSwitchForgetsWaitingCallersAndTheNextUseIsFresh) {
    RawImageCache* cache = RawImageCache::getInst();
    cache->getIconByUserId(11, record("lost"));
    engine::Scenes::registerBuilder("other", [] {});
    engine::Scenes::load("other");
    host.step(0.02);
    RawImageCache* fresh = RawImageCache::getInst();
    EXPECT_TRUE(fresh->bookkeeping().empty());
    fresh->getIconByUserId(11, record("again"));
    ASSERT_TRUE(stepUntil(1));
    EXPECT_EQ(order, std::vector<std::string>{"again"});
}

TEST_F(ImageCacheTest, BagIconsUseTheirFolderNamesAndConfiguredExpiry) {
    BagImageCache* bag = BagImageCache::getInst();
    EXPECT_EQ(bag->localPath, root.str() + "/bag_icon/");
    EXPECT_EQ(bag->cacheMinutes(), 1440);  // no remote configuration value
    bag->SetRtPath(server.url("/bag"));
    EXPECT_EQ(bag->rtPath.back(), '/');
    bag->getBagIconByName("gem_1", record("gem"));
    bag->getBagIconByName("gem_1", record("gem2"));
    ASSERT_TRUE(stepUntil(2));
    EXPECT_TRUE(answers[0].texture);
    EXPECT_EQ(answers[1].who.asString(), "gem_1");
    EXPECT_TRUE(fs::exists(root / "bag_icon/gem_1.png"));
    EXPECT_EQ(server.requests().back().path, "/bag/gem_1.png");

    const size_t before = server.requestCount();
    ageFile(root / "bag_icon/gem_1.png", 1439);
    bag->getBagIconByName("gem_1", record("cached"));
    EXPECT_EQ(server.requestCount(), before);
    BagImageCache::s_cacheMinutes = [] { return std::optional<int32_t>(10); };
    ageFile(root / "bag_icon/gem_1.png", 11);
    bag->getBagIconByName("gem_1", record("expired"));
    ASSERT_TRUE(stepUntil(4));
    EXPECT_EQ(server.requestCount(), before + 1);

    bag->SetLocalPath("\\custom\\icons");
    EXPECT_EQ(bag->localPath, root.str() + "/custom/icons/");
}

TEST_F(ImageCacheTest, NamesFromOutsideNeverLeaveTheCacheFolder) {
    for (const std::string name : {"../evil", "a/b", "..", "", "x\\y", "a b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Utilities::imagecache::isSafeFileName(name));
    }
    EXPECT_TRUE(Utilities::imagecache::isSafeFileName("Icon_2.v-1"));
    BagImageCache* bag = BagImageCache::getInst();
    bag->SetRtPath(server.url("/bag"));
    bag->getBagIconByName("../../escape", record("refused"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].texture);
    bag->saveIconByBytes(png, "../outside");
    EXPECT_FALSE(fs::exists(root / "outside.png"));
    EXPECT_EQ(server.requestCount(), 0u);

    RawImageCache* cache = RawImageCache::getInst();
    cache->getIconFromFB(server.url("/head/fb"), record("fb"), engine::Value(77), "../../fbescape");
    cache->getIconFromFB(server.url("/head/fb"), record("fb2"), engine::Value(78), "open_1");
    ASSERT_TRUE(stepUntil(3));
    EXPECT_TRUE(answers[1].texture);
    EXPECT_EQ(answers[1].who.asInt() + answers[2].who.asInt(), 155);
    EXPECT_TRUE(fs::exists(root / "head_icon/open_1.jpg"));
    EXPECT_FALSE(fs::exists(root / "fbescape.jpg"));
}

}  // namespace
