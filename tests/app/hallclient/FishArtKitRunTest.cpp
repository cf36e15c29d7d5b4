// The art kit on his seat marker at the largest table: whole runs (one client
// per test) whose marker template is spoilt fail the step naming the piece.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunHelpers.h"

namespace {

namespace fs = std::filesystem;
using namespace runhelpers;

// Replaces one text of a content file with another.
void spoilFile(const fs::path& file, const std::string& from, const std::string& to) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string s = text.str();
    const size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << s;
}

// Replaces one text of the marker's template with another.
void spoilMarker(const fs::path& content, const std::string& from, const std::string& to) {
    spoilFile(content / "bundles/torvekby1/game/effect/gun/prefab/eff_guninfo_weizhi/eff_guninfo_weizhi.tpl.json", from,
              to);
}

// A halo without its delay shows at once: the step names the early showings.
TEST(FishArtKitRunTest, AHaloThatShowsBeforeItsDelayFailsTheStep) {
    expectFailedTour([](const fs::path& content) { spoilMarker(content, "\"delayTime\": 0.5", "\"delayTime\": 0"); },
                     {"the halo of his seat marker showed ", " after its delay of 0.5 s and ", " before it"});
}

// A binding that names no track of the glint leaves its speed track unbound
// and its controller at its own pace.
TEST(FishArtKitRunTest, AGlintWhoseSpeedTrackIsUnboundFailsTheStep) {
    expectFailedTour([](const fs::path& content) { spoilMarker(content, "\"speed\",", "\"no-speed\","); },
                     {"the glint of his seat marker ran at 1 and 0.5 of its speed, its tracks ask 2 and 0.5"});
}

// A gun camera whose copy runs at full size writes a texture twice the size
// its down-sampling asks: the step names the size it found.
TEST(FishArtKitRunTest, AGunCameraCopyAtTheWrongSizeFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            spoilFile(content / "bundles/torvekby1/scenes/torvekby1_game.scene.json",
                      "{\"DownSampleScale\": 1, \"DestinationTextureName\": \"_GunGrabTexture\"}",
                      "{\"DownSampleScale\": 0, \"DestinationTextureName\": \"_GunGrabTexture\"}");
        },
        {"the FishGunCamera copied its picture into _GunGrabTexture on 0 drawn frames, failed on ",
         "its camera's half "});
}

// A chime whose clip names a sound its bundle lacks plays nothing.
TEST(FishArtKitRunTest, AChimeWithoutItsSoundFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            spoilFile(content / "bundles/torvekby1/game/effect/gun/prefab/eff_guninfo_weizhi_chime/weizhi_chime.asset.json",
                      "@weizhi_bell\"", "@weizhi_gong\"");
        },
        {"the chime of his seat marker rang weizhi_bell on 0 drawn frames inside its clip, was silent on "});
}

// The table's effect canvases, each spoilt in one piece.
void spoilEffects(const fs::path& content, const std::string& from, const std::string& to) {
    spoilFile(content / "bundles/torvekby1/game/ui/uieffect/uieffect.tpl.json", from, to);
}

// The base pad scaling does nothing: the canvas keeps no scaler.
TEST(FishArtKitRunTest, AnEffectCanvasWithoutItsPadScalingFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            spoilEffects(content, "{ \"type\": \"UIPadCanvasScale\" }", "{ \"type\": \"UIPadScale\" }");
        },
        {"the pad scaling of UIEffect/PadParent left it scaled without a scaler, its design asks to 1920x1080 matched "
         "0.5"});
}

// A background pad scaling of the background kind leaves the canvas as it was.
TEST(FishArtKitRunTest, AnEffectCanvasWhoseBackgroundPadScalingIsOfTheWrongKindFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            spoilEffects(content, "\"ScaleType\": 1", "\"ScaleType\": 0");
        },
        {"the background pad scaling of UIEffect/PadBgParent left it scaled not to 800x600 matched 0.25, its design "
         "asks to 1920x1080 matched 0.25"});
}

// A bet text told not to show the bet shows the bare number.
TEST(FishArtKitRunTest, ABetTextWithoutItsBetFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            spoilEffects(content, "\"inverse\": true", "\"inverse\": true, \"showBet\": false");
        },
        {"the bet texts of UIEffect/PadParent showed \"1500\" and \"15\", their numbers ask \"1500\" and \"0015\""});
}

// A score text without its animation keeps its label empty.
TEST(FishArtKitRunTest, AScoreTextWithoutItsAnimationFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            spoilEffects(content, ",\n                                                 { \"type\": \"FishTextAnimation\", \"fields\": { \"num\": 12.5 } }", "");
        },
        {"the score text of UIEffect/PadParent showed \"\", its number asks \"12.5\""});
}

// A light without its rotation config keeps the rotation it was made with.
TEST(FishArtKitRunTest, ALightWithoutItsRotationConfigFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            spoilEffects(content, "[ { \"type\": \"QARV_LightRotateConfig\" } ]", "[]");
        },
        {"the light UIEffect/LightParent stood at (0, 30, 0), its rotation config asks (50, 0, 0)"});
}

// A queue setter told to run every frame stays on.
TEST(FishArtKitRunTest, APanelQueueSetterThatStaysOnFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) { spoilEffects(content, "\"runOnlyOnce\": true", "\"runOnlyOnce\": false"); },
        {"the panel UIEffect/PanelParent drew at the render queue 3100 with its queue setter still on, which asks 3100 "
         "once"});
}

// A rest keeper told not to put its cameras back leaves the lens shaken.
TEST(FishArtKitRunTest, ALensWhoseRestKeeperLeavesItShakenFailsTheStep) {
    expectFailedTour(
        [](const fs::path& content) {
            spoilMarker(content, "\"targetCameraList\": [", "\"forceInit\": false, \"targetCameraList\": [");
        },
        {"the lens of his seat marker was shaken on ", " drawn frames and put back at its rest pose on 0 of "});
}

}  // namespace
