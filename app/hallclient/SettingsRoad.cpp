#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "LobbyTourRoad.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "PexaBase5/SoundMonitor.h"
#include "PexaBase5/SoundPlayer.h"
#include "Road.h"
#include "RunReport.h"
#include "SoundRoad.h"
#include "Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSide.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace road {

namespace {

// The panel's layout: 10 pixels in from the column's top and left, 12 between rows.
constexpr float kPadTop = 10, kPadLeft = 10, kSpacing = 12;
// The name the player types: an emoji and a dingbat in it, which the field keeps out.
constexpr const char* kTyped = "Ace\xF0\x9F\x98\x80Lu\xE2\x9C\x82na";
constexpr const char* kKept = "AceLuna";

// The player presses the slider at `from` of its width and drags to `to`
// (beyond its ends is allowed), over three frames.
void slide(engine::EngineHost& host, const engine::SceneObject& slider, float from, float to) {
    const auto r = screenRect(slider);
    const float y = (r[1] + r[3]) / 2;
    const auto x = [&r](float share) { return r[0] + (r[2] - r[0]) * share; };
    engine::Input& input = engine::Platform::current().input;
    input.moveMouse(x(from), y);
    input.pressMouse(0);
    advanceFrame(host);
    for (int k = 1; k <= 3; ++k) {
        input.moveMouse(x(from + (to - from) * float(k) / 3.0f), y);
        advanceFrame(host);
    }
    input.releaseMouse(0);
    advanceFrame(host);
}

void pressKey(engine::EngineHost& host, const char* key) {
    engine::Input& input = engine::Platform::current().input;
    input.pressKey(key);
    advanceFrame(host);
    input.releaseKey(key);
    advanceFrame(host);
}

bool near(float a, float b, float within) { return std::abs(a - b) <= within; }

}  // namespace

