/*
 * Packs a small source tree into bundle files and opens them again, checking the whole way from
 * source file to loaded asset. The fixture's three bundles depend on each other in a chain; they
 * are packed on first request and opened past the head bytes that precede each container. Tests
 * then load by name, read the manifest and version file, and give the packer and the reader bad
 * input. Asynchronous requests complete when the main thread is pumped or an engine host steps its
 * frames. A separate test packs the project's own content in the same way.
 */
#include "engine/assets/Bundle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PexaBase5/Loader/AbHeadRule.h"
#include "TempDir.h"
#include "engine/assets/BundlePacker.h"
#include "engine/assets/Container.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/MainThread.h"

using namespace engine;

namespace {

// 1 x 2 RGBA PNG: red on top, blue at the bottom.
const std::vector<uint8_t> kPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x99, 0x81, 0xB6, 0x27, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x44, 0x0C, 0xFF, 0xFF, 0x03, 0x00, 0x11, 0xF8, 0x03,
    0xFD, 0x75, 0x02, 0x2E, 0x48, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Starts with a 16-byte "ftyp" box, then fills each byte with its own index modulo 256, so shifted
// or cut content compares unequal. A size under 16 still gives 16 bytes.
std::vector<uint8_t> fakeMp4(size_t n) {
    std::vector<uint8_t> v = {0, 0, 0, 16, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 0, 1};
    while (v.size() < n) v.push_back(static_cast<uint8_t>(v.size()));
    return v;
}

// Holds a source tree, an output folder and the packing state for one test. A test that needs
// other sources must change src before its first packAndOpen call.
class BundleTest : public testing::Test {
protected:
    void SetUp() override {
        log::setStderrEnabled(false);
        MainThread::bindToCurrentThread();
        MainThread::clear();
        src.write("lobby/common/bundle.json", "{}");
        src.write("lobby/common/logo.png", kPng);
        src.write("lobby/common/hello.txt", "Hello, hall");
        src.write("lobby/common/fishtex.png", kPng);
        src.write("lobby/common/fish.atlas.json",
                  R"({"texture": "fishtex", "sprites": [{"name": "fish_1001", "rect": [0, 0, 1, 2], "pivot": [0.5, 0]}]})");
        src.write("lobby/game/bundle.json", R"({"dependencies": ["common"], "compression": "lz4hc"})");
        src.write("lobby/game/clips/intro.mp4", fakeMp4(200));
        src.write("lobby/game/clips/intro.mp4.json", R"({"length": 2, "frameRate": 30})");
        src.write("lobby/game/spawn.data.json", R"({"type": "SpawnTable", "json": {"rows": [1, 2]}})");
        src.write("lobby/game/baked.data.json", R"({"type": "BakedAnim", "base64": "AAEC/w=="})");
        src.write("lobby/game/hud.tpl.json", R"({"format": "template/1", "root": {"name": "hud"}})");
        // Names game alone; common is reached through game, which lets the manifest test tell
        // direct dependencies from the full list.
        src.write("lobby/ui/main/bundle.json", R"({"dependencies": ["game"], "compression": "none"})");
        // The explicit length keeps all three bytes: built from the bare literal, the string would
        // end at the leading zero and be empty.
        src.write("lobby/ui/main/readme.bytes", std::string("\x00\x01\x02", 3));
        options.version = 3;
        // The head is made from the file's stem, so whoever opens the bundle can work out its
        // length from the name and skip it.
        options.head = [](std::string_view stem) { return AbHeadRule::makeHead(stem); };
    }

    // The first call packs the whole lobby folder, and later calls just open files from that
    // output. A packing failure is recorded as a test failure and gives null, so callers assert on
    // the result before using it.
    std::shared_ptr<Bundle> packAndOpen(const std::string& rel) {
        std::string error;
        if (!packed && !pack::packFolder(src.str() + "", "lobby", out.str(), options, error)) {
            ADD_FAILURE() << error;
            return nullptr;
        }
        packed = true;
        return Bundle::openFile(out.str() + "/lobby/" + rel, AbHeadRule::headLength(AbHeadRule::fileStem(rel)));
    }

    TempDir src, out;
    pack::Options options;
    bool packed = false;
};

}  // namespace

