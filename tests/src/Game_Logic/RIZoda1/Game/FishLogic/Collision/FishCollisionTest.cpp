// The second game's outline tests and its per-frame collision pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionOperator.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_FishCollision.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "engine/core/EngineHost.h"

namespace {

using C = RiZoda1_FishCollision;
using P = RiZoda1_CollisionPoint;
// The 32-bit limits drive the wrap cases below, where products no longer fit and the expected
// answer is the wrapped one.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Shared shapes: a 10 by 10 axis-aligned square and a triangle with its flat side on y = 0. The
// square's edges lie on whole numbers, so a point can sit exactly on an edge or a corner.
const RiZoda1_Outline kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const RiZoda1_Outline kTriangle{{0, 0}, {10, 0}, {5, 10}};

// The answer is a code, not a yes or no. The cases expect 0 outside and for an empty outline, 1
// when an edge crossing to the right of the point decides, 2 on a corner, and 3 on an edge. The
// square's centre also gives 2, so 2 alone does not tell a corner from an enclosed point.
TEST(RiZoda1FishCollision, PointInRegion) {
    struct Case {
        const char* what;
        RiZoda1_Outline outline;
        int32_t x, y, want;
    };
    // Two cases by hand: on the edge (0,0)-(4,8) the row y = 2 is crossed at x = 0 + 2 * 4 / 8 =
    // 1, the point's own column, hence 3. For the triangle at y = 3 the right edge is crossed at
    // 8.5, right of x = 5, and the left one at 1.5, so one crossing counts and the answer is 1.
    const std::vector<Case> cases{
        {"empty outline", {}, 0, 0, 0},
        {"corner", kSquare, 10, 10, 2},
        {"inside a flat edge on its row", kSquare, 5, 0, 3},
        {"sloping edge whose crossing column is X", {{0, 0}, {4, 8}, {8, 0}}, 1, 2, 3},
        {"rectangle inside: enclosed, count 0", kSquare, 5, 5, 2},
        {"left of the rectangle", kSquare, -5, 5, 0},
        {"below the rectangle", kSquare, 5, -5, 0},
        {"diamond centre", {{-10, 0}, {0, -10}, {10, 0}, {0, 10}}, 0, 0, 1},
        {"row end with both neighbours below", {{0, 0}, {30, 5}, {40, 0}, {40, 20}, {0, 20}}, 5, 5, 1},
        {"triangle: the edge right of the point counts", kTriangle, 5, 3, 1},
        {"the full 32-bit box", {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}}, 0, 0, 2},
        // (0 - MIN) * (MAX - MIN) / (MAX - MIN) wraps to MIN / -1 = MIN; MIN + MIN = 0 = X.
        {"wrapped crossing column", {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}}, 0, 0, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(C::PtInRegion(c.outline, c.x, c.y), c.want) << c.what;
}

TEST(RiZoda1FishCollision, OutlinesOfTwoPointsTestOnlyFromTheOtherSide) {
    // stick lies wholly inside the triangle but encloses no area itself, so a hit has to come from
    // testing its points against the triangle. Trying both argument orders shows that either side
    // may be the one with two points.
    const RiZoda1_Outline stick{{5, 3}, {5, 4}}, away{{50, 3}, {50, 4}};
    EXPECT_TRUE(C::OccurCollision(kTriangle, stick)) << "bullet points in the fish";
    EXPECT_TRUE(C::OccurCollision(stick, kTriangle)) << "fish points in the bullet";
    EXPECT_FALSE(C::OccurCollision(kTriangle, away));
    // The two outlines even share the point (5,3). Neither has an interior for the other's points
    // to fall in, so the answer is still false.
    EXPECT_FALSE(C::OccurCollision(stick, RiZoda1_Outline{{5, 3}, {5, 5}})) << "two 2-point outlines never touch";
    EXPECT_FALSE(C::OccurCollision({}, kTriangle));
    // The overload with boxes has to agree with the plain one: a miss for outlines 40 apart, a hit
    // for overlapping ones.
    EXPECT_FALSE(C::OccurCollision(kSquare, RiZoda1_OutlineBox::Of(kSquare), away, RiZoda1_OutlineBox::Of(away)));
    EXPECT_TRUE(C::OccurCollision(kTriangle, RiZoda1_OutlineBox::Of(kTriangle), stick, RiZoda1_OutlineBox::Of(stick)));
}

// The circle is tested against the edges, not the interior: a centre deep inside a 100-wide square
// with r = 10 is 50 from the nearest edge and misses, while r = 100 around the small square
// reaches its edges and hits.
TEST(RiZoda1FishCollision, CircleAgainstOutlineEdges) {
    struct Case {
        const char* what;
        RiZoda1_Outline outline;
        P centre;
        int32_t r;
        bool want;
    };
    // Reach is inclusive: from (15,5) the edge x = 10 is exactly 5 away and hits with r = 5, from
    // (16,5) it is 6 away and misses. The zero-length edge gives no hit even with the centre on
    // it.
    const std::vector<Case> cases{
        {"tangent to a flat edge (d = r) still runs the chord test", kSquare, {5, -5}, 5, true},
        {"tangent to an upright edge", kSquare, {15, 5}, 5, true},
        {"just short of the edge", kSquare, {16, 5}, 5, false},
        {"zero-length edge", {{5, 5}, {5, 5}}, {5, 5}, 3, false},
        {"inside a large outline, reaching no edge", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {50, 50}, 10, false},
        {"outline wholly inside the circle", kSquare, {5, 5}, 100, true},
        {"empty outline", {}, {0, 0}, 10, false},
    };
    for (const Case& c : cases) EXPECT_EQ(C::PtInCircle(c.outline, c.centre, c.r), c.want) << c.what;
}

TEST(RiZoda1FishCollision, DistanceSegmentsAndCrossProduct) {
    // The first two points give the line and the third is measured from it: x = 15 against the
    // upright line x = 10 is 5.
    EXPECT_FLOAT_EQ(C::FishDistance({10, 0}, {10, 10}, {15, 5}), 5.0f);
    // Equal end points define no line, so the distance is NaN. Comparisons such as d <= r are
    // false for NaN, and a caller must not rely on them to catch this case.
    EXPECT_TRUE(std::isnan(C::FishDistance({3, 3}, {3, 3}, {0, 0})));
    EXPECT_TRUE(C::TwoLineIntersect({0, 0}, {5, 5}, {5, 5}, {10, 0})) << "shared end point";
    EXPECT_FALSE(C::TwoLineIntersect({0, 0}, {2, 0}, {5, 0}, {8, 0})) << "collinear with a gap";
    EXPECT_TRUE(C::TwoLineIntersect({0, 0}, {5, 0}, {3, 0}, {8, 0})) << "collinear overlap";
    // The cross product of the two vectors from the first point: 10 * 10 - 0 * 0 = 100. The result
    // is a double, but the next two lines show that the arithmetic wraps at 32 bits before the
    // conversion.
    EXPECT_EQ(C::Mulpti({0, 0}, {10, 0}, {0, 10}), 100.0);
    EXPECT_EQ(C::Mulpti({0, 0}, {65536, 0}, {0, 65536}), 0.0) << "2^32 wraps to 0";
    EXPECT_EQ(C::Mulpti({0, 0}, {65536, 0}, {0, 32768}), static_cast<double>(kMin)) << "2^31 wraps negative";
    // The corner (10,5) lies on the square's right edge and the outline continues outwards, so
    // mere touching is enough for an intersection.
    const RiZoda1_Outline other{{10, 5}, {20, 5}, {20, 15}};
    EXPECT_TRUE(C::TwoPolygonIntersect(kSquare, other));
    EXPECT_FALSE(C::TwoPolygonIntersect({}, other));
    EXPECT_EQ(P(3, -4).ToString(), "x:3y:-4");
}

// ---- the pass ----

class RecordingFish : public RiZoda1_FishBase {
public:
    // The id goes into the base's m_iMainID, which the journal prints to tell one fish from
    // another.
    RecordingFish(int32_t mainId, RiZoda1_Outline outline) : RiZoda1_FishBase(nullptr), m_outline(std::move(outline)) {
        m_iMainID = mainId;
    }
    const RiZoda1_Outline& GetCollision() override { return m_outline; }
    RiZoda1_Outline m_outline;
};

// Lines are appended in call order, so comparing the whole vector checks the order of the hitters
// as well as their results.
struct Journal {
    std::vector<std::string> lines;
};

// A shot: the first fish its outline overlaps, in list order.
class RecordingShot : public RiZoda1_IBump {
public:
    // The journal is held by reference and must outlive the calls made on the shot.
    RecordingShot(std::string name, RiZoda1_Outline outline, Journal& j) : m_name(std::move(name)), m_outline(std::move(outline)), m_journal(j) {}
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>& objects) override {
        for (RiZoda1_IBumped* o : objects)
            if (C::OccurCollision(o->GetCollision(), m_outline)) {
                // The cast result is used unchecked, so a fish that can be hit here has to be a
                // RecordingFish. A plain fish has no outline and never reaches this line.
                m_journal.lines.push_back(m_name + " hits " + std::to_string(dynamic_cast<RecordingFish*>(o)->m_iMainID));
                return true;
            }
        // A miss records how many fish were offered, which exposes the size of the list the pass
        // built.
        m_journal.lines.push_back(m_name + " misses " + std::to_string(objects.size()));
        return false;
    }
    std::string m_name;
    RiZoda1_Outline m_outline;
    Journal& m_journal;
};

