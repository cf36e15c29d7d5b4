#include "EscapeListener.h"

#include <exception>
#include <string>

#include "LogManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

void EscapeListener::onUpdate() {
    if (!engine::Platform::current().input.keyUp("Escape")) return;
    float now = engine::Time::realtimeSinceStartup();
    if (now - _intevalTime < kIntervalSeconds) return;
    _intevalTime = now;
    if (!onEscape) return;
    try {
        onEscape();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("EscapeListener.onEscape exception: ") + e.what());
    }
}
