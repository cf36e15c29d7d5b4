#include "PexaBase5/Video/VideoPlayerPlatform.h"

#include <filesystem>

#include "PexaBase5/Video/VideoKeys.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ProcessInfo.h"

bool VideoPlayerPlatform::s_bChecked = false;
bool VideoPlayerPlatform::s_bIsLdPlayer = false;
std::function<std::string()> VideoPlayerPlatform::s_fnDeviceModel = [] { return engine::ProcessInfo::deviceModel(); };
std::function<bool(const std::string&)> VideoPlayerPlatform::s_fnFileExists = [](const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
};

namespace {

bool containsNoCase(const std::string& text, const std::string& mark) {
    if (text.empty() || mark.empty() || mark.size() > text.size()) return false;
    for (size_t i = 0; i + mark.size() <= text.size(); ++i)
        if (VideoKeys::EqualsIgnoreCase(std::string_view(text).substr(i, mark.size()), mark)) return true;
    return false;
}

}  // namespace

bool VideoPlayerPlatform::ContainsMark(const std::string& text) {
    return containsNoCase(text, s_strMarkLdPlayer) || containsNoCase(text, s_strMarkLeidian) ||
           containsNoCase(text, s_strMarkChangzhi);
}

void VideoPlayerPlatform::Reset() {
    s_bChecked = false;
    s_bIsLdPlayer = false;
}

bool VideoPlayerPlatform::IsLdPlayer() {
    if (!s_bChecked) {
        s_bIsLdPlayer = Detect();
        s_bChecked = true;
    }
    return s_bIsLdPlayer;
}

bool VideoPlayerPlatform::Detect() {
    if (s_fnDeviceModel && ContainsMark(s_fnDeviceModel())) return true;
    if (BuildFieldsHaveMark()) return true;
    if (HasLdFile()) return true;
    return HasLdProperty();
}

bool VideoPlayerPlatform::BuildFieldsHaveMark() {
    engine::IPlatformSide& side = engine::Platform::current().side();
    try {
        if (!side.findClass(s_strBuildClass)) return false;
        for (const char* field : s_arrBuildFields) {
            std::string value;
            try {
                const engine::DeviceValue v = side.getStatic(s_strBuildClass, field, engine::ResultKind::Text);
                if (const auto* s = std::get_if<std::string>(&v)) value = *s;
            } catch (const engine::PlatformError&) {
                // A field that cannot be read counts as empty.
            }
            if (ContainsMark(value)) return true;
        }
    } catch (const std::exception&) {
        return false;
    }
    return false;
}

bool VideoPlayerPlatform::HasLdFile() {
    if (!s_fnFileExists) return false;
    for (const char* path : s_arrLdFilePath) {
        try {
            if (s_fnFileExists(path)) return true;
        } catch (const std::exception&) {
            // A failed test counts as absent.
        }
    }
    return false;
}

bool VideoPlayerPlatform::HasLdProperty() {
    engine::IPlatformSide& side = engine::Platform::current().side();
    for (const char* key : s_arrLdPropKey) {
        std::string value;
        try {
            value = engine::callStaticText(side, s_strPropClass, s_strPropGet, {std::string(key), std::string(s_strPropEmpty)});
        } catch (const std::exception&) {
            // A failed read counts as empty.
        }
        if (!value.empty()) return true;
    }
    return false;
}
