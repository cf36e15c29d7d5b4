#include "Game_Logic/QARV/Shared/QARV_SoundPlayer.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

QARV_SoundPlayer* QARV_SoundPlayer::Instance() {
    if (QARV_SoundPlayer* self = _self.get()) return self;
    auto* obj = engine::SceneObject::create("QARV_SoundPlayer");
    obj->keepAcrossScenes();
    _self = obj->add<QARV_SoundPlayer>();
    _self->soundSrc = obj->add<engine::AudioSource>();
    _self->bgmSrc = obj->add<engine::AudioSource>();
    return _self.get();
}

void QARV_SoundPlayer::Close() {
    if (QARV_SoundPlayer* self = _self.get()) engine::destroy(self->sceneObject());
    _self = nullptr;
}

int64_t QARV_SoundPlayer::Milliseconds() {
    return (engine::WallClock::localTicks() - engine::WallClock::kUnixEpochTicks) / 10000;
}

std::shared_ptr<engine::AudioClip> QARV_SoundPlayer::load(const std::string& path) {
    engine::AssetPtr asset = loadAsset ? loadAsset(path) : AssetCache::Instance()->GetAssetSync(path);
    return std::dynamic_pointer_cast<engine::AudioClip>(asset);
}

void QARV_SoundPlayer::PlaySound(const std::string& path, bool) {
    if (SoundManager::volume() <= 0) return;
    LogManager::getInst()->Log("=====Sound=====" + path);
    const std::string full = QARV_GlobalData::strGamePath + "/music/" + path;
    auto clip = load(full);
    if (!clip) return;
    const int64_t now = Milliseconds();
    if (auto it = soundTime.find(full); it != soundTime.end() && now - it->second < kRepeatGuardMs) return;
    soundTime[full] = now;
    Instance()->soundSrc->playOneShot(clip, SoundManager::volume());
}

void QARV_SoundPlayer::PlayBGM(const std::string& path, bool loop) {
    const std::string full = QARV_GlobalData::strGamePath + "/music/" + path;
    LogManager::getInst()->Log("play bgm: " + full);
    auto clip = load(full);
    if (!clip) return;
    QARV_SoundPlayer* self = Instance();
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
    StartChangeBGM(self);
}

void QARV_SoundPlayer::StartChangeBGM(QARV_SoundPlayer* instance) {
    if (instance) instance->startTask(instance->ramp());
}

engine::Task QARV_SoundPlayer::ramp() {
    _bias = nextClip ? -0.05f : 0.05f;
    for (;;) {
        tmpVolume += _bias;
        if (!bPauseBGM && bgmSrc) bgmSrc->setVolume(tmpVolume * SoundManager::volume());
        if (!(tmpVolume > 0 && tmpVolume < 1)) break;
        co_await engine::seconds(0.04f);
    }
    tmpVolume = std::clamp(tmpVolume, 0.0f, 1.0f);
    if (!bPauseBGM && bgmSrc) bgmSrc->setVolume(tmpVolume * SoundManager::volume());
    if (nextClip && bgmSrc) {
        bgmSrc->setClip(nextClip);
        bgmSrc->play();
        nextClip = nullptr;
        StartChangeBGM(this);
    }
}

void QARV_SoundPlayer::SoundOn() {
    QARV_SoundPlayer* self = _self.get();
    if (self && self->bgmSrc && !self->bPauseBGM) self->bgmSrc->setVolume(1);
}

void QARV_SoundPlayer::SoundOff() {
    QARV_SoundPlayer* self = _self.get();
    if (!self || !self->bgmSrc || self->bPauseBGM) return;
    engine::Ref<engine::AudioSource> bgm = self->bgmSrc;
    Utilities::DoTweenHelper::Tof(bgm->volume(), 0, 2.0f, [bgm](float) {
        if (bgm) bgm->setVolume(SoundManager::volume());
    });
}

void QARV_SoundPlayer::SetBGMPause(bool pause) { Instance()->_setBGMPause(pause); }

void QARV_SoundPlayer::_setBGMPause(bool pause) {
    if (pause == bPauseBGM) return;
    bPauseBGM = pause;
    if (!bgmSrc) return;
    if (pause) {
        tmpVolume = bgmSrc->volume();
        bgmSrc->setVolume(0);
    } else {
        bgmSrc->setVolume(tmpVolume);
        tmpVolume = 0;
    }
}

void QARV_SoundPlayer::Reset() {
    soundTime.clear();
    _self = nullptr;
}
