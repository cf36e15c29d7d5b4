#include <gtest/gtest.h>

#include <string>

#include "PexaBase5/IOSLogReceiver.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

__attribute__((noinline)) void reportStackProbe() {
    ENGINE_LOG_ERROR("engine fault for the report");
    asm volatile("");
}

TEST(ReportStacks, AnEngineErrorsReportStartsItsStackAtTheCallingFrame) {
    engine::log::setStderrEnabled(false);
    IOSLogReceiver::resetState();
    IOSLogReceiver::SetHostErrorSendClose(0);
    engine::EngineHost host;
    IOSLogReceiver::Initialize();
    reportStackProbe();
    std::string report;
    {
        std::lock_guard lock(IOSLogReceiver::m_hostErrorLogLock);
        ASSERT_EQ(IOSLogReceiver::m_hostErrorLogs.size(), 1u);
        report = IOSLogReceiver::m_hostErrorLogs.front();
    }
    const std::string head = "Host traceback\n[Error] engine fault for the report\n";
    ASSERT_EQ(report.rfind(head, 0), 0u) << report;
    const std::string stack = report.substr(head.size());
    EXPECT_NE(IOSLogReceiver::firstStackLine(stack).find("reportStackProbe"), std::string::npos) << stack;
    EXPECT_NE(stack.find("ReportStackTest.cpp:"), std::string::npos) << stack;  // the source line comes last
    engine::destroyNow(IOSLogReceiver::_instance.get()->sceneObject());
    IOSLogReceiver::resetState();
    engine::log::setStderrEnabled(true);
}
