/*
 * Plays effects at once, unless the same one has just played, and passes music through a fade that
 * also carries the change from one piece to the next. PlayBGM either starts a piece from silence
 * or parks it in nextClip; the fade task swaps it in once the old piece is silent, then fades up
 * again.
 */
#include "Game_Logic/BJack/BJ_SoundPlayer.h"

#include "PexaBase5/HallServices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

BJ_SoundPlayer* BJ_SoundPlayer::Instance() {
    if (auto* player = _instance.get()) return player;
    auto* obj = engine::SceneObject::create("BJ_SoundPlayer");
    obj->keepAcrossScenes();
    auto* player = obj->add<BJ_SoundPlayer>();
    player->soundSrc = obj->add<engine::AudioSource>();
    player->bgmSrc = obj->add<engine::AudioSource>();
    _instance = player;
    return player;
}

void BJ_SoundPlayer::Close() {
    if (auto* player = _instance.get()) engine::destroy(player->sceneObject());
    _instance = {};
}

int64_t BJ_SoundPlayer::Milliseconds() {
    constexpr int64_t kTicksPerMs = engine::WallClock::kTicksPerSecond / 1000;
    return (engine::WallClock::localTicks() - engine::WallClock::kUnixEpochTicks) / kTicksPerMs;
}

std::shared_ptr<engine::AudioClip> BJ_SoundPlayer::clipOf(const std::string& name, std::string* path) {
    const std::string assetPath = kSoundRoot + name;
    if (path) *path = assetPath;
    if (!HallServices::loadAsset) return nullptr;
    return std::dynamic_pointer_cast<engine::AudioClip>(HallServices::loadAsset(assetPath));
}

void BJ_SoundPlayer::PlaySound(const std::string& name) {
    std::string path;
    auto clip = clipOf(name, &path);
    if (!clip) return;
    const int64_t now = Milliseconds();
    // A held-back repeat does not renew the time: after a play at 0 ms, a request at 60 is dropped
    // and one at 110 plays.
    if (auto it = soundTime.find(path); it != soundTime.end() && now - it->second < kRepeatGuardMs) return;
    soundTime[path] = now;
    if (auto* src = Instance()->soundSrc.get()) src->playOneShot(clip, 1.0f);
}

void BJ_SoundPlayer::PlayBGM(const std::string& name, bool loop) {
    auto clip = clipOf(name);
    if (!clip) return;
    BJ_SoundPlayer* player = Instance();
    engine::AudioSource* src = player->bgmSrc.get();
    if (!src) return;
    src->loop = loop;
    if (src->isPlaying()) {
        // Only the latest request waits: another piece asked for during the fade-out replaces this
        // one.
        player->nextClip = clip;
    } else {
        src->setClip(clip);
        player->m_fVolume = 0;
        src->setVolume(0);
        src->play();
    }
    player->StartChangeBGM();
}

void BJ_SoundPlayer::StartChangeBGM() {
    if (isTaskRunning(m_hFade)) stopTask(m_hFade);
    // A waiting clip means the old piece must go down first. The fade starts from the current
    // volume, so interrupting a fade-in at 0.4 goes down from there without a jump.
    _bias = nextClip ? -kFadeBias : kFadeBias;
    m_hFade = startTask(fade());
}

// Ends on leaving [0, 1], so a volume landing on 0 or 1 takes one more step;
// a whole fade in single precision is 20 steps, 0.8 s.
engine::Task BJ_SoundPlayer::fade() {
    for (;;) {
        co_await engine::seconds(kFadeStep);
        m_fVolume += _bias;
        const bool done = m_fVolume < 0 || m_fVolume > 1;
        if (done) m_fVolume = m_fVolume < 0 ? 0.0f : 1.0f;
        if (auto* src = bgmSrc.get()) src->setVolume(m_fVolume);
        if (done) break;
    }
    // With no clip waiting, this was a fade-in and the music simply plays on.
    if (!nextClip) co_return;
    if (auto* src = bgmSrc.get()) {
        src->setClip(nextClip);
        src->play();
    }
    // Must be cleared before the restart, which takes its direction from nextClip; otherwise the
    // new piece would be faded out again.
    nextClip.reset();
    StartChangeBGM();
}