TEST_F(BundleTest, PacksAFolderAndLoadsItBackByteExactly) {
    auto common = packAndOpen("common.ab");
    ASSERT_TRUE(common);
    EXPECT_EQ(common->name(), "common.ab");
    // Names have lost their extension and come in alphabetical order. The sprite fish_1001 is not
    // listed, although it can be loaded by name through its atlas.
    EXPECT_EQ(common->assetNames(), (std::vector<std::string>{"fish", "fishtex", "hello", "logo"}));
    auto hello = common->load<TextAsset>("hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text(), "Hello, hall");

    auto logo = common->load<Texture>("logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 1);
    EXPECT_EQ(logo->height(), 2);
    // Pixels read as 0xRRGGBBAA, so this is opaque blue. The image stores red first, so decoding
    // has to turn the rows over.
    EXPECT_EQ(logo->pixel(0, 0), 0x0000FFFFu);  // row 0 is the bottom row
    EXPECT_EQ(logo->pixel(0, 1), 0xFF0000FFu);

    // "bundle@asset" names and atlas sprites by name.
    auto sprite = common->load<Sprite>("common@fish_1001");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect(), (AssetRect{0, 0, 1, 2}));
    EXPECT_FLOAT_EQ(sprite->pivotY(), 0);
    // The atlas resolves its texture to the bundle's one shared instance, not to a second decoded
    // copy.
    EXPECT_EQ(sprite->texture(), common->load("fishtex"));

    auto game = packAndOpen("game.ab");
    ASSERT_TRUE(game);
    auto clip = game->load<VideoClip>("intro");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->bytes().copy(), fakeMp4(200));
    // The original path keeps the folder and extension that the asset name "intro" drops.
    EXPECT_EQ(clip->originalPath(), "bundles/lobby/game/clips/intro.mp4");
    // The sidecar JSON gives 2 seconds at 30 frames per second, hence 60; the clip's own bytes
    // hold no usable timing.
    EXPECT_EQ(clip->frameCount(), 60u);
    auto spawn = game->load<DataAsset>("spawn");
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->kind(), "SpawnTable");
    // The JSON is written out again in compact form, so the spaces of the source file are gone.
    EXPECT_EQ(spawn->json(), R"({"rows":[1,2]})");
    // Data assets answer to the type declared in their source as well as to the DataAsset class.
    EXPECT_TRUE(game->load("spawn", "SpawnTable"));
    EXPECT_FALSE(game->load("spawn", "Texture"));
    auto baked = game->load<DataAsset>("baked");
    ASSERT_TRUE(baked);
    EXPECT_EQ(baked->binary(), (std::vector<uint8_t>{0, 1, 2, 255}));
    auto hud = game->load<Template>("hud");
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->roots().size(), 1u);

    auto main = packAndOpen("ui/main.ab");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->load<TextAsset>("readme")->bytes().copy(), (std::vector<uint8_t>{0, 1, 2}));
}

