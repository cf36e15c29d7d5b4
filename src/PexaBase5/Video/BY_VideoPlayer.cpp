/*
 * Plays one clip on a UI image with fades, a separate sound, a skip button and one-shot callbacks,
 * then destroys its own object. onCreate finds the parts and builds the handlers, and has to run
 * before Init, which takes the data, rents the render texture and starts loading the clip. Once
 * _playFlag is set, onUpdate starts PlayTask, which waits for the clip and then shows it. Failures
 * only set _isError; onUpdate reports them and releases. The clip's end and the skip button lead
 * to Release too, the former only with AutoRelease, and onDestroy returns the texture.
 */
#include "PexaBase5/Video/BY_VideoPlayer.h"

#include <algorithm>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "PexaBase5/Video/VideoKeys.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"

using QMXR::Fish::Video::HSV;

namespace {

constexpr engine::Color kClear{0, 0, 0, 0};

// A field that is already set is kept; the search only fills empty ones.
template <class T>
void findIn(engine::Ref<T>& field, engine::SceneObject* root) {
    if (!field) field = root->getInChildren<T>(true);
}

}  // namespace

// The user id is part of the key, so each user has a separate skip setting.
std::string BY_VideoPlayer::SkipAllKey() { return kSkipAllKey + std::to_string(AppInfo::iUserId); }

void BY_VideoPlayer::onCreate() {
    engine::SceneObject* root = sceneObject();
    findIn(videoPlayer, root);
    findIn(_outputImage, root);
    findIn(_buttonSkip, root);
    findIn(_toggleSkip, root);
    findIn(_canvas, root);
    if (!_mask)
        if (engine::Transform* m = root->transform()->find("mask")) _mask = m->sceneObject()->get<engine::Image>();
    if (engine::VideoPlayer* p = videoPlayer.get()) {
        p->renderMode = engine::VideoRenderMode::RenderTexture;
        p->playOnAwake = false;
        // Provisional: the load callback in Init replaces it with the Loop value of the video
        // data.
        p->isLooping = true;
        p->setSource(engine::VideoSource::VideoClip);
        // The player itself stays mute; the sound is a separate effect started by PlaySound.
        p->audioOutputMode = engine::VideoAudioOutputMode::None;
    }
    // The handlers may be called after this component is gone, so they hold a Ref and test it
    // first.
    engine::Ref<BY_VideoPlayer> self(this);
    hSkip_ = [self] {
        if (self) self->OnClickSkipButton();
    };
    hToggle_ = [self](bool on) {
        if (self) self->OnToggleSettings(on);
    };
    hLoop_ = [self](engine::VideoPlayer*) {
        if (self) self->OnLoopPointReached();
    };
    if (engine::Button* b = _buttonSkip.get()) b->onClick.add(hSkip_);
    if (engine::Toggle* t = _toggleSkip.get()) t->onValueChanged.add(hToggle_);
}

