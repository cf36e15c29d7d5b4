#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

RiZoda1_SoundPlayer* RiZoda1_SoundPlayer::Instance() {
    if (RiZoda1_SoundPlayer* self = _self.get()) return self;
    auto* obj = engine::SceneObject::create("RiZoda1_SoundPlayer");
    obj->keepAcrossScenes();
    RiZoda1_SoundPlayer* self = obj->add<RiZoda1_SoundPlayer>();
    self->soundSrc = obj->add<engine::AudioSource>();
    self->bgmSrc = obj->add<engine::AudioSource>();
    _self = self;
    return self;
}

void RiZoda1_SoundPlayer::Close() {
    if (RiZoda1_SoundPlayer* self = _self.get()) engine::destroy(self->sceneObject());
    _self = nullptr;
}

int64_t RiZoda1_SoundPlayer::Milliseconds() {
    return (engine::WallClock::localTicks() - engine::WallClock::kUnixEpochTicks) / 10'000;
}

int64_t RiZoda1_SoundPlayer::GuardMilliseconds() { return engine::Time::realtimeNs() / 1'000'000; }

std::string RiZoda1_SoundPlayer::fullPath(const std::string& path) {
    return RiZoda1_GlobalData::values.strGamePath + "/music/" + path;
}

std::shared_ptr<engine::AudioClip> RiZoda1_SoundPlayer::loadClip(const std::string& full) {
    return std::dynamic_pointer_cast<engine::AudioClip>(RiZoda1_AssetLoader::sharedInst()->Load(full));
}

void RiZoda1_SoundPlayer::PlaySound(const std::string& path, bool) {
    const std::string full = fullPath(path);
    auto clip = loadClip(full);
    if (!clip) return;
    const int64_t now = GuardMilliseconds();
    if (auto it = soundTime.find(full); it != soundTime.end() && now - it->second < kRepeatGuardMs) return;
    soundTime[full] = now;
    Instance()->soundSrc->playOneShot(clip, SoundManager::volume());
}

void RiZoda1_SoundPlayer::StopSound() {
    RiZoda1_SoundPlayer* self = _self.get();
    if (self && self->soundSrc) self->soundSrc->stop();
}

void RiZoda1_SoundPlayer::PlayBGM(const std::string& path, bool loop) {
    const std::string full = fullPath(path);
    LogManager::getInst()->Log("===AAA=== play bgm: " + full);
    auto clip = loadClip(full);
    if (!clip) return;
    RiZoda1_SoundPlayer* self = Instance();
    engine::AudioSource* bgm = self->bgmSrc.get();
    bgm->loop = loop;
    if (bgm->isPlaying()) {
        self->nextClip = clip;
    } else {
        self->tmpVolume = 0;
        bgm->setVolume(0);
        bgm->setClip(clip);
        bgm->play();
    }
    self->StartChangeBGM();
}

void RiZoda1_SoundPlayer::RandomBGM() {
    auto& v = RiZoda1_GlobalData::values;
    if (v.GAME_ID == RiZoda1_GlobalData::BY_PLUS1) {
        const std::string track = "bg/sounds@bgm_8";
        PlayBGM(track, true);
        v.nowBgm = track;
        return;
    }
    std::vector<std::string> candidates;
    for (const char* track : {"bg/sounds@bgm_4", "bg/sounds@bgm_5", "bg/sounds@bgm_6", "bg/sounds@bgm_9",
                              "bg/sounds@gold_fish", "bg/sounds@gold_miner"})
        if (v.nowBgm != track) candidates.emplace_back(track);
    const std::string track = candidates[static_cast<size_t>(engine::Random::range(0, int(candidates.size())))];
    PlayBGM(track, true);
    v.nowBgm = track;
}

void RiZoda1_SoundPlayer::StartChangeBGM() { startTask(fade()); }

engine::Task RiZoda1_SoundPlayer::fade() {
    _bias = nextClip ? -kFadeStep : kFadeStep;
    for (;;) {
        tmpVolume += _bias;
        if (!bPauseBGM && bgmSrc) bgmSrc->setVolume(tmpVolume * SoundManager::volume());
        if (!(tmpVolume > 0 && tmpVolume < 1)) break;
        co_await engine::seconds(kFadeWait);
    }
    tmpVolume = std::clamp(tmpVolume, 0.0f, 1.0f);
    if (!bPauseBGM && bgmSrc) bgmSrc->setVolume(tmpVolume * SoundManager::volume());
    if (nextClip && bgmSrc) {
        bgmSrc->setClip(nextClip);
        bgmSrc->play();
        nextClip = nullptr;
        StartChangeBGM();
    }
}

void RiZoda1_SoundPlayer::SoundOn() {
    RiZoda1_SoundPlayer* self = _self.get();
    if (self && self->bgmSrc && !self->bPauseBGM) self->bgmSrc->setVolume(1);
}

void RiZoda1_SoundPlayer::SoundOff() {
    RiZoda1_SoundPlayer* self = _self.get();
    if (!self || !self->bgmSrc || self->bPauseBGM) return;
    engine::Ref<engine::AudioSource> bgm = self->bgmSrc;
    Utilities::DoTweenHelper::Tof(0, 1, 2.0f, [bgm](float) {
        if (bgm) bgm->setVolume(SoundManager::volume());
    });
}

void RiZoda1_SoundPlayer::SetBGMPause(bool bPause) { Instance()->_setBGMPause(bPause); }

void RiZoda1_SoundPlayer::_setBGMPause(bool bPause) {
    if (bPause == bPauseBGM) return;
    bPauseBGM = bPause;
    if (!bgmSrc) return;
    if (bPause) {
        tmpVolume = bgmSrc->volume();
        bgmSrc->setVolume(0);
    } else {
        bgmSrc->setVolume(tmpVolume);
        tmpVolume = 0;
    }
}
