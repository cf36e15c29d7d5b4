#include "SoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "DebugTools.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

SoundPlayer* SoundPlayer::sharedInst() {
    if (SoundPlayer* player = g_pPlayer.get(); player && !player->destroyPending()) return player;
    engine::SceneObject* root = engine::SceneObject::create("SoundPlayer");
    SoundPlayer* player = root->add<SoundPlayer>();
    g_pPlayer = player;
    engine::SceneObject* background = engine::SceneObject::create("Background", root->transform());
    player->m_pBackground = background->add<SoundMonitor>();
    player->m_pBackground->AddListener(player);
    SoundOff(m_bSoundOff);
    return player;
}

void SoundPlayer::onDestroy() {
    if (SoundMonitor* monitor = m_pBackground.get()) monitor->RemoveListener(this);
}

void SoundPlayer::SoundOff(bool bOff) {
    engine::AudioListener::setPause(bOff);
    m_bSoundOff = bOff;
}

SoundMonitor* SoundPlayer::GetBackground() { return sharedInst()->m_pBackground.get(); }

int32_t SoundPlayer::AddAudioClip(const Clip& clip) {
    if (!clip) {
        DebugTools::LogError("SoundPlayer.AddAudioClip: no clip");
        return 0;
    }
    const auto id = static_cast<int32_t>(clip->instanceId());
    g_mapClips.try_emplace(id, clip);
    return id;
}

SoundPlayer::Clip SoundPlayer::GetAudioClip(int32_t iID) {
    auto it = g_mapClips.find(iID);
    return it == g_mapClips.end() ? nullptr : it->second;
}

void SoundPlayer::SetBgVolume(float fZeroToOne) {
    if (SoundMonitor* m = GetBackground()) m->SetVolume(fZeroToOne);
}

float SoundPlayer::GetBgVolume() {
    SoundMonitor* m = GetBackground();
    return m ? m->GetVolume() : 0.0f;
}

void SoundPlayer::PauseBackground(float fFadeTime) {
    if (SoundMonitor* m = GetBackground()) m->Pause(fFadeTime);
}

void SoundPlayer::UnpauseBackground(float fFadeTime) {
    if (SoundMonitor* m = GetBackground()) m->Unpause(fFadeTime);
}

void SoundPlayer::StopBackground() {
    if (SoundMonitor* m = GetBackground()) m->Stop();
}

void SoundPlayer::StopBackground(float fFadeTime) {
    if (SoundMonitor* m = GetBackground()) m->Stop(fFadeTime);
}

void SoundPlayer::FadeVolumeBackground(float fFadeTime, float beginVolume, float endVolume) {
    if (SoundMonitor* m = GetBackground()) m->FadeVolume(fFadeTime, beginVolume, endVolume);
}

void SoundPlayer::PlayBackground(const Clip& clip, bool bLoop) {
    SoundPlayer* p = sharedInst();
    p->m_pBackClips = {clip};
    p->m_ePlayMode = bLoop ? PlayLoopMode::SEQUENCE : PlayLoopMode::NOLOOP;
    if (SoundMonitor* m = p->m_pBackground.get()) m->Play(clip, bLoop);
}

void SoundPlayer::PlayBackground(const std::vector<Clip>& clips, PlayLoopMode mode) {
    SoundPlayer* p = sharedInst();
    p->m_pBackClips = clips;
    p->m_ePlayMode = mode;
    if (SoundMonitor* m = p->m_pBackground.get()) m->Play(p->NextClip(nullptr), false);
}

void SoundPlayer::FadeBackground(const Clip& clip, bool bLoop, float fFadeTime) {
    SoundPlayer* p = sharedInst();
    p->m_pBackClips = {clip};
    p->m_ePlayMode = bLoop ? PlayLoopMode::SEQUENCE : PlayLoopMode::NOLOOP;
    if (SoundMonitor* m = p->m_pBackground.get()) m->CrossFade(clip, bLoop, fFadeTime);
}

void SoundPlayer::FadeBackground(const std::vector<Clip>& clips, PlayLoopMode mode, float fFadeTime) {
    SoundPlayer* p = sharedInst();
    p->m_pBackClips = clips;
    p->m_ePlayMode = mode;
    if (SoundMonitor* m = p->m_pBackground.get()) m->CrossFade(p->NextClip(nullptr), false, fFadeTime);
}

void SoundPlayer::OnPlayStop(engine::AudioClip* clip, bool bStopManually) {
    if (bStopManually || m_ePlayMode == PlayLoopMode::NOLOOP) return;
    if (SoundMonitor* m = m_pBackground.get()) m->Play(NextClip(clip), false);
}

