/*
 * Runs one Lua script against a real source and the shared event audio, then checks the results
 * from C++. The bindings are registered before the Lua host is created, and the source and clip
 * are handed over as globals. The script leaves its findings in r1 to r5.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Bindings.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

using namespace engine;
using engine::lua::LuaHost;

TEST(AudioScripts, ScriptsDriveSourcesAndEventAudioByTheirBoundNames) {
    log::setStderrEnabled(false);
    EngineHost host;
    registerAudioBindings();
    EventAudio::shared().reset();
    // Registers the data without loading it, so the script's LoadBank has real work to do.
    EventAudio::shared().addBankData("Master", R"({ "name": "Master", "buses": ["bus:/"],
        "events": [ { "path": "event:/ui/click", "length": 200 } ] })");
    auto clip = std::make_shared<AudioClip>("coin", 1.0f, 2, 44100);
    auto* src = SceneObject::create("speaker")->add<AudioSource>();

    auto lua = LuaHost::create();
    lua->init(false);
    lua->setGlobal("src", Value(src));
    lua->setGlobal("coin", Value(clip.get()));
    // The volume of 2 is clamped, so r1 ends in "1.0:coin". An unknown bank makes LoadBank give a
    // false value here, whereas the C++ loadBank throws. The listener's pause is shared state and
    // is set back to false.
    ASSERT_TRUE(lua->doString(R"(
        src.clip = coin
        src.volume = 2
        src.loop = true
        src:Play()
        src:PlayOneShot(coin, 0.5)
        r1 = tostring(src.isPlaying) .. ":" .. src.volume .. ":" .. src.clip.name
        AudioListener.pause = true
        r2 = AudioListener.pause
        AudioListener.pause = false
        r3 = EventAudio.LoadBank("Master") and not EventAudio.LoadBank("Nowhere")
        local i = EventAudio.CreateInstance("event:/ui/click")
        i:Start()
        r4 = i.isValid and i.playbackState == PlaybackState.Starting and i.description.length == 200
        r5 = EventAudio.GetBus("bus:/"):SetVolume(0.25) and EventAudio.GetBus("bus:/").volume
    )"));
    EXPECT_EQ(lua->global("r1").asString(), "true:1.0:coin");
    EXPECT_TRUE(lua->global("r2").asBool());
    EXPECT_TRUE(lua->global("r3").asBool());
    EXPECT_TRUE(lua->global("r4").asBool());
    EXPECT_DOUBLE_EQ(lua->global("r5").asDouble(), 0.25);
    EXPECT_TRUE(src->loop);
    // No frame is stepped, so the one-shot cannot have ended, and the new event instance is still
    // Starting for r4.
    EXPECT_EQ(src->oneShotCount(), 1);
    lua->close();
    log::setStderrEnabled(true);
}
