// The board's script entry: set-up, the script surface and the helpers.
#include "JewelFixture.h"
#include "Game_Logic/Jewel/Jewel_Effects.h"
#include "engine/core/Hook.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "PexaBase5/UIDepth.h"

namespace jewel {
namespace {

using Lines = std::vector<std::string>;

// Each trace line starts with the frame it was written at, so a leading 0 means the call came
// before any step. The list is compared whole: another order, or one extra call, fails the test.
TEST_F(JewelBoard, InitAddsAndPreparesThePiecesInOrder) {
    slot->Init(conf, "jewel/none", "jewel/elem_normal", "jewel/elem_drill", "jewel/elem_bg", "jewel/brick",
               "jewel/eli_once");
    EXPECT_EQ(Jewel_Slot::Instance.get(), slot);
    EXPECT_EQ(trace.lines, (Lines{"0 brickBg.Init(jewel/brick)", "0 matrixBg.Init(jewel/elem_bg)", "0 effect.Init",
                                  "0 record.Init(jewel/eli_once)"}));
    EXPECT_EQ(forwardSeen, view->transform()->find("root/content/matrixForward"));
    ASSERT_TRUE(slot->m_matrix);
    EXPECT_EQ(slot->m_matrix->sceneObject(), view->transform()->find("root/content/matrix")->sceneObject());
    EXPECT_EQ(slot->m_sprAtlas, nullptr);  // not an atlas
    // Gravity is engine-wide state, not a property of the board, so what Init sets here applies to
    // whatever else uses 2D physics.
    EXPECT_EQ(engine::Physics2D::gravity(), (engine::Vector2{0, -500}));

    trace.lines.clear();
    slot->InitLevel(2, 9);
    EXPECT_EQ(trace.lines, (Lines{"0 brickBg.InitLevel(2,9)", "0 matrixBg.InitLevel(2)"}));
    EXPECT_EQ(slot->GetLevel(), 2);
    EXPECT_EQ(slot->GetBrick(), 9);

    engine::destroy(view);
    host.step(kFrame);
    // Instance is static and outlives the board. After the destroy and one step it has to read as
    // empty, not go on naming an object that is gone.
    EXPECT_FALSE(Jewel_Slot::Instance);
}

// The board's creation is the game's start-up: it fills every presentation hook.
TEST_F(JewelBoard, CreatingTheBoardFillsEveryPresentationHook) {
    JewelPresentation::installed() = JewelPresentation{};
    // Guards the check after it: if emptying the installed presentation left no hook unfilled, the
    // later comparison with an empty list would prove nothing.
    ASSERT_FALSE(engine::hooks::unfilled("Jewel").empty());
    engine::SceneObject::create("jewel2")->add<Jewel_Slot>();
    EXPECT_EQ(engine::hooks::unfilled("Jewel"), std::vector<std::string>{});
    auto& p = JewelPresentation::installed();
    ASSERT_TRUE(p.sound);
    // A filled hook could still make the wrong thing, so it is called and the type of the result
    // checked.
    EXPECT_NE(dynamic_cast<Jewel_Sound*>(p.sound()), nullptr);
}

TEST_F(JewelBoard, MissingPartsAreSkipped) {
    JewelPresentation::installed() = JewelPresentation{};  // no presentation at all
    init();
    Reply r;
    r.types = Reply::board(4);
    r.onces = {{10, 0, {rc(0, 0)}}};
    begin(r);
    finish();
    // The round's timing and its script callbacks must not depend on views, sounds or effects:
    // with none installed it still reaches onEnd, exactly once.
    EXPECT_EQ(trace.with("onEnd").size(), 1u);
}

TEST_F(JewelBoard, RoundStartClearsAPauseLeftOver) {
    init();
    // No Resume follows. If the pause outlived RoundBegin, the round would hold at its first pause
    // point and onEnd would never come.
    slot->Pause();
    Reply r;
    r.types = Reply::board(4);
    begin(r);
    finish();
    EXPECT_EQ(trace.with("onEnd").size(), 1u);
}

TEST_F(JewelBoard, ExtensionWithoutAttacksOnlyCountsItsValues) {
    init();
    Reply r;
    r.ext = 1;
    r.types = Reply::board(4);
    r.extOnces = {{70, 0, {rc(0, 0)}}};
    begin(r);
    finish();
    EXPECT_TRUE(trace.with("onEliOnce").empty());
    // The value reaches the total although no elimination was reported for it. Frame 36 is 36 / 32
    // = 1.125 s into the round.
    EXPECT_EQ(trace.with("onEliTotal("), (Lines{"36 onEliTotal(70)"}));
}

TEST_F(JewelBoard, TallBoardsFallInOnePass) {
    init();
    Reply r;
    r.types = Reply::board(4, 2000);  // 2004 rows, all but four hidden
    // Rows 0 to 2 of column 0 go, so each row above lands three lower and the top three places of
    // that column end up empty.
    r.onces = {{10, 0, {rc(0, 0), rc(1, 0), rc(2, 0)}}};
    begin(r);
    finish(5000);
    // Three cells of column 0 left; rows above came down by three.
    EXPECT_EQ(matrix->mymat.at(0, 0)->mytype, Jewel_ElemType((12) % 15 + 1));
    // A cell's type is (row * 4 + column) % 15 + 1, taken from the row it started in. Place 2000
    // now holds old row 2003: 8012 % 15 + 1 = 3. Place 0 holds old row 3: 12 % 15 + 1 = 13.
    EXPECT_EQ(matrix->mymat.at(2000, 0)->mytype, Jewel_ElemType((2003 * 4) % 15 + 1));
    EXPECT_TRUE(matrix->mymat.at(2003, 0)->IsEmpty());
    // The emptied place has itself as target, with nothing left over from the fall.
    EXPECT_EQ(matrix->mymat.at(2003, 0)->tarCoor, (Jewel_IndexCoor{2003, 0}));
}

TEST_F(JewelBoard, ScriptDrivesTheBoard) {
    init();
    testsupport::ScriptHost script;
    script.set("slot", engine::Value(static_cast<engine::Object*>(slot)));
    Reply r;
    r.exp = 3;
    r.types = Reply::board(4);
    r.onces = {{20, 0, {rc(0, 1), rc(0, 2)}}};
    script.set("reply", engine::Value(engine::Bytes(r.bytes())));
    // The script changes m_timeEliAfter after parsing and before Init, so the check on conf()
    // below tells a shared object from a freshly parsed one.
    ASSERT_TRUE(script.run(R"(
        conf = Jewel_GameConfig.ParseGameConfig("jewel/config/jewel_one_key")
        assert(math.abs(conf.m_timeBtwOnce - 0.35) < 1e-6 and conf.m_timeEliInterval == 0)
        conf.m_timeEliAfter = 0.5
        log = {}
        slot.m_onStart = function(exp) table.insert(log, "start " .. exp) end
        slot.m_onEliOnce = function(n, t, v) table.insert(log, "once " .. n .. " " .. t .. " " .. v) end
        slot.m_onEliTotal = function(v) table.insert(log, "total " .. v) end
        slot.m_onEnd = function() table.insert(log, "end") end
        slot:Init(conf, "a", "b", "c", "d", "e", "f")
        slot:InitLevel(1, 15)
        slot:RoundBegin(reply, 10)
    )"));
    // The script's configuration object is the one the board reads.
    EXPECT_EQ(slot->conf().m_timeEliAfter, 0.5f);
    // A field the script left alone keeps its parsed value.
    EXPECT_EQ(slot->m_conf->m_timeBtwOnce, 0.35f);
    for (int i = 0; i < 200; ++i) host.step(kFrame);
    ASSERT_TRUE(script.run("joined = table.concat(log, '|')"));
    // "once 2 2 20" reads as two cells, type 2, value 20. The type fits cell (0,1): 1 % 15 + 1 =
    // 2.
    EXPECT_EQ(script.global("joined").asString(), "start 3|once 2 2 20|total 20|end");
    ASSERT_TRUE(script.run(R"(
        assert(Jewel_Slot.Instance == slot)
        assert(slot:GetLevel() == 1 and slot:GetBrick() == 15)
        assert(Jewel_ElemType.Drill == 16 and Jewel_BoxType.Gold == 2)
        local ok = pcall(function() Jewel_GameConfig.ParseGameConfig("jewel/config/none") end)
        assert(not ok)
    )"));
}

TEST_F(JewelBoard, DepthAndLifetimeHelpers) {
    auto* go = engine::SceneObject::create("fx");
    auto* a = go->add<engine::SpriteRenderer>();
    auto* kid = child(go, "kid");
    auto* b = kid->add<engine::SpriteRenderer>();
    auto* hidden = child(go, "hidden");
    auto* c = hidden->add<engine::SpriteRenderer>();
    hidden->setActive(false);
    auto* off = child(go, "off")->add<engine::SpriteRenderer>();
    off->setEnabled(false);
    auto* ui = child(kid, "label")->add<UIDepth>();
    auto* hiddenUi = child(hidden, "label")->add<UIDepth>();
    // One call covers the whole subtree, but only what is active and enabled: the inactive child,
    // the label below it and the disabled renderer keep order 0.
    Jewel_Slot::SetUIDepth(go, 42);
    EXPECT_EQ(ui->order, 42);
    EXPECT_EQ(hiddenUi->order, 0);
    EXPECT_EQ(a->sortingOrder, 42);
    EXPECT_EQ(b->sortingOrder, 42);
    EXPECT_EQ(c->sortingOrder, 0);
    EXPECT_EQ(off->sortingOrder, 0);

    engine::Ref<engine::SceneObject> ref(go);
    Jewel_Slot::AutoDestroy(go, 0.5f);
    host.step(0.25);  // starts counting here
    host.step(0.5);   // exactly 0.5 s: not yet over
    EXPECT_TRUE(ref);
    // The first step only starts the count, so the elapsed time is 0.5 s and then 0.625 s. The
    // limit must be exceeded, not just reached. All these steps are exact in binary, so the
    // equality case is not left to rounding.
    host.step(0.125);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace jewel

namespace jewel {
namespace {

TEST_F(JewelBoard, DrillsOfOneColumnAllExplodeAndTheServersBoardComesBack) {
    init();
    Reply r;
    r.pass = 15;  // every visible cell but one: several drills share a column
    r.types = Reply::board(4);
    begin(r);
    std::map<int, std::vector<int>> rowsByColumn;  // drill rows in placement order
    // The list holds pointers to cells, so each drill's row and column are found by looking for
    // the same pointer in the matrix.
    for (Jewel_ElemCoor* d : matrix->dirllList)
        for (int row = 0; row < matrix->rowCount; ++row)
            for (int c = 0; c < 4; ++c)
                if (matrix->mymat.at(row, c) == d) rowsByColumn[c].push_back(row);
    bool below = false;  // a later drill placed under an earlier one of its column
    for (auto& [c, rows] : rowsByColumn)
        for (size_t i = 1; i < rows.size(); ++i) below |= rows[i] <= rows[i - 1];
    // Makes sure the board really contains the hard case. Without a drill at or below an earlier
    // one of its column, the rest could pass without testing it.
    EXPECT_TRUE(below);
    for (Jewel_ElemCoor* d : matrix->dirllList) EXPECT_EQ(d->mytype, Jewel_ElemType::Drill);
    finish();
    // The formula yields 1 to 15 while Drill is 16, so a drill left on the board cannot match.
    // Cell (3,3), for example, must be 15 % 15 + 1 = 1 again.
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(matrix->mymat.at(row, c)->mytype, Jewel_ElemType((row * 4 + c) % 15 + 1)) << row << "," << c;
}

}  // namespace
}  // namespace jewel