// Runs a callback at most once. The slot is emptied before the call, so a callback that leads back
// here for the same slot finds nothing to run. The function is held in a local, so it stays alive
// even if the callback destroys this component.
void BY_VideoPlayer::Fire(std::function<void()>& callback, const char* where) {
    if (!callback) return;
    const std::function<void()> fn = std::move(callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    callback = nullptr;
    Utilities::callLogged(where, fn);
}

void BY_VideoPlayer::Init(const VideoData& videoData) {
    _videoData = videoData;
    engine::RenderTargetDesc desc;
    desc.width = Width;
    desc.height = Height;
    desc.depthBits = 0;
    desc.msaa = 1;
    desc.format = DefaultGraphicsFormat;
    // Held until onDestroy hands it back to the same pool.
    _renderTexture = engine::RenderTargetPool::main().getTemporary(desc);
    _renderTexture->setName("videoRT[" + _videoData.VideoClipName + "]");
    engine::VideoPlayer* p = videoPlayer.get();
    if (p) p->targetTexture = _renderTexture;
    if (engine::TextureImage* out = _outputImage.get()) {
        out->setRenderTarget(_renderTexture);
        out->setEnabled(false);
        out->setColor(kClear);
    }
    if (engine::Image* m = _mask.get()) {
        m->setEnabled(false);
        m->setColor(kClear);
    }
    if (engine::Button* b = _buttonSkip.get()) b->sceneObject()->setActive(false);
    if (engine::Toggle* t = _toggleSkip.get()) {
        t->sceneObject()->setActive(false);
        // Set without notifying, as otherwise showing the stored value would run OnToggleSettings
        // and write it again.
        t->setIsOnWithoutNotify(engine::appPrefs().getInt(SkipAllKey(), 0) == 1);
    }
    if (p) {
        p->skipOnDrop = _videoData.SkipOnDrop;
        p->loopPointReached.add(hLoop_);
    }
    _videoAudioPath = _videoData.AudioPath;

    const std::string asset =
        VideoGameHooks::GamePath() + "/game/video/" + VideoKeys::FileNameWithoutExtension(_videoData.VideoClipName);
    engine::Ref<BY_VideoPlayer> self(this);
    if (!VideoGameHooks::loadAsync) {
        // Only flagged here, so OnVideoError fires from onUpdate and not from inside Init.
        _isError = true;
        return;
    }
    VideoGameHooks::loadAsync(asset, [self](engine::AssetPtr loaded) {
        BY_VideoPlayer* me = self.get();
        if (!me) return;
        // A failed load and an asset of another type both give null here and take the same error
        // path.
        auto clip = std::dynamic_pointer_cast<engine::VideoClip>(loaded);
        engine::VideoPlayer* player = me->videoPlayer.get();
        if (!clip || !player) {
            me->_isError = true;
            return;
        }
        player->setSource(engine::VideoSource::VideoClip);
        player->setClip(clip);
        player->isLooping = me->_videoData.Loop;
        player->prepare();
    });
}

void BY_VideoPlayer::onUpdate() {
    // Tested before the play flag, so a failed load wins over a pending play. This branch may run
    // on several frames until the object is gone, but Fire has emptied the callback and Release
    // acts once.
    if (_isError) {
        Fire(_videoData.OnVideoError, "BY_VideoPlayer OnVideoError");
        Release();
        return;
    }
    if (_playFlag) {
        // Cleared before the task starts, so one request starts one PlayTask.
        _playFlag = false;
        startTask(PlayTask());
    }
}

engine::Task BY_VideoPlayer::PlayTask() {
    if (engine::Camera* cam = _videoData.RenderCameraForCanvas.get())
        if (engine::Canvas* c = _canvas.get()) c->setWorldCamera(cam);
    // The error flag also ends this wait; otherwise a failed load would leave the task waiting for
    // a clip that does not come.
    co_await engine::until([this] {
        const engine::VideoPlayer* p = videoPlayer.get();
        return _isError || (p && p->clip());
    });
    engine::VideoPlayer* p = videoPlayer.get();
    if (_isError || !p || !p->clip()) {
        _isError = true;
        co_return;
    }
    // A destroyed player ends the wait as well. The pointer is then read again, since the old one
    // may have gone stale meanwhile, and the task quits without an error.
    co_await engine::until([this] { return !videoPlayer || videoPlayer->isPrepared(); });
    if (!(p = videoPlayer.get())) co_return;
    p->play();
    co_await engine::nextFrame();
    if (engine::TextureImage* out = _outputImage.get()) out->setEnabled(true);
    PlaySound();
    // FadeIn waits a frame before its first step, so OnVideoReady fires while the fade is still
    // ahead, not when it is done.
    startTask(FadeIn(_videoData.FadeInDuration));
    Fire(_videoData.OnVideoReady, "BY_VideoPlayer OnVideoReady");
}

// Raises brightness and alpha together from the elapsed share of d, and shows the skip controls
// only afterwards. With d = 0.5 and frames of 0.2 s the steps are 0.4, 0.8 and 1, the last clamped
// from 1.2.
engine::Task BY_VideoPlayer::FadeIn(float d) {
    co_await engine::nextFrame();
    engine::TextureImage* out = _outputImage.get();
    engine::Image* mask = _mask.get();
    if (out) out->setEnabled(true);
    if (mask) mask->setEnabled(true);
    // Hue and saturation come from the image's current colour; the fade changes only V and alpha.
    HSV hsv(out ? out->color() : kClear);
    auto apply = [&](float v) {
        hsv.V = v;
        engine::Color c = hsv.ToRGB();
        c.a = v;
        if (out) out->setColor(c);
        if (mask) {
            engine::Color m = mask->color();
            m.a = v;
            mask->setColor(m);
        }
    };
    if (d > 0) {
        for (float timer = 0; timer < d;) {
            timer += engine::Time::deltaTime();
            apply(std::clamp(timer / d, 0.0f, 1.0f));
            // No wait after the last step, so the controls appear in the frame that reaches full
            // brightness.
            if (timer < d) co_await engine::nextFrame();
        }
    } else {
        apply(1);  // a zero fade shows the clip at once
    }
    if (_videoData.CanSkip)
        if (engine::Button* b = _buttonSkip.get()) b->sceneObject()->setActive(true);
    if (_videoData.ShowSkipSettingToggle)
        if (engine::Toggle* t = _toggleSkip.get()) t->sceneObject()->setActive(true);
}

// Controls and mask go at once, so the skip button is hidden during the fade; only the image
// fades. With d = 0.5 and frames of 0.2 s the steps are 0.6, 0.2 and 0. A duration of zero or less
// goes straight to 0.
engine::Task BY_VideoPlayer::FadeOut(float d) {
    if (engine::Button* b = _buttonSkip.get()) b->sceneObject()->setActive(false);
    if (engine::Toggle* t = _toggleSkip.get()) t->sceneObject()->setActive(false);
    if (engine::Image* m = _mask.get()) m->setEnabled(false);
    engine::TextureImage* out = _outputImage.get();
    HSV hsv(out ? out->color() : kClear);
    auto apply = [&](float v) {
        hsv.V = v;
        engine::Color c = hsv.ToRGB();
        c.a = v;
        if (out) out->setColor(c);
    };
    if (d > 0) {
        for (float timer = 0; timer < d;) {
            co_await engine::nextFrame();
            timer += engine::Time::deltaTime();
            apply(1 - std::clamp(timer / d, 0.0f, 1.0f));
        }
    } else {
        apply(0);
    }
    if ((out = _outputImage.get())) out->setEnabled(false);
}

engine::Task BY_VideoPlayer::ReleaseLater(float seconds) {
    co_await engine::seconds(seconds);
    Release();
}

void BY_VideoPlayer::OnLoopPointReached() {
    LogManager::getInst()->Log("VideoPlayerOnLoopPointReached");
    // A looping clip gets here at the end of each round and must keep its picture and sound.
    if (_videoData.Loop) return;
    StopSound();
    startTask(FadeOut(_videoData.FadeOutDuration));
    // Leaves one second beyond the fade: a fade of 0.5 s releases after 1.5 s, and a negative
    // duration counts as 0 and releases after 1 s.
    if (_videoData.AutoRelease) startTask(ReleaseLater(std::max(0.0f, _videoData.FadeOutDuration) + 1.0f));
    // Fires as the fade-out begins, without waiting for it to end.
    Fire(_videoData.OnVideoPlayFinished, "BY_VideoPlayer OnVideoPlayFinished");
}

void BY_VideoPlayer::PlaySound() {
    if (!_videoAudioPath.empty() && VideoGameHooks::playEffect) VideoGameHooks::playEffect(_videoAudioPath, _videoData.Loop);
}

void BY_VideoPlayer::StopSound() {
    if (!_videoAudioPath.empty() && VideoGameHooks::stopEffect) VideoGameHooks::stopEffect(_videoAudioPath);
}

void BY_VideoPlayer::Pause() {
    if (engine::VideoPlayer* p = videoPlayer.get()) p->pause();
}

void BY_VideoPlayer::Resume() {
    if (engine::VideoPlayer* p = videoPlayer.get()) p->play();
}

void BY_VideoPlayer::OnClickSkipButton() {
    if (_isRelease) return;  // a second click before the object goes fires nothing more
    StopSound();
    // Without a skip handler a skip counts as a normal finish, which does nothing if that callback
    // has already fired.
    if (_videoData.OnVideoSkipped) Fire(_videoData.OnVideoSkipped, "BY_VideoPlayer OnVideoSkipped");
    else Fire(_videoData.OnVideoPlayFinished, "BY_VideoPlayer OnVideoPlayFinished");
    Release();
}

// Reports the finish early; the clip's real end then finds the callback used up and does not
// report it again.
void BY_VideoPlayer::TriggerFinishedEvent() { Fire(_videoData.OnVideoPlayFinished, "BY_VideoPlayer OnVideoPlayFinished"); }

void BY_VideoPlayer::OnToggleSettings(bool isOn) { engine::appPrefs().setInt(SkipAllKey(), isOn ? 1 : 0); }

// Repeated calls are harmless and also return true. The resources are given back in onDestroy, so
// they are freed as well when the object is destroyed from elsewhere.
bool BY_VideoPlayer::Release() {
    if (!_isRelease) {
        _isRelease = true;
        engine::destroy(sceneObject());
    }
    return true;
}

void BY_VideoPlayer::SetSortingLayerAndSortingOrder(const std::string& sortingLayerName, int32_t sortingOrder) {
    if (engine::Canvas* c = _canvas.get()) {
        c->setSortingOrder(sortingOrder);
        c->setSortingLayerName(sortingLayerName);
    }
}

void BY_VideoPlayer::onDestroy() {
    if (engine::VideoPlayer* p = videoPlayer.get()) {
        // Removed before the player is stopped, so nothing done to it below can reach
        // OnLoopPointReached.
        p->loopPointReached.remove(hLoop_);
        p->stop();
        p->setClip(nullptr);
        // The player drops the texture before the pool gets it back and may lend it out again.
        p->targetTexture = nullptr;
    }
    // Covers destruction in the middle of a clip, when neither its end nor a skip has stopped the
    // sound.
    StopSound();
    if (_renderTexture) engine::RenderTargetPool::main().releaseTemporary(_renderTexture);
    _renderTexture = nullptr;
}
