/*
 * Plays effects and fading background music through one lazily made player per Self. An effect
 * passes the game's filter, the asset loader and the repeat guard before it sounds. Music starts
 * at volume 0 when nothing is playing; otherwise the new clip waits in nextClip while fade takes
 * the old one down, swaps the clips and starts itself again to rise. tmpVolume carries the fade
 * level between steps, and bPauseBGM keeps the fade from touching the source during a pause.
 */
#pragma once
// The members of FishSoundPlayer; included by the one source of each player
// that instantiates it.
#include <algorithm>
#include <vector>

#include "Game_Logic/FishShared/FishSoundPlayer.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

template <class Self, class Base>
Self* FishSoundPlayer<Self, Base>::Instance() {
    // A player is made only when _self holds none, so calls after Close or Reset build a new
    // object.
    if (Self* self = _self.get()) return self;
    engine::SceneObject* obj = engine::SceneObject::create(Self::kObjectName);
    obj->keepAcrossScenes();
    _self = obj->add<Self>();
    _self->soundSrc = obj->add<engine::AudioSource>();
    _self->bgmSrc = obj->add<engine::AudioSource>();
    return _self.get();
}

template <class Self, class Base>
void FishSoundPlayer<Self, Base>::Close() {
    if (Self* self = _self.get()) engine::destroy(self->sceneObject());
    _self = nullptr;
}

template <class Self, class Base>
int64_t FishSoundPlayer<Self, Base>::Milliseconds() {
    // A tick is 100 ns, so 10000 of them make a millisecond.
    return (engine::WallClock::localTicks() - engine::WallClock::kUnixEpochTicks) / 10000;
}

template <class Self, class Base>
std::shared_ptr<engine::AudioClip> FishSoundPlayer<Self, Base>::load(const std::string& full) {
    // Gives null for an asset of another kind as well as for a missing one; both callers then play
    // nothing.
    return std::dynamic_pointer_cast<engine::AudioClip>(Self::LoadAsset(full));
}

template <class Self, class Base>
void FishSoundPlayer<Self, Base>::PlaySound(const std::string& path, bool) {
    if (!Self::EffectWanted(path)) return;
    const std::string full = Self::EffectPath(path);
    auto clip = load(full);
    if (!clip) return;
    const int64_t now = Self::GuardMs();
    // A refused effect does not renew its time. Started at 1000, a path is refused at 1099 and
    // plays at 1100, however often it was asked for in between.
    if (auto it = soundTime.find(full); it != soundTime.end() && now - it->second < kRepeatGuardMs) return;
    soundTime[full] = now;
    Instance()->soundSrc->playOneShot(clip, Self::EffectVolume());
}

template <class Self, class Base>
void FishSoundPlayer<Self, Base>::PlayBGM(const std::string& path, bool loop) {
    // A table entered in the middle of a stage has chosen no stage music yet:
    // a boss's death that plays it again has nothing to play.
    if (path.empty()) return;
    const std::string full = Self::MusicPath(path);
    LogManager::getInst()->Log(Self::kBgmLog + full);
    auto clip = load(full);
    if (!clip) return;
    Self* self = Instance();
    engine::AudioSource* bgm = self->bgmSrc.get();
    bgm->loop = loop;
    if (bgm->isPlaying()) {
        // A further request before the swap replaces the waiting clip, so the latest one is heard.
        self->nextClip = clip;
    } else {
        self->tmpVolume = 0;
        bgm->setVolume(0);
        bgm->setClip(clip);
        bgm->play();
    }
    // The qualified name calls this class's function even if Self declares one of the same name.
    self->FishSoundPlayer::StartChangeBGM();
}

template <class Self, class Base>
void FishSoundPlayer<Self, Base>::StartChangeBGM() {
    this->startTask(fade());
}

