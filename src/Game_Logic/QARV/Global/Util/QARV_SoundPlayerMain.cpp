#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerMain.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

QARV_SoundPlayerMain* QARV_SoundPlayerMain::Instance() {
    if (QARV_SoundPlayerMain* self = _self.get()) return self;
    auto* obj = engine::SceneObject::create("QARV_SoundPlayerMain");
    obj->keepAcrossScenes();
    _self = obj->add<QARV_SoundPlayerMain>();
    _self->soundSrc = obj->add<engine::AudioSource>();
    _self->bgmSrc = obj->add<engine::AudioSource>();
    return _self.get();
}

void QARV_SoundPlayerMain::Close() {
    if (QARV_SoundPlayerMain* self = _self.get()) engine::destroy(self->sceneObject());
    _self = nullptr;
}

int64_t QARV_SoundPlayerMain::Milliseconds() {
    return (engine::WallClock::localTicks() - engine::WallClock::kUnixEpochTicks) / 10000;
}

std::shared_ptr<engine::AudioClip> QARV_SoundPlayerMain::load(const std::string& path) {
    engine::AssetPtr asset = loadAsset ? loadAsset(path) : AssetCache::Instance()->GetAssetSync(path);
    return std::dynamic_pointer_cast<engine::AudioClip>(asset);
}

void QARV_SoundPlayerMain::PlaySound(const std::string& path, bool) {
    const std::string full = QARV_GlobalData::strGamePath + "/music/" + path;
    auto clip = load(full);
    if (!clip) return;
    const int64_t now = Milliseconds();
    if (auto it = soundTime.find(full); it != soundTime.end() && now - it->second < kRepeatGuardMs) return;
    soundTime[full] = now;
    // Effects at the effect volume (not the music volume).
    Instance()->soundSrc->playOneShot(clip, SoundManager::volumeEffect());
}

void QARV_SoundPlayerMain::PlayBGM(const std::string& path, bool loop) {
    const std::string full = "by/music/" + path;
    LogManager::getInst()->Log("play bgm: " + full);
    auto clip = load(full);
    if (!clip) return;
    QARV_SoundPlayerMain* self = Instance();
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

void QARV_SoundPlayerMain::StartChangeBGM(QARV_SoundPlayerMain* instance) {
    if (instance) instance->startTask(instance->fade());
}

void QARV_SoundPlayerMain::applyLevel() {
    if (!bPauseBGM && bgmSrc) bgmSrc->setVolume(tmpVolume * SoundManager::volume());
}

engine::Task QARV_SoundPlayerMain::fade() {
    _bias = nextClip ? -kFadeStep : kFadeStep;
    for (;;) {
        co_await engine::seconds(kFadeStepSeconds);
        tmpVolume += _bias;
        applyLevel();
        if (!(tmpVolume > 0 && tmpVolume < 1)) break;
    }
    tmpVolume = std::clamp(tmpVolume, 0.0f, 1.0f);
    applyLevel();
    if (nextClip && bgmSrc) {
        bgmSrc->setClip(nextClip);
        bgmSrc->play();
        nextClip = nullptr;
        StartChangeBGM(this);
    }
}

void QARV_SoundPlayerMain::SoundOn() {
    QARV_SoundPlayerMain* self = _self.get();
    if (self && self->bgmSrc && !self->bPauseBGM) self->bgmSrc->setVolume(1);
}

void QARV_SoundPlayerMain::SoundOff() {
    QARV_SoundPlayerMain* self = _self.get();
    if (!self || !self->bgmSrc || self->bPauseBGM) return;
    engine::Ref<engine::AudioSource> bgm = self->bgmSrc;
    Utilities::DoTweenHelper::Tof(bgm->volume(), 0, 2.0f, [bgm](float) {
        if (bgm) bgm->setVolume(SoundManager::volume());
    });
}

void QARV_SoundPlayerMain::SetBGMPause(bool bPause) {
    QARV_SoundPlayerMain* self = Instance();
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

void QARV_SoundPlayerMain::Reset() {
    soundTime.clear();
    _self = nullptr;
}
