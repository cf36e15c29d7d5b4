#pragma once
// The desktop stand-in for the app's Android side, for the main run: the
// Android classes answer with fixed values (a fixed device id, the app's
// version and package, the sandbox's external folder as storage root, no
// command line, no advertising id, an SDK level below the
// notification permission, the streaming folder as the app package) and every other call
// with its kind's neutral value. Like a device it keeps the pages its page
// sheet shows and the local notifications the app has scheduled. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class ScriptedPlatformSide;
}

void installDesktopPlatformSide(engine::ScriptedPlatformSide& side);

// What the desktop device shows and holds since the last install.
struct DesktopDevice {
    struct Alarm {
        std::string title, content;
        int32_t delaySeconds = 0;
    };
    std::vector<std::string> pages;   // open in the page sheet, newest last
    std::map<int32_t, Alarm> alarms;  // scheduled notifications by id
    int32_t pagesOpened = 0, alarmsScheduled = 0, alarmsCancelled = 0;
    std::string closeObject, closeFunction;  // where a closed page is reported
};
DesktopDevice& desktopDevice();

// The player closes the newest page of the page sheet: the close callback the
// app registered hears of it at the next frame start, as from the Android
// side. False when no page is open.
bool closeDesktopPage(engine::ScriptedPlatformSide& side);
