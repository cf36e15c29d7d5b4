/*
 * Tests the loader component that carries each path from a pending list through a loading map to a
 * loaded map, one frame at a time, and then calls the callbacks registered for it. A content stays
 * loaded while a callback still answers false and is released once none is left. The tests step
 * frames by hand and read the loader's containers in between, so they depend on the exact frame in
 * which a path moves. The first group works on files in a temporary folder; the last repeats its
 * web loads over plain HTTP and TLS against a local server.
 */
#include <chrono>
#include <functional>

#include "BundleLoaderFixture.h"
#include "PexaBase5/Loader/AssetBundleAsyncLoader.h"
#include "engine/core/Scenes.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "operator/HttpServer.h"
#include "operator/TestCertificates.h"
#include "operator/Wait.h"

namespace loadertest {
namespace {

// Records the order paths start in (AddExtName runs once per start) and the
// contents made; optionally scrambles nothing but decodes XOR 0x5A.
class RecordingLoader : public AssetBundleAsyncLoader {
public:
    struct XorContent : AssetContent {
        using AssetContent::AssetContent;
        // XOR with the same byte undoes itself, so a bundle scrambled with 0x5A in a test comes
        // out here as it was.
        engine::Bytes Decryt(const engine::Bytes& bytes) override {
            engine::Bytes out(bytes.vec());
            for (size_t i = 0; i < out.size(); ++i) out[i] ^= 0x5A;
            return out;
        }
    };
    std::string AddExtName(const std::string& strPath) override {
        started.push_back(strPath);
        return AssetBundleAsyncLoader::AddExtName(strPath);
    }
    std::shared_ptr<AssetContent> GenAssetContent() override {
        // One content is made for each load, so this count tells a request that joined a running
        // load from one that started a second.
        ++made;
        if (xorContent) return std::make_shared<XorContent>(this);
        return AssetBundleAsyncLoader::GenAssetContent();
    }
    std::vector<std::string> started;
    int made = 0;
    bool xorContent = false;
};

// The content pointer is kept beyond the call so that tests can look at its state after the
// release. The bytes are copied during the call, because a released content no longer gives them.
struct Call {
    std::string tag, path;
    std::shared_ptr<AssetContent> content;
    std::string bytes;  // what GetBytes gave during the call ("<none>" for none)
};

class AsyncLoaderTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        loader = engine::SceneObject::create("loader")->add<RecordingLoader>();
        loader->SetBasePath(dir.str());
    }
    LoadCallBack callback(std::string tag, std::function<bool()> answer = [] { return true; }) {
        return LoadCallBack([this, tag, answer](const std::string& p, std::shared_ptr<AssetContent> c) {
            AssetBytes b = c->GetBytes();
            calls.push_back({tag, p, c, b ? b->str() : "<none>"});
            // The answer steers the loader: true ends this callback, false has it called again in
            // the next frame.
            return answer();
        });
    }
    std::vector<std::string> tags() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.tag + ":" + c.path);
        return out;
    }
    // A path that is done must have left all four containers; an entry left in one of them would
    // mean that the load was not fully released.
    bool idle() const {
        return loader->m_sBundleLoaded.empty() && loader->m_sBundleLoading.empty() &&
               loader->m_sBundlePending.empty() && loader->m_sCallBackItems.empty();
    }
    void writeText(const std::string& rel, const std::string& text) { writeFile(dir / rel, bytesOf(text)); }
    void writeBig(const std::string& rel, size_t n) {
        std::vector<uint8_t> v(n);
        // With i * 7 alone the bytes would repeat every 256, and since a chunk of 1048576 is a
        // multiple of 256, swapped chunks would look alike. The i / 1000 term breaks that: byte 0
        // is 0, while byte 1048576 is 1048 mod 256 = 24.
        for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + i / 1000);
        writeFile(dir / rel, v);
    }

    RecordingLoader* loader = nullptr;
    std::vector<Call> calls;
};