TEST_F(BundleTest, WritesHeadsManifestAndVersionFile) {
    ASSERT_TRUE(packAndOpen("common.ab"));
    const auto file = out.read("lobby/common.ab");
    const auto head = AbHeadRule::makeHead("common");
    ASSERT_GE(head.size(), 16u);
    ASSERT_LE(head.size(), 63u);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), file.begin()));
    // The container's signature must follow the head directly, at the offset that readers compute
    // from the name.
    EXPECT_TRUE(container::signatureAt(file, head.size()));
    {
        log::LogCapture capture;
        // Offset 0 lands on the head instead of the container, so opening must fail with one error
        // naming the file.
        EXPECT_FALSE(Bundle::openFile(out.str() + "/lobby/common.ab", 0));
        EXPECT_EQ(capture.count(log::Level::Error, "common.ab"), 1u);
    }

    // The manifest bundle carries no head, so it opens at the default offset.
    auto manifestBundle = Bundle::openFile(out.str() + "/lobby/assets");
    ASSERT_TRUE(manifestBundle);
    auto manifest = manifestBundle->manifest();
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->allBundles(),
              (std::vector<std::string>{"lobby/common.ab", "lobby/game.ab", "lobby/ui/main.ab"}));
    // ui/main declares only game, and common is added because game depends on it.
    EXPECT_EQ(manifest->allDependencies("lobby/ui/main.ab"),
              (std::vector<std::string>{"lobby/common.ab", "lobby/game.ab"}));
    EXPECT_TRUE(manifest->allDependencies("lobby/common.ab").empty());
    // An unknown bundle gives the same empty list as one without dependencies, so the list cannot
    // tell the two apart.
    EXPECT_TRUE(manifest->allDependencies("lobby/none.ab").empty());

    const auto version = out.read("lobby/version.txt");
    // Rebuilds the expected file: a version line, then path, MD5 and size separated by tabs, with
    // the manifest first. Hash and size cover each file as it lies on disk, head included.
    std::string expected = "ver:3\n";
    for (const char* rel : {"assets", "common.ab", "game.ab", "ui/main.ab"}) {
        const auto bytes = out.read(std::string("lobby/") + rel);
        expected += std::string(rel) + "\t" + pack::md5Hex(bytes) + "\t" + std::to_string(bytes.size()) + "\n";
    }
    EXPECT_EQ(std::string(version.begin(), version.end()), expected);
    // Checks md5Hex against the well-known digest of "abc", since the comparison above uses md5Hex
    // on both sides and would miss a wrong hash.
    EXPECT_EQ(pack::md5Hex(std::vector<uint8_t>{'a', 'b', 'c'}), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(BundleTest, PackerRefusesBadSources) {
    struct Case {
        const char* name;
        const char* file;
        std::string body;
        // Text the error must contain, so a case cannot pass by being refused for some other
        // reason.
        const char* mention;
    };
    // Clashes are judged on the final name: hello.bytes and hello.txt both become "hello", and the
    // path "game.ab" counts as 'game', which the game folder already has.
    const Case cases[] = {
        {"image that does not decode", "lobby/common/broken.png", "not a png", "broken"},
        {"unknown dependency", "lobby/ui/main/bundle.json", R"({"dependencies": ["nowhere"]})", "nowhere"},
        {"unknown kind", "lobby/common/tool.exe", "MZ", "tool.exe"},
        {"name holding @", "lobby/common/hall@logo.txt", "x", "hall@logo"},
        {"bad template", "lobby/game/bad.tpl.json", R"({"format": "template/1", "root": {"name": 3}})",
         "root.name"},
        {"two assets of one name", "lobby/common/hello.bytes", "x", "hello"},
        {"a path leaving the folder", "lobby/ui/main/bundle.json", R"({"path": "../elsewhere"})", "path"},
        {"a path that is no text", "lobby/ui/main/bundle.json", R"({"path": 3})", "path"},
        {"two bundles of one path", "lobby/ui/main/bundle.json", R"({"path": "game.ab"})", "'game' is packed by"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir s, o;
        // Each case gets its own copy of the good tree and changes one file, so the refusal must
        // come from that file and cases cannot affect each other.
        std::filesystem::copy(src.path, s.path, std::filesystem::copy_options::recursive);
        s.write(c.file, c.body);
        std::string error;
        EXPECT_FALSE(pack::packFolder(s.str(), "lobby", o.str(), options, error));
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    }
}

// A bundle's folder may be named otherwise than the path it is asked for by:
// it is packed, listed and depended on under its own path.
TEST_F(BundleTest, ABundleGivenItsPathIsPackedUnderIt) {
    // Replaces the fixture's settings before the first packAndOpen; after that call nothing would
    // be packed again.
    src.write("lobby/ui/main/bundle.json", R"({"dependencies": ["game"], "compression": "none", "path": "ui/panel/main"})");
    auto main = packAndOpen("ui/panel/main.ab");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->load<TextAsset>("readme")->bytes().copy(), (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_FALSE(std::filesystem::exists(out.path / "lobby/ui/main.ab"));
    auto manifest = Bundle::openFile(out.str() + "/lobby/assets")->manifest();
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->allDependencies("lobby/ui/panel/main.ab"),
              (std::vector<std::string>{"lobby/common.ab", "lobby/game.ab"}));
    const auto version = out.read("lobby/version.txt");
    // The newline before and the tab after tie the match to a whole path field, so a longer path
    // that merely contains this one does not count.
    EXPECT_NE(std::string(version.begin(), version.end()).find("\nui/panel/main.ab\t"), std::string::npos);
}

TEST_F(BundleTest, LoadIdentityAndUnload) {
    auto common = packAndOpen("common.ab");
    ASSERT_TRUE(common);
    auto a = common->load("hello");
    EXPECT_EQ(common->load("hello"), a);
    // Names are matched without regard to case and lead to the same instance.
    EXPECT_EQ(common->load("HELLO"), a);
    EXPECT_TRUE(common->contains("hello"));
    EXPECT_TRUE(common->contains(*a));
    const auto all = common->loadAll();
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(common->loadAll("Texture").size(), 2u);
    // Index 2 follows the order of assetNames: fish, fishtex, hello, logo.
    EXPECT_EQ(all[2], a);
    // A newly opened bundle goes to the end of the list of loaded ones.
    EXPECT_EQ(Bundle::loadedBundles().back(), common);

    Ref<Asset> ref(a.get());
    common->unload(true);
    EXPECT_FALSE(common->isLoaded());
    EXPECT_FALSE(common->load("hello"));
    EXPECT_FALSE(common->contains("hello"));
    EXPECT_TRUE(ref);
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(a)->text(), "Hello, hall");
    for (const auto& b : Bundle::loadedBundles()) EXPECT_NE(b, common);

    auto again = packAndOpen("common.ab");
    auto b = again->load("hello");
    // Instances are shared within one opening of a bundle; opening the file again makes new
    // objects, even while the old one is still held.
    EXPECT_NE(b, a);
    Ref<Asset> ref2(b.get());
    again->unload(false);
    // b still owns the object here, so a Ref turns false because the asset was invalidated, not
    // because its memory was freed.
    EXPECT_FALSE(ref2);
}

TEST_F(BundleTest, AsyncFormsCompleteOnALaterFrame) {
    ASSERT_TRUE(packAndOpen("game.ab"));
    const std::string path = out.str() + "/lobby/game.ab";
    const uint64_t head = AbHeadRule::headLength("game");
    auto r1 = Bundle::openFileAsync(path, head);
    auto r2 = Bundle::openFileAsync(path, head);
    EXPECT_EQ(r1, r2);  // one opening for both
    EXPECT_FALSE(r1->isDone());
    int called = 0;
    r1->whenDone([&] { ++called; });
    r2->whenDone([&] { ++called; });
    MainThread::pump();
    ASSERT_TRUE(r1->isDone());
    // Both callbacks sit on the one shared request, and each still runs exactly once.
    EXPECT_EQ(called, 2);
    ASSERT_TRUE(r1->bundle());
    EXPECT_FLOAT_EQ(r1->progress(), 1);

    auto r3 = Bundle::openFileAsync(path, head);
    EXPECT_NE(r3, r1);  // a finished opening is not shared

    auto load = r1->bundle()->loadAsync("spawn");
    auto all = r1->bundle()->loadAllAsync("DataAsset");
    auto missing = r1->bundle()->loadAsync("nothing");
    EXPECT_FALSE(load->isDone());
    MainThread::pump();
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->asset(), r1->bundle()->load("spawn"));
    // The filter matches the class, so spawn and baked both count although they declare different
    // types.
    EXPECT_EQ(all->allAssets().size(), 2u);
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());

    auto bad = Bundle::openFileAsync(out.str() + "/lobby/none.ab", 0);
    // The capture starts after the request was made, so the warning counted below must come from
    // the pump and not from the call itself.
    log::LogCapture capture;
    MainThread::pump();
    EXPECT_TRUE(bad->isDone());
    EXPECT_FALSE(bad->bundle());
    // A bundle that is not there is its caller's error to report: the engine warns, naming it.
    EXPECT_EQ(capture.count(log::Level::Warning, "none.ab"), 1u);
    EXPECT_EQ(capture.count(log::Level::Error, "none.ab"), 0u);

    const auto bytes = out.read("lobby/assets");
    auto mem = Bundle::openMemoryAsync(bytes, "assets");
    MainThread::pump();
    ASSERT_TRUE(mem->bundle());
    EXPECT_TRUE(mem->bundle()->manifest());
}

