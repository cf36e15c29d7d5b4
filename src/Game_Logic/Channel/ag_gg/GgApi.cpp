/*
 * Turns each billing call into a static call on the Android class named by g_strPackageName. All
 * of them go through callVoid, which returns nothing and lets errors pass to the caller.
 */
#include "Game_Logic/Channel/ag_gg/GgApi.h"

#include <vector>

#include "engine/platform/Platform.h"

namespace {

// The class and method are given as text, so a misspelt name is not caught when this code is
// compiled.
void callVoid(const char* method, const std::vector<engine::DeviceValue>& args) {
    engine::Platform::current().side().callStatic(GgApi::g_strPackageName, method, engine::ResultKind::Void, args);
}

}  // namespace

void GgApi::Init(int32_t agentId) { callVoid("initSdk", {agentId}); }

void GgApi::GgSpirit(const std::string& spiritCode, const std::string& spiritAmount, const std::string& OId,
                     const std::string& pId) {
    callVoid("sky", {spiritCode, spiritAmount, OId, pId});
}

void GgApi::CheckLobbyBuDan(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                            const std::string& e) {
    callVoid("checkLobbyBuDan", {a, b, c, d, e});
}

void GgApi::CloseGgSpirit(const std::string& result, const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) {
    callVoid("closeGoogleSpirit", {result, a, b, c, d});
}