TEST_F(AsyncLoaderTest, TheSameCallbackTwiceLoadsOnceAndCallsOnceThenReleases) {
    writeText("a.bin", "hello");
    LoadCallBack cb = callback("x");
    loader->LoadAsync("a.bin", cb);
    loader->LoadAsync("a.bin", cb);
    EXPECT_EQ(loader->m_sBundlePending.size(), 1u);
    frames(6);
    EXPECT_EQ(loader->made, 1);
    ASSERT_EQ(tags(), std::vector<std::string>{"x:a.bin"});
    EXPECT_EQ(calls[0].bytes, "hello");
    // The path already has an extension, so only the base path is put in front and no ".asset" is
    // added.
    EXPECT_EQ(calls[0].content->GetModifiedPath(), dir.str() + "/a.bin");
    // Released in the frame its last callback was done.
    EXPECT_TRUE(idle());
    // The test still holds the content, but the loader has reset it: the status is back at the
    // start and the bytes are gone.
    EXPECT_EQ(calls[0].content->GetLoadStatus(), LoadStatus::TO_LOAD);
    EXPECT_FALSE(calls[0].content->GetBytes());
}

TEST_F(AsyncLoaderTest, APathAloneWithoutDefaultCallbackIsLoadedAndReleasedWithoutACall) {
    writeText("a.bin", "hello");
    loader->LoadAsync("a.bin");
    frames(1);
    // Having no callback does not stop the load; it starts like any other and is released when it
    // is finished, since nobody is waiting for it.
    EXPECT_EQ(loader->m_sBundleLoading.count("a.bin"), 1u);
    frames(5);
    EXPECT_TRUE(idle());
    EXPECT_EQ(loader->made, 1);
    // With a default callback set, the path alone uses it.
    loader->SetDefCallBack(callback("def"));
    loader->LoadAsync("a.bin");
    frames(6);
    EXPECT_EQ(tags(), std::vector<std::string>{"def:a.bin"});
    EXPECT_EQ(loader->made, 2);
}

TEST_F(AsyncLoaderTest, ASecondCallbackJoinsAPendingOrRunningLoadAndIsCalledFirst) {
    writeBig("big.bin", 2'500'000);
    // With 0 frames the second request finds the path still pending. With 1 it finds it in the
    // loading map, because 2,500,000 bytes take more than one frame to read.
    for (int framesBefore : {0, 1}) {  // pending, then loading
        SCOPED_TRACE(framesBefore);
        calls.clear();
        loader->made = 0;
        loader->LoadAsync("big.bin", callback("first"));
        frames(framesBefore);
        if (framesBefore == 1) {
            EXPECT_EQ(loader->m_sBundleLoading.count("big.bin"), 1u);
        }
        loader->LoadAsync("big.bin", callback("second"));
        frames(8);
        EXPECT_EQ(loader->made, 1);
        EXPECT_EQ(tags(), (std::vector<std::string>{"second:big.bin", "first:big.bin"}));
        ASSERT_EQ(calls.size(), 2u);
        // Both callbacks get the same content object, not one each.
        EXPECT_EQ(calls[0].content, calls[1].content);
        EXPECT_TRUE(idle());
    }
}

TEST_F(AsyncLoaderTest, ACallbackAnsweringFalseIsCalledEachFrameUntilItIsDoneOrUnregistered) {
    writeText("a.bin", "hello");
    int answers = 0;
    // Answers false, false, true, so the callback should run exactly three times.
    loader->LoadAsync("a.bin", callback("x", [&] { return ++answers == 3; }));
    // Stops in the frame of the first call, whichever that is, so that each single frame below can
    // be matched with exactly one further call.
    for (int i = 0; i < 10 && calls.empty(); ++i) frames(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(loader->m_sBundleLoaded.count("a.bin"), 1u);
    frames(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].content, calls[0].content);
    EXPECT_EQ(calls[1].bytes, "hello");
    frames(1);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(idle());  // released in the frame it answered true
    frames(2);
    EXPECT_EQ(calls.size(), 3u);

    // Unregistered instead: no further call, released in the next frame.
    calls.clear();
    LoadCallBack never = callback("never", [] { return false; });
    loader->LoadAsync("a.bin", never);
    frames(5);
    const size_t seen = calls.size();
    ASSERT_GE(seen, 1u);
    // The callback would answer false for ever, so taking it off the list is what lets the content
    // go. The release itself comes with the next frame.
    loader->UnRegCallBack("a.bin", never);
    loader->UnRegCallBack("nothing.bin", never);  // no item: ignored
    frames(1);
    EXPECT_EQ(calls.size(), seen);
    EXPECT_TRUE(idle());
}

