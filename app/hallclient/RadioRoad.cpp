#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LobbyTourRoad.h"
#include "PexaBase5/SoundMonitor.h"
#include "PexaBase5/SoundPlayer.h"
#include "Road.h"
#include "RunReport.h"
#include "Trace.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Label.h"

namespace road {

namespace {

constexpr const char* kHallMusic = "sounds@lobby_bgm";
// The radio's tracks as they must sound: a list starts at its second track,
// goes on in order and wraps round to its first.
const std::vector<std::string> kTurn = {kHallMusic, "sounds@radio_2", "sounds@radio_3", "sounds@radio_1",
                                        "sounds@radio_2"};
// Seconds of the last track the player lets play before pausing it, and how long he leaves it paused.
constexpr float kPlayBeforePause = 0.2f;
constexpr double kPausedSeconds = 1.0;

engine::AudioSource* music() {
    SoundMonitor* background = SoundPlayer::GetBackground();
    return background ? background->GetAudioSource() : nullptr;
}

std::string clipName(const engine::AudioSource* s) { return s && s->clip() ? s->clip()->name() : std::string(); }

std::string labelText(engine::SceneObject* root, const char* path) {
    auto* obj = below(root, path);
    const auto* label = obj ? obj->get<engine::Label>() : nullptr;
    return label ? label->text() : std::string("(no label)");
}

// The longest head of `title` whose width fits `room`: a one-byte character
// counts 1, a character of the basic plane 2, any other 4.
std::string cutToRoom(const std::string& title, int room) {
    int width = 0;
    size_t at = 0;
    while (at < title.size()) {
        const auto lead = static_cast<unsigned char>(title[at]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const int w = lead < 0x80 ? (lead == '?' ? 2 : 1) : length == 4 ? 4 : 2;
        if (width + w > room) break;
        width += w;
        at += length;
    }
    return title.substr(0, at);
}

// "00:03": the whole seconds left of a track, rounded up.
std::string timeLeft(const engine::AudioSource& s) {
    const int left = std::max(0, int(std::ceil(s.clip()->length() - s.time())));
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

// What the player hears of the hall's music source, frame by frame.
struct Listening {
    std::vector<std::string> order;  // the clips in the order they sounded
    int endedWhole = 0;              // radio tracks that played to their end before the next one
    int cutShort = 0;
    float furthest = 0, lastVolume = 0;
    float hallMusicLast = -1;   // the hall's music's last volume before the radio took over
    float radioFirst = -1;      // the first radio track's first volume
    float longest = 0;          // the longest frame step of the clock, for the end-of-track margin

    void hear(float frameStep) {
        const engine::AudioSource* s = music();
        const std::string name = clipName(s);
        longest = std::max(longest, frameStep);
        if (name.empty()) return;
        if (order.empty() || order.back() != name) {
            if (!order.empty()) {
                const std::string& before = order.back();
                if (before == kHallMusic) {
                    hallMusicLast = lastVolume;
                } else if (const engine::AudioClip* ended = lastClip; ended && name != kHallMusic) {
                    if (furthest >= ended->length() - 2 * longest) ++endedWhole;
                    else ++cutShort;
                }
            }
            if (order.size() == 1) radioFirst = s->volume();
            order.push_back(name);
            furthest = 0;
        }
        lastClip = s->clip();
        // A track that ran out is stopped (its time back at 0) the frame before the next one starts.
        furthest = std::max(furthest, s->time());
        lastVolume = s->volume();
    }

private:
    const engine::AudioClip* lastClip = nullptr;
};

}  // namespace

std::optional<StepFailure> hallRadio(engine::EngineHost& host, RunReport& report, double stepTimeout,
                                     double frameRate, Trace* trace) {
    const char* step = "hall radio";
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{step, "no hall Lua state"};
    const HallGate gate;
    engine::AudioSource* source = music();
    if (!source || clipName(source) != kHallMusic || !source->isPlaying())
        return StepFailure{step, "the hall's music is not playing before the radio opens"};
    const float nominal = source->volume();
    if (nominal < 0.05f) return StepFailure{step, fmt::format("the hall's music plays at {}, too low to hear fades", nominal)};
    // The radio opens on the clock's next whole second, so that its tracks end on the same frames in every run.
    frameUntil(host, [] { return true; }, 1.0, frameRate);
    // Heard as the radio opens: the hall's music, at its volume.
    Listening heard;
    heard.hear(0);
    if (auto failed = showWidget(step, *lua, "showRadio")) return failed;
    const engine::Ref<engine::SceneObject> root(engine::SceneObject::find("radio"));
    auto* pause = below(root.get(), "pause");
    auto* play = below(root.get(), "play");
    auto* close = below(root.get(), "close");
    if (!pause || !play || !close) return StepFailure{step, "the radio lacks its pause, play or close button"};
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    // The script's titles by track ("sounds@radio_2" under "radio_2").
    const auto titleOf = [lua](const std::string& clip) {
        const size_t at = clip.find('@');
        if (at == std::string::npos) return std::string();
        const engine::Value title = lua->global("lobby_main_logic.radio.titles." + clip.substr(at + 1));
        return title.isNil() ? std::string() : title.toString();
    };
    const int room = int(lua->global("lobby_main_logic.RADIO_TITLE_ROOM").asInt());
    const double wait = std::max(stepTimeout, 12.0);

    CheckCounts counts;
    double lastClock = engine::Time::unscaledTimeAsDouble();
    const auto listen = [&] {
        const double now = engine::Time::unscaledTimeAsDouble();
        heard.hear(float(now - lastClock));
        lastClock = now;
    };
    // The hall's music fades out, then the radio's tracks play in turn,
    // each to its end, until the list has wrapped round to its first.
    bool titled = true;
    std::string titleWhy;
    const auto titleShown = [&] {
        const std::string want = cutToRoom(titleOf(clipName(music())), room);
        const std::string shown = labelText(root.get(), "title");
        if (shown == want && !want.empty()) return true;
        titleWhy = fmt::format("the radio names {} \"{}\", not \"{}\"", clipName(music()), shown, want);
        return titled = false;
    };
    const bool wrapped = framePlayUntil(host, [&] {
        listen();
        return heard.order.size() >= kTurn.size() && music()->time() >= kPlayBeforePause;
    }, wait, frameRate);
    const size_t inTurn = [&] {
        size_t n = 0;
        while (n < std::min(heard.order.size(), kTurn.size()) && heard.order[n] == kTurn[n]) ++n;
        return n;
    }();
    counts.check("tracks in the list's turn", int64_t(inTurn) - 1, int64_t(kTurn.size()) - 1);
    counts.check("tracks played to their end", heard.endedWhole, 3);
    counts.check("cross-fades from the hall's music", heard.hallMusicLast >= 0 && heard.hallMusicLast <= 0.2f * nominal &&
                                                         heard.radioFirst >= 0 && heard.radioFirst <= 0.2f * nominal);

    // The player pauses the track: it fades out and holds where it stood.
    tap(host, *pause);
    const bool paused = framePlayUntil(host, [&] {
        listen();
        return music()->isPaused();
    }, 2.0, frameRate);
    const float heldAt = music()->time();
    const std::string heldClip = clipName(music());
    // Held for so many seconds of the clock, so that a stepped run holds it for the same frames.
    const double pausedSince = engine::Time::unscaledTimeAsDouble();
    framePlayUntil(host, [&] {
        listen();
        return engine::Time::unscaledTimeAsDouble() - pausedSince >= kPausedSeconds;
    }, kPausedSeconds + 2, frameRate);
    const bool held = paused && music()->isPaused() && clipName(music()) == heldClip && music()->time() == heldAt &&
                      near(music()->volume(), nominal) && heard.order.size() == kTurn.size();
    counts.check("pauses that held the track", held);
    const std::string leftShown = labelText(root.get(), "time_left");
    const std::string leftWant = timeLeft(*music());
    counts.check("times left shown", leftShown == leftWant);
    titleShown();

    // The player plays it on: it fades back in from where it stood.
    tap(host, *play);
    const bool moved = framePlayUntil(host, [&] {
        listen();
        return music()->time() > heldAt;
    }, 0.5, frameRate);
    const bool goesOn = moved && music()->isPlaying() && music()->time() < heldAt + 0.2f &&
                        music()->volume() < 0.5f * nominal;
    const bool backUp = framePlayUntil(host, [&] {
        listen();
        return near(music()->volume(), nominal);
    }, 2.0, frameRate);
    counts.check("resumes from where the track stood", goesOn && backUp && clipName(music()) == heldClip);
    titleShown();
    counts.check("titles cut to the label's room", titled ? 2 : 0, 2);

    // The player closes the radio: the hall's music fades back in, looping.
    tap(host, *close);
    const bool hallBack = framePlayUntil(host, [&] {
        listen();
        const engine::AudioSource* m = music();
        return clipName(m) == kHallMusic && m->loop && m->isPlaying() && near(m->volume(), nominal);
    }, 3.0, frameRate);
    counts.check("closes that brought the hall's music back",
                 hallBack && !root && scriptFlag(lua, "lobby_main_logic.radio.closed"));

    std::string why;
    if (!wrapped)
        why = fmt::format("the radio played {} in {} s", fmt::join(heard.order, ", "), wait);
    else if (inTurn < kTurn.size())
        why = fmt::format("the radio played {}, not {}", fmt::join(heard.order, ", "), fmt::join(kTurn, ", "));
    else if (heard.cutShort > 0)
        why = fmt::format("{} of the radio's tracks ended before their end", heard.cutShort);
    else if (!paused)
        why = "the pause button did not pause the track in 2 s";
    else if (!titled)
        why = titleWhy;
    return endWidgetStep(step, "radio", "hall radio", report, trace, counts, why);
}

}  // namespace road
