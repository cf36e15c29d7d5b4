#pragma once
// Script surface of the tween engine (classes Tween, Tweener, Sequence and the
// static class Tweens; enums Ease, LoopType, RotateMode) and the tween phase
// hook. Idempotent; call before making tweens.
//
// Chainable settings return the tween itself, so scripts write
//   Tweens.LocalMove(tr, Vector3(1, 0, 0), 0.5):SetEase(Ease.OutQuart):OnComplete(fn)
namespace engine {
void registerTweenBindings();
}
