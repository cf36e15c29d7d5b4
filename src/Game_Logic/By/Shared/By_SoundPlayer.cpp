#include "Game_Logic/By/Shared/By_SoundPlayer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

const std::array<const char*, 6> kBgmTracks = {"bg/sounds@bgm_4",     "bg/sounds@bgm_5",   "bg/sounds@bgm_6",
                                               "bg/sounds@bgm_9",     "bg/sounds@gold_fish", "bg/sounds@gold_miner"};

}  // namespace

By_SoundPlayer* By_SoundPlayer::Instance() {
    if (By_SoundPlayer* live = _self.get()) return live;
    auto* obj = engine::SceneObject::create("By_SoundPlayer");
    obj->keepAcrossScenes();
    auto* self = obj->add<By_SoundPlayer>();
    self->soundSrc = engine::Ref<engine::AudioSource>(obj->add<engine::AudioSource>());
    self->bgmSrc = engine::Ref<engine::AudioSource>(obj->add<engine::AudioSource>());
    _self = engine::Ref<By_SoundPlayer>(self);
    return self;
}

void By_SoundPlayer::Close() {
    if (By_SoundPlayer* live = _self.get()) engine::destroy(live->sceneObject());
    _self = {};
}

int64_t By_SoundPlayer::Milliseconds() {
    return (engine::WallClock::localTicks() - engine::WallClock::kUnixEpochTicks) / 10000;
}

int64_t By_SoundPlayer::steadyMs() { return engine::Time::realtimeNs() / 1'000'000; }

std::shared_ptr<engine::AudioClip> By_SoundPlayer::loadClip(const std::string& asset) {
    return std::dynamic_pointer_cast<engine::AudioClip>(By_AssetLoader::Load(asset));
}

void By_SoundPlayer::PlaySound(const std::string& path, bool) {
    const std::string asset = kMusicFolder + path;
    auto clip = loadClip(asset);
    if (!clip) return;
    const int64_t now = steadyMs();
    if (auto it = soundTime.find(asset); it != soundTime.end() && now - it->second < kRepeatGuardMs) return;
    soundTime[asset] = now;
    Instance()->soundSrc->playOneShot(clip, SoundManager::volume());
}

void By_SoundPlayer::PlayButton() { PlaySound("btn/sounds@by_btn_1", false); }

void By_SoundPlayer::PlayBGM(const std::string& path, bool loop) {
    const std::string asset = kMusicFolder + path;
    LogManager::getInst()->Log("play bgm: " + asset);
    auto clip = loadClip(asset);
    if (!clip) return;
    By_SoundPlayer* self = Instance();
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

void By_SoundPlayer::RandomBGM() {
    std::vector<std::string> candidates;
    for (const char* t : kBgmTracks)
        if (By_GlobalData::nowBgm != t) candidates.emplace_back(t);
    const std::string& track = candidates[static_cast<size_t>(engine::Random::range(0, int(candidates.size())))];
    PlayBGM(track, true);
    By_GlobalData::nowBgm = track;
}

void By_SoundPlayer::StartChangeBGM() { startTask(changeBGM()); }

void By_SoundPlayer::setMusicLevel() {
    if (!m_bPauseBGM && bgmSrc) bgmSrc->setVolume(tmpVolume * SoundManager::volume());
}

engine::Task By_SoundPlayer::changeBGM() {
    _bias = nextClip ? -kFadeStep : kFadeStep;
    for (;;) {
        tmpVolume += _bias;
        setMusicLevel();
        if (!(tmpVolume > 0 && tmpVolume < 1)) break;
        co_await engine::seconds(kFadeWait);
    }
    tmpVolume = std::clamp(tmpVolume, 0.0f, 1.0f);
    setMusicLevel();
    if (nextClip && bgmSrc) {
        bgmSrc->setClip(nextClip);
        bgmSrc->play();
        nextClip = nullptr;
        StartChangeBGM();
    }
}

void By_SoundPlayer::SoundOn() {
    By_SoundPlayer* self = _self.get();
    if (!self || !self->bgmSrc || self->m_bPauseBGM) return;
    self->bgmSrc->setVolume(1);
}

void By_SoundPlayer::SoundOff() {
    By_SoundPlayer* self = _self.get();
    if (!self || !self->bgmSrc || self->m_bPauseBGM) return;
    engine::Ref<engine::AudioSource> bgm = self->bgmSrc;
    Utilities::DoTweenHelper::Tof(0, 1, 2.0f, [bgm](float) {
        if (engine::AudioSource* src = bgm.get()) src->setVolume(SoundManager::volume());
    });
}

void By_SoundPlayer::SetBGMPause(bool pause) {
    By_SoundPlayer* self = _self.get();
    if (!self || self->m_bPauseBGM == pause) return;
    self->m_bPauseBGM = pause;
    if (!self->bgmSrc) return;
    if (pause) {
        self->tmpVolume = self->bgmSrc->volume();
        self->bgmSrc->setVolume(0);
    } else {
        self->bgmSrc->setVolume(self->tmpVolume);
        self->tmpVolume = 0;
    }
}
