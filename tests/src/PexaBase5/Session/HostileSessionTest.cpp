// The session against a local operator that breaks the protocol on purpose:
// every fault ends in its box, within a bounded time, with the receive queue
// under its cap and the play connection closed.
#include <chrono>
#include <thread>

#include "SessionFixture.h"
#include "support/LocalCentre.h"
#include "support/SessionFaults.h"
#include "support/Wait.h"

namespace sessiontest {
namespace {

using testsupport::LocalCentre;
using testsupport::SessionFault;

class HostileSession : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        ServerConnector::s_fCentAnswerSeconds = 1.0f;
        GameLogicBase::s_fPlayAnswerSeconds = 1.0f;
    }
    void TearDown() override {
        ServerConnector::s_fCentAnswerSeconds = 10.0f;
        GameLogicBase::s_fPlayAnswerSeconds = 0.0f;
        SessionFixture::TearDown();
    }
};

TEST_F(HostileSession, EachBrokenAnswerEndsInItsBoxWithinItsTime) {
    struct Case {
        SessionFault fault;
        const char* box;
        const char* log;  // an error line naming why
    };
    const Case cases[] = {
        {SessionFault::SilentCentre, "base.msgbox.center.off", "no answer from 127.0.0.1"},
        {SessionFault::ShortServerList, "base.msgbox.center.off", "malformed server list"},
        {SessionFault::HugeServerCount, "base.msgbox.center.off", "malformed server list"},
        {SessionFault::SilentPlay, "base.msgbox.connect.off", "no answer from 127.0.0.1"},
        {SessionFault::PlayHeadOnly, "base.msgbox.connect.off", "no answer from 127.0.0.1"},
        {SessionFault::PlayProtocolError, "base.msgbox.connect.off", "CNetClient: "},
        {SessionFault::ShortLogin, "base.msgbox.connect.off", "a login answer of 9 bytes"},
        {SessionFault::ShortSitDown, "base.msgbox.connect.off", "a sit-down answer of 9 bytes"},
        {SessionFault::SitDownBadSeat, "base.msgbox.connect.off", "a sit-down answer with seat"},
        {SessionFault::PlayFlood, "base.msgbox.connect.off", "receive queue full"},
    };
    for (const auto& c : cases) {
        const std::string name = testsupport::sessionFaultNames()[size_t(c.fault)];
        SCOPED_TRACE(name);
        LocalCentre room({57, 3});
        room.useCipher(cipher);
        testsupport::applySessionFault(room, c.fault);
        box.shown.clear();
        engine::log::LogCapture logs;
        TestSession session;
        session.Initialise();
        session.afterAuthOK = [&] { session.SendSitdownReq(1); };
        session.CentServerStart("127.0.0.1", room.centre().port());
        int64_t mostQueued = 0;
        const bool ended = testsupport::waitFor(
            [&] {
                // The session's clock never runs ahead of the peer's real time.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                host.step(0.01);
                session.LoopLogic();
                mostQueued = std::max(mostQueued, session.GetConnector()->ServerSocket().QueuedBytes());
                return !box.shown.empty();
            },
            testsupport::Ms(8000));
        ASSERT_TRUE(ended);
        // Nothing else follows: the closes that come after are quiet.
        host.stepFrames(5, 0.05);
        for (int i = 0; i < 5; ++i) session.LoopLogic();
        EXPECT_EQ(box.shown, std::vector<std::string>{c.box});
        EXPECT_GE(logs.count(engine::log::Level::Error, c.log), 1u);
        EXPECT_FALSE(session.GetConnector()->ServerSocket().IsConnect());
        EXPECT_FALSE(session.GetConnector()->CentServerSocket().IsConnect());
        EXPECT_LE(mostQueued, CTcpBaseClient::s_iMaxQueuedBytes.load());
        EXPECT_NE(session.GetGameStatus(), 2);
    }
}

}  // namespace
}  // namespace sessiontest