// Size and items are read from the vector on each call, so a shot added during a pass becomes
// visible to a loop that asks for the count again.
class RecordingList : public IRiZoda1_BumpList {
public:
    size_t BumpCount() const override { return items.size(); }
    RiZoda1_IBump* BumpAt(size_t i) override { return items[i].get(); }
    // Owning through pointers keeps a shot at its address when the vector grows, which matters
    // because GrowingShot appends while its own method is still running.
    std::vector<std::unique_ptr<RiZoda1_IBump>> items;
};

// Adds a shot to its own list the first time it is offered the fish.
class GrowingShot : public RiZoda1_IBump {
public:
    GrowingShot(RecordingList& list, Journal& j) : m_list(list), m_journal(j) {}
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>&) override {
        m_journal.lines.push_back("grow");
        // The new shot is the single point (0,0), a corner of kSquare, so it hits a fish with that
        // outline. Nothing limits this to one call: a second pass appends another shot.
        m_list.items.push_back(std::make_unique<RecordingShot>("late", RiZoda1_Outline{{0, 0}}, m_journal));
        return false;
    }
    RecordingList& m_list;
    Journal& m_journal;
};

class RiZoda1CollisionPass : public ::testing::Test {
protected:
    engine::EngineHost host;
    RiZoda1_FishContain fish{nullptr, nullptr, nullptr};
    RecordingList shots, nets, supports;
    Journal journal;
    // The operator keeps the addresses of the containers, so they are declared before it and
    // destroyed after it. The fourth one is left null here.
    RiZoda1_CollisionOperator op{&shots, &fish, &nets, nullptr, &supports};
};