TEST_F(BundleTest, RefusesCutAndCorruptFilesWithOneLineNamingThem) {
    ASSERT_TRUE(packAndOpen("game.ab"));
    const auto good = out.read("lobby/game.ab");
    const size_t head = static_cast<size_t>(AbHeadRule::headLength("game"));
    auto corrupt = good;
    // The length stays that of the good file, so this case cannot be refused merely for being cut.
    for (size_t i = good.size() - 60; i < good.size(); ++i) corrupt[i] = 0xFF;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"cut in the block data", std::vector<uint8_t>(good.begin(), good.end() - 10)},
        {"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(head) + 30)},
        {"corrupt block", corrupt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = out.write("bad/game_bad.ab", c.bytes);
        log::LogCapture capture;
        EXPECT_FALSE(Bundle::openFile(file, head));
        // Together the two counts require exactly one error, and that it holds the file's full
        // path.
        EXPECT_EQ(capture.count(log::Level::Error), 1u);
        EXPECT_EQ(capture.count(log::Level::Error, file), 1u);
    }
}

TEST_F(BundleTest, AnAssetThatDoesNotDecodeIsLoggedAndNothingHalfLoaded) {
    // Entries are packed directly because packFolder refuses an image that does not decode, so it
    // could not produce this bundle.
    objects::Entry good{"good", "TextAsset", {'o', 'k'}, {}, 0, 0};
    objects::Entry broken{"broken", "Texture", {'n', 'o', 'p', 'e'}, {}, 0, 0};
    std::string error;
    auto bytes = pack::packEntries({good, broken}, {}, error);
    ASSERT_TRUE(bytes) << error;
    auto bundle = Bundle::openMemory(*bytes, "mixed.ab");
    ASSERT_TRUE(bundle);
    log::LogCapture capture;
    EXPECT_FALSE(bundle->load("broken"));
    EXPECT_EQ(capture.count(log::Level::Error, "mixed.ab"), 1u);
    // One broken asset empties the whole result: loadAll does not return the good ones alone.
    // Loading "good" by itself still works.
    EXPECT_TRUE(bundle->loadAll().empty());
    EXPECT_TRUE(bundle->load("good"));
}

