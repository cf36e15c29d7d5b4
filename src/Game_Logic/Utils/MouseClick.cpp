#include "Game_Logic/Utils/MouseClick.h"

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

void MouseClick::onUpdate() {
    const engine::Input& in = engine::Platform::current().input;
    if (!in.mouseDown(0)) return;
    m_vecClickPos = {in.mouseX(), in.mouseY(), 0};
    const auto& p = m_vecClickPos;
    if (p.x < g_vecLowerLeftPos.x || p.y < g_vecLowerLeftPos.y || p.x > g_vecUpperRightPos.x ||
        p.y > g_vecUpperRightPos.y)
        return;
    const float now = engine::Time::realtimeSinceStartup();
    if (m_iLastTime > 0 && now - m_iLastTime > g_iClickTime) {
        LogManager::getInst()->Log("=======重置点击=====");
        m_iClickCount = 0;
    }
    m_iLastTime = now;
    if (++m_iClickCount < 2) return;
    LogManager::getInst()->Log("=======触发双击=====");
    m_iClickCount = 0;
    Utilities::callLogged("MouseClick.onDoubleClick", onDoubleClick);
}
