/*
 * Builds the scene tree, configuration and hooks that a Jewel_Slot round runs on, and turns what
 * the round reports into text lines a test can compare. The JewelBoard constructor adds the slot
 * first and swaps JewelPresentation's factories afterwards; init() has to follow before begin() or
 * viewAt(), since it sets matrix and bricks. Reply encodes plain fields into the bytes begin()
 * hands to RoundBegin, and frames() or finish() then step the clock. The recorders know nothing of
 * the fixture and write through the global g_trace, which is set from JewelBoard's constructor to
 * its destructor, so one board may live at a time.
 */
#pragma once
// A jewel board on a manual clock of 1/32 s frames, with recording stand-ins
// for its presentation: element views, backgrounds, brick wall, effects,
// record panel and sounds all write to one trace, stamped in frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Jewel/Bindings.h"
#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/Jewel_Matrix.h"
#include "Game_Logic/Jewel/JewelPresentation.h"
#include "Game_Logic/Jewel/Jewel_Slot.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/ScriptHost.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/platform/Platform.h"

namespace jewel {

// 1/32 has an exact binary form, so adding frames up gathers no rounding error and waits like
// 0.125 s or 0.25 s are exactly 4 or 8 frames.
constexpr double kFrame = 1.0 / 32;

// Lines stay in call order, so events of the same frame are compared in the order they happened.
struct Trace {
    std::vector<std::string> lines;
    bool views = false;  // also element view calls
    // Rounds to the nearest whole frame: 0.78125 s gives 25.
    static long frame() { return std::lround(engine::Time::timeAsDouble() / kFrame); }
    void add(const std::string& what) { lines.push_back(std::to_string(frame()) + " " + what); }
    std::string joined() const {
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }
    // The lines holding `part`.
    std::vector<std::string> with(const std::string& part) const {
        // Searches the whole line including the frame stamp, so a bare number as `part` may match
        // the frame instead of the event.
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
};

// Points at the trace member of the running JewelBoard and owns nothing. RecElem checks it for
// null; the other recorders need it set.
inline Trace* g_trace = nullptr;

// %g drops trailing zeros, so 50.0f prints as "50" and 0.25f as "0.25"; expected lines have to be
// written that way.
inline std::string num(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", double(v));
    return b;
}

class RecElem : public engine::Component, public IJewelElem {
public:
    Jewel_ElemType kind = Jewel_ElemType::Empty;
    // Duration that Move reports. It is copied from JewelBoard::moveTime when the view is created,
    // so a later change of the fixture's value reaches new views only.
    float moveTime = 0.25f;
    std::vector<std::string> calls;
    // Keeps the call on the view in any case and copies it to the shared trace only when
    // Trace::views is on, which keeps the golden lines free of view calls. The kind is printed as
    // its number, as in "elem4.Eliminate".
    void note(const std::string& c) {
        calls.push_back(c);
        if (g_trace && g_trace->views) g_trace->add("elem" + std::to_string(int(kind)) + "." + c);
    }
    // Jumps to the target at once and merely returns the duration, so a test reading the position
    // sees the end of the move from its first frame.
    float Move(engine::Vector3 pos) override {
        note("Move(" + num(pos.x) + "," + num(pos.y) + ")");
        transform()->setLocalPosition(pos);
        return moveTime;
    }
    void MoveInstant(engine::Vector3 pos) override {
        note("MoveInstant(" + num(pos.x) + "," + num(pos.y) + ")");
        transform()->setLocalPosition(pos);
    }
    void EliminateSelect() override { note("EliminateSelect"); }
    void Eliminate() override { note("Eliminate"); }
    void Disappear() override { note("Disappear"); }
    void DisapperInstant() override { note("DisapperInstant"); }
};

class RecMatrixBg : public engine::Component, public IJewelMatrixBg {
public:
    void Init(const std::string& path) override { g_trace->add("matrixBg.Init(" + path + ")"); }
    void InitLevel(int32_t level) override { g_trace->add("matrixBg.InitLevel(" + std::to_string(level) + ")"); }
};

class RecBrickBg : public engine::Component, public IJewelBrickBg {
public:
    // Level and brick count answered until InitLevel replaces them.
    int32_t level = 1;
    int32_t bricks = 15;
    bool levelClean = false;
    void Init(const std::string& path) override { g_trace->add("brickBg.Init(" + path + ")"); }
    void InitLevel(int32_t lv, int32_t count) override {
        level = lv;
        bricks = count;
        g_trace->add("brickBg.InitLevel(" + std::to_string(lv) + "," + std::to_string(count) + ")");
    }
    int32_t GetLevel() override { return level; }
    int32_t GetBrick() override { return bricks; }
    // Works once per setting: after a test sets levelClean, the next call returns true and clears
    // it, and the call after that returns false.
    bool CheckIsLevelClean() override {
        bool was = levelClean;
        levelClean = false;
        return was;
    }
};

class RecEffect : public engine::Component, public IJewelEffect {
public:
    // Hangs a new object under the effect object and notes it in `made`, in creation order, so a
    // test can reach what the board was given.
    engine::SceneObject* make(const std::string& name) {
        auto* o = engine::SceneObject::create(name, transform());
        made.emplace_back(o);
        return o;
    }
    std::vector<engine::Ref<engine::SceneObject>> made;
    void Init() override { g_trace->add("effect.Init"); }
    engine::SceneObject* AddLevelCleanEff() override {
        g_trace->add("effect.AddLevelCleanEff");
        return make("levelClean");
    }
    engine::SceneObject* AddCleanEff(engine::Vector3 p) override {
        g_trace->add("effect.AddCleanEff(" + num(p.x) + "," + num(p.y) + ")");
        return make("clean");
    }
    engine::SceneObject* AddAttackShotEff() override {
        g_trace->add("effect.AddAttackShotEff");
        return make("shot");
    }
    engine::SceneObject* AddAttackNetEff() override {
        g_trace->add("effect.AddAttackNetEff");
        return make("net");
    }
};

class RecRecord : public engine::Component, public IJewelRecord {
public:
    void Init(const std::string& path) override { g_trace->add("record.Init(" + path + ")"); }
    void OnEliOnce(const std::shared_ptr<Jewel_EliOnceData>& once, engine::Vector3 p) override {
        g_trace->add("record.OnEliOnce(" + std::to_string(once->comboCount) + " at " + num(p.x) + "," + num(p.y) + ")");
    }
    void OnClean() override { g_trace->add("record.OnClean"); }
};

class RecSound : public IJewelSound {
public:
    void PlayEffectElemDropBox() override { g_trace->add("sound.dropBox"); }
    void PlayEffectElemEli(int32_t combo) override { g_trace->add("sound.eli(" + std::to_string(combo) + ")"); }
    void PlayEffectElemDrop(float time) override { g_trace->add("sound.drop(" + num(time) + ")"); }
    void PlayEffectMainBlast() override { g_trace->add("sound.mainBlast"); }
};

// Round reply bytes, written field by field from the layout.
struct Reply {
    // A non-zero ext makes bytes() append removes and extOnces; with 0 both lists are left out
    // even when filled.
    int32_t ext = 0, exp = 0;
    // pass is the number of drills, box the box type: 1 gives the silver box, 2 the gold one, 0
    // none.
    uint16_t pass = 0, box = 0;
    // One kind per cell, row by row from the bottom row, left to right.
    std::vector<uint8_t> types;
    struct Once {
        int32_t value;
        uint16_t step;
        std::vector<uint8_t> coors;
    };
    std::vector<Once> onces;
    // bytes() does not pad this list. Its count rounds down while every byte is written, so five
    // entries would announce one group and shift the extension records by a byte.
    std::vector<uint8_t> removes;  // whole groups of four
    std::vector<Once> extOnces;

