/*
 * Runs one audio source through the states PLAY, PAUSE, CROSS and STOP, with fades as tasks that
 * advance once per frame. Commands that start a fade or a clip cancel the running tasks first, so
 * two fades do not write the volume together. m_fVolume is the nominal level: fades change only
 * the source's volume, and stopping, pausing and resuming return the source to the nominal one.
 * Listeners hear of an ended clip with true when a command or a new clip ended it, and with false
 * when the per-frame update finds it has run out.
 */
#include "SoundMonitor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "DebugTools.h"
#include "RuntimePlatform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

// The monitor's volume ramp. The counter is not divided by the span, so with a
// nominal volume below 1 it stops short and the fade's finish sets the end value.
struct Ramp {
    // For a fade from 0.5 to 0 over 1 second, step is -0.5 per second. After that second i is
    // -0.5, the volume is 0.5 + 0.5 * -0.5 = 0.25, and the ramp ends just beyond. From 1 to 0 it
    // gets all the way down.
    float start, end, step, i = 0;
    Ramp(float s, float e, float t) : start(s), end(e), step((e - s) / t) {}
    // Equal ends give a step of 0 and a ramp that never finishes, so callers have to rule that
    // case out, along with a time of 0. The absolute values cover downward ramps, where i is
    // negative.
    bool finished() const { return std::fabs(i) > std::fabs(end - start); }
    float advance() {
        i += step * engine::Time::deltaTime();
        return start + std::clamp(std::fabs(i), 0.0f, 1.0f) * (end - start);
    }
};

}  // namespace

// Both branches leave the loop flag equal to bLoop; on Android the wanted value must be written
// after play(), since the source is started with looping on.
void startAudioSource(engine::AudioSource& source, bool bLoop) {
    if (currentRuntimePlatform() == RuntimePlatform::Android) {
        source.loop = true;
        source.play();
        source.loop = bLoop;
    } else {
        source.loop = bLoop;
        source.play();
    }
}

engine::AudioSource* SoundMonitor::source() {
    if (!sourceMade_ && sceneObject() && !destroyPending()) {
        // Set before SetVolume, which calls source() again and would otherwise recurse. It also
        // means the source is made only once: if it is destroyed later, callers get null.
        sourceMade_ = true;
        m_pSource = sceneObject()->add<engine::AudioSource>();
        SetVolume(m_pSource->volume());
    }
    return m_pSource.get();
}

void SoundMonitor::onCreate() { source(); }

void SoundMonitor::onUpdate() {
    engine::AudioSource* s = m_pSource.get();
    // Only PLAY is watched, because a paused source is also not playing and a crossfade reports
    // its own change of clip. The status changes before the listeners are told, so the end is
    // reported once.
    if (m_ePlayStatus == PlayStatus::PLAY && s && !s->isPlaying()) {
        m_ePlayStatus = PlayStatus::STOP;
        TellListeners(false);
    }
}

void SoundMonitor::SetVolume(float fVolume) {
    if (engine::AudioSource* s = source()) s->setVolume(fVolume);
    // Assigned after source(), whose first call sets m_fVolume from the new source's own volume.
    m_fVolume = std::clamp(fVolume, 0.0f, 1.0f);
}

float SoundMonitor::GetVolume() {
    engine::AudioSource* s = source();
    return s ? s->volume() : 0.0f;
}

engine::AudioSource* SoundMonitor::GetAudioSource() { return source(); }

void SoundMonitor::AddListener(ISoundListener* listener) {
    if (!listener) return;
    for (const auto& entry : m_pAllListeners)
        if (entry.first == listener) return;
    m_pAllListeners.emplace_back(listener, static_cast<int32_t>(reinterpret_cast<uintptr_t>(listener)));
}

void SoundMonitor::RemoveListener(ISoundListener* listener) {
    std::erase_if(m_pAllListeners, [&](const auto& entry) { return entry.first == listener; });
}

