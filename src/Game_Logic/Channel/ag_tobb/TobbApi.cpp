#include "Game_Logic/Channel/ag_tobb/TobbApi.h"

#include <vector>

#include "engine/platform/Platform.h"

namespace {

void callVoid(const char* method, const std::vector<engine::DeviceValue>& args) {
    engine::Platform::current().side().callStatic(TobbApi::g_strPackageName, method, engine::ResultKind::Void, args);
}

}  // namespace

void TobbApi::init(int32_t agentId) { callVoid("initSdk", {agentId}); }

void TobbApi::SetDebugMode(bool isDebug) { callVoid("SetDebugMode", {isDebug}); }

void TobbApi::Spirit(const std::string& authCode, const std::string& thirdParam) {
    callVoid("sky", {std::string("0"), std::string("0"), authCode, thirdParam});
}
