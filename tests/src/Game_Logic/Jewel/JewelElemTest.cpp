// The element views: pools, reset on reuse, moves, elimination, the drill's
// flight to the wall, the toss and the box's fall.
#include "Game_Logic/Jewel/Jewel_Elem.h"

#include "JewelFixture.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"

namespace jewel {
namespace {

// Drives the real element views while the effect layer, the wall and the sounds around them only
// record what they are asked to do. The fixture puts these recorders in before init and then
// supplies an atlas and a target brick. Tests create elements, start a move or an elimination,
// advance the frames and compare the trace, whose lines begin with the frame number, with the
// state of the pools. The pools are static, so a released element is expected back as the same
// object. The last test plays whole rounds to show that the pools stop growing.
class ViewEffect : public RecEffect {
public:
    engine::SceneObject* AddElemEliEff(int32_t kind, engine::Vector3 p) override {
        g_trace->add("effect.eli(" + std::to_string(kind) + " at " + num(p.x) + "," + num(p.y) + ")");
        return make("eli");
    }
    engine::SceneObject* AddElemEliSelectEff(engine::Transform* parent) override {
        g_trace->add("effect.select");
        auto* o = engine::SceneObject::create("glow", parent);
        // Goes behind the element's image, the same place the real layer gives it.
        o->transform()->setAsFirstSibling();
        return o;
    }
    engine::SceneObject* AddDirllEliEff(engine::Transform* parent) override {
        g_trace->add("effect.dirll");
        return engine::SceneObject::create("dirllEff", parent);
    }
};

class ViewWall : public RecBrickBg {
public:
    // The brick the drill flies to. It stays the same after a hit, because OnEliDirll here only
    // records the call.
    engine::Ref<engine::Transform> brick;
    engine::Transform* GetCurrentBrick() override { return brick.get(); }
    void OnEliDirll() override { g_trace->add("wall.OnEliDirll"); }
};

// Traces the two drill sounds, so that their order against the effect and the wall can be
// compared.
class ViewSound : public RecSound {
public:
    void PlayEffectBombFly() override { g_trace->add("sound.bombFly"); }
    void PlayEffectBomb() override { g_trace->add("sound.bomb"); }
};

class JewelElems : public JewelBoard {
protected:
    JewelElems() {
        auto& p = JewelPresentation::installed();
        Jewel_Slot::InstallGameHooks();
        // The replacements follow InstallGameHooks so that its own choices do not overwrite them,
        // and precede init, which builds the slot's parts through them.
        p.addEffect = [](engine::SceneObject* o) -> engine::Component* { return o->add<ViewEffect>(); };
        p.addBrickBg = [](engine::SceneObject* o) -> engine::Component* { return o->add<ViewWall>(); };
        // The lambda owns the sound object, which lives as long as the hook does. Callers get a
        // plain pointer and must not delete it.
        p.sound = [s = std::make_shared<ViewSound>()]() -> IJewelSound* { return s.get(); };
        // A fixed seed makes the random delays and throws the same on every run.
        engine::Random::initState(11);
        conf->m_speedElemMove = 100;
        conf->m_timeSortRand = 0.25f;
        // A drill flight lasts 0.5 s up to a distance of 100 and 1 s from 600 on, with a straight
        // line between.
        conf->m_zytBzDurMin = 0.5f;
        conf->m_zytBzDurMax = 1.0f;
        conf->m_zytBzDisMin = 100;
        conf->m_zytBzDisMax = 600;
        conf->m_zytBzConRate = 0.5f;
        conf->m_zytBzConOffsetY = 200;
        conf->m_elemSpeedXMin = 100;
        conf->m_elemSpeedXMax = 200;
        conf->m_elemSpeedYMin = 300;
        conf->m_elemSpeedYMax = 400;
        conf->m_elemSpeedRMin = 90;
        conf->m_elemSpeedRMax = 180;
        init();
        auto atlas = std::make_shared<SpriteAtlas>("jewel_atlas");
        for (int k = 1; k <= 16; ++k)
            atlas->m_Sprites.push_back(
                std::make_shared<engine::Sprite>("elem_" + std::to_string(k), nullptr, engine::AssetRect{0, 0, 1, 1}));
        for (const char* b : {"box_1", "box_2"})
            atlas->m_Sprites.push_back(std::make_shared<engine::Sprite>(b, nullptr, engine::AssetRect{0, 0, 1, 1}));
        slot->m_sprAtlas = atlas;
        wall = dynamic_cast<ViewWall*>(slot->brickBg());
        auto* brick = child(slot->m_brickBg->sceneObject(), "brick_1");
        // The drill test starts at y = 100 below this point, which makes a flight of 800 units.
        brick->transform()->setLocalPosition({300, 900, 0});
        wall->brick = brick->transform();
        board = matrix->sceneObject();
    }