void SoundMonitor::TellListeners(bool bStopManually) {
    engine::AudioSource* s = m_pSource.get();
    if (!s) return;
    engine::Ref<engine::AudioClip> clip = s->clip();
    // A listener may add or remove listeners while being told; removed ones are skipped.
    const auto snapshot = m_pAllListeners;
    // Listeners added during the round are not in the copy and first hear of the next stop.
    for (const auto& entry : snapshot) {
        const bool present = std::any_of(m_pAllListeners.begin(), m_pAllListeners.end(),
                                         [&](const auto& e) { return e.first == entry.first; });
        if (present && entry.first) entry.first->OnPlayStop(clip.get(), bStopManually);
    }
}

void SoundMonitor::StartClip(const std::shared_ptr<engine::AudioClip>& clip, bool bLoop) {
    engine::AudioSource* s = source();
    if (!s) return;
    s->stop();
    s->setClip(clip);
    startAudioSource(*s, bLoop);
}

void SoundMonitor::RunFade(engine::Task task) {
    // The fade tasks set the status themselves, so a fade that does not start leaves the status as
    // it was.
    if (!startTask(std::move(task))) DebugTools::LogWarning("SoundMonitor: fade not started on an inactive object");
}

void SoundMonitor::Play(std::shared_ptr<engine::AudioClip> clip, bool bLoop) {
    if (!clip) return;
    engine::AudioSource* s = source();
    if (!s) return;
    // Has to precede StartClip, as the listeners are given the clip currently on the source, which
    // must still be the old one.
    if (s->isPlaying()) TellListeners(true);
    stopAllTasks();
    StartClip(clip, bLoop);
    m_ePlayStatus = PlayStatus::PLAY;
}

void SoundMonitor::Pause(float fFadeTime) {
    engine::AudioSource* s = source();
    if (!s || !s->isPlaying()) return;
    stopAllTasks();
    RunFade(FadePause(fFadeTime));
}

void SoundMonitor::Unpause(float fFadeTime) {
    if (m_ePlayStatus == PlayStatus::STOP) return;
    stopAllTasks();
    RunFade(FadeResume(fFadeTime));
}

void SoundMonitor::Stop() {
    // A repeated Stop skips the listeners but still stops the source and restores its volume,
    // which a cancelled fade may have left partway.
    if (m_ePlayStatus != PlayStatus::STOP) {
        stopAllTasks();
        m_ePlayStatus = PlayStatus::STOP;
        TellListeners(true);
    }
    if (engine::AudioSource* s = source()) {
        s->stop();
        s->setVolume(m_fVolume);
    }
}

void SoundMonitor::Stop(float fFadeTime) {
    if (m_ePlayStatus == PlayStatus::STOP) return;
    stopAllTasks();
    RunFade(FadeOut(fFadeTime));
}

void SoundMonitor::FadeVolume(float fFadeTime, float beginVolume, float endVolume) {
    if (m_ePlayStatus == PlayStatus::STOP) return;
    stopAllTasks();
    // The fade never starts below the present level: asked to begin at 0.5 while the source is at
    // 0.8, it begins at 0.8.
    beginVolume = std::max(beginVolume, GetVolume());
    RunFade(FadeVolumeTask(fFadeTime, beginVolume, endVolume));
}

void SoundMonitor::CrossFade(std::shared_ptr<engine::AudioClip> clip, bool bLoop, float fFadeTime) {
    if (!clip) return;
    stopAllTasks();
    const float half = fFadeTime * 0.5f;
    // A fade of 1 second spends 0.5 on each half. Very short fades switch directly, and so does a
    // nominal volume of 0, for which the ramp would have equal ends and never finish.
    if (half <= 0.01f || m_fVolume <= 0) {
        Play(std::move(clip), bLoop);
        return;
    }
    RunFade(CrossFadeTask(std::move(clip), bLoop, half));
}

