#pragma once
// Asks the Android side to freeze the screen under a captured picture, and to
// remove it. One instance per app, on the persistent object "[AndroidScreenMask]";
// a second one placed in a scene destroys itself.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AndroidScreenMask : public engine::Component {
public:
    static AndroidScreenMask* Instance();

    void ShowMask();
    void HideMask();

    void onCreate() override;
    void onDestroy() override;

    static void registerType();

private:
    static inline engine::Ref<AndroidScreenMask> _instance;
};