    // Low byte first: 300 becomes 0x2C, 0x01.
    static void u16(std::vector<uint8_t>& b, uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    }
    static void i32(std::vector<uint8_t>& b, int32_t v) {
        // The cast to unsigned keeps the shifts free of sign extension, so -40 is written as D8 FF
        // FF FF.
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    }
    // Writes all records first and then all their cells as one run without separators; a reader
    // can split the run only by the counts in the records. Padding applies to the run as a whole:
    // cell counts of 3, 2 and 4 make nine bytes, filled up to twelve.
    static void onceList(std::vector<uint8_t>& b, const std::vector<Once>& list) {
        std::vector<uint8_t> coors;
        for (const auto& o : list) {
            i32(b, o.value);
            u16(b, o.step);
            u16(b, uint16_t(o.coors.size()));
            coors.insert(coors.end(), o.coors.begin(), o.coors.end());
        }
        while (coors.size() % 4) coors.push_back(0);
        b.insert(b.end(), coors.begin(), coors.end());
    }
    // The part before the types is always 24 bytes: 8 of inner head, two 32-bit fields and four
    // 16-bit ones.
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> b = {3, 0x21, 0, 0};
        i32(b, 0);  // body length, not read
        i32(b, ext);
        i32(b, exp);
        u16(b, pass);
        u16(b, box);
        std::vector<uint8_t> t = types;
        while (t.size() % 4) t.push_back(0);
        // Counted after padding, so six types are announced as two groups and the last two cells
        // are 0.
        u16(b, uint16_t(t.size() / 4));
        u16(b, uint16_t(onces.size()));
        b.insert(b.end(), t.begin(), t.end());
        onceList(b, onces);
        if (ext) {
            u16(b, uint16_t(removes.size() / 4));
            u16(b, uint16_t(extOnces.size()));
            b.insert(b.end(), removes.begin(), removes.end());
            onceList(b, extOnces);
        }
        return b;
    }
    // A full visible area of `show` x `show` cells of kinds 1, 2, ... 15, 1, ...
    static std::vector<uint8_t> board(int show, int extraRows = 0) {
        std::vector<uint8_t> t;
        // The kinds run through 1 to 15 and start again, so index 15 is kind 1 once more and no
        // cell gets 0. Extra rows have the same width and lie above the visible area.
        for (int i = 0; i < show * (show + extraRows); ++i) t.push_back(uint8_t(i % 15 + 1));
        return t;
    }
};

// Both values must fit in four bits: rc(1, 2) is 0x12, while a column of 16 would spill into the
// row.
inline uint8_t rc(int row, int column) { return uint8_t(row << 4 | column); }

class JewelBoard : public ::testing::Test {
protected:
    JewelBoard() {
        registerJewelBindings();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
        engine::BuiltinResources::main().unloadAll();
        // The scripted platform answers the storage path query with this test's own temporary
        // directory.
        auto* side = engine::Platform::reset().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sdcard.str());
        HallServices::syncLoadResCheck = false;
        AssetCache::Instance();
        AssetCache::setUseAssetBundle(false);
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        g_trace = &trace;
        // Drill and box cells are drawn at random, so tests that name those cells depend on this
        // seed and on the number of draws before them.
        Jewel_Matrix::SeedRandom(7);
        // Static members outlive a board; resetting them keeps one test's values out of the next.
        Jewel_Matrix::aijiTrans = {};
        Jewel_Matrix::shotTime = 0;

