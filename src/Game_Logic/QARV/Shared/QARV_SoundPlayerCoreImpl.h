#pragma once
// The members of QARV_SoundPlayerCore; included by the one source of each
// player that instantiates it.
#include <algorithm>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_SoundPlayerCore.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

template <class Self>
Self* QARV_SoundPlayerCore<Self>::Instance() {
    if (Self* self = _self.get()) return self;
    engine::SceneObject* obj = engine::SceneObject::create(Self::kObjectName);
    obj->keepAcrossScenes();
    _self = obj->add<Self>();
    _self->soundSrc = obj->add<engine::AudioSource>();
    _self->bgmSrc = obj->add<engine::AudioSource>();
    return _self.get();
}

template <class Self>
void QARV_SoundPlayerCore<Self>::Close() {
    if (Self* self = _self.get()) engine::destroy(self->sceneObject());
    _self = nullptr;
}

template <class Self>
int64_t QARV_SoundPlayerCore<Self>::Milliseconds() {
    return (engine::WallClock::localTicks() - engine::WallClock::kUnixEpochTicks) / 10000;
}

template <class Self>
std::shared_ptr<engine::AudioClip> QARV_SoundPlayerCore<Self>::load(const std::string& path) {
    engine::AssetPtr asset = loadAsset ? loadAsset(path) : AssetCache::Instance()->GetAssetSync(path);
    return std::dynamic_pointer_cast<engine::AudioClip>(asset);
}

template <class Self>
void QARV_SoundPlayerCore<Self>::PlaySound(const std::string& path, bool) {
    if (!Self::EffectWanted(path)) return;
    const std::string full = QARV_GlobalData::strGamePath + "/music/" + path;
    auto clip = load(full);
    if (!clip) return;
    const int64_t now = Milliseconds();
    if (auto it = soundTime.find(full); it != soundTime.end() && now - it->second < kRepeatGuardMs) return;
    soundTime[full] = now;
    Instance()->soundSrc->playOneShot(clip, Self::EffectVolume());
}

template <class Self>
void QARV_SoundPlayerCore<Self>::PlayBGM(const std::string& path, bool loop) {
    const std::string full = Self::MusicPath(path);
    LogManager::getInst()->Log("play bgm: " + full);
    auto clip = load(full);
    if (!clip) return;
    Self* self = Instance();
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

template <class Self>
void QARV_SoundPlayerCore<Self>::StartChangeBGM(Self* instance) {
    if (instance) instance->startTask(instance->fade());
}

template <class Self>
void QARV_SoundPlayerCore<Self>::applyLevel() {
    if (!bPauseBGM && bgmSrc) bgmSrc->setVolume(tmpVolume * SoundManager::volume());
}

template <class Self>
engine::Task QARV_SoundPlayerCore<Self>::fade() {
    _bias = nextClip ? -kFadeStep : kFadeStep;
    for (;;) {
        if constexpr (!Self::kStepBeforeWait) co_await engine::seconds(kFadeStepSeconds);
        tmpVolume += _bias;
        applyLevel();
        if (!(tmpVolume > 0 && tmpVolume < 1)) break;
        if constexpr (Self::kStepBeforeWait) co_await engine::seconds(kFadeStepSeconds);
    }
    tmpVolume = std::clamp(tmpVolume, 0.0f, 1.0f);
    applyLevel();
    if (nextClip && bgmSrc) {
        bgmSrc->setClip(nextClip);
        bgmSrc->play();
        nextClip = nullptr;
        StartChangeBGM(static_cast<Self*>(this));
    }
}

template <class Self>
void QARV_SoundPlayerCore<Self>::SoundOn() {
    Self* self = _self.get();
    if (self && self->bgmSrc && !self->bPauseBGM) self->bgmSrc->setVolume(1);
}

template <class Self>
void QARV_SoundPlayerCore<Self>::SoundOff() {
    Self* self = _self.get();
    if (!self || !self->bgmSrc || self->bPauseBGM) return;
    engine::Ref<engine::AudioSource> bgm = self->bgmSrc;
    Utilities::DoTweenHelper::Tof(bgm->volume(), 0, 2.0f, [bgm](float) {
        if (bgm) bgm->setVolume(SoundManager::volume());
    });
}

template <class Self>
void QARV_SoundPlayerCore<Self>::SetBGMPause(bool bPause) {
    Self* self = Instance();
    if (bPause == self->bPauseBGM) return;
    self->bPauseBGM = bPause;
    if (!self->bgmSrc) return;
    if (bPause) {
        self->tmpVolume = self->bgmSrc->volume();
        self->bgmSrc->setVolume(0);
    } else {
        self->bgmSrc->setVolume(self->tmpVolume);
        self->tmpVolume = 0;
    }
}

template <class Self>
void QARV_SoundPlayerCore<Self>::Reset() {
    soundTime.clear();
    _self = nullptr;
}
