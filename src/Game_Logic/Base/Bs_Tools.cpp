#include "Game_Logic/Base/Bs_Tools.h"

#include <netdb.h>
#include <arpa/inet.h>
#include <sys/socket.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "Game_Logic/Base/Bs_FbSdk.h"
#include "Game_Logic/Base/Bs_HallServices.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"
#include "engine/lua/LuaHost.h"
#include "engine/text/Json.h"

namespace {

std::map<int32_t, std::function<engine::lua::LuaHost*()>>& fishGameSvrs() {
    static std::map<int32_t, std::function<engine::lua::LuaHost*()>> m;
    return m;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

template <class I>
std::vector<I> parseIntegers(const std::string& text, char delimiter) {
    std::vector<I> out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(delimiter, start);
        std::string_view piece = StringUtils::Trim(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
        I value{};
        const char* first = piece.data();
        const char* last = piece.data() + piece.size();
        if (!piece.empty() && *first == '+') ++first;
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc::result_out_of_range) throw std::out_of_range("number too large: '" + std::string(piece) + "'");
        if (piece.empty() || ec != std::errc() || ptr != last)
            throw std::invalid_argument("not a number: '" + std::string(piece) + "'");
        out.push_back(value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

std::vector<int32_t> Bs_Tools::parseIntAry(const std::string& text, char delimiter) {
    return parseIntegers<int32_t>(text, delimiter);
}

std::vector<int64_t> Bs_Tools::parseLongAry(const std::string& text, char delimiter) {
    return parseIntegers<int64_t>(text, delimiter);
}

void Bs_Tools::AddLuaErrorDelegate(engine::lua::LuaHost* state) {
    if (!state || isEditor) return;
    state->setErrorHook([](const std::string& text) {
        if (text.empty() || text.find("traceback") == std::string::npos) return;
        if (Bs_HallServices::sendEventLog) Bs_HallServices::sendEventLog(0, 234, text);
    });
}

std::optional<std::string> Bs_Tools::getTxtAsset(const std::string& path) {
    std::string assetPath = replaceAll(path, "scripts", "uiqv");
    // Downloaded code runs only from bundles whose hash was checked.
    if (Bs_HallServices::useAssetBundle && Bs_HallServices::isBundleChecked &&
        !Bs_HallServices::isBundleChecked(assetPath)) {
        LogManager::getInst()->LogError("script refused, its bundle is not checked: " + assetPath);
        return std::nullopt;
    }
    if (!Bs_HallServices::loadTextAsset) return std::nullopt;
    return Bs_HallServices::loadTextAsset(assetPath);
}

engine::lua::LuaHost* Bs_Tools::getLuaSvr() {
    int32_t id = AppInfo::iGameId;
    if (id == 0) return Bs_LuaManager::getLuaSvr();
    if (id == 550 || id == 56 || id == 57) {
        auto it = fishGameSvrs().find(id);
        return it != fishGameSvrs().end() && it->second ? it->second() : nullptr;
    }
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    return runner ? runner->getLuaSvr() : nullptr;
}

void Bs_Tools::setFishGameSvr(int32_t gameId, std::function<engine::lua::LuaHost*()> reader) {
    fishGameSvrs()[gameId] = std::move(reader);
}

std::string Bs_Tools::parseUrl(const std::string& url) {
    std::string host = url;
    if (auto scheme = host.find("://"); scheme != std::string::npos) host = host.substr(scheme + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    if (!host.empty() && host.front() == '[') {
        host = host.substr(1, host.find(']') == std::string::npos ? std::string::npos : host.find(']') - 1);
    } else if (auto colon = host.find(':'); colon != std::string::npos) {
        host = host.substr(0, colon);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = host.empty() ? EAI_NONAME : ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || !found) {
        LogManager::getInst()->LogError("parse url error: " + std::string(::gai_strerror(rc)));
        return {};
    }
    char text[INET6_ADDRSTRLEN] = {};
    const void* addr = found->ai_family == AF_INET6
                           ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr)
                           : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr);
    const bool ok = ::inet_ntop(found->ai_family, addr, text, sizeof text) != nullptr;
    ::freeaddrinfo(found);
    return ok ? std::string(text) : std::string();
}

std::string Bs_Tools::GetFileSize(int64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + "B";
    static const char* units = "KMGT";
    double value = static_cast<double>(bytes) / 1024.0;
    int unit = 0;
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f%c", value, units[unit]);
    return buf;
}

void Bs_Tools::appsFlyerEvent(const std::string& key, const std::string& json) {
    const auto doc = engine::Json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        LogManager::getInst()->LogError("appsFlyerEvent: not a JSON object for " + key);
        return;
    }
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : doc.items()) values[name] = value.is_string() ? value.get<std::string>() : value.dump();
    static const std::string kKitPrefix = "af_";
    if (key.rfind(kKitPrefix, 0) == 0) {
        appsFlyerKit().sendEvent(key, values);
        return;
    }
    FbParams params(values.begin(), values.end());
    if (key.rfind("fb_", 0) == 0) {
        Bs_FbSdk::current().logAppEvent(key, std::nullopt, params);
        return;
    }
    appsFlyerKit().sendEvent(kKitPrefix + key, values);
    Bs_FbSdk::current().logAppEvent("fb_" + key, std::nullopt, params);
}