SoundPlayer::Clip SoundPlayer::NextClip(engine::AudioClip* current) const {
    const auto& list = m_pBackClips;
    const int n = static_cast<int>(list.size());
    if (n == 0) {
        // The current clip again; the source that plays it keeps its own handle.
        return current ? Clip(Clip(), current) : nullptr;
    }
    if (n == 1) return list[0];
    if (m_ePlayMode == PlayLoopMode::SEQUENCE) {
        int pos = n;
        for (int i = 0; i < n; ++i)
            if (list[static_cast<size_t>(i)].get() == current) {
                pos = i;
                break;
            }
        return list[static_cast<size_t>((pos + 1) % n)];
    }
    const int pick = engine::Random::range(0, n);
    if (list[static_cast<size_t>(pick)].get() != current) return list[static_cast<size_t>(pick)];
    return list[static_cast<size_t>((pick + 1) % n)];
}

bool SoundPlayer::IsFading(const engine::AudioSource* source) const {
    return std::any_of(m_pFadingAudioClips.begin(), m_pFadingAudioClips.end(),
                       [&](const auto& r) { return r.get() == source; });
}

engine::AudioSource* SoundPlayer::IdleSource(bool loop) {
    for (const auto& ref : m_pSoundEffect) {
        engine::AudioSource* s = ref.get();
        if (s && !IsFading(s) && !s->isPlaying() && s->loop == loop) return s;
    }
    engine::SceneObject* object = engine::SceneObject::create("effect_", transform());
    object->setName("effect_" + std::to_string(object->hashCode()));
    engine::AudioSource* s = object->add<engine::AudioSource>();
    m_pSoundEffect.emplace_back(s);
    return s;
}

engine::AudioSource* SoundPlayer::PlayEffect(const Clip& clip, float pos_x, float pos_y, float pos_z, float fVolume,
                                             bool loop) {
    if (!clip) return nullptr;
    engine::AudioSource* s = sharedInst()->IdleSource(loop);
    s->setClip(clip);
    s->setVolume(fVolume);
    s->transform()->setLocalPosition({pos_x, pos_y, pos_z});
    startAudioSource(*s, loop);
    return s;
}

void SoundPlayer::StartEffectFade(engine::Task task) {
    // A new effect fade ends every running one, on any source, where it stands.
    stopAllTasks();
    if (!startTask(std::move(task))) DebugTools::LogWarning("SoundPlayer: fade not started on an inactive object");
}

void SoundPlayer::StopEffect(engine::AudioSource* source, float fFadeTime) {
    if (!source) return;
    SoundPlayer* p = sharedInst();
    p->StartEffectFade(p->FadeOutEffect(source, fFadeTime, 0, true, false));
}

void SoundPlayer::FadeVolumeDownEffect(engine::AudioSource* source, float fFadeTime, float volume, bool pause) {
    if (!source) return;
    SoundPlayer* p = sharedInst();
    p->StartEffectFade(p->FadeOutEffect(source, fFadeTime, volume, false, pause));
}

void SoundPlayer::FadeVolumeUpEffect(engine::AudioSource* source, float fFadeTime, float volume) {
    if (!source) return;
    SoundPlayer* p = sharedInst();
    p->StartEffectFade(p->FadeInEffect(source, fFadeTime, volume));
}

engine::Task SoundPlayer::FadeOutEffect(engine::Ref<engine::AudioSource> source, float fFadeTime, float target,
                                        bool stop, bool pause) {
    if (!source) co_return;
    if (!IsFading(source.get())) m_pFadingAudioClips.push_back(source);
    const float start = source->volume();
    if (start > target && fFadeTime > 0.05f) {
        // The accumulator counts volume units, so only a full 1-to-0 span is linear.
        const float span = target - start;
        const float step = span / fFadeTime;
        for (float t = 0; t >= span;) {
            t -= std::fabs(step) * engine::Time::deltaTime();
            source->setVolume(start + std::min(-t, 1.0f) * span);
            co_await engine::nextFrame();
            if (!source) co_return;
        }
    }
    if (stop)
        source->stop();
    else if (pause)
        source->pause();
    source->setVolume(target);
    std::erase_if(m_pFadingAudioClips, [&](const auto& r) { return r.get() == source.get() || !r; });
}

engine::Task SoundPlayer::FadeInEffect(engine::Ref<engine::AudioSource> source, float fFadeTime, float target) {
    if (!source) co_return;
    if (!source->isPlaying()) source->unPause();
    const float start = source->volume();
    if (start < target && fFadeTime > 0.05f) {
        const float span = target - start;
        const float step = span / fFadeTime;
        for (float t = 0; t <= span;) {
            t = std::max(t + step * engine::Time::deltaTime(), 0.0f);
            source->setVolume(start + std::min(t, 1.0f) * span);
            co_await engine::nextFrame();
            if (!source) co_return;
        }
    }
    source->setVolume(target);
}