TEST_F(AsyncLoaderTest, StartsWaitWhileTheGateIsFullThenEveryPendingPathStartsLastRequestedFirst) {
    for (const char* big : {"b1.bin", "b2.bin", "b3.bin"}) writeBig(big, 2'500'000);
    for (const char* small : {"s1.bin", "s2.bin", "s3.bin", "s4.bin"}) writeText(small, small);
    // Three big files fill the limit of 3, and being equal in size they advance in step, so the
    // gate stays shut until they finish.
    loader->SetConcurrentCount(3);
    for (const char* big : {"b1.bin", "b2.bin", "b3.bin"}) loader->LoadAsync(big, callback("b"));
    frames(1);
    EXPECT_EQ(loader->m_sBundleLoading.size(), 3u);
    EXPECT_EQ(loader->started, (std::vector<std::string>{"b3.bin", "b2.bin", "b1.bin"}));
    loader->started.clear();
    for (const char* small : {"s1.bin", "s2.bin", "s3.bin", "s4.bin"}) loader->LoadAsync(small, callback("s"));
    int waited = 0;
    while (!loader->m_sBundlePending.empty() && waited < 20) {
        // Loading and loaded paths count together. The sum stays at 3 while the small files wait,
        // so none of them has slipped in early.
        EXPECT_EQ(loader->m_sBundleLoading.size() + loader->m_sBundleLoaded.size(), 3u);
        frames(1);
        ++waited;
    }
    EXPECT_GE(waited, 3);  // three chunk steps, then the close
    // All four started in one frame, more than the limit allows at a time.
    EXPECT_EQ(loader->m_sBundleLoading.size(), 4u);
    // The newest request starts first here as well: s4 was asked for last and leads.
    EXPECT_EQ(loader->started, (std::vector<std::string>{"s4.bin", "s3.bin", "s2.bin", "s1.bin"}));
    frames(6);
    EXPECT_EQ(calls.size(), 7u);
    EXPECT_TRUE(idle());
}

TEST_F(AsyncLoaderTest, ALargeFileIsReadOneMegabyteChunkPerFrameThenClosed) {
    writeBig("big.bin", 2'500'000);
    loader->LoadAsync("big.bin", callback("x"));
    std::vector<double> progress;
    std::vector<LoadStatus> status;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        auto it = loader->m_sBundleLoading.find("big.bin");
        ASSERT_NE(it, loader->m_sBundleLoading.end());
        progress.push_back(it->second->GetProgress());
        status.push_back(it->second->GetLoadStatus());
    }
    // The steps are 1048576 + 1048576 + 402848 = 2500000. The fourth frame reads nothing more but
    // turns the status to LOADED, with the path still in the loading map; the callback follows in
    // the fifth.
    EXPECT_EQ(progress, (std::vector<double>{1048576, 2097152, 2500000, 2500000}));
    EXPECT_EQ(status,
              (std::vector<LoadStatus>{LoadStatus::LOADING, LoadStatus::LOADING, LoadStatus::LOADING, LoadStatus::LOADED}));
    frames(1);
    ASSERT_EQ(calls.size(), 1u);
    std::ifstream in(dir / "big.bin", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(calls[0].bytes, expected);
}