engine::Task SoundMonitor::FadePause(float fFadeTime) {
    if (m_fVolume > 0 && fFadeTime > 0.05f) {
        for (Ramp r(m_fVolume, 0, fFadeTime); !r.finished();) {
            // Checked again on every frame, because the source may have been destroyed while the
            // task was waiting.
            if (!m_pSource) co_return;
            m_pSource->setVolume(r.advance());
            co_await engine::nextFrame();
        }
    }
    engine::AudioSource* s = m_pSource.get();
    if (s && s->isPlaying()) {
        m_ePlayStatus = PlayStatus::PAUSE;
        s->pause();
        // Restored once the source is paused, so the nominal level is back in place without being
        // heard.
        s->setVolume(m_fVolume);
    }
}

engine::Task SoundMonitor::FadeResume(float fFadeTime) {
    if (!m_pSource) co_return;
    // The source may still be playing if Unpause cancelled a pause during its fade.
    if (!m_pSource->isPlaying()) m_pSource->unPause();
    m_ePlayStatus = PlayStatus::PLAY;
    if (m_fVolume > 0 && fFadeTime > 0.05f) {
        for (Ramp r(0, m_fVolume, fFadeTime); !r.finished();) {
            if (!m_pSource) co_return;
            m_pSource->setVolume(r.advance());
            co_await engine::nextFrame();
        }
    }
    // Closes the gap a ramp leaves: with a nominal 0.5 it ends near 0.25, and this sets 0.5.
    if (m_pSource) m_pSource->setVolume(m_fVolume);
}

engine::Task SoundMonitor::FadeOut(float fFadeTime) {
    if (m_fVolume > 0 && fFadeTime > 0.05f) {
        for (Ramp r(m_fVolume, 0, fFadeTime); !r.finished();) {
            if (!m_pSource) co_return;
            m_pSource->setVolume(r.advance());
            co_await engine::nextFrame();
        }
    }
    // The clip may have run out during the fade, in which case onUpdate has already set STOP and
    // told the listeners.
    if (m_ePlayStatus != PlayStatus::STOP) {
        m_ePlayStatus = PlayStatus::STOP;
        TellListeners(true);
        if (m_pSource) m_pSource->stop();
    }
    if (m_pSource) m_pSource->setVolume(m_fVolume);
}

engine::Task SoundMonitor::FadeVolumeTask(float fFadeTime, float beginVolume, float endVolume) {
    // The second condition keeps out equal ends, which would make the loop endless; the volume is
    // then simply set below.
    if (fFadeTime > 0.05f && beginVolume != endVolume) {
        for (Ramp r(beginVolume, endVolume, fFadeTime); !r.finished();) {
            if (!m_pSource) co_return;
            m_pSource->setVolume(r.advance());
            co_await engine::nextFrame();
        }
    }
    if (m_pSource) m_pSource->setVolume(endVolume);
}

// The clip is taken by value so that the task holds its own reference across the frames of the
// first half.
engine::Task SoundMonitor::CrossFadeTask(std::shared_ptr<engine::AudioClip> clip, bool bLoop, float half) {
    m_ePlayStatus = PlayStatus::CROSS;
    if (m_pSource && m_pSource->isPlaying()) {
        for (Ramp r(m_fVolume, 0, half); !r.finished();) {
            if (!m_pSource) co_return;
            m_pSource->setVolume(r.advance());
            DebugTools::Log("volume down: " + std::to_string(m_pSource->volume()));
            co_await engine::nextFrame();
        }
        // Told while the old clip is still on the source; StartClip replaces it next.
        TellListeners(true);
    }
    StartClip(clip, bLoop);
    m_ePlayStatus = PlayStatus::PLAY;
    for (Ramp r(0, m_fVolume, half); !r.finished();) {
        if (!m_pSource) co_return;
        m_pSource->setVolume(r.advance());
        DebugTools::Log("volume up: " + std::to_string(m_pSource->volume()));
        co_await engine::nextFrame();
    }
}
