/*
 * Runs one Lua script against the sound classes and PrefabInfo, then reads the script's globals
 * back and checks them in C++. Objects go in through setGlobal and results come out through
 * global, so a name used in the script must match the one in the checks below it. The script host
 * is built after the bindings are registered and dropped before the base fixture tears down.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PexaBase5/Bindings.h"
#include "PexaBase5/PrefabInfo.h"
#include "SoundFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "support/ScriptHost.h"

namespace soundtest {
namespace {

class SoundBindingsTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        registerPexaBase5Bindings();
        host = std::make_unique<testsupport::ScriptHost>();
        lua = host->lua.get();
    }
    void TearDown() override {
        host.reset();
        SoundTest::TearDown();
    }
    // ASSERT_TRUE returns from this helper alone, so after a failed script the caller still runs
    // its own checks.
    void run(const std::string& code) { ASSERT_TRUE(host->run(code)); }

    // Hides the engine host of the same name in SoundTest; a test here that needs frames must say
    // SoundTest::host.
    std::unique_ptr<testsupport::ScriptHost> host;
    engine::lua::LuaHost* lua = nullptr;
};

TEST_F(SoundBindingsTest, ScriptsDriveMusicEffectsAndNamedParts) {
    Clip a = clip("a", 0.2f), b = clip("b", 0.2f), hit = clip("hit", 1);
    lua->setGlobal("a", engine::Value(a.get()));
    lua->setGlobal("b", engine::Value(b.get()));
    lua->setGlobal("hit", engine::Value(hit.get()));
    auto* target = engine::SceneObject::create("Target");
    auto* info = engine::SceneObject::create("Panel")->add<PrefabInfo>();
    info->list = {{"target", PrefabInfo::PropertyType::GameObject, target}};
    info->OnValidate();
    lua->setGlobal("info", engine::Value(static_cast<engine::Object*>(info)));
    // The two-clip SEQUENCE list opens with its second entry, so first is b. No frame is stepped,
    // so StopEffect gets a time of 0 to stop src within the script.
    run(R"(
        SoundPlayer.PlayBackground({a, b}, PlayLoopMode.SEQUENCE)
        first = SoundPlayer.GetBackground():GetAudioSource().clip.name
        status = SoundPlayer.GetBackground().m_ePlayStatus
        src = SoundPlayer.PlayEffect(hit, 0, 0, 0, 0.5, false)
        effectVolume = src.volume
        SoundPlayer.StopEffect(src, 0)
        stopped = not src.isPlaying
        id = SoundPlayer.AddAudioClip(hit)
        same = SoundPlayer.GetAudioClip(id) == hit
        SoundPlayer.SoundOff(true)
        off = SoundPlayer.IsSoundOff()
        SoundPlayer.SoundOff(false)
        found = info:GetSceneObject("target").name
        info:Set("alias", info:Get("target"))
        alias = info:Get("alias").name
        missing = info:Get("nothing") == nil
    )");
    EXPECT_EQ(lua->global("first").asString(), "b");
    EXPECT_EQ(lua->global("status").asInt(), static_cast<int64_t>(PlayStatus::PLAY));
    EXPECT_DOUBLE_EQ(lua->global("effectVolume").asDouble(), 0.5);
    EXPECT_TRUE(lua->global("stopped").asBool());
    EXPECT_TRUE(lua->global("same").asBool());
    EXPECT_TRUE(lua->global("off").asBool());
    EXPECT_EQ(lua->global("found").asString(), "Target");
    EXPECT_EQ(lua->global("alias").asString(), "Target");
    EXPECT_TRUE(lua->global("missing").asBool());
}

}  // namespace
}  // namespace soundtest
