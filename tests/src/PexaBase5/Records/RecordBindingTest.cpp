/*
 * Runs Lua snippets against the record bindings and inspects what they leave behind. A snippet
 * builds a record, sets fields, encodes or prints it, and stores results in global variables; the
 * C++ side then reads those globals from the host. This covers what scripts see of the records:
 * field access, checks on values, printing, and the lifetime of nested handles.
 */
#include <gtest/gtest.h>

#include "Golden.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/CTcpBaseMsg.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaHost.h"

namespace {

// Gives each test a host of its own, so globals do not leak between tests. The error hook writes
// to errors_ through this; TearDown closes the host while errors_ still exists, which matters
// because errors_ is declared after host_ and is destroyed before it.
class RecordScripts : public ::testing::Test {
protected:
    void SetUp() override {
        // This runs once per test in the same process, so the registration must bear being
        // repeated.
        registerPexaBase5Bindings();
        host_ = engine::lua::LuaHost::create();
        host_->init(false);
        host_->setErrorHook([this](const std::string& text) { errors_ += text; });
    }
    void TearDown() override { host_->close(); }
    bool run(std::string_view code) { return host_->doString(code); }
    engine::Value global(std::string_view name) { return host_->global(name); }

    std::unique_ptr<engine::lua::LuaHost> host_;
    std::string errors_;
};

}  // namespace

TEST_F(RecordScripts, ScriptsBuildRecordsAndEncodeThem) {
    // Variables without "local" are globals, which is how wire and head reach the checks below;
    // req stays inside the snippet.
    ASSERT_TRUE(run(R"(
        local req = CTcpBaseMsg.SitDownReqDef()
        req.msgHeadInfo.cVersion = 3
        req.msgHeadInfo.cMsgType = CTcpBaseMsgID.SITDOWN_REQ_MSG
        req.iTableNum = 5
        req.cTableNumExtra = 2
        wire = XConvert.ToByte(req)
        head = req.msgHeadInfo.cMsgType
    )")) << errors_;
    ASSERT_TRUE(global("wire").isBytes());
    EXPECT_EQ(global("wire").asBytes().vec(),
              fromHex("03 E2 0000 00000000 05000000 02 000000 00000000 00000000 00000000"));
    EXPECT_EQ(global("head").asInt(), 226);
}

TEST_F(RecordScripts, TextsReadWholeAndArraysAreCheckedWhenEncoded) {
    engine::log::LogCapture log;
    // Assigning two items to the 3-item array is accepted; the length is checked by ToByte, which
    // logs the error and returns nil. The script itself carries on, so run still succeeds.
    ASSERT_TRUE(run(R"(
        local chat = CTcpBaseMsg.ChatNoticeDef()
        chat.szContent = "hello"
        content = chat.szContent
        plain = XConvert.ByteArray2Str(chat.szContent)
        chat.cUnused = {1, 2, 3}
        good = XConvert.ToByte(chat)
        chat.cUnused = {1, 2}
        bad = XConvert.ToByte(chat)
        text = tostring(CTcpBaseMsg.ServerInfoDef())
    )")) << errors_;
    // The field reads as its full 128 bytes, 5 of text and 123 zeros, while ByteArray2Str stops at
    // the first zero.
    EXPECT_EQ(global("content").asString(), std::string("hello") + std::string(123, '\0'));
    EXPECT_EQ(global("plain").asString(), "hello");
    ASSERT_TRUE(global("good").isBytes());
    EXPECT_EQ(global("good").asBytes().vec()[273], 1);
    EXPECT_TRUE(global("bad").isNil());
    EXPECT_TRUE(log.contains("ChatNoticeDef::cUnused not match array length !"));
    EXPECT_EQ(global("text").asString(), "ServerInfoDef{iIP=0, sPort=0}");
}

TEST_F(RecordScripts, TostringHidesTheTokenThatTheFieldStillGives) {
    ASSERT_TRUE(run(R"(
        local req = CTcpBaseMsg.AuthenReqDef()
        req.szUserToken = "tok-9f3e"
        text = tostring(req)
        token = XConvert.ByteArray2Str(req.szUserToken)
    )")) << errors_;
    const std::string text = global("text").asString();
    EXPECT_EQ(text.find("tok-9f3e"), std::string::npos) << text;
    EXPECT_NE(text.find("szUserToken=***"), std::string::npos) << text;
    EXPECT_EQ(global("token").asString(), "tok-9f3e");
}

TEST_F(RecordScripts, OutOfRangeNumbersAreRefusedAtTheBoundary) {
    // The type is a single byte, so 300 does not fit. Unlike an array of the wrong length, this
    // fails at the assignment and ends the script.
    EXPECT_FALSE(run("local h = CTcpBaseMsg.MsgHeadDef(); h.cMsgType = 300"));
    EXPECT_NE(errors_.find("cMsgType"), std::string::npos);
}

TEST_F(RecordScripts, ANestedRecordHandleOutlivesItsParentVariable) {
    // After the block just the nested handle is left, so it must keep the parent's memory alive.
    // Lua may need a second collection to free an object that has a finalizer, hence the two
    // calls.
    ASSERT_TRUE(run(R"(
        local head
        do
            local res = CTcpBaseMsg.AuthenResDef()
            res.PlayerInfo.iUserID = 1001
            head = res.PlayerInfo
        end
        collectgarbage()
        collectgarbage()
        id = head.iUserID
    )")) << errors_;
    EXPECT_EQ(global("id").asInt(), 1001);
}