        // The waits here are multiples of 1/32 s, which lets expected events fall on countable
        // frames. The object is shared with the slot, so a test may also change a field after
        // init(), as GeometryPerLevel does.
        conf = std::make_shared<Jewel_GameConfig>();
        conf->m_elemWidth = 100;
        conf->m_elemHeight = 100;
        conf->m_timeElemClean = 0.25f;
        conf->m_timeSortInterval = 0.125f;
        conf->m_timeSortAfter = 0.25f;
        conf->m_timeDirllAfter = 0.5f;
        conf->m_timeEliInterval = 0.125f;
        conf->m_timeBtwOnce = 0.25f;
        conf->m_timeBtwGroup = 0.25f;
        conf->m_timeEliAfter = 0.5f;
        // Rate, that is value over bet, from which an elimination is highlighted before it is
        // removed. At a bet of 10 a value of 40 has rate 4 and goes at once, while 50 has rate 5
        // and is highlighted.
        conf->m_onceRateVar = 5;
        conf->m_gravityY = -500;
        conf->m_extDelayTime = 0.25f;
        conf->m_extSpellDelay = 0.25f;
        conf->m_extSpellInterval = 0.125f;
        conf->m_extBoomAfter = 0.25f;
        conf->m_extOverDelay = 0.25f;
        conf->m_extShotSpeed = 1000;

