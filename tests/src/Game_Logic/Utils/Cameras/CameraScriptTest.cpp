#include <gtest/gtest.h>

#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/GlassBlurManager.h"
#include "engine/core/EngineHost.h"
#include "support/ScriptHost.h"

namespace {

TEST(CameraScripts, HelpersAndGlassBlurManagerAreBound) {
    engine::EngineHost host;
    registerUtilsBindings();
    GlassBlurManager::s_lstImages.clear();
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        shifted = UIHelperForLua.rshiftForLua(-8, 1)
        back = UIHelperForLua.readInt64(UIHelperForLua.getBytes(-2), 0)
        blur = GlassBlurManager.HasBlur()
        capture = GlassBlurManager.IsCaptureCamera(nil)
    )"));
    EXPECT_EQ(lua.global("shifted").asInt(), -4);
    EXPECT_EQ(lua.global("back").asInt(), -2);
    EXPECT_FALSE(lua.global("blur").asBool());
    EXPECT_TRUE(lua.global("capture").asBool());
}

}  // namespace
