#pragma once
// The build flags of the Android build, read by the base library and the hall
// (the hall's toolbox Bs_Tools shows them to the scripts); tests may switch the
// debug flags.
struct BuildFlags {
    static constexpr bool isEditor = false;
    static inline bool isDebugBuild = false;
    static inline bool isDevelopBuild = false;
    static constexpr bool isAndroid = true;
    static constexpr bool isAndroidAlone = true;
    static constexpr bool isIphone = false;
    static constexpr bool isIphoneAlone = false;
    static constexpr bool isWindows = false;
    static constexpr bool isWindowsAlone = false;
};