TEST_F(AsyncLoaderTest, TheWebPolicyDecidesWhetherAnAddressIsFetchedOrAnsweredEmptyAtOnce) {
    struct Case {
        RtAssetSupport policy;
        engine::Reachability net;
        bool fetched;
    };
    const Case cases[] = {
        {RtAssetSupport::WIFI_ONLY, engine::Reachability::ViaCarrier, false},
        {RtAssetSupport::WIFI_ONLY, engine::Reachability::NotReachable, false},
        {RtAssetSupport::WIFI_ONLY, engine::Reachability::ViaLocalArea, true},
        {RtAssetSupport::NO_SUPPORT, engine::Reachability::ViaLocalArea, false},
        {RtAssetSupport::ALL_SUPPORT, engine::Reachability::ViaCarrier, true},
    };
    // With a base path set, a web address is read as a local file, so the policy would not be
    // asked at all.
    loader->SetBasePath("");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        calls.clear();
        engine::Platform::current().app.reachability = c.net;
        loader->SetRtSupport(c.policy);
        // The number gives each case its own address, so no case can meet an entry left by the one
        // before.
        const std::string url = "https://127.0.0.1:1/web" + std::to_string(n++) + ".asset";
        loader->LoadAsync(url, callback("x"));
        frames(1);
        if (c.fetched) {
            EXPECT_EQ(loader->m_sBundleLoading.count(url), 1u);
            EXPECT_TRUE(calls.empty());
            // The request is dropped by hand, since this test only asks whether a fetch begins.
            // Without clearing both maps the entry would carry over into the next case.
            loader->m_sBundleLoading.clear();
            loader->m_sCallBackItems.clear();
            continue;
        }
        // Answered in the same frame, with nothing loaded.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].bytes, "<none>");
        // A refused address was never started, so its content still has the initial status and
        // hands out neither bytes nor an object.
        EXPECT_EQ(calls[0].content->GetLoadStatus(), LoadStatus::TO_LOAD);
        EXPECT_FALSE(calls[0].content->GetObject());
        EXPECT_TRUE(idle());
    }
}

TEST_F(AsyncLoaderTest, AMissingFileCallsBackOnceWithNothing) {
    engine::log::LogCapture capture;
    loader->LoadAsync("ui/nothere", callback("x"));
    frames(6);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].bytes, "<none>");
    EXPECT_FALSE(calls[0].content->GetObject());
    EXPECT_FALSE(calls[0].content->GetImage("icon"));
    // The logged path ends in ".asset" although the request had no extension, so the extension is
    // added before the file is looked for.
    EXPECT_EQ(capture.count(engine::log::Level::Error, "_loadFile: " + dir.str() + "/ui/nothere.asset "), 1u);
    EXPECT_TRUE(idle());
}

TEST_F(AsyncLoaderTest, ALocalBundleIsBuiltAndItsMainAndNamedAssetsAreServed) {
    writeFile(dir / "ui/panel.asset", bundleBytes({{"panel", "TextAsset", bytesOf("\x01main text")}, {"icon", "Texture", kPng}}));
    for (bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled);
        // The second round writes the same bundle XORed with 0x5A over the first file and switches
        // to the decoding content. Apart from that, both rounds must give the same results.
        if (scrambled) {
            std::vector<uint8_t> b = bundleBytes({{"panel", "TextAsset", bytesOf("\x01main text")}, {"icon", "Texture", kPng}});
            for (uint8_t& x : b) x ^= 0x5A;
            writeFile(dir / "ui/panel.asset", b);
            loader->xorContent = true;
        }
        calls.clear();
        engine::AssetPtr main, icon;
        std::shared_ptr<engine::Texture> image, mainImage;
        // The assets are taken inside the callback because the content is released right after it
        // answers true; later the content would have nothing left to give.
        loader->LoadAsync("ui/panel", LoadCallBack([&](const std::string&, std::shared_ptr<AssetContent> c) {
                              main = c->GetObject();
                              icon = c->GetObject("icon");
                              image = c->GetImage("icon");
                              mainImage = c->GetImage();
                              calls.push_back({"x", "", c, c->GetBytes() ? "bytes" : "<none>"});
                              return true;
                          }));
        frames(8);
        ASSERT_EQ(calls.size(), 1u);
        auto text = std::dynamic_pointer_cast<engine::TextAsset>(main);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), "\x01main text");
        EXPECT_TRUE(icon);
        EXPECT_TRUE(image);
        EXPECT_FALSE(mainImage);  // the main asset is no texture
        EXPECT_EQ(calls[0].bytes, "<none>");  // dropped once the bundle was built
        // Released after the call; the objects taken stay usable.
        EXPECT_TRUE(idle());
        EXPECT_EQ(text->text(), "\x01main text");
    }
}

