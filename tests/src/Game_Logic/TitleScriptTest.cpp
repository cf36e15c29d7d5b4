/*
 * Runs one script against live native objects to check that the registered bindings expose fields,
 * callbacks, static functions and constants, then reads the results back from C++. The bindings
 * are registered and the objects published as globals before the chunk runs. The chunk only starts
 * the timed move, which ends in the frames stepped afterwards.
 */
#include <gtest/gtest.h>

#include "Game_Logic/Duko/Bindings.h"
#include "Game_Logic/Vyq/Bindings.h"
#include "Game_Logic/Zelu/Bindings.h"
#include "Game_Logic/Duko/Duko_Drag.h"
#include "Game_Logic/Vyq/Vyq_Bonus_UI.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/ScriptHost.h"

namespace {

TEST(TitleScripts, ScriptsReachTheDragTrackerGuessMapAndBoardMover) {
    engine::EngineHost host;
    registerDukoBindings();
    registerZeluBindings();
    registerVyqBindings();
    auto* pad = engine::SceneObject::createWith<engine::RectTransform>("pad");
    auto* drag = pad->add<Duko_Drag>();
    drag->init(pad->get<engine::RectTransform>(), nullptr);
    auto* board = engine::SceneObject::createWith<engine::RectTransform>("board")->add<Vyq_Bonus_UI>();
    auto* piece = engine::SceneObject::create("piece");
    testsupport::ScriptHost script;
    script.set("drag", engine::Value(static_cast<engine::Object*>(drag)));
    script.set("board", engine::Value(static_cast<engine::Object*>(board)));
    script.set("piece", engine::Value(static_cast<engine::Object*>(piece->transform())));
    // "4,5" holds two numbers for the three slots asked for, so the third slot is filled with the
    // last argument, 9.
    ASSERT_TRUE(script.run(R"(
        ups = 0
        drag.onCallbackUp = function() ups = ups + 1 end
        drag:OnPointerUp(nil)
        assert(ups == 1 and drag.bDrag == false)
        local r = Zelu_OtherConf.ParseRateStrInfo("4,5", 3, 9)
        assert(r[1] == 4 and r[2] == 5 and r[3] == 9)
        conf = Zelu_OtherConf()
        assert(conf.m_iMapPointNum == 0 and Zelu_OtherConf.MAIN == "MAIN")
        board.pointCount = 5
        board:SetPos(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(4, 0, 0))
        done = false
        board:BeginMoveBezTrans(piece, 1, 0.2, function() done = true end)
        board.easetype = 99
    )"));
    // Half a second of frames carries the move to its end, where its callback sets done.
    for (int i = 0; i < 5; ++i) host.step(0.1);
    EXPECT_EQ(script.global("done").asBool(), true);
    EXPECT_EQ(piece->transform()->position(), engine::Vector3(4, 0, 0));
    // The script assigned 99, which names no easing, and the field must still hold a valid value.
    EXPECT_EQ(board->easetype, engine::Ease::Linear);
}

}  // namespace