template <class Self, class Base>
void FishSoundPlayer<Self, Base>::applyLevel() {
    // The level is scaled by the user's volume: level 0.5 at volume 0.6 gives 0.3. During a pause
    // the level still moves, but the source stays untouched.
    if (!bPauseBGM && bgmSrc) bgmSrc->setVolume(tmpVolume * SoundManager::volume());
}

template <class Self, class Base>
engine::Task FishSoundPlayer<Self, Base>::fade() {
    // The direction is fixed here for the whole fade: down when a clip is waiting, up when none
    // is. A full fade takes about 20 steps of 0.04 s, or 0.8 s.
    _bias = nextClip ? -kFadeStep : kFadeStep;
    for (;;) {
        if constexpr (!Self::kStepBeforeWait) co_await engine::seconds(kFadeWait);
        tmpVolume += _bias;
        applyLevel();
        if (!(tmpVolume > 0 && tmpVolume < 1)) break;
        if constexpr (Self::kStepBeforeWait) co_await engine::seconds(kFadeWait);
    }
    // The last step may overshoot: a fade down from level 0 reaches -0.05 and is brought back to
    // 0.
    tmpVolume = std::clamp(tmpVolume, 0.0f, 1.0f);
    applyLevel();
    if (nextClip && bgmSrc) {
        bgmSrc->setClip(nextClip);
        bgmSrc->play();
        // Cleared before the next fade starts, which would otherwise see a waiting clip and go
        // down again.
        nextClip = nullptr;
        FishSoundPlayer::StartChangeBGM();
    }
}

template <class Self, class Base>
void FishSoundPlayer<Self, Base>::SoundOn() {
    Self* self = _self.get();
    if (self && self->bgmSrc && !self->bPauseBGM) self->bgmSrc->setVolume(1);
}

template <class Self, class Base>
void FishSoundPlayer<Self, Base>::SoundOff() {
    Self* self = _self.get();
    if (!self || !self->bgmSrc || self->bPauseBGM) return;
    // The tween outlives this call by up to two seconds, so it holds its own Ref and tests it at
    // each step in case the source has gone.
    engine::Ref<engine::AudioSource> bgm = self->bgmSrc;
    const float from = Self::kSoundOffFromLevel ? bgm->volume() : 0.0f;
    const float to = Self::kSoundOffFromLevel ? 0.0f : 1.0f;
    Utilities::DoTweenHelper::Tof(from, to, 2.0f, [bgm](float) {
        if (bgm) bgm->setVolume(SoundManager::volume());
    });
}

template <class Self, class Base>
void FishSoundPlayer<Self, Base>::SetBGMPause(bool pause) {
    Self* self = Self::kPauseMakesPlayer ? Instance() : _self.get();
    // A repeated pause must stop here, or it would save the muted volume 0 over the one to
    // restore.
    if (!self || pause == self->bPauseBGM) return;
    self->bPauseBGM = pause;
    if (!self->bgmSrc) return;
    if (pause) {
        self->tmpVolume = self->bgmSrc->volume();
        self->bgmSrc->setVolume(0);
    } else {
        self->bgmSrc->setVolume(self->tmpVolume);
        self->tmpVolume = 0;
    }
}

template <class Self, class Base>
void FishSoundPlayer<Self, Base>::Reset() {
    soundTime.clear();
    _self = nullptr;
}

template <class Self, class Base>
std::string FishSoundPlayer<Self, Base>::RandomStageTrack(const std::string& playing) {
    std::vector<std::string> candidates;
    for (const char* track : {"bg/sounds@bgm_4", "bg/sounds@bgm_5", "bg/sounds@bgm_6", "bg/sounds@bgm_9",
                              "bg/sounds@gold_fish", "bg/sounds@gold_miner"})
        if (playing != track) candidates.emplace_back(track);
    // The six tracks differ and at most one is left out, so there are at least five to draw from.
    // `playing` has to be in the short form used above; a full asset path would exclude nothing.
    return candidates[static_cast<size_t>(engine::Random::range(0, int(candidates.size())))];
}