TEST_F(AsyncLoaderTest, AWebAddressUnderABasePathIsReadAsALocalFile) {
    // Web loading is fully allowed here, which shows that the base path decides and not the
    // policy.
    loader->SetRtSupport(RtAssetSupport::ALL_SUPPORT);
    engine::log::LogCapture capture;
    loader->LoadAsync("http://127.0.0.1:1/x.asset", callback("x"));
    frames(4);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].content->GetModifiedPath(), dir.str() + "/http://127.0.0.1:1/x.asset");
    EXPECT_EQ(capture.count("_loadFile: " + dir.str() + "/http://127.0.0.1:1/x.asset"), 1u);
}

TEST_F(AsyncLoaderTest, UnloadingReleasesOnlyFinishedLoadsAndALaterRequestLoadsAnew) {
    writeText("keep.bin", "kept");
    writeBig("big.bin", 2'500'000);
    // Answers false each time, which keeps keep.bin in the loaded map until it is unloaded by
    // hand.
    LoadCallBack holding = callback("hold", [] { return false; });
    loader->LoadAsync("keep.bin", holding);
    frames(3);
    ASSERT_EQ(loader->m_sBundleLoaded.count("keep.bin"), 1u);
    loader->LoadAsync("big.bin", callback("big"));
    loader->LoadAsync("queued.bin", callback("queued"));
    loader->SetConcurrentCount(0);  // keeps the queued path pending
    // A second owner keeps the content alive after the loader has let it go, so that its reset
    // state can be read and later compared with the new content.
    std::shared_ptr<AssetContent> kept = loader->m_sBundleLoaded["keep.bin"];
    loader->UnloadAsset("big.bin");  // not loaded yet: untouched
    loader->UnloadAllAsset();
    EXPECT_TRUE(loader->m_sBundleLoaded.empty());
    EXPECT_EQ(kept->GetLoadStatus(), LoadStatus::TO_LOAD);
    EXPECT_FALSE(kept->GetBytes());
    // big.bin and queued.bin were both requested after the last frame, so neither has started, and
    // unloading must leave them where they are.
    EXPECT_EQ(loader->m_sBundlePending.size(), 2u);
    loader->SetConcurrentCount(3);
    const size_t heldCalls = calls.size();
    frames(1);
    loader->LoadAsync("keep.bin", holding);  // the item is still there: loaded anew
    frames(3);
    EXPECT_GT(calls.size(), heldCalls);
    EXPECT_EQ(calls.back().bytes, "kept");
    // The bytes are the same but the object is another: the file was read again and the old
    // content was not brought back.
    EXPECT_NE(calls.back().content, kept);
}

TEST_F(AsyncLoaderTest, LoadsCutShortByDeactivationStartAgainWhenActive) {
    writeBig("big.bin", 2'500'000);
    writeText("a.bin", "small");
    loader->LoadAsync("big.bin", callback("big"));
    // Two frames read two of the three chunks, so the load is cut off in the middle.
    frames(2);
    ASSERT_EQ(loader->m_sBundleLoading.count("big.bin"), 1u);
    loader->LoadAsync("a.bin", callback("a"));
    loader->sceneObject()->setActive(false);
    frames(3);
    EXPECT_TRUE(loader->m_sBundleLoading.empty());
    // The interrupted path goes back to pending and stands ahead of a.bin, which had not started.
    EXPECT_EQ(loader->m_sBundlePending, (std::list<std::string>{"big.bin", "a.bin"}));
    EXPECT_TRUE(calls.empty());
    loader->sceneObject()->setActive(true);
    for (int i = 0; i < 12 && calls.size() < 2; ++i) frames(1);
    ASSERT_EQ(calls.size(), 2u);
    // The order of the two calls is left open, so the big one is looked up by its tag. Its size
    // must be exactly 2,500,000: a second read added to the first two chunks would give more.
    EXPECT_EQ(calls[0].tag == "big" ? calls[0].bytes.size() : calls[1].bytes.size(), 2'500'000u);
    EXPECT_TRUE(idle());
}

