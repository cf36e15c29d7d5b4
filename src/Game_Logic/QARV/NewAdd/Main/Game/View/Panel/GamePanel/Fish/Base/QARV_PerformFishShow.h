#pragma once
// Pieces every perform fish's show uses: the shot hold through the game
// script, the performance queue, the special UI effect and its fades, and
// the full-screen black overlay a skip fades through.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class PerformQueueManager;

namespace QARV_PerformFishShow {

// "SetBullPause" of the game UI.
void HoldShots(bool hold);
bool GameRuns();
// The game container's performance queue (made on first use); none without a container.
PerformQueueManager* Queue();
// The fish type's special UI effect from the pool, under the fish effect
// parent, named "BY_ui_" + type; none when the pool has none.
engine::SceneObject* TakeUIMask(int32_t fishType);
// Showing: every renderer's "_Color" alpha from 0 to 1 in 0.5 s. Hiding: from
// where it is to 0 in 1 s, the object switched off 1 s later.
void FadeMask(engine::SceneObject* mask, bool show);

// The skip overlay: `root` is made when missing (a top canvas at order 32767
// scaled from 1920 x 1080, its child "FadeImage" black, transparent, stretched).
engine::Image* SkipOverlayImage(engine::Ref<engine::SceneObject>& root, const char* name);
void DestroySkipOverlay(engine::Ref<engine::SceneObject>& root);
// The overlay's alpha from `start` to `end` over unscaled `duration` seconds.
engine::Task FadeSkipOverlay(engine::Ref<engine::SceneObject>& root, const char* name, float duration, float start,
                             float end);
// The component a skip fade runs on: the game container when it runs, else
// the current performance instance when it runs, else none.
engine::Component* SkipRunner();

}  // namespace QARV_PerformFishShow