TEST_F(RiZoda1CollisionPass, AShotOverTwoFishHitsTheFirstListedAndTheHittersGoShotsNetsSupports) {
    RecordingFish far(1, {{100, 100}, {110, 100}, {110, 110}});
    RecordingFish first(2, kSquare), second(3, kSquare);
    RiZoda1_FishBase plain(nullptr);  // no outline: cannot be hit
    // Fish 2 and 3 share one outline, so only their order in this list decides that 2 is reported.
    fish.m_lisFishs = {&far, &plain, &first, &second};
    supports.items.push_back(std::make_unique<RecordingShot>("support", RiZoda1_Outline{{500, 500}}, journal));
    nets.items.push_back(std::make_unique<RecordingShot>("net", RiZoda1_Outline{{5, 5}}, journal));
    shots.items.push_back(std::make_unique<RecordingShot>("shot", RiZoda1_Outline{{4, 4}, {6, 4}, {6, 6}}, journal));
    shots.items.push_back(std::make_unique<GrowingShot>(shots, journal));

    op.UtCollisionOperate();
    // "late hits 2" follows "grow" in the same pass, because the added shot is still reached. The
    // net hits fish 2 again, so a hit does not take a fish out of the pass. The support at
    // (500,500) misses and was offered all 4 fish, including the one without an outline.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"shot hits 2", "grow", "late hits 2", "net hits 2", "support misses 4"}));
    journal.lines.clear();
    // Clearing also drops the pointers to this test's local fish before they go out of scope,
    // while the fixture's container lives on.
    fish.m_lisFishs.clear();
    op.UtCollisionOperate();  // the list is rebuilt each pass
    EXPECT_EQ(journal.lines.front(), "shot misses 0");
}

TEST_F(RiZoda1CollisionPass, MissingContainersAreLeftOut) {
    // With five null containers there is nothing to compare: the test passes if the call returns.
    RiZoda1_CollisionOperator bare(nullptr, nullptr, nullptr, nullptr, nullptr);
    bare.UtCollisionOperate();
    SUCCEED();
}

}  // namespace
