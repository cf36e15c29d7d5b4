// The second fishing game's small tools: texts, arrays, the scene tree, the
// sprite sheet, the fish fade, the scroll snap and the file reader.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_AutoDisappear.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_CenterOnChild.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_FileUtil.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_FishFadeOut.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_SpriteAnim.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_TextLib.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "support/TempDir.h"

namespace {

using T = RiZoda1_Tools;
using Strings = std::optional<std::vector<std::string>>;

class RiZoda1Tools : public ::testing::Test {
protected:
    RiZoda1Tools() { registerRiZoda1ShellBindings(); }
    engine::EngineHost host;
};

// Decimals are cut towards zero, so -3.7 gives -3. An empty text is 0 without a log line, while
// unreadable text is 0 with one. Hex uses all 32 bits, so 0xFFFFFFFF becomes -1, whereas the
// decimal 99999999999 does not fit and counts as unreadable.
TEST_F(RiZoda1Tools, Str2IntReadsHexDecimalsAndTruncatedNumbers) {
    testsupport::LogCapture log;
    struct Case {
        const char* text;
        int32_t value;
        bool logged;
    } cases[] = {{"0x1F", 31, false}, {"0XfF", 255, false}, {"12.9", 12, false}, {"-3.7", -3, false},
                 {"42", 42, false},   {"-7", -7, false},    {"", 0, false},      {"abc", 0, true},
                 {"0x", 0, true},     {"1.2.3", 0, true},   {"99999999999", 0, true}, {"0xFFFFFFFF", -1, false}};
    for (const auto& c : cases) {
        // Cleared for each case, so an expected count of 0 is not spoilt by an earlier failure.
        log.clear();
        EXPECT_EQ(T::str2int(c.text), c.value) << c.text;
        EXPECT_EQ(log.count(engine::log::Level::Error, std::string("转换") + c.text + "为int失败"), c.logged ? 1 : 0)
            << c.text;
    }
}

TEST_F(RiZoda1Tools, SplitsLeaveOutEmptyPieces) {
    struct Case {
        const char* source;
        const char* sep;
        // When set, a source of just "0" means no list at all. A source that leaves no piece gives
        // the same result whatever this flag says.
        bool zeroToNull;
        Strings pieces;
    } cases[] = {{"1||2|", "|", false, std::vector<std::string>{"1", "2"}},
                 {"0", "|", true, std::nullopt},
                 {"0", "|", false, std::vector<std::string>{"0"}},
                 {"|", "|", false, std::nullopt},
                 {"", "|", false, std::nullopt},
                 {"a::b", "::", false, std::vector<std::string>{"a", "b"}}};
    for (const auto& c : cases) EXPECT_EQ(T::splitStr(c.source, c.sep, c.zeroToNull), c.pieces) << c.source;
    // The empty piece is dropped before the conversion, while the unreadable "x" stays as 0. Four
    // pieces therefore become three numbers: 3, 16 and 0.
    EXPECT_EQ(T::splitStrToIntArr("3,0x10,,x", ",", false), (std::vector<int32_t>{3, 16, 0}));
    EXPECT_EQ(T::splitStrToIntArr("0", ",", true), std::nullopt);
    // Each character of the second argument separates on its own here, whereas splitStr takes "::"
    // as one separator. A backslash followed by n in the source also becomes a real line break.
    EXPECT_EQ(T::SplitToStrArr("a;b,,c\\nd", ";,"), (std::vector<std::string>{"a", "b", "c\nd"}));
    EXPECT_EQ(T::SplitToStrArr("", ";"), std::nullopt);
    // Adding to a missing list starts a new one with the single value.
    EXPECT_EQ(T::addToIntArr(std::nullopt, 4), (std::vector<int32_t>{4}));
    EXPECT_EQ(T::addToIntArr(std::vector<int32_t>{1}, 4), (std::vector<int32_t>{1, 4}));
    std::optional<std::vector<int32_t>> list;
    // A missing array leaves the target without a list, which is not the same as an empty list.
    T::ArrToList(std::optional<std::vector<int32_t>>{}, list);
    EXPECT_EQ(list, std::nullopt);
    T::ArrToList(std::optional<std::vector<int32_t>>{{5, 6}}, list);
    EXPECT_EQ(list, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(RiZoda1_TextLib::GetText("a", "b"), "ab");
}

// The tree has one "bone" below a and another directly below root. The deeper one is made first,
// so a plain depth-first search would meet it before the direct child.
TEST_F(RiZoda1Tools, GetBonePrefersADirectChild) {
    auto* root = engine::SceneObject::create("root");
    auto* a = engine::SceneObject::create("a", root->transform());
    auto* deep = engine::SceneObject::create("bone", a->transform());
    auto* direct = engine::SceneObject::create("bone", root->transform());
    auto* only = engine::SceneObject::create("tip", deep->transform());
    EXPECT_EQ(T::GetBone("bone", root->transform()), direct->transform());
    EXPECT_EQ(T::GetBone("tip", root->transform()), only->transform());
    EXPECT_EQ(T::GetBone("none", root->transform()), nullptr);
    // The search goes downwards only: "tip" lies below a bone but has no children, so nothing is
    // found.
    EXPECT_EQ(T::GetBone("bone", only->transform()), nullptr);
    EXPECT_EQ(T::GetBone("bone", nullptr), nullptr);

    // The layer is set on the whole subtree; "tip", three levels down, is checked for it.
    T::SetLayer(root->transform(), 17);
    EXPECT_EQ(only->layer(), 17);
    // The original is scaled to 2, so the scale of 1 on the copy proves that AddChild resets it.
    direct->transform()->setLocalScale({2, 2, 2});
    auto* copy = T::AddChild(a, direct);
    EXPECT_EQ(copy->transform()->parent(), a->transform());
    EXPECT_EQ(copy->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    // With neither a parent nor an original there is still a new object, placed at the top of the
    // scene.
    auto* empty = T::AddChild(nullptr, nullptr);
    EXPECT_EQ(empty->transform()->parent(), nullptr);
}

TEST_F(RiZoda1Tools, PlayAniNeedsASpeedOfTheRightSign) {
    testsupport::LogCapture log;
    auto* obj = engine::SceneObject::create("fish");
    auto* ani = obj->add<engine::ClipPlayer>();
    auto clip = std::make_shared<engine::ClipData>();
    clip->name = "swim";
    clip->length = 2;
    ani->addClip(clip);
    // The last argument states the direction: true asks for a positive speed, so -1 is refused
    // with an error and nothing plays. With false the same speed is accepted, and the clip starts
    // at its end, 2 seconds, to run backwards.
    T::PlayAni(ani, "swim", -1, true);
    EXPECT_FALSE(ani->isPlaying());
    EXPECT_EQ(log.count(engine::log::Level::Error, "Play Ani Error! strClipName:swim"), 1);
    T::PlayAni(ani, "swim", -1, false);
    EXPECT_TRUE(ani->isPlaying());
    EXPECT_FLOAT_EQ(ani->state("swim")->time, 2.0f);
    EXPECT_FLOAT_EQ(ani->state("swim")->speed, -1.0f);
}

// The material is the one the test reads the texture offset from, so it has to be the renderer's
// own and not the shared one it was given.
struct Sheet {
    engine::SceneObject* obj;
    RiZoda1_SpriteAnim* anim;
    std::shared_ptr<engine::Material> material;
};

// Makes a sheet of 4 columns and 2 rows that moves on every 0.1 s. A loop count of 1 stops after
// one pass, and 0 runs on without end.
Sheet makeSheet(int32_t loops) {
    auto* obj = engine::SceneObject::create("sheet");
    auto* renderer = obj->add<engine::MeshRenderer>();
    renderer->setSharedMaterial(std::make_shared<engine::Material>("Sprite"));
    auto* anim = obj->add<RiZoda1_SpriteAnim>();
    anim->xTile = 4;
    anim->yTile = 2;
    anim->interval = 0.1f;
    anim->iLoopTimes = loops;
    return {obj, anim, renderer->material()};
}

TEST_F(RiZoda1Tools, ASpriteSheetStepsTopRowFirst) {
    const int32_t tex = engine::propertyId("_MainTex");
    Sheet once = makeSheet(1);
    Sheet endless = makeSheet(0);
    host.step(0.01);
    std::vector<engine::Vector2> seen;
    engine::Vector2 last = once.material->textureOffset(tex);
    // Each step of 0.11 s is a little longer than the interval, so a frame moves the sheet on by
    // one cell. Only changes are recorded, which is why cell 0, the starting one, is not in the
    // list.
    for (int i = 0; i < 20; ++i) {
        host.step(0.11);
        engine::Vector2 now = once.material->textureOffset(tex);
        if (!(now == last)) seen.push_back(now);
        last = now;
    }
    // The offset is column / 4 and half the height for the top row. Cell 1 is {0.25, 0.5}; cell 4
    // starts the lower row at {0, 0}.
    std::vector<engine::Vector2> cells = {{0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}, {0, 0},
                                          {0.25f, 0},    {0.5f, 0},    {0.75f, 0}};
    EXPECT_EQ(seen, cells);  // seven changes, then the end
    EXPECT_TRUE(once.anim->GetPlayeStatus());
    EXPECT_FALSE(endless.anim->GetPlayeStatus());
    // Twenty steps over eight cells are two full passes and four more cells.
    EXPECT_EQ(endless.anim->_curFrame, 20 % 8);  // it went on past cell 0
}

TEST_F(RiZoda1Tools, AFishFadeTakesPeriodOverIntervalSteps) {
    auto* fish = engine::SceneObject::create("fish");
    auto* body = engine::SceneObject::create("body", fish->transform());
    auto* renderer = body->add<engine::MeshRenderer>();
    auto faded = std::make_shared<engine::Material>("Custom/PKFish_FISH_Common_New");
    auto other = std::make_shared<engine::Material>("Standard");
    renderer->setSharedMaterials({faded, other});
    body->setActive(false);  // inactive renderers fade too
    auto initial = std::make_shared<engine::Material>("Initial");
    auto* fade = fish->add<RiZoda1_FishFadeOut>();
    fade->render = renderer;
    fade->sharedMat_Init = initial;
    const int32_t alpha = engine::propertyId("_Alpha");
    host.step(0.01);
    faded = renderer->sharedMaterials()[0];  // the renderer's own copies fade
    other = renderer->sharedMaterials()[1];
    EXPECT_FLOAT_EQ(faded->getFloat(alpha), 1.0f);
    EXPECT_FALSE(other->hasProperty(alpha));
    // The component removes itself at the end of the fade, so the raw pointer must not be used
    // after that. This reference turns false instead.
    engine::Ref<RiZoda1_FishFadeOut> alive(fade);
    // Each step takes a tenth off the alpha, so five of them bring it from 1 to 0.5.
    host.stepFrames(5, 0.1);
    EXPECT_NEAR(faded->getFloat(alpha), 0.5f, 1e-4);
    host.stepFrames(4, 0.1);
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->stepsRun, 9);
    EXPECT_TRUE(fish->activeSelf());
    // The last step hides the fish, sets the alpha back to 1, gives the renderer its initial
    // material and removes the component. A fish shown again is therefore opaque.
    host.step(0.1);  // the tenth step ends it
    EXPECT_FALSE(alive);
    EXPECT_FALSE(fish->activeSelf());
    EXPECT_FLOAT_EQ(faded->getFloat(alpha), 1.0f);
    EXPECT_EQ(renderer->sharedMaterial(), initial);
    EXPECT_EQ(fish->get<RiZoda1_FishFadeOut>(), nullptr);
}

TEST_F(RiZoda1Tools, AutoDisappearHidesAfterItsLife) {
    auto* obj = engine::SceneObject::create("tip");
    auto* gone = obj->add<RiZoda1_AutoDisappear>();
    gone->fLife = 0.5f;
    // After 4 * 0.1 = 0.4 s the life of 0.5 s is not over; three more frames make 0.7 s. The
    // component is then switched off but stays on the object.
    host.stepFrames(4, 0.1);
    EXPECT_TRUE(obj->activeSelf());
    host.stepFrames(3, 0.1);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(gone->enabled());
}

struct Strip {
    engine::ScrollView* view;
    engine::RectTransform* content;
    RiZoda1_CenterOnChild* snap;
};

// Builds a scroll view whose content has one child at each given x. The snap is added last, but it
// takes its view and content only when it starts, so a frame must pass before it is used.
Strip makeStrip(std::vector<float> xs) {
    auto* viewObj = engine::SceneObject::createWith<engine::RectTransform>("strip");
    auto* contentObj = engine::SceneObject::createWith<engine::RectTransform>("content", viewObj->transform());
    auto* view = viewObj->add<engine::ScrollView>();
    view->movementType = engine::MovementType::Unrestricted;  // no elastic return against the snap
    auto* content = static_cast<engine::RectTransform*>(contentObj->transform());
    view->setContent(content);
    for (float x : xs) {
        auto* child = engine::SceneObject::createWith<engine::RectTransform>("item", content);
        static_cast<engine::RectTransform*>(child->transform())->setAnchoredPosition({x, 0});
    }
    auto* snap = viewObj->add<RiZoda1_CenterOnChild>();
    return {view, content, snap};
}

TEST_F(RiZoda1Tools, NextIndexByDirection) {
    struct Case {
        std::vector<float> xs;
        // Direction -1 takes the nearest child left of zero and 1 the nearest to the right: for
        // {-3, -1, 2, 5} these are index 1 and index 2. Direction 0 takes the nearest on either
        // side, the first one on a tie. With no child on the wanted side the end one is taken, and
        // an empty strip gives -1.
        int32_t dir, index;
    } cases[] = {{{-3, -1, 2, 5}, -1, 1}, {{-3, -1, 2, 5}, 1, 2}, {{-3, -1, 2, 5}, 0, 1}, {{1, 2, 3}, -1, 0},
                 {{-3, -2, -1}, 1, 2},   {{-2, 2}, 0, 0},          {{}, 0, -1},           {{}, 1, -1}};
    for (const auto& c : cases) {
        Strip s = makeStrip(c.xs);
        host.step(0.02);  // the snap takes its view and content when it starts
        EXPECT_EQ(s.snap->GetCurNextIndex(c.dir), c.index) << c.xs.size() << " dir " << c.dir;
    }
}

TEST_F(RiZoda1Tools, TheSnapBringsTheNearestChildToZeroOnceSlow) {
    Strip s = makeStrip({-400, 30, 1000});  // far apart: the view's own drift keeps the order
    int32_t finished = -1;
    int started = 0;
    s.snap->onFinished = engine::Callback<void(int32_t)>([&](int32_t i) { finished = i; });
    s.snap->onStartCallback = engine::Callback<void()>([&] { ++started; });
    host.step(0.02);
    s.view->setVelocity({500, 0});
    s.snap->OnEndDrag();
    EXPECT_EQ(started, 1);
    // The speed is set again after the drag has ended, so the coming frame surely sees a fast
    // strip. At 500 the snap waits; at 100 it picks its child and stops being active.
    s.view->setVelocity({500, 0});
    host.step(0.02);
    EXPECT_TRUE(s.snap->active);  // still too fast
    s.view->setVelocity({100, 0});
    host.step(0.02);
    EXPECT_FALSE(s.snap->active);
    // Of the children around -400, 30 and 1000 the middle one is nearest to zero, hence index 1.
    EXPECT_EQ(s.snap->centerIndex, 1);
    // Choosing the child only starts the movement. These 0.6 s let it finish, and the callback
    // then brings the same index.
    host.stepFrames(30, 0.02);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(s.content->getChild(1)->position().x, 0.0f, 1e-4);

    Strip empty = makeStrip({});
    bool called = false;
    empty.snap->onFinished = engine::Callback<void(int32_t)>([&](int32_t) { called = true; });
    host.step(0.02);
    // With no child there is no target, so the drag's end must not lead to a finished callback.
    empty.snap->OnEndDrag();
    host.stepFrames(30, 0.02);
    EXPECT_FALSE(called);
}

TEST_F(RiZoda1Tools, WithoutAScrollViewTheSnapRemovesItself) {
    testsupport::LogCapture log;
    auto* obj = engine::SceneObject::create("plain");
    obj->add<RiZoda1_CenterOnChild>();
    host.step(0.02);
    // The second frame makes sure that the removal requested by the component has been carried
    // out.
    host.step(0.02);
    EXPECT_EQ(obj->get<RiZoda1_CenterOnChild>(), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "no ScrollRect component found!!!"), 1);
}

TEST_F(RiZoda1Tools, FilesAreReadWholeEmptyIsNoneMissingIsAnError) {
    testsupport::TempDir dir{"rizoda1_tools"};
    engine::Platform::reset().setSandbox(dir.path());
    auto& platform = engine::Platform::current();
    ASSERT_TRUE(platform.files().writeAll("a.bytes", "abc"));
    ASSERT_TRUE(platform.files().writeAll("empty.bytes", ""));
    auto full = RiZoda1_FileUtil::GetFileContentNoResource("a.bytes");
    ASSERT_TRUE(full);
    EXPECT_EQ(full.value(), (engine::ByteVector{'a', 'b', 'c'}));
    auto empty = RiZoda1_FileUtil::GetFileContentNoResource("empty.bytes");
    ASSERT_TRUE(empty);
    // An empty file is a success without a value. This keeps it apart from a missing file and from
    // a path that leaves the sandbox, which both give an error.
    EXPECT_FALSE(empty.value().has_value());
    EXPECT_FALSE(RiZoda1_FileUtil::GetFileContentNoResource("missing.bytes"));
    EXPECT_FALSE(RiZoda1_FileUtil::GetFileContentNoResource("../outside.bytes"));
}

TEST_F(RiZoda1Tools, Scripts) {
    testsupport::ScriptHost lua;
    // Arrays returned to scripts count from 0, so parts[0] is the first piece and grown[1] the
    // second number. A missing list is nil both ways: splitStr returns it for "0", and addToIntArr
    // accepts it as the start of a new list.
    ASSERT_TRUE(lua.run(R"(
        n = RiZoda1_Tools.str2int("0x1F")
        parts = RiZoda1_Tools.splitStr("1||2|", "|", false)
        none = RiZoda1_Tools.splitStr("0", "|", true)
        count = #parts
        first = parts[0]
        layer = RiZoda1_Layers.Layer_Chuansong
        grown = RiZoda1_Tools.addToIntArr(RiZoda1_Tools.addToIntArr(nil, 4), 9)
        second = grown[1]
    )"));
    EXPECT_EQ(lua.global("second").asInt(), 9);
    EXPECT_EQ(lua.global("n").asInt(), 31);
    EXPECT_EQ(lua.global("count").asInt(), 2);
    EXPECT_EQ(lua.global("first").asString(), "1");
    EXPECT_TRUE(lua.global("none").isNil());
    EXPECT_EQ(lua.global("layer").asInt(), 24);
}

}  // namespace