std::optional<StepFailure> settings(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                    Trace* trace) {
    const char* step = "settings";
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{step, "no hall Lua state"};
    const HallGate gate;
    // The chat before ends on a frame its real peer decides: the panel opens
    // on the clock's next whole second, so that the frames from here repeat.
    framePlayUntil(host, [] { return true; }, stepTimeout, frameRate);
    if (auto failed = showWidget(step, *lua, "showSettings")) return failed;
    auto* root = engine::SceneObject::find("settings");
    auto* rows = below(root, "rows");
    auto* music = below(rows, "music");
    auto* effects = below(rows, "effects");
    auto* chat = below(rows, "chat_sound");
    auto* name = below(rows, "name");
    auto* save = below(rows, "save");
    auto* titleObj = below(root, "title");
    auto* musicSlider = music ? music->get<engine::Slider>() : nullptr;
    auto* effectSlider = effects ? effects->get<engine::Slider>() : nullptr;
    auto* toggle = chat ? chat->get<engine::Toggle>() : nullptr;
    auto* field = name ? name->get<engine::TextInput>() : nullptr;
    auto* title = titleObj ? titleObj->get<engine::Label>() : nullptr;
    if (!musicSlider || !effectSlider || !toggle || !field || !save || !title)
        return StepFailure{step, "the settings panel lacks its sliders, toggle, name field, save button or title"};
    CheckCounts counts;
    // The panel fades in while its column rises from below into its place.
    auto* group = root->get<engine::UiGroup>();
    auto* column = static_cast<engine::RectTransform*>(rows->transform());
    const double rise = lua->global("lobby_main_logic.SETTINGS_RISE").asDouble();
    float lowest = column->anchoredPosition().y, lowestAlpha = group ? group->alpha : -1.0f;
    const bool opened = framePlayUntil(
        host,
        [&] {
            lowest = std::min(lowest, column->anchoredPosition().y);
            if (group) lowestAlpha = std::min(lowestAlpha, group->alpha);
            return lua->global("lobby_main_logic.settings.opened").truthy();
        },
        stepTimeout, frameRate);
    counts.check("panels opened", opened && group && lowestAlpha == 0.0f && group->alpha == 1.0f &&
                                      near(column->anchoredPosition().y - lowest, float(rise), 0.01f));

    // Top to bottom in the column's order, each its own height and the
    // spacing below the one before, all on the column's left padding.
    {
        const auto column = screenRect(*rows);
        float top = column[3] - kPadTop;
        int64_t placed = 0, total = 0;
        for (auto* row : {music, effects, chat, name, save}) {
            const auto r = screenRect(*row);
            const float height = static_cast<engine::RectTransform*>(row->transform())->rect().height;
            ++total;
            if (near(r[3], top, 0.01f) && near(r[0], column[0] + kPadLeft, 0.01f) && near(r[3] - r[1], height, 0.01f))
                ++placed;
            top -= height + kSpacing;
        }
        counts.check("rows in their column's places", placed, total);
    }

    // The music to a third and back to full, the effects to six tenths and
    // back: each time the hall's volume is the slider's, the music playing and
    // the stored setting follow, and the fill reaches the slider's value.
    const auto musicSource = []() -> engine::AudioSource* {
        SoundMonitor* background = SoundPlayer::GetBackground();
        return background ? background->GetAudioSource() : nullptr;
    };
    std::string slidWhy;
    const auto slid = [&](engine::SceneObject& obj, engine::Slider& slider, float from, float to, float want, bool isMusic) {
        slide(host, obj, from, to);
        const float v = slider.value();
        const float hall = isMusic ? SoundManager::volume() : SoundManager::volumeEffect();
        const float stored = engine::appPrefs().getFloat(isMusic ? "sound_volume" : "sound_volume_effect", -1.0f);
        const engine::RectTransform* fill = slider.fillRect();
        const char* what = isMusic ? "music" : "effects";
        if (!near(v, want, 0.01f))
            slidWhy = fmt::format("the {} slider stands at {}, not near {}", what, v, want);
        else if (hall != v || stored != v)
            slidWhy = fmt::format("the {} slider stands at {}, the hall's volume at {}, the stored one at {}", what, v, hall,
                                  stored);
        else if (!fill || !near(fill->anchorMax().x, v, 1e-4f))
            slidWhy = fmt::format("the {} slider's fill reaches {}, not {}", what, fill ? fill->anchorMax().x : -1.0f, v);
        else if (isMusic && (!musicSource() || !near(musicSource()->volume(), v, 1e-4f)))
            slidWhy = fmt::format("the music plays at {}, not at the slider's {}",
                                  musicSource() ? musicSource()->volume() : -1.0f, v);
        else if (!near(hallMixVolume(isMusic), v, 1e-4f))
            slidWhy = fmt::format("the hall's banks mix the {} at {}, not at the slider's {}", what,
                                  hallMixVolume(isMusic), v);
        return slidWhy.empty();
    };
    int64_t slides = 0;
    for (const auto& [obj, slider, from, to, want, isMusic] :
         {std::tuple{music, musicSlider, 0.5f, 1.0f / 3.0f, 1.0f / 3.0f, true}, std::tuple{music, musicSlider, 0.9f, 1.2f, 1.0f, true},
          std::tuple{effects, effectSlider, 0.3f, 0.6f, 0.6f, false}, std::tuple{effects, effectSlider, 0.95f, 1.5f, 1.0f, false}})
        if (slidWhy.empty() && slid(*obj, *slider, from, to, want, isMusic)) ++slides;
    counts.check("slides the hall's volume followed", slides, 4);

    // The chat's message sound off and on again: the mark shows while it is
    // on, the muted sign while it is off, and the hall's message volume follows.
    const auto* mark = below(chat, "mark");
    const auto* muted = below(chat, "muted");
    const auto toggled = [&](bool on) {
        const auto* markGraphic = mark ? mark->get<engine::Graphic>() : nullptr;
        return toggle->isOn() == on && SoundManager::vol_msg() == (on ? 1.0f : 0.0f) && markGraphic &&
               markGraphic->enabled() == on && muted && muted->activeSelf() == !on;
    };
    int64_t turns = 0;
    for (bool on : {false, true}) {
        tap(host, *chat);
        if (toggled(on)) ++turns;
    }
    const std::string chatSound = lua->global("lobby_main_logic.settings.chatSound").toString();
    counts.check("chat sound turns", chatSound == "off,on" ? turns : 0, 2);

    // A new name: the player taps the field, takes the old name back and
    // types the new one (with an emoji and a dingbat), and ends with return.
    tap(host, *name);
    const bool focused = field->isFocused();
    for (int n = field->characterCountOfText(); n > 0 && focused; --n) pressKey(host, "Backspace");
    const bool erased = field->text().empty();
    engine::Platform::current().input.typeText(std::string(kTyped) + "\n");
    advanceFrame(host);
    const std::string typed = lua->global("lobby_main_logic.settings.typed").toString();
    counts.check("names typed and shown", focused && erased && !field->isFocused() && field->text() == kKept &&
                                              typed == kKept && title->text() == kKept);
    // Beside the field, the room the name takes of the field's, as the field counts it.
    const auto* countObj = below(name, "count");
    const auto* count = countObj ? countObj->get<engine::Label>() : nullptr;
    counts.check("name rooms shown", count && count->text() == fmt::format("{}/{}", engine::utf16Length(kKept),
                                                                            field->characterLimit()));

    // The app's facts as the phone gives them; the rate button opens the
    // app's page in the phone's store, once.
    const engine::App& app = engine::Platform::current().app;
    const auto* aboutObj = below(root, "about");
    const auto* about = aboutObj ? aboutObj->get<engine::Label>() : nullptr;
    const std::string aboutText = about ? about->text() : std::string();
    counts.check("app facts shown", about && aboutText.find("v" + app.version + " android ") == 0 &&
                                        aboutText.find(" en-US UTC") != std::string::npos);
    if (auto* rate = below(root, "rate")) {
        engine::ScriptedPlatformSide* device = engine::Platform::current().scripted();
        const size_t before = device ? device->calls().size() : 0;
        tap(host, *rate);
        int64_t opened = 0;
        for (size_t k = before; device && k < device->calls().size(); ++k) {
            const engine::DeviceCall& c = device->calls()[k];
            const auto* package = c.args.empty() ? nullptr : std::get_if<std::string>(&c.args[0]);
            if (c.member == "OpenGP" && package && *package == app.packageName) ++opened;
        }
        counts.check("store pages opened", device && opened == 1 && lua->global("lobby_main_logic.settings.rated").toString() == "1");
    } else {
        counts.check("store pages opened", false);
    }

    // The player's id under the title; the copy button hands it to the
    // phone's clipboard, once per tap.
    Bs_GlobalData* data = Bs_GlobalData::current();
    const std::string id = data && data->userInfo ? std::to_string(data->userInfo->iUserId) : std::string("?");
    const auto* idObj = below(root, "player_id");
    const auto* idLabel = idObj ? idObj->get<engine::Label>() : nullptr;
    bool copied = false;
    if (auto* copy = below(root, "copy_id"); copy && idLabel && idLabel->text() == "ID " + id) {
        engine::IPlatformSide& phone = engine::Platform::current().side();
        const bool heldBefore = phone.clipboard() == id;
        tap(host, *copy);
        copied = !heldBefore && phone.clipboard() == id;
    }
    counts.check("ids copied", copied && lua->global("lobby_main_logic.settings.copies").toString() == "1");

    // Saved, with a double tap (the second one too soon to count): the name is
    // the player's and kept, and the panel fades out before it goes.
    const engine::Ref<engine::SceneObject> panel(root);
    const engine::Ref<engine::SceneObject> saveButton(save);
    tap(host, *save);
    // The second tap lands while the panel is still up (on a slow real clock it may be gone by then).
    if (saveButton) tap(host, *saveButton);
    const bool gone = !panel || framePlayUntil(host, [&panel] { return !panel; }, stepTimeout, frameRate);
    // Faded all the way out before it went.
    const engine::Value closedAlpha = lua->global("lobby_main_logic.settings.closedAlpha");
    const bool faded = !closedAlpha.isNil() && closedAlpha.asDouble() == 0.0;
    Bs_GlobalData* g = Bs_GlobalData::current();
    const std::string nick = g && g->userInfo ? g->userInfo->sNickName : std::string();
    const std::string key = lua->global("lobby_main_logic.SETTINGS_NAME_KEY").toString();
    counts.check("names saved", nick == kKept && Utilities::KeySaver::get(key).value_or("") == kKept &&
                                    lua->global("lobby_main_logic.settings.saves").toString() == "1");
    counts.check("panels faded out", gone && faded && lua->global("lobby_main_logic.settings.closed").truthy());

    return endWidgetStep(step, "settings", "settings", report, trace, counts, slidWhy);
}

}  // namespace road
