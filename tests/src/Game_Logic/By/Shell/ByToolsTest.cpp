// The first fishing game's tools and small widgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ByShellFixture.h"
#include "Game_Logic/By/Tools/By_AesOperation.h"
#include "Game_Logic/By/Tools/By_AutoDisappear.h"
#include "Game_Logic/By/Tools/By_CenterOnChild.h"
#include "Game_Logic/By/Tools/By_FileUtil.h"
#include "Game_Logic/By/Tools/By_FishFadeOut.h"
#include "Game_Logic/By/Tools/By_SpriteAnim.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "support/TempDir.h"

namespace {

using bytest::ByShellTest;
using engine::log::Level;
using Strs = std::optional<std::vector<std::string>>;
using Ints = std::optional<std::vector<int32_t>>;

// Checks the game's text, clip, bone and file helpers, its key table and its small widgets. The
// text tests run tables of cases, and where log lines are counted the captured log is cleared
// first, so that a count belongs to one case. The widget tests build scene objects, fill in fields
// and step the host so that the components start and run on the manual clock. Where a component
// needs its settings at start, its object stays inactive until they are filled in.
TEST_F(ByShellTest, Str2IntReadsHexDecimalAndTruncatedReals) {
    // Hex digits are taken as a 32-bit pattern, so 0xFFFFFFFF gives -1. Reals are cut toward zero,
    // -3.7 to -3, and the range applies to the cut value: 2147483647.9 passes while 3000000000
    // fails. Exponents are refused. Failing text gives 0 with one error, but empty text gives 0
    // without one, so the result alone does not tell failure from a real zero.
    struct Case {
        std::string text;
        int32_t value;
        bool logged;
    } cases[] = {{"0x1F", 31, false},       {"0X1f", 31, false},     {"12.9", 12, false},   {"-3.7", -3, false},
                 {"abc", 0, true},          {"", 0, false},          {" 42 ", 42, false},   {"+5", 5, false},
                 {"-17", -17, false},       {"0xFFFFFFFF", -1, false}, {"0x", 0, true},       {"0x1G", 0, true},
                 {"3000000000", 0, true},   {"3e9.5", 0, true},      {"1e3", 0, true},      {"2147483647.9", 2147483647, false},
                 {"-2147483649.0", 0, true}, {"1.", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        logs.clear();
        EXPECT_EQ(By_Tools::str2int(c.text), c.value);
        EXPECT_EQ(logs.count(Level::Error, "转换" + c.text + "为int失败"), c.logged ? 1 : 0);
    }
}

TEST_F(ByShellTest, SplittingDropsEmptyPieces) {
    // When no piece is left the result is nullopt, not an empty list. zeroToNull treats a source
    // of just "0" the same way. The separator counts as one whole string, so "a|b" is not cut by
    // "||", and an empty separator leaves the text in one piece.
    struct Case {
        std::string source, sep;
        bool zeroToNull;
        Strs pieces;
    } cases[] = {
        {"1,,2,", ",", false, Strs{{"1", "2"}}},
        {",,,", ",", false, std::nullopt},
        {"", ",", false, std::nullopt},
        {"0", ",", true, std::nullopt},
        {"0", ",", false, Strs{{"0"}}},
        {"a||b||", "||", false, Strs{{"a", "b"}}},
        {"a|b", "||", false, Strs{{"a|b"}}},
        {"abc", "", false, Strs{{"abc"}}},
        {"x;y", ",", false, Strs{{"x;y"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source + " / " + c.sep);
        EXPECT_EQ(By_Tools::splitStr(c.source, c.sep, c.zeroToNull), c.pieces);
    }
    // The pieces are read by the rules of str2int: 0x10 gives 16 and 2.5 gives 2. A piece that is
    // no number becomes 0 and keeps its place, so later values do not shift.
    struct IntCase {
        std::string source;
        bool zeroToNull;
        Ints values;
    } ints[] = {{"0", true, std::nullopt},  {"0", false, Ints{{0}}},          {"1,0x10,2.5,-3", false, Ints{{1, 16, 2, -3}}},
                {",,,", false, std::nullopt}, {"", false, std::nullopt},       {"7,x", false, Ints{{7, 0}}}};
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(By_Tools::splitStrToIntArr(c.source, ",", c.zeroToNull), c.values);
    }
    // Unlike in splitStr, each character of seps cuts on its own: "a;b c" with "; " gives three
    // pieces. A backslash followed by n turns into a line break, while a lone backslash at the end
    // stays. Here nullopt means an empty line; a line of nothing but separators gives an empty
    // list.
    struct LineCase {
        std::string line, seps;
        Strs pieces;
    } lines[] = {{"a;b c", "; ", Strs{{"a", "b", "c"}}},
                 {"x\\ny;;z", ";", Strs{{"x\ny", "z"}}},
                 {"", ";", std::nullopt},
                 {";;", ";", Strs{std::vector<std::string>{}}},
                 {"end\\", ";", Strs{{"end\\"}}}};
    for (const LineCase& c : lines) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(By_Tools::SplitToStrArr(c.line, c.seps), c.pieces);
    }
    // A missing list counts as an empty one, so the first value added starts it.
    EXPECT_EQ(By_Tools::addToIntArr(std::nullopt, 4), std::vector<int32_t>{4});
    EXPECT_EQ(By_Tools::addToIntArr(std::vector<int32_t>{1, 2}, 4), (std::vector<int32_t>{1, 2, 4}));
}

TEST_F(ByShellTest, ClipsPlayOnlyWithASpeedOfTheRightSign) {
    auto* obj = engine::SceneObject::create("anim");
    auto* player = obj->add<engine::ClipPlayer>();
    auto data = std::make_shared<engine::ClipData>();
    data->name = "open0";
    data->length = 2.0f;
    player->addClip(data);
    // The sign of the speed must match the direction: above 0 for forward, below 0 for back, and 0
    // plays in neither. Backward play has to begin at the end, so its start time is the clip's
    // length, 2. A refused call logs one error and starts nothing.
    struct Case {
        float speed;
        bool forward;
        bool plays;
        float time;
    } cases[] = {{-1, true, false, 0}, {1, false, false, 0}, {0, true, false, 0}, {2, true, true, 0}, {-1, false, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + (c.forward ? " forward" : " back"));
        // Without this stop, a clip still playing from the case before could pass for a successful
        // start.
        player->stop();
        logs.clear();
        By_Tools::PlayAni(player, "open0", c.speed, c.forward);
        EXPECT_EQ(player->isPlaying("open0"), c.plays);
        EXPECT_EQ(logs.count(Level::Error, "Play Ani Error! strClipName:open0"), c.plays ? 0 : 1);
        if (c.plays) {
            EXPECT_FLOAT_EQ(player->state("open0")->time, c.time);
            EXPECT_FLOAT_EQ(player->state("open0")->speed, c.speed);
        }
    }
    By_Tools::PlayAni(nullptr, "open0", 1, true);  // nothing
}

TEST_F(ByShellTest, BonesAreFoundAmongDirectChildrenFirstThenDepthFirst) {
    auto make = [](const char* name, engine::SceneObject* parent) {
        return engine::SceneObject::create(name, parent ? parent->transform() : nullptr);
    };
    auto* root = make("body", nullptr);
    auto* a = make("a", root);
    auto* deepBone = make("Collsion0", make("b", a));
    auto* c = make("c", root);
    auto* laterBone = make("Collsion0", c);
    auto* other = make("autofire", make("d", c));
    // No direct child of body has the name, so the search goes depth first in child order. It
    // meets the bone under a/b before the one under c, although the latter lies nearer to the
    // root.
    EXPECT_EQ(By_Tools::GetBone("Collsion0", root->transform()), deepBone->transform());
    EXPECT_EQ(By_Tools::GetBone("autofire", root->transform()), other->transform());
    // Added last, yet it wins, because the direct children are looked at before the search goes
    // deeper.
    auto* direct = make("Collsion0", root);
    EXPECT_EQ(By_Tools::GetBone("Collsion0", root->transform()), direct->transform());
    EXPECT_EQ(By_Tools::GetBone("Collsion0", c->transform()), laterBone->transform());
    EXPECT_EQ(By_Tools::GetBone("none", root->transform()), nullptr);
    EXPECT_EQ(By_Tools::GetBone("x", laterBone->transform()), nullptr);
    EXPECT_EQ(By_Tools::GetBone("x", nullptr), nullptr);

    By_Tools::SetLayer(root->transform(), 20);
    // The bone sits three levels below the root, so the layer is passed on to the whole subtree
    // and not just to the children.
    EXPECT_EQ(deepBone->layer(), 20);

    auto* parent = make("parent", nullptr);
    // The parent's scale and the source's position are set to odd values so that the checks below
    // can show the copy starting at local position 0 and scale 1, with its own children still
    // under it.
    parent->transform()->setLocalScale({2, 2, 2});
    a->transform()->setLocalPosition({5, 6, 7});
    engine::SceneObject* copy = By_Tools::AddChild(parent, a);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_NE(copy->transform()->find("b/Collsion0"), nullptr);
    // Without a source the call still returns an object, a child with nothing below it, so the
    // caller gets no null here.
    engine::SceneObject* empty = By_Tools::AddChild(parent, nullptr);
    EXPECT_EQ(empty->transform()->parent(), parent->transform());
    EXPECT_EQ(empty->transform()->childCount(), 0);
}

TEST_F(ByShellTest, FileReadsStayInTheDataFolder) {
    const auto data = engine::Platform::current().app.dataFolder();
    std::filesystem::create_directories(data / "fish_script");
    std::ofstream(data / "fish_script/t1.bytes", std::ios::binary) << "\x01\x02\x03";
    std::ofstream(data / "empty.bytes", std::ios::binary);
    // This file exists, so the refusal of its absolute path below comes from the folder check and
    // not from a missing file.
    std::ofstream(sandbox.path() / "outside.bytes", std::ios::binary) << "secret";
    auto bytes = By_FileUtil::GetFileContentNoResource("fish_script/t1.bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{1, 2, 3}));
    // An absolute path is accepted as long as it leads into the data folder.
    EXPECT_EQ(By_FileUtil::GetFileContentNoResource((data / "fish_script/t1.bytes").string())->size(), 3u);
    // An empty file gives nullopt while a missing one throws, so a caller has to be ready for
    // both.
    EXPECT_EQ(By_FileUtil::GetFileContentNoResource("empty.bytes"), std::nullopt);
    EXPECT_THROW(By_FileUtil::GetFileContentNoResource("missing.bytes"), std::runtime_error);
    EXPECT_THROW(By_FileUtil::GetFileContentNoResource("../outside.bytes"), std::runtime_error);
    EXPECT_THROW(By_FileUtil::GetFileContentNoResource((sandbox.path() / "outside.bytes").string()), std::runtime_error);
}

TEST_F(ByShellTest, KeyTableIsDataOfOurOwnUnlessAFileGivesIt) {
    // Drops a table left from earlier use, so the next gXorTable() call sets one up again.
    By_AesOperation::reset();
    const auto& own = By_AesOperation::gXorTable();
    // A set of 256 different bytes means that each byte value occurs in the table.
    EXPECT_EQ(std::set<uint8_t>(own.begin(), own.end()).size(), 256u);
    // One byte short of the required length, the closest size that must still be refused.
    std::vector<uint8_t> shortTable(255, 7);
    EXPECT_FALSE(By_AesOperation::SetTable(shortTable));
    EXPECT_EQ(logs.count(Level::Error, "a key table needs 256 bytes, got 255"), 1);

    testsupport::TempDir root{"by_xor"};
    std::filesystem::create_directories(root / "by/config");
    std::string table(256, '\0');
    // Entries run down from 255 to 0, so checking the first and the last shows both that the file
    // was used and that its order was kept.
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<char>(255 - i);
    std::ofstream(root / "by/config/by_xor_table.bytes", std::ios::binary) << table;
    useResources(root.path());
    By_AesOperation::reset();
    EXPECT_EQ(By_AesOperation::gXorTable()[0], 255);
    EXPECT_EQ(By_AesOperation::gXorTable()[255], 0);
    // Drops the table read from the temporary folder so that it does not stay in use after this
    // test.
    By_AesOperation::reset();
}

TEST_F(ByShellTest, SpriteSheetPlayedOnceShowsFramesOneToSevenAndStops) {
    auto* obj = engine::SceneObject::create("sheet");
    obj->setActive(false);
    auto* r = obj->add<engine::Renderer>();
    r->setSharedMaterial(std::make_shared<engine::Material>("Unlit/Texture"));
    auto* anim = obj->add<BY_SpriteAnim>();
    anim->interval = 0.1f;
    // Four columns by two rows give frames 0 to 7. Frame n sits in column n % 4 and row n / 4 from
    // the top, while the texture offset counts from the bottom. Frame 6 would be column 2 of the
    // lower row, offset (0.5, 0).
    anim->xTile = 4;
    anim->yTile = 2;
    anim->iLoopTimes = 1;
    obj->setActive(true);
    const int32_t tex = engine::propertyId("_MainTex");
    std::vector<int32_t> frames;
    std::vector<engine::Vector2> offsets;
    // Frames a little longer than the interval: the float clock never falls short.
    host.step(0.11);  // the first frame only starts the sheet
    // The limit of 12 steps ends the loop even if the sheet never reports that it has finished.
    for (int i = 0; i < 12 && !anim->GetPlayeStatus(); ++i) {
        host.step(0.11);
        // The step that ends the run shows no new frame, so it must not be recorded.
        if (anim->GetPlayeStatus()) break;
        frames.push_back(anim->_curFrame);
        offsets.push_back(r->material()->textureOffset(tex));
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(offsets.size(), 7u);
    EXPECT_EQ(offsets[0], engine::Vector2(0.25f, 0.5f));  // frame 1: column 1 of the top row
    EXPECT_EQ(offsets[3], engine::Vector2(0.0f, 0.0f));   // frame 4: first of the bottom row
    EXPECT_EQ(offsets[6], engine::Vector2(0.75f, 0.0f));
    EXPECT_TRUE(anim->GetPlayeStatus());
    EXPECT_EQ(r->material()->textureOffset(tex), engine::Vector2(0.75f, 0.0f));  // frame 0 never shows again
    // One more step after the end checks that the last frame stays and the sheet does not start
    // over.
    host.step(0.1);
    EXPECT_EQ(r->material()->textureOffset(tex), engine::Vector2(0.75f, 0.0f));

    struct Bad {
        int32_t x, y, loops;
        const char* log;
    } bad[] = {{0, 2, 0, "xTile和yTile不能为0"}, {4, 2, -1, "iLoopTimes小于0"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.log);
        auto* o = engine::SceneObject::create("bad");
        o->setActive(false);
        auto* a = o->add<By_SpriteAnim>();
        a->xTile = b.x;
        a->yTile = b.y;
        a->iLoopTimes = b.loops;
        logs.clear();
        o->setActive(true);
        // Two long steps show that a sheet with bad settings stays on frame 0 and that its error
        // is logged once, not on each update.
        host.step(0.2);
        host.step(0.2);
        EXPECT_EQ(logs.count(Level::Error, b.log), 1);
        EXPECT_EQ(a->_curFrame, 0);
    }
}

TEST_F(ByShellTest, FadeOutStepsTheWaveLightAlphaThenRestores) {
    auto* body = engine::SceneObject::create("fish");
    body->setActive(false);
    auto* own = body->add<engine::Renderer>();
    auto initMat = std::make_shared<engine::Material>("Custom/WaveLightTwoPass");
    own->setSharedMaterial(initMat);
    auto* hidden = engine::SceneObject::create("fin", body->transform());
    // The fin is inactive, yet its alpha is what the loop below watches: the fade must reach
    // renderers on hidden children as well.
    hidden->setActive(false);
    auto* finR = hidden->add<engine::Renderer>();
    finR->setSharedMaterial(std::make_shared<engine::Material>("Custom/WaveLight"));
    auto* eye = engine::SceneObject::create("eye", body->transform());
    auto* eyeR = eye->add<engine::Renderer>();
    // This material has no _Alpha property; the fade must pass it over and not add one.
    eyeR->setSharedMaterial(std::make_shared<engine::Material>("Unlit/Color"));
    const int32_t alpha = engine::propertyId("_Alpha");

    auto* fade = body->add<By_FishFadeOut>();
    fade->render = engine::Ref<engine::Renderer>(own);
    fade->sharedMat_Init = initMat;
    fade->period = 1;
    body->setActive(true);
    host.step(0.02);
    auto bodyMat = own->sharedMaterial();
    ASSERT_NE(bodyMat, nullptr);
    std::vector<float> seen;
    float elapsed = 0;
    // With a period of 1 second the alpha falls by 0.1 about every 0.1 seconds, so several steps
    // of 0.02 read the same value and only changes are kept. The 3 second limit stops the loop if
    // the object is never hidden.
    while (body->activeSelf() && elapsed < 3) {
        host.step(0.02);
        elapsed += 0.02f;
        // Fetched from the renderer on each pass, because a fade may swap the material; the body,
        // for one, has to end with the material it began with.
        float a = finR->sharedMaterial()->getFloat(alpha);
        if (seen.empty() || a != seen.back()) seen.push_back(a);
    }
    EXPECT_FALSE(body->activeSelf());
    EXPECT_NEAR(elapsed, 1.0f, 0.05f);
    ASSERT_EQ(seen.size(), 11u);  // 1, then 0.9 .. 0.1, then 1 again
    EXPECT_FLOAT_EQ(seen[0], 1.0f);
    EXPECT_NEAR(seen[1], 0.9f, 1e-5);
    EXPECT_NEAR(seen[9], 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);  // restored at the end
    EXPECT_EQ(own->sharedMaterial(), initMat);
    EXPECT_FALSE(eyeR->sharedMaterial()->hasProperty(alpha));
    // The component removes itself once the fade is over, and the removal is checked one step
    // after the object was hidden.
    host.step(0.02);
    EXPECT_EQ(body->get<By_FishFadeOut>(), nullptr);

    // A period of 0 (a fish without its death action) ends at once.
    auto* quick = engine::SceneObject::create("quick");
    quick->add<engine::Renderer>()->setSharedMaterial(std::make_shared<engine::Material>("Custom/WaveLight"));
    quick->add<By_FishFadeOut>()->period = 0;
    host.step(0.02);
    EXPECT_FALSE(quick->activeSelf());
    host.step(0.02);
    EXPECT_EQ(quick->get<By_FishFadeOut>(), nullptr);
}

TEST_F(ByShellTest, AutoDisappearHidesAfterItsRealTimeLife) {
    auto* obj = engine::SceneObject::create("tip");
    auto* timer = obj->add<By_AutoDisappear>();
    timer->fLife = 1.0f;
    host.step(0.02);
    // Moves the clock without running a frame, so the timer has to work from elapsed time and not
    // from counted updates. About 0.94 seconds have gone after the next step, and a further 0.2
    // pass the life of 1.
    host.manualClock().advance(0.9);
    host.step(0.02);
    EXPECT_TRUE(obj->activeSelf());
    host.manualClock().advance(0.2);
    host.step(0.02);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(timer->enabled());
    obj->setActive(true);
    // After hiding, the timer stays off even when its object is shown again and Rest() is called.
    // Enabling it begins a new life: 0.5 of 1 second has passed at the last check. Counted from
    // the old start, the tip would be hidden by then.
    timer->Rest();
    EXPECT_FALSE(timer->enabled());
    timer->setEnabled(true);
    host.step(0.5);
    EXPECT_TRUE(obj->activeSelf());
}

class ByCenterTest : public ByShellTest {
protected:
    // Makes a list with one item at each given x. The content starts at 0, so an item's x is also
    // its signed distance from the centre.
    By_CenterOnChild* makeList(std::vector<float> xs) {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("list");
        obj->setActive(false);
        view = obj->add<engine::ScrollView>();
        // With inertia off and movement unrestricted the scroll view does not shift the content
        // itself, so the positions checked come from the component alone.
        view->inertia = false;
        view->movementType = engine::MovementType::Unrestricted;
        auto* content = engine::SceneObject::createWith<engine::RectTransform>("content", obj->transform());
        view->setContent(static_cast<engine::RectTransform*>(content->transform()));
        for (float x : xs) {
            auto* c = engine::SceneObject::createWith<engine::RectTransform>("item", content->transform());
            c->transform()->setLocalPosition({x, 0, 0});
        }
        auto* centre = obj->add<By_CenterOnChild>();
        // Activated after the content and items are in place, then stepped once so that the
        // component starts with the finished list.
        obj->setActive(true);
        host.step(0.02);
        return centre;
    }
    engine::ScrollView* view = nullptr;
};

TEST_F(ByCenterTest, NextIndexLooksOnTheAskedSideOfTheCentre) {
    // -1 asks for the nearest item left of the centre, 1 for the nearest on the right and 0 for
    // the nearest on either side. In the first list these are -100 at index 1 and 50 at index 2,
    // and 50 is also nearest overall. An empty list gives 0 for the left but -1 otherwise, so 0
    // does not prove that an item exists.
    struct Case {
        std::vector<float> xs;
        int32_t left, right, any;
    } cases[] = {{{-300, -100, 50, 200}, 1, 2, 2},
                 {{-300, -100}, 1, 1, 1},  // all left: the last index for 1
                 {{100, 300}, 0, 0, 0},    // all right: 0 for -1
                 {{-50, 50}, 0, 1, 0},     // ties go to the first
                 {{}, 0, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xs.size());
        By_CenterOnChild* centre = makeList(c.xs);
        EXPECT_EQ(centre->GetCurNextIndex(-1), c.left);
        EXPECT_EQ(centre->GetCurNextIndex(1), c.right);
        EXPECT_EQ(centre->GetCurNextIndex(0), c.any);
    }
}

TEST_F(ByCenterTest, ReleasedListSlidesTheNearestChildToTheCentre) {
    By_CenterOnChild* centre = makeList({-300, -100, 70, 200});
    std::vector<int32_t> finished;
    int started = 0;
    centre->onFinished = [&](int32_t i) { finished.push_back(i); };
    centre->onStartCallback = [&] { ++started; };
    engine::PointerEvent e;
    centre->onEndDrag(e);
    // The start callback has run by the time onEndDrag returns; the chosen child is read only
    // after the next step.
    EXPECT_EQ(started, 1);
    host.step(0.02);
    EXPECT_FALSE(centre->active);
    // The item at 70 is nearer to 0 than the one at -100, so index 2 is chosen.
    EXPECT_EQ(centre->centerIndex, 2);
    for (int i = 0; i < 30; ++i) host.step(0.02);
    // The content moves by the item's distance the other way: at -70 the item at 70 lies on the
    // centre.
    EXPECT_NEAR(centre->content->localPosition().x, -70.0f, 1e-3);
    EXPECT_EQ(finished, std::vector<int32_t>{2});

    // A drag kills a running slide without its callback.
    centre->onEndDrag(e);
    // With the content at -400 the items lie at -700, -500, -330 and -200, so the list is far from
    // centred and the slide is still running when the drag comes.
    centre->content->setLocalPosition({-400, 0, 0});
    host.step(0.02);
    centre->onDrag(e);
    for (int i = 0; i < 30; ++i) host.step(0.02);
    // The single entry is from the first slide; the one that was cut short adds none.
    EXPECT_EQ(finished.size(), 1u);
    centre->AbortMove();
    EXPECT_FALSE(centre->active);

    // Without a scroll view the component logs and removes itself.
    auto* bare = engine::SceneObject::create("bare");
    bare->add<By_CenterOnChild>();
    // One step lets the component start and find no scroll view, and the second lets its removal
    // take effect.
    host.step(0.02);
    host.step(0.02);
    EXPECT_EQ(logs.count(Level::Error, "no ScrollRect component found!!!"), 1);
    EXPECT_EQ(bare->get<By_CenterOnChild>(), nullptr);
}

}  // namespace
