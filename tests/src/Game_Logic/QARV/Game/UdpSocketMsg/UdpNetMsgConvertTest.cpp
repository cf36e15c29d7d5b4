/*
 * Adds the component by its name string once the bindings are registered, then checks that a typed
 * lookup finds the same object and that it stays active over two frames.
 */
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpNetMsgConvert.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"

TEST(QARV_UdpNetMsgConvertTest, PrefabsAddItByNameAndItLivesThroughFrames) {
    registerQARVBindings();
    engine::EngineHost host;
    auto* obj = engine::SceneObject::create("udp_msg");
    engine::Component* c = obj->add("QARV_UdpNetMsgConvert");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(obj->get<QARV_UdpNetMsgConvert>(), c);
    host.step(0.05);
    host.step(0.05);
    EXPECT_TRUE(c->isActiveAndEnabled());
}