TEST_F(AsyncLoaderTest, MemoryIsReleasedOnTheIntervalInWholeSeconds) {
    const int before = engine::Scenes::unloadUnusedAssetsCount();
    // An interval of 0 switches the release off: 0.3 + 4 * 0.9 = 3.9 seconds pass without one.
    loader->AutoFreeMemory(0);
    host.step(0.3);
    for (int i = 0; i < 4; ++i) host.step(0.9);
    EXPECT_EQ(engine::Scenes::unloadUnusedAssetsCount(), before);
    loader->AutoFreeMemory(2);
    // Sets the last release to the present second, so that the interval is counted from here and
    // not from an earlier time.
    loader->m_iLastFree = AssetBundleAsyncLoader::SecondsSinceStartup();
    const int start = loader->m_iLastFree;
    host.step(2.0);  // 2 s later: not yet over the interval
    EXPECT_EQ(engine::Scenes::unloadUnusedAssetsCount(), before);
    // The difference must be greater than the interval. After 2 seconds 2 > 2 fails, after 3
    // seconds 3 > 2 holds, and the present second becomes the new starting point.
    host.step(1.0);
    EXPECT_EQ(engine::Scenes::unloadUnusedAssetsCount(), before + 1);
    EXPECT_EQ(loader->m_iLastFree, start + 3);
}

TEST(AssetLoaderPathRules, ExtensionsWebAddressesAndTheCacheBuster) {
    struct Case {
        const char* path;
        bool bundle, web;
        const char* withExt;
    };
    const Case cases[] = {
        {"ui/panel.asset", true, false, "ui/panel.asset"},
        {"ui/PANEL.Asset", true, false, "ui/PANEL.Asset"},
        {"ui/panel", false, false, "ui/panel.asset"},
        {"ui.v2/panel", false, false, "ui.v2/panel.asset"},
        {"ui/panel.png", false, false, "ui/panel.png"},
        {"http://h/a.asset", true, true, "http://h/a.asset"},
        {"https://h/a", false, true, "https://h/a.asset"},
        {"HTTP://h/a.asset", true, false, "HTTP://h/a.asset"},
        {"ftp://h/a.asset", true, false, "ftp://h/a.asset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AssetBundleBaseLoader::DefIsAssetBundle(c.path), c.bundle);
        EXPECT_EQ(AssetBundleBaseLoader::DefIsRtAsset(c.path), c.web);
        EXPECT_EQ(AssetBundleBaseLoader::DefAddExtName(c.path), c.withExt);
    }
    engine::EngineHost host;
    // The clock is cut to whole seconds, so 5.5 gives 5. The number is joined with "?" when the
    // address has no query yet and with "&" when it has one.
    host.step(5.5);
    EXPECT_EQ(AssetContent::MakeURL("http://h/a.asset"), "http://h/a.asset?weirdVersion=5");
    EXPECT_EQ(AssetContent::MakeURL("http://h/a.asset?v=1"), "http://h/a.asset?v=1&weirdVersion=5");
}

class WebLoadTest : public AsyncLoaderTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        // The extra CA file is a static setting and would carry over to later tests, so it is
        // cleared even when a test has failed.
        engine::net::HttpClient::setExtraCaFile("");
        AsyncLoaderTest::TearDown();
    }
    // Real sockets: frames until `done`, bounded in real time.
    bool framesUntil(const std::function<bool()>& done, localop::Ms most = localop::Ms(3000)) {
        // Gives false when the time runs out, so callers have to check the result before they read
        // what a callback should have filled in.
        return localop::waitFor(
            [&] {
                host.step(0.01);
                return done();
            },
            most);
    }
};

