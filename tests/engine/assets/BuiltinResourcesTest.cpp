/*
 * Writes a small tree of source files to a temporary folder and loads them through one resource
 * object rooted there. The tests ask by relative path, mostly without an extension, and check
 * which file and asset type answer. They also cover shared instances, refused paths, and
 * asynchronous requests, which finish when the main thread is pumped.
 */
#include "engine/assets/BuiltinResources.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

using namespace engine;

namespace {

class BuiltinResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        log::setStderrEnabled(false);
        MainThread::bindToCurrentThread();
        MainThread::clear();
        dir.write("ui/title.txt", "Game Hall");
        // Has the same name as title.txt up to the first dot, so "ui/title" must still find the
        // text file and this one needs its full name.
        dir.write("ui/title.zip.bytes", "other");
        dir.write("ui/panel.texture.json", R"({"width": 64, "height": 32})");
        // The atlas names its texture "panel" relative to its own folder; the load test expects
        // the same instance that "ui/panel" gives.
        dir.write("ui/icons.atlas.json",
                  R"({"texture": "panel", "sprites": [{"name": "coin", "rect": [0, 0, 16, 16]}]})");
        dir.write("ui/bad.png", "not an image");
        dir.write("fx/boom.wav", wav());
        dir.write("clips/intro.mp4", std::string(32, 'm'));
        dir.write("prefabs/hud.tpl.json", R"({"format": "template/1", "root": {"name": "hud"}})");
        dir.write("materials/glow.asset.json", R"({"type": "Material", "shader": "UI/Glow"})");
        dir.write("fonts/main.font.json", R"({"size": 24, "advances": {"W": 0.9}})");
        dir.write("fx/tone.audio.json", R"({"length": 1.5, "channels": 1, "frequency": 22050})");
    }

    static std::string wav() {
        // 44-byte header, 2 channels, 8000 Hz, 16-bit, 16000 data bytes = 0.5 s.
        std::string w = "RIFF";
        auto le = [&](uint32_t v, int n) {
            // Lowest byte first, as WAV needs: le(8000, 4) appends 0x40, 0x1F, 0, 0.
            for (int i = 0; i < n; ++i) w.push_back(static_cast<char>(v >> (8 * i)));
        };
        le(36 + 16000, 4);
        w += "WAVEfmt ";
        // Byte rate and frame size must agree with the format: 2 channels of 2 bytes make 4 per
        // frame, and 8000 frames make 32000 per second.
        le(16, 4), le(1, 2), le(2, 2), le(8000, 4), le(32000, 4), le(4, 2), le(16, 2);
        w += "data";
        le(16000, 4);
        w += std::string(16000, '\0');
        return w;
    }

    TempDir dir;
    // Must stay below dir, which is initialised first and supplies the root. Both exist before
    // SetUp writes any file, so lookups have to see files added after construction.
    BuiltinResources res{dir.str()};
};

}  // namespace

TEST_F(BuiltinResourcesTest, LoadsEachKindByPathWithoutExtension) {
    auto title = res.load<TextAsset>("ui/title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Game Hall");
    EXPECT_EQ(res.load<TextAsset>("ui/title.txt"), title);
    EXPECT_EQ(res.load<TextAsset>("ui/title.zip.bytes")->text(), "other");
    EXPECT_EQ(res.load("ui/title"), title);  // one instance per file

    auto panel = res.load<Texture>("ui/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->width(), 64);
    // A texture described by JSON has a size but no pixel data.
    EXPECT_FALSE(panel->hasPixels());
    auto atlas = res.load<SpriteAtlas>("ui/icons");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getSprite("coin")->texture(), panel);

    auto boom = res.load<AudioClip>("fx/boom");
    ASSERT_TRUE(boom);
    EXPECT_FLOAT_EQ(boom->length(), 0.5f);
    EXPECT_EQ(boom->channels(), 2);
    EXPECT_EQ(boom->frequency(), 8000);
    EXPECT_FLOAT_EQ(res.load<AudioClip>("fx/tone")->length(), 1.5f);

    auto clip = res.load<VideoClip>("clips/intro");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->bytes().size(), 32u);
    EXPECT_TRUE(res.load<Template>("prefabs/hud"));
    auto glow = res.load("materials/glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->typeName(), "Material");
    auto font = res.load<Font>("fonts/main");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->size(), 24);
    EXPECT_FLOAT_EQ(font->advances().at('W'), 0.9f);

    EXPECT_FALSE(res.load("ui/title", "Texture"));
    EXPECT_TRUE(res.load("ui/title", "TextAsset"));
}

TEST_F(BuiltinResourcesTest, MissingEscapingAndUndecodablePaths) {
    log::LogCapture capture;
    EXPECT_FALSE(res.load("ui/none"));
    EXPECT_FALSE(res.load("../outside"));
    EXPECT_FALSE(res.load("/etc/passwd"));
    EXPECT_FALSE(res.load("ui/../../x"));
    EXPECT_FALSE(res.exists("ui/none"));
    EXPECT_TRUE(res.exists("ui/title"));
    // Missing, absolute and climbing paths give null without an error. A file that is found but
    // cannot be decoded is different: it logs one error naming it.
    EXPECT_EQ(capture.count(log::Level::Error), 0u);
    EXPECT_FALSE(res.load("ui/bad"));
    EXPECT_EQ(capture.count(log::Level::Error, "bad.png"), 1u);
}

TEST_F(BuiltinResourcesTest, AsyncLoadIsDoneAtTheNextPump) {
    auto request = res.loadAsync("ui/title");
    auto missing = res.loadAsync("ui/none");
    EXPECT_FALSE(request->isDone());
    MainThread::pump();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), res.load("ui/title"));
    // A missing path also completes at the pump, with a null asset, so callers must check the
    // asset as well as isDone.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
}
