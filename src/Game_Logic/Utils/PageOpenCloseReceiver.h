#pragma once
// The component on the persistent object "PageOpenCloseReceiver": the Android
// side reports a closed page to its OnPageClose, and the app's return from the
// background counts as every page closed (the device may never send the close).
#include <string>

#include "engine/core/Component.h"

class PageOpenCloseReceiver : public engine::Component {
public:
    void OnPageClose(const std::string& msg);
    void onAppPause(bool paused) override;

    // Registers the class and its message "OnPageClose" (once per process).
    static void registerType();
};
