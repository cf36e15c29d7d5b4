#pragma once
// The app-wide persistent object. It notes when the app goes to the background
// and, after more than 1,800 s of real time away, sends the player back to the
// lobby (inside a game) or to login. It also asks before the app quits.
#include <cstdint>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"

class GlobalMono : public CustomBehaviour {
public:
    // Real seconds in the background after which the session is given up.
    static constexpr float kLongAbsenceSeconds = 1800.0f;

    // The one object, made (on a scene object "GlobalMono", kept across scenes)
    // when none exists.
    static GlobalMono* GetInst();
    // True once the player confirmed quitting; otherwise shows the quit box and
    // returns false.
    static bool onQuit();

    void onAppPause(bool paused) override;
    void onDestroy() override;

    static inline bool autoLogin = true;
    static inline int32_t quitFlag = 0;
    float pauseRealTime = 0;
    static inline engine::Ref<GlobalMono> _instance;

private:
    void handlePause(bool paused);
};
