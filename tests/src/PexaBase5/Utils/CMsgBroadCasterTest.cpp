/*
 * Checks how messages are passed to registered listeners, using recorders that write each call
 * into one common log. That log shows both who was called and in what order. Each pass goes
 * through the listeners in order of registration and reports whether at least one of them accepted
 * the message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PexaBase5/CMsgBroadCaster.h"

namespace {

struct Recorder : IMsgListener {
    Recorder(std::string n, bool r, std::vector<std::string>& log) : name(std::move(n)), result(r), calls(log) {}
    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& content, int32_t iMsgLen) override {
        // The content must hold an int, or any_cast throws. The call is logged before onCall runs,
        // so changes made there cannot hide it.
        calls.push_back(name + ":" + std::to_string(iClientID) + "/" + std::to_string(iMsgType) + "/" +
                        std::to_string(std::any_cast<int>(content)) + "/" + std::to_string(iMsgLen));
        if (onCall) onCall();
        return result;
    }
    std::string name;
    bool result;
    // A reference shared by the recorders of a test; the vector must outlive them.
    std::vector<std::string>& calls;
    std::function<void()> onCall;
};

TEST(CMsgBroadCaster, NoListenerHandlesNothing) {
    CMsgBroadCaster caster;
    EXPECT_FALSE(caster.HandleMsg(1, 2, MsgContent(3), 4));
    std::vector<std::string> log;
    Recorder a("a", true, log);
    EXPECT_FALSE(caster.UnRegListener(&a));
}

TEST(CMsgBroadCaster, EveryListenerIsCalledOnceInOrder) {
    std::vector<std::string> log;
    Recorder a("a", true, log), b("b", true, log), c("c", false, log);
    CMsgBroadCaster caster;
    EXPECT_TRUE(caster.RegListener(&a));
    EXPECT_TRUE(caster.RegListener(&b));
    EXPECT_TRUE(caster.RegListener(&a));  // twice: still once
    EXPECT_TRUE(caster.RegListener(&c));
    // Listener a accepts, but b and c are still called: accepting a message does not stop the
    // pass. The result is true although c, the last one, declines.
    EXPECT_TRUE(caster.HandleMsg(7, -1, MsgContent(0), 0));
    EXPECT_EQ(log, (std::vector<std::string>{"a:7/-1/0/0", "b:7/-1/0/0", "c:7/-1/0/0"}));

    log.clear();
    EXPECT_TRUE(caster.UnRegListener(&a));
    EXPECT_TRUE(caster.UnRegListener(&b));
    EXPECT_FALSE(caster.UnRegListener(&a));
    EXPECT_FALSE(caster.HandleMsg(7, 5, MsgContent(9), 12));  // only c, which declines
    EXPECT_EQ(log, (std::vector<std::string>{"c:7/5/9/12"}));
}

TEST(CMsgBroadCaster, ChangesDuringAPassTakeEffectSafely) {
    std::vector<std::string> log;
    Recorder a("a", false, log), b("b", false, log), late("late", true, log);
    CMsgBroadCaster caster;
    caster.RegListener(&a);
    caster.RegListener(&b);
    // Both changes happen while a pass is under way. Dropping b takes effect at once, while the
    // added listener sits out this message, so the first pass returns false although late would
    // accept it.
    a.onCall = [&] {
        caster.UnRegListener(&b);  // b is gone before its turn
        caster.RegListener(&late);  // late hears from the next message on
    };
    EXPECT_FALSE(caster.HandleMsg(1, 1, MsgContent(1), 1));
    EXPECT_EQ(log, (std::vector<std::string>{"a:1/1/1/1"}));
    a.onCall = nullptr;
    log.clear();
    EXPECT_TRUE(caster.HandleMsg(1, 2, MsgContent(2), 2));
    EXPECT_EQ(log, (std::vector<std::string>{"a:1/2/2/2", "late:1/2/2/2"}));
}

}  // namespace
