#pragma once
// The video phase: steps every VideoPlayer, then every MediaPlayer, in
// Phase::Media (idempotent; players and the bindings install it).
namespace engine {
void installVideoClock();
}
