#pragma once
// The desktop stand-in for the app's Android side, for the main run: the
// Android classes answer with fixed values (a fixed device id, the app's
// version and package, the sandbox's external folder as storage root, no
// command line, no advertising id, notifications off, an SDK level below the
// notification permission, the streaming folder as the app package) and every other call
// with its kind's neutral value. The page sheet is missing, so OpenPage opens
// the browser instead.
namespace engine {
class ScriptedPlatformSide;
}

void installDesktopPlatformSide(engine::ScriptedPlatformSide& side);