TEST(ContentBundles, EveryFolderOfTheSourceTreePacksAndOpens) {
    log::setStderrEnabled(false);
    const std::filesystem::path source = std::filesystem::path(HALL_SOURCE_DIR) / "content" / "bundles";
    TempDir out;
    pack::Options options;
    options.head = [](std::string_view stem) { return AbHeadRule::makeHead(stem); };
    // Each folder directly under the source is packed on its own, with its name as the root that
    // "lobby" is in the fixture.
    for (const auto& folder : std::filesystem::directory_iterator(source)) {
        SCOPED_TRACE(folder.path().string());
        std::string error;
        auto files = pack::packFolder(source.string(), folder.path().filename().string(), out.str(), options, error);
        ASSERT_TRUE(files) << error;
        for (const auto& f : *files) {
            const std::string file = out.str() + "/" + folder.path().filename().string() + "/" + f.path;
            const bool manifest = f.path == "assets";
            // Must mirror how the files were packed: bundles are opened past a head of computed
            // length, the manifest from byte 0.
            auto bundle = Bundle::openFile(file, manifest ? 0 : AbHeadRule::headLength(AbHeadRule::fileStem(f.path)));
            ASSERT_TRUE(bundle) << file;
            // Since a single undecodable asset makes loadAll empty, this also shows that the
            // bundle's assets decode.
            EXPECT_FALSE(bundle->loadAll().empty()) << file;
        }
    }
}

namespace {
// Records how far its coroutine has come in steps, so a test can see what ran at once and what
// waited for later frames.
class BundleWaiter : public Component {
public:
    std::vector<std::string> steps;
    // The path is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary string would dangle after the first co_await.
    Task open(std::string path, uint64_t offset) {
        auto request = Bundle::openFileAsync(path, offset);
        steps.push_back("asked");
        co_await request;
        auto load = request->bundle()->loadAsync("hello");
        co_await load;
        steps.push_back(std::static_pointer_cast<TextAsset>(load->asset())->text());
    }
};
}  // namespace

TEST_F(BundleTest, TasksAwaitOpeningAndLoadingOverFrames) {
    ASSERT_TRUE(packAndOpen("common.ab"));
    EngineHost host;
    auto* waiter = SceneObject::create("waiter")->add<BundleWaiter>();
    waiter->startTask(waiter->open(out.str() + "/lobby/common.ab", AbHeadRule::headLength("common")));
    // The task runs up to its first co_await inside startTask, so "asked" is there before any
    // frame has been stepped.
    EXPECT_EQ(waiter->steps, (std::vector<std::string>{"asked"}));
    // Stops as soon as the second step appears. The limit of 4 frames makes a request that never
    // completes fail the comparison below instead of hanging the test.
    for (int i = 0; i < 4 && waiter->steps.size() < 2; ++i) host.step(0.02);
    EXPECT_EQ(waiter->steps, (std::vector<std::string>{"asked", "Hello, hall"}));
}
