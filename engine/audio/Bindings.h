#pragma once
// Script surface of the audio classes (sources, listener, event audio handles);
// makes the components addable by name and installs the audio clock. Idempotent.
namespace engine {
void registerAudioBindings();
}