        // The node names serve as lookup keys: JewelRec, for one, reaches the record node through
        // root/content, so a renamed node is no longer found.
        view = engine::SceneObject::create("jewel");
        auto* content = child(child(view, "root"), "content");
        auto* iconBg = child(content, "icon_bg");
        child(iconBg, "matrix_bg");
        child(iconBg, "brick_bg");
        child(content, "matrix");
        child(content, "matrixForward");
        child(content, "effect");
        child(content, "record");
        auto* aiji = child(child(content, "boss"), "aiji");
        aiji->transform()->setLocalPosition({0, 1000, 0});
        child(aiji, "spellPoint1");
        child(aiji, "spellPoint2")->transform()->setLocalPosition({300, 0, 0});
        slot = view->add<Jewel_Slot>();
        // The board's start-up filled the presentation; the recorders replace every piece.
        auto& p = JewelPresentation::installed();
        p.addMatrixBg = [](engine::SceneObject* o) -> engine::Component* { return o->add<RecMatrixBg>(); };
        p.addBrickBg = [](engine::SceneObject* o) -> engine::Component* { return o->add<RecBrickBg>(); };
        p.addEffect = [](engine::SceneObject* o) -> engine::Component* { return o->add<RecEffect>(); };
        p.addRecord = [](engine::SceneObject* o) -> engine::Component* { return o->add<RecRecord>(); };
        // Ignores both assets and keeps the transform for elements in front, so that tests can
        // check which one the board passed.
        p.initElems = [this](engine::Transform* forward, engine::AssetPtr, engine::AssetPtr) {
            forwardSeen = forward;
        };
        p.createElem = [this](Jewel_ElemType t) -> engine::Component* {
            auto* o = engine::SceneObject::create("elem");
            // A view starts inactive, without a parent, and is listed in `views` whether or not
            // the board later shows it.
            o->setActive(false);
            auto* e = o->add<RecElem>();
            e->kind = t;
            e->moveTime = moveTime;
            views.emplace_back(e);
            return e;
        };
        // The shared pointer lives inside the hook, so the single RecSound exists as long as the
        // hook is installed and the raw pointers handed out stay valid until then.
        p.sound = [s = std::make_shared<RecSound>()]() -> IJewelSound* { return s.get(); };
        slot->m_onStart = [this](int32_t exp) { trace.add("onStart(" + std::to_string(exp) + ")"); };
        slot->m_onShowBox = [this](int32_t kind, engine::Vector3) { trace.add("onShowBox(" + std::to_string(kind) + ")"); };
        slot->m_onEliDirll = [this] { trace.add("onEliDirll"); };
        slot->m_onEliOnce = [this](int32_t n, int32_t type, int32_t value) {
            trace.add("onEliOnce(" + std::to_string(n) + "," + std::to_string(type) + "," + std::to_string(value) + ")");
        };
        slot->m_onExt = [this](int32_t n, int32_t a, int32_t b, int32_t c) {
            trace.add("onExt(" + std::to_string(n) + "," + std::to_string(a) + "," + std::to_string(b) + "," +
                      std::to_string(c) + ")");
        };
        slot->m_onPlayerLevelUp = [this] { trace.add("onPlayerLevelUp"); };
        slot->m_onEliTotal = [this](int32_t v) { trace.add("onEliTotal(" + std::to_string(v) + ")"); };
        slot->m_onEliTotalOver = [this] { trace.add("onEliTotalOver"); };
        slot->m_onLevelClean = [this] { trace.add("onLevelClean"); };
        slot->m_onCleanAniOver = [this] { trace.add("onCleanAniOver"); };
        // The count is what finish() waits for. Nothing sets it back, so a test playing a second
        // round must zero it first, or finish() returns without a step.
        slot->m_onEnd = [this] {
            trace.add("onEnd");
            ++ends;
        };
    }
    // This body runs before the members are destroyed. Clearing the hooks here drops the lambdas
    // that captured `this`, and RecElem finds a null trace if it is still called during teardown.
    ~JewelBoard() override {
        g_trace = nullptr;
        JewelPresentation::installed() = JewelPresentation{};
    }

    static engine::SceneObject* child(engine::SceneObject* parent, const std::string& name) {
        return engine::SceneObject::create(name, parent->transform());
    }
    // The trace is emptied last, so lines written by the panels' own Init calls do not appear in a
    // test's expected list.
    void init() {
        slot->Init(conf, "jewel/atlas", "jewel/elem_normal", "jewel/elem_drill", "jewel/elem_bg", "jewel/brick",
                   "jewel/eli_once");
        matrix = slot->m_matrix.get();
        bricks = dynamic_cast<RecBrickBg*>(slot->brickBg());
        trace.lines.clear();
    }
    // The default bet of 10 keeps rates easy to read: value 40 is rate 4.
    void begin(const Reply& r, int32_t bet = 10) { slot->RoundBegin(engine::Bytes(r.bytes()), bet); }
    void frames(int n) { host.stepFrames(n, kFrame); }
    // Runs until the round ends (bounded).
    void finish(int limit = 2000) {
        // The limit of 2000 frames is 62.5 s of game time. The assertion ends this helper only;
        // the calling test goes on after a failure.
        for (int i = 0; i < limit && ends == 0; ++i) host.step(kFrame);
        ASSERT_GT(ends, 0) << trace.joined();
    }
    // Gives null for a cell without a view, or with a view that is not a RecElem.
    RecElem* viewAt(int row, int column) const {
        return dynamic_cast<RecElem*>(matrix->mymat.at(row, column)->elem.get());
    }

    // Declared first and so destroyed last: the directory outlasts the engine host and everything
    // below it.
    testsupport::TempDir sdcard{"jewel_sd"};
    engine::EngineHost host;
    testsupport::LogCapture log;
    Trace trace;
    std::shared_ptr<Jewel_GameConfig> conf;
    engine::SceneObject* view = nullptr;
    Jewel_Slot* slot = nullptr;
    Jewel_Matrix* matrix = nullptr;
    RecBrickBg* bricks = nullptr;
    engine::Transform* forwardSeen = nullptr;
    std::vector<engine::Ref<RecElem>> views;
    float moveTime = 0.25f;
    int ends = 0;
};

}  // namespace jewel