    // Gives a test an element that is on the board and active. The position is set last, after the
    // change of parent, and without a move to wait for.
    Jewel_Elem* make(Jewel_ElemType t, engine::Vector3 at = {}) {
        Jewel_Elem* e = Jewel_Elem::Create(t);
        e->transform()->setParent(board->transform(), false);
        e->sceneObject()->setActive(true);
        e->MoveInstant(at);
        return e;
    }
    // A lost image or sprite gives an empty string, so the comparison fails instead of the test
    // crashing.
    static std::string spriteOf(Jewel_Elem* e) { return e->m_img && e->m_img->sprite() ? e->m_img->sprite()->name() : ""; }

    ViewWall* wall = nullptr;
    engine::SceneObject* board = nullptr;
};

TEST_F(JewelElems, CreateTopsUpBothPoolsAndHandsOutFromThem) {
    ASSERT_TRUE(Jewel_Elem::elemNormalGoList.m_listFree.empty());
    ASSERT_TRUE(Jewel_Elem::elemSpecialGoList.m_listFree.empty());
    Jewel_Elem* drill = Jewel_Elem::Create(Jewel_ElemType::Drill);
    ASSERT_NE(drill, nullptr);
    EXPECT_NE(dynamic_cast<Jewel_ElemSpecial*>(drill), nullptr);
    EXPECT_EQ(spriteOf(drill), "elem_16");
    // Create first fills both empty pools with one object and then takes the one it needs. A drill
    // therefore leaves the special pool at 0 and the normal pool at 1.
    EXPECT_TRUE(Jewel_Elem::elemSpecialGoList.m_listFree.empty());
    ASSERT_EQ(Jewel_Elem::elemNormalGoList.m_listFree.size(), 1u);
    EXPECT_EQ(Jewel_Elem::elemNormalGoList.m_listFree[0]->get<Jewel_ElemNormal>() != nullptr, true);

    // The idle normal object is handed out, and the pools are topped up again.
    engine::SceneObject* idle = Jewel_Elem::elemNormalGoList.m_listFree[0].get();
    Jewel_Elem* seven = Jewel_Elem::Create(Jewel_ElemType::Seven);
    EXPECT_EQ(seven->sceneObject(), idle);
    EXPECT_EQ(spriteOf(seven), "elem_7");
    // The special pool was empty and is filled to 1. The normal pool still had its object, so none
    // was added, and handing it out leaves 0.
    EXPECT_EQ(Jewel_Elem::elemSpecialGoList.m_listFree.size(), 1u);
    EXPECT_EQ(Jewel_Elem::elemNormalGoList.m_listFree.size(), 0u);
}

TEST_F(JewelElems, ReleasedNormalElementComesBackClean) {
    Jewel_Elem* e = make(Jewel_ElemType::Seven, {50, 50, 0});
    e->EliminateSelect();
    ASSERT_TRUE(static_cast<Jewel_ElemNormal*>(e)->m_eliSelectEffGo);
    // Kept apart from the element's own field, which is cleared on release, so that the glow
    // itself can be checked afterwards.
    engine::Ref<engine::SceneObject> glow = static_cast<Jewel_ElemNormal*>(e)->m_eliSelectEffGo;
    // Image, colour and rotation are all spoilt here, so a reset that skips one of them shows up
    // below.
    e->m_img->setEnabled(false);
    e->m_img->setColor({1, 0, 0, 0.5f});
    e->transform()->setLocalEulerAngles({0, 0, 45});
    e->DisapperInstant();
    EXPECT_FALSE(e->sceneObject()->activeSelf());
    EXPECT_EQ(Jewel_Elem::elemNormalGoList.m_listFree.back().get(), e->sceneObject());

    // Release twice puts it in the pool once.
    e->Destroy();
    Jewel_Elem* again = nullptr;
    // Allows for other idle objects being handed out first, within three tries.
    for (int i = 0; i < 3 && again != e; ++i) again = Jewel_Elem::Create(Jewel_ElemType::Three);
    ASSERT_EQ(again, e);
    // The glow is looked at a frame after the release, when its destruction has taken effect.
    frames(1);
    EXPECT_FALSE(glow) << "the glow goes with the release";
    EXPECT_FALSE(static_cast<Jewel_ElemNormal*>(e)->m_eliSelectEffGo);
    EXPECT_TRUE(e->m_img->enabled());
    EXPECT_EQ(e->m_img->color(), engine::Color::white());
    EXPECT_EQ(e->transform()->localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(spriteOf(e), "elem_3");
    EXPECT_EQ(e->m_etype, Jewel_ElemType::Three);
}

TEST_F(JewelElems, BoxesAreMadeAndDestroyedNotPooled) {
    Jewel_Elem* silver = make(Jewel_ElemType::SilverBox);
    Jewel_Elem* gold = make(Jewel_ElemType::GoldBox);
    EXPECT_EQ(spriteOf(silver), "box_1");
    EXPECT_EQ(spriteOf(gold), "box_2");
    EXPECT_NE(silver->sceneObject(), gold->sceneObject());
    // The reference turns false when the object is destroyed, which a plain pointer could not
    // show.
    engine::Ref<engine::SceneObject> obj(silver->sceneObject());
    const size_t normals = Jewel_Elem::elemNormalGoList.m_listFree.size();
    silver->DisapperInstant();
    frames(1);
    EXPECT_FALSE(obj);
    EXPECT_EQ(Jewel_Elem::elemNormalGoList.m_listFree.size(), normals);
}

TEST_F(JewelElems, MoveTakesDistanceOverSpeedPlusDelayAndLandsUnderTheForwardLayer) {
    ASSERT_TRUE(Jewel_Elem::matrixForwardTf);
    EXPECT_EQ(Jewel_Elem::matrixForwardTf->sceneObject()->name(), "matrixForward");
    engine::Transform* forward = Jewel_Elem::matrixForwardTf.get();
    Jewel_Elem* e = make(Jewel_ElemType::One, {0, 0, 0});
    // Without distance the time is just the random delay, from 0 to 0.25 s.
    const float still = e->Move({0, 0, 0});
    EXPECT_GE(still, 0.0f);
    EXPECT_LE(still, 0.25f);
    frames(16);
    EXPECT_EQ(e->transform()->parent(), forward) << "landed even without travel";

    Jewel_Elem* f = make(Jewel_ElemType::Two, {0, 0, 0});
    const float t = f->Move({60, 80, 0});  // 100 units at 100 per second
    EXPECT_GE(t, 1.0f);
    EXPECT_LE(t, 1.25f);
    // At the longest time of 1.25 s this is 40 + 16 frames. The extra half second outlasts the
    // punch, so the position is at rest when it is read.
    frames(int(t * 32) + 16);  // the landing and the 0.3 s punch
    EXPECT_EQ(f->transform()->parent(), forward);
    // World coordinates, because landing has changed the parent.
    const engine::Vector3 w = f->transform()->position();
    EXPECT_NEAR(w.x, 60, 0.01);
    EXPECT_NEAR(w.y, 80, 0.01);
}

TEST_F(JewelElems, ZeroSpeedMovesAtOnceAndSaysSoOnce) {
    conf->m_speedElemMove = 0;
    // With the random delay off as well, the returned time must be exactly 0.
    conf->m_timeSortRand = 0;
    Jewel_Elem* e = make(Jewel_ElemType::One, {0, 0, 0});
    EXPECT_EQ(e->Move({100, 0, 0}), 0.0f);
    EXPECT_EQ(e->Move({200, 0, 0}), 0.0f);
    frames(2);
    EXPECT_NEAR(e->transform()->position().x, 200, 0.01);
    // Two moves at zero speed give a single warning, so a full board does not flood the log.
    EXPECT_EQ(log.count("SPEED_ELEM_MOVE"), 1);
}

TEST_F(JewelElems, TossGoesAwayFromTheCentre) {
    struct Case {
        float x;
        int b;
        // An x above 0 adds b and any other x subtracts it, so 0 counts as left. A negative b
        // turns the side round: x = 0 with -200 ends at +200.
        float dx;
    } cases[] = {{0, 300, -300}, {-10, 300, -300}, {10, 300, 300}, {10, -200, -200}, {0, -200, 200}};
    for (const auto& c : cases) {
        auto toss = Jewel_ElemNormal::TossPath({c.x, 40, 0}, 800, c.b);
        EXPECT_FLOAT_EQ(toss.end.x, c.x + c.dx) << c.x << " " << c.b;
        EXPECT_FLOAT_EQ(toss.end.y, 40 - 1000);
        EXPECT_FLOAT_EQ(toss.control.x, c.x + 0.33f * c.dx);
        // The start height plus the given 800. The end lies 1000 below the start whatever that
        // height is.
        EXPECT_FLOAT_EQ(toss.control.y, 840);
    }
}

TEST_F(JewelElems, BoxLaunchSideByDraw) {
    struct Case {
        int r;
        // Draws up to 50 launch to the left and those from 51 to the right: 150 becomes -150 at 50
        // and stays 150 at 51.
        float sign;
    } cases[] = {{0, -1}, {50, -1}, {51, 1}, {99, 1}};
    for (const auto& c : cases) EXPECT_EQ(Jewel_ElemBox::Signed(c.r, 150), 150 * c.sign) << c.r;
}

TEST_F(JewelElems, DrillFlightDurationClampsAndTurnSign) {
    const engine::Vector3 s{0, 0, 0};
    struct Case {
        engine::Vector3 e;
        float d;
    } cases[] = {{{0, 50, 0}, 0.5f}, {{0, 100, 0}, 0.5f}, {{0, 350, 0}, 0.75f}, {{0, 600, 0}, 1.0f}, {{0, 900, 0}, 1.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Jewel_ElemSpecial::CalcDuration(s, c.e, *conf), c.d) << c.e.y;

    EXPECT_EQ(Jewel_ElemSpecial::CalcTurn(s, {0, 500, 0}), 360.0f);
    // A target to the right turns the drill negatively. One straight above counts as left and
    // turns it by +360.
    EXPECT_EQ(Jewel_ElemSpecial::CalcTurn(s, {1, 500, 0}), -360.0f);
    EXPECT_EQ(Jewel_ElemSpecial::CalcTurn(s, {-1, 500, 0}), 360.0f);
    EXPECT_EQ(Jewel_ElemSpecial::CalcEase(), 1);
    const engine::Vector3 c = Jewel_ElemSpecial::CalcControlPoint({100, 0, 5}, {300, 400, 0}, *conf);
    // Rate 0.5 between 100 and 300 gives 200. The control point's z is 0 although the start has 5.
    EXPECT_FLOAT_EQ(c.x, 200);
    EXPECT_FLOAT_EQ(c.y, 400);
    EXPECT_FLOAT_EQ(c.z, 0);
}

TEST_F(JewelElems, EqualDistanceBoundsFallBackToTheMinimumDuration) {
    // The span between the bounds is the divisor of the interpolation and is now 0, so the minimum
    // duration is used at any distance.
    conf->m_zytBzDisMax = conf->m_zytBzDisMin;
    EXPECT_FLOAT_EQ(Jewel_ElemSpecial::CalcDuration({0, 0, 0}, {0, 300, 0}, *conf), 0.5f);
    EXPECT_FLOAT_EQ(Jewel_ElemSpecial::CalcDuration({0, 0, 0}, {0, 30, 0}, *conf), 0.5f);
    EXPECT_LE(log.count("ZYT_BZ_DIS_MAX"), 1);
}

TEST_F(JewelElems, NormalEliminationHidesThenReleases) {
    Jewel_Elem* e = make(Jewel_ElemType::Five, {150, 250, 0});
    // Drops what the setup recorded, so the trace holds the elimination alone.
    trace.lines.clear();
    e->Eliminate();
    ASSERT_TRUE(e->m_eliEffGo);
    engine::Ref<engine::SceneObject> eff = e->m_eliEffGo;
    EXPECT_EQ(trace.with("effect.eli"), std::vector<std::string>{"0 effect.eli(5 at 150,250)"});
    frames(4);
    EXPECT_TRUE(e->m_img->enabled());
    frames(2);  // 0.1875 s
    EXPECT_FALSE(e->m_img->enabled());
    // The image is hidden well before the release, and in between the element still belongs to the
    // board and not to the pool.
    EXPECT_TRUE(e->inUse());
    frames(12);  // 0.5625 s
    EXPECT_FALSE(e->inUse());
    EXPECT_FALSE(e->sceneObject()->activeSelf());
    EXPECT_FALSE(eff);
}

TEST_F(JewelElems, StaleTimersDoNotTouchAReusedElement) {
    Jewel_Elem* e = make(Jewel_ElemType::Five);
    e->Eliminate();
    // Released while the timers for hiding and releasing are still running. They must recognise
    // that the element has since been handed out again.
    e->DisapperInstant();
    Jewel_Elem* again = Jewel_Elem::Create(Jewel_ElemType::Six);
    ASSERT_EQ(again, e);
    again->sceneObject()->setActive(true);
    // 0.75 s is past both times, so a stale timer would have hidden the image or released the
    // element by now.
    frames(24);
    EXPECT_TRUE(again->inUse());
    EXPECT_TRUE(again->m_img->enabled());
}

TEST_F(JewelElems, DrillFliesToTheBrickAndBreaksIt) {
    Jewel_Elem* d = make(Jewel_ElemType::Drill, {300, 100, 0});
    // Added after the drill, so the drill is no longer the last child and has to move itself to
    // the end to be drawn on top.
    make(Jewel_ElemType::One, {400, 100, 0});
    trace.lines.clear();
    d->Eliminate();
    EXPECT_EQ(board->transform()->getChild(board->transform()->childCount() - 1), d->transform());
    // Clip 0.4 s + 0.1 s, then a flight of 800 units (clamped to 1 s), then 0.05 s.
    frames(15);
    EXPECT_TRUE(trace.with("bombFly").empty());
    frames(2);
    EXPECT_EQ(trace.with("bombFly").size(), 1u);
    EXPECT_EQ(trace.with("effect.dirll").size(), 1u);
    frames(16);  // half way: turning by +360 (brick straight above)
    EXPECT_GT(d->transform()->localEulerAngles().z, 90.0f);
    // 53 frames in all, or 1.66 s, against the 1.55 s that waiting, flight and release take
    // together.
    frames(20);
    EXPECT_EQ(trace.with("wall.OnEliDirll").size(), 1u);
    EXPECT_FALSE(d->inUse());
    EXPECT_NEAR(d->transform()->localPosition().y, 900, 0.5);
    auto lines = trace.with(".");
    std::vector<std::string> order;
    // Cuts the frame number off, so the order is compared without fixing the exact frames.
    for (const auto& l : lines) order.push_back(l.substr(l.find(' ') + 1));
    EXPECT_EQ(order, (std::vector<std::string>{"effect.dirll", "sound.bombFly", "wall.OnEliDirll", "sound.bomb"}));
    EXPECT_EQ(Jewel_Elem::elemSpecialGoList.m_listFree.back().get(), d->sceneObject());
}

TEST_F(JewelElems, BoxFallsUnderPhysicsAndGoesAfterTwoSeconds) {
    Jewel_Elem* box = make(Jewel_ElemType::GoldBox, {0, 0, 0});
    engine::Ref<engine::SceneObject> obj(box->sceneObject());
    box->Disappear();
    auto* body = obj->get<engine::Body2D>();
    ASSERT_NE(body, nullptr);
    // The side is drawn at random, so the size of the speed is checked and not its sign.
    EXPECT_GE(std::abs(body->velocity.x), 100.0f);
    EXPECT_LE(std::abs(body->velocity.x), 200.0f);
    EXPECT_GE(body->velocity.y, 300.0f);
    EXPECT_GE(std::abs(body->angularVelocity), 90.0f);
    // 63 frames are 1.97 s and three more make 2.06 s, so the box goes between the two.
    frames(63);
    EXPECT_TRUE(obj);
    frames(3);
    EXPECT_FALSE(obj);
}

TEST_F(JewelElems, NormalTossReleasesAfterTwoSeconds) {
    Jewel_Elem* e = make(Jewel_ElemType::Nine, {10, 0, 0});
    e->Disappear();
    frames(32);
    EXPECT_LT(e->transform()->localPosition().y, 0.0f);
    // 66 frames in all. Unlike a box, the element is released and its object can still be asked.
    frames(34);
    EXPECT_FALSE(e->inUse());
}

TEST_F(JewelElems, RoundsWithTheRealViewsReuseThePools) {
    conf->m_timeSortRand = 0;
    auto reply = [](uint16_t drills) {
        Reply r;
        r.pass = drills;
        r.types = Reply::board(4, 2);
        r.onces = {{10, 0, {rc(0, 0), rc(0, 1), rc(0, 2)}}};
        return r;
    };
    auto inUse = [this] {
        int n = 0;
        for (int r = 0; r < matrix->mymat.rows(); ++r)
            for (int c = 0; c < matrix->mymat.columns(); ++c)
                if (auto* e = dynamic_cast<Jewel_Elem*>(matrix->mymat.at(r, c)->elem.get())) n += e->inUse() ? 1 : 0;
        return n;
    };
    // Two rounds to warm up: they create the objects that the measured rounds below must manage
    // with.
    for (int round = 0; round < 2; ++round) {
        wall->InitLevel(1, 15);
        ends = 0;
        begin(reply(1));
        finish();
        // Three seconds, longer than the two of a toss and the drill's flight, so the views that
        // left are back before the next round starts.
        frames(96);  // the tosses and the drill's release
    }
    const int32_t made = Jewel_Elem::pooledMade;
    std::vector<engine::Ref<Jewel_Elem>> last;
    for (int round = 0; round < 2; ++round) {
        // Collected before the new round replaces them, so at the end this holds the views of the
        // board before the final round.
        last.clear();
        for (int r = 0; r < matrix->mymat.rows(); ++r)
            for (int c = 0; c < matrix->mymat.columns(); ++c)
                if (auto* e = dynamic_cast<Jewel_Elem*>(matrix->mymat.at(r, c)->elem.get())) last.emplace_back(e);
        ends = 0;
        begin(reply(1));
        finish();
        frames(96);
    }
    EXPECT_EQ(Jewel_Elem::pooledMade, made) << "no new objects once the pools hold enough";
    EXPECT_GT(inUse(), 0);
    // Every view of the board before is back in its pool or on the board now.
    int onBoard = 0;
    for (const auto& e : last) {
        // Pooled views are switched off but not destroyed, so the references must still hold.
        ASSERT_TRUE(e);
        if (e->inUse()) ++onBoard;
        else EXPECT_FALSE(e->sceneObject()->activeSelf());
    }
    EXPECT_LE(onBoard, inUse());
    // One drill in each of the two warm-up and two measured rounds, since the trace is not cleared
    // between them.
    EXPECT_EQ(trace.with("wall.OnEliDirll").size(), 4u) << trace.joined();
}

}  // namespace
}  // namespace jewel