TEST_P(WebLoadTest, AWebBundleIsFetchedWithTheCacheBusterAndServed) {
    const bool secure = GetParam();
    localop::TestCertificates certs;
    // Has to be set before the request starts, so that the client accepts the certificate of the
    // local server.
    if (secure) engine::net::HttpClient::setExtraCaFile(certs.caFile());
    localop::HttpServer server(secure ? &certs : nullptr);
    const std::vector<uint8_t> bundle = bundleBytes({{"panel", "TextAsset", bytesOf("\x01web text")}});
    server.route("/b/panel.asset", localop::HttpReply::text(std::string(bundle.begin(), bundle.end())));
    loader->SetBasePath("");
    loader->SetRtSupport(RtAssetSupport::ALL_SUPPORT);
    // Moves the clock to a known second before the request. The address is built a small step
    // later, still within second 2, which gives weirdVersion=2 in the query.
    host.step(2.0);
    // Requested without an extension; the server must see /b/panel.asset, so the rule that adds it
    // holds for web addresses too.
    const std::string url = server.url("/b/panel");
    engine::AssetPtr main;
    std::string bytes;
    loader->LoadAsync(url, LoadCallBack([&](const std::string&, std::shared_ptr<AssetContent> c) {
                          main = c->GetObject();
                          AssetBytes b = c->GetBytes();
                          bytes = b ? b->str() : "<none>";
                          calls.push_back({"x", "", c, ""});
                          return true;
                      }));
    ASSERT_TRUE(framesUntil([&] { return !calls.empty(); }));
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].path, "/b/panel.asset");
    EXPECT_EQ(reqs[0].query, "weirdVersion=2");
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(main);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "\x01web text");
    // Here the bytes are still there during the call, unlike with a local bundle, whose bytes are
    // dropped once the bundle is built.
    EXPECT_EQ(bytes, std::string(bundle.begin(), bundle.end()));  // the request's bytes, kept
    EXPECT_TRUE(idle());
}

TEST_P(WebLoadTest, AFailedDownloadIsLoggedAndCallsBackOnceWithNothing) {
    const bool secure = GetParam();
    localop::TestCertificates certs;
    if (secure) engine::net::HttpClient::setExtraCaFile(certs.caFile());
    localop::HttpServer server(secure ? &certs : nullptr);
    loader->SetBasePath("");
    loader->SetRtSupport(RtAssetSupport::ALL_SUPPORT);
    engine::log::LogCapture capture;
    loader->LoadAsync(server.url("/missing.asset"), callback("x"));
    ASSERT_TRUE(framesUntil([&] { return !calls.empty(); }));
    // Further frames after the first call would show a second one if the failed load were tried or
    // reported again.
    frames(3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].bytes, "<none>");
    EXPECT_FALSE(calls[0].content->GetObject());
    EXPECT_EQ(capture.count(engine::log::Level::Error, "404"), 1u);
}

TEST_P(WebLoadTest, AServerThatNeverAnswersEndsAtTheRequestDeadlineWithNothing) {
    const bool secure = GetParam();
    localop::TestCertificates certs;
    if (secure) engine::net::HttpClient::setExtraCaFile(certs.caFile());
    localop::HttpServer server(secure ? &certs : nullptr);
    auto silent = localop::HttpReply::text("late");
    // The delay of 60 seconds is far longer than the wait allowed below, so this reply cannot be
    // what ends the load.
    silent.delayBeforeHead = std::chrono::milliseconds(60000);
    server.route("/silent.asset", silent);
    // The deadlines are shared by all requests, so the old values are kept to be put back.
    const auto shipped = engine::net::WebRequest::defaultDeadlines();
    engine::net::WebRequest::setDefaultDeadlines({std::chrono::milliseconds(300), 16, std::chrono::seconds(1)});
    loader->SetBasePath("");
    loader->SetRtSupport(RtAssetSupport::ALL_SUPPORT);
    engine::log::LogCapture capture;
    loader->LoadAsync(server.url("/silent.asset"), callback("x"));
    // Without a deadline the load would never end; the bound is only a backstop.
    const bool called = framesUntil([&] { return !calls.empty(); }, localop::Ms(20000));
    // Restored before the first ASSERT, because a failing ASSERT leaves the test at once and later
    // tests would then run with the short deadline.
    engine::net::WebRequest::setDefaultDeadlines(shipped);
    ASSERT_TRUE(called);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].bytes, "<none>");
    EXPECT_EQ(capture.count(engine::log::Level::Error, "Timeout"), 1u);
}

// Runs each WebLoadTest case twice, with false for plain HTTP and with true for TLS.
INSTANTIATE_TEST_SUITE_P(PlainAndSecure, WebLoadTest, ::testing::Bool());

}  // namespace
}  // namespace loadertest
