#pragma once
// Whether the app runs on one family of Android emulators, asked of the
// device once per run and then remembered.
#include <functional>
#include <string>

struct VideoPlayerPlatform {
    static bool s_bChecked;
    static bool s_bIsLdPlayer;
    static constexpr const char* s_strMarkLdPlayer = "ldplayer";
    static constexpr const char* s_strMarkLeidian = "leidian";
    static constexpr const char* s_strMarkChangzhi = "changzhi";
    static constexpr const char* s_strBuildClass = "android.os.Build";
    static constexpr const char* s_strPropClass = "android.os.SystemProperties";
    static constexpr const char* s_strPropGet = "get";
    static constexpr const char* s_strPropMachineId = "phone.mechineid";
    static constexpr const char* s_strPropLdInit = "init.svc.ldinit";
    static constexpr const char* s_strPropEmpty = "";
    static constexpr int s_iTextMiss = -1;
    static constexpr const char* s_arrBuildFields[8] = {"MANUFACTURER", "BRAND",    "MODEL",       "DEVICE",
                                                        "PRODUCT",      "HARDWARE", "FINGERPRINT", "BOARD"};
    static constexpr const char* s_arrLdFilePath[4] = {"/system/bin/ldinit", "/system/bin/ldmountsf",
                                                       "/system/lib/libldutils.so", "/system/lib64/libldutils.so"};
    static constexpr const char* s_arrLdPropKey[2] = {s_strPropMachineId, s_strPropLdInit};

    // The device facts; the app's defaults read the machine, tests replace them.
    static std::function<std::string()> s_fnDeviceModel;
    static std::function<bool(const std::string&)> s_fnFileExists;

    static bool IsLdPlayer();
    static bool ContainsMark(const std::string& text);
    // Forgets the remembered answer (tests).
    static void Reset();

private:
    static bool Detect();
    static bool BuildFieldsHaveMark();
    static bool HasLdFile();
    static bool HasLdProperty();
};
