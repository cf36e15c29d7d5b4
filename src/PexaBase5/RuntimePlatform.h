#pragma once
// Which platform the app runs as, read from the engine's app facts (its
// platform text and editor flag): "android", "iphone" (or "ios"), "windows",
// "osx" (or "macos"), "windowsphone"; anything else is Other.
#include <cstdint>

enum class RuntimePlatform { WindowsPlayer, WindowsEditor, OSXPlayer, OSXEditor, Android, IPhone, WindowsPhone, Other };

RuntimePlatform currentRuntimePlatform();
