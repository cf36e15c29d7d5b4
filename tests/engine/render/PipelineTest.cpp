/*
 * Runs whole frames through EngineHost and checks what the render side leaves behind: the order of
 * passes and commands, painted pixels, draw order, particle counts and lines. The fixture resets
 * the platform, the render bindings and the log, and a test then builds its scene, steps the host
 * and reads the pipeline's record or the camera's target. The quality and material tests work
 * without a frame. Layers, quality levels, the target pool and the pipeline are reached through
 * static calls and outlive a test, so a test that needs a known start has to set it up itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderScene.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bindings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// Shared by the passes and the listeners, so their entries interleave in the order they really
// ran. SetUp clears it.
std::vector<std::string> g_log;

// Logs the camera it runs for; the one named "blur" also records a command list that takes a
// temporary target through its whole life, while the others record nothing.
struct RecordingPass : RenderPass {
    RecordingPass(std::string n, int ev) : RenderPass(std::move(n), ev) {}
    void execute(RenderContext& ctx, CommandList& cmd) override {
        g_log.push_back(ctx.camera->name() + ":" + name());
        if (name() != "blur") return;
        auto tmp = cmd.getTemporary("tmp", 10, 5);
        // A null source stands for the current target and, in the last blit, a null destination
        // for the camera's target, as the described commands below show.
        cmd.blit(nullptr, tmp);
        // The push needs the pop below, or the stencil depth checked after the frame would not
        // return to 0.
        cmd.pushStencil(1);
        cmd.setRenderTarget(tmp);
        cmd.clearRenderTarget(false, true, Color::green());
        cmd.popStencil();
        cmd.blit(tmp, nullptr, material);
        cmd.releaseTemporary("tmp");
    }
    std::shared_ptr<Material> material;
};

// Hands the same pass objects to the pipeline whenever it is asked, which happens once per camera,
// so a pass must not keep state that belongs to one camera.
struct PassFeature : PipelineFeature {
    std::vector<std::shared_ptr<RenderPass>> passes;
    int created = 0, disposed = 0;
    void create() override { ++created; }
    void dispose() override { ++disposed; }
    void addRenderPasses(RenderContext&, RenderPipeline& p) override {
        for (auto& pass : passes) p.enqueuePass(pass);
    }
};

class RenderFixture : public ::testing::Test {
protected:
    // The host member already exists when this runs, since members are built before SetUp. The
    // size is set after the reset, which would otherwise undo it.
    void SetUp() override {
        Platform::reset();
        Platform::current().screen.setSize(800, 600);
        registerRenderBindings();
        g_log.clear();
    }
    Camera* camera(const char* name, float depth) { return rendertest::orthoCamera(name, depth); }
    MeshRenderer* box(const char* name, Vector3 center, Vector3 size, Color color) {
        return rendertest::colouredBox(name, center, size, color);
    }
    EngineHost host;
};

TEST_F(RenderFixture, CamerasRunTheirPassesByEventAndRecordCommands) {
    // Empties the shared pool, so that the free count at the end comes from this frame alone.
    RenderTargetPool::main().clear();
    Camera* main = camera("main", 0);
    camera("early", -1);
    // A depth of -5 would put this camera first if depth counted for overlays. It has to run after
    // main, whose stack it is on.
    Camera* overlay = camera("overlay", -5);
    overlay->renderType = CameraRenderType::Overlay;
    main->addToStack(overlay);
    auto feature = std::make_shared<PassFeature>();
    auto blur = std::make_shared<RecordingPass>("blur", RenderPassEvent::AfterRenderingTransparents);
    blur->material = std::make_shared<Material>("Hidden/Blur");
    // The blur pass is listed first yet has the later event, so "opaque" must overtake it; "late"
    // has the same event as blur and must stay behind it.
    feature->passes = {blur, std::make_shared<RecordingPass>("opaque", RenderPassEvent::AfterRenderingOpaques),
                       std::make_shared<RecordingPass>("late", RenderPassEvent::AfterRenderingTransparents)};
    auto& pipe = RenderPipeline::current();
    pipe.addFeature(feature);
    EXPECT_EQ(feature->created, 1);
    pipe.beginCameraRendering.add([](Camera* c) { g_log.push_back("begin " + c->name()); });
    host.step(0.016);
    // Base cameras by depth, each followed by its stack; passes by event, ties in enqueue order.
    const std::vector<std::string> want = {
        "begin early", "early:opaque", "early:blur", "early:late", "begin main", "main:opaque", "main:blur", "main:late",
        "begin overlay", "overlay:opaque", "overlay:blur", "overlay:late"};
    EXPECT_EQ(g_log, want);
    const auto& frame = pipe.lastFrame();
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[1].passes, (std::vector<std::string>{"opaque", "blur", "late"}));
    const std::vector<std::string> cmds = {
        "GetTemporary tmp", "Blit current -> tmp", "PushStencil 1", "SetRenderTarget tmp", "Clear color",
        "PopStencil",       "Blit tmp -> camera Hidden/Blur",    "ReleaseTemporary tmp"};
    // Index 1 is the main camera in the frame and the blur pass within that camera.
    EXPECT_EQ(frame[1].lists[1].describe(), cmds);
    // The blit painted the temporary's green into the camera target; the stencil is balanced.
    EXPECT_EQ(main->targetTexture->countPixels(Color::green()), 200);
    EXPECT_EQ(pipe.stencilDepth(), 0);
    // Three cameras each took and released a temporary of the same size, and one free target
    // remains, so the later cameras reused the first one's.
    EXPECT_EQ(RenderTargetPool::main().freeCount(), 1u);
    pipe.removeFeature(feature);
    EXPECT_EQ(feature->disposed, 1);
}

TEST_F(RenderFixture, PainterStampsRenderersInTheirColourAndKeepsUnclearedPixels) {
    Camera* cam = camera("cam", 0);
    MeshRenderer* red = box("red", {0, 0, 0}, {4, 2, 0}, Color::red());
    MeshRenderer* hidden = box("hidden", {5, 0, 0}, {2, 2, 0}, Color::blue());
    hidden->sceneObject()->setLayer(3);
    // Clears bit 3 and leaves the other layers visible, which hides the box on layer 3.
    cam->cullingMask = ~(1u << 3);
    host.step(0.016);
    RenderTarget& t = *cam->targetTexture;
    // 4 x 2 world units at one pixel each, centred on the 20x10 target.
    EXPECT_EQ(t.countPixels(Color::red()), 8);
    // The centre of the target is at (10, 5), so a 4 x 2 box covers columns 8 to 11 and rows 4 to
    // 5. Pixel (8, 4) is its lower left corner and (7, 4) lies just outside.
    EXPECT_TRUE(t.pixel(8, 4).equalsExactly(Color::red()));
    EXPECT_TRUE(t.pixel(7, 4).equalsExactly(Color::black()));
    EXPECT_EQ(t.countPixels(Color::blue()), 0);
    // Read back through the active target into a texture, rows bottom-up in both.
    Texture back("readBack", 20, 10);
    RenderTarget::setActive(nullptr);
    // Without an active target there is nothing to read, and the call says so by returning false.
    EXPECT_FALSE(readPixels(back, 0, 0, 20, 10, 0, 0));
    RenderTarget::setActive(cam->targetTexture);
    ASSERT_TRUE(readPixels(back, 0, 0, 25, 10, 0, 0));  // clipped to the target
    int redPixels = 0;
    // Pixels are packed with red in the highest byte and alpha in the lowest, so opaque red is
    // 0xFF0000FF and the opaque black background 0x000000FF. The comparison adds 1 for a match.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) redPixels += back.pixel(x, y) == 0xFF0000FFu;
    EXPECT_EQ(redPixels, 8);
    EXPECT_EQ(back.pixel(8, 4), 0xFF0000FFu);
    EXPECT_EQ(back.pixel(8, 6), 0x000000FFu);
    // A property block overrides the material colour.
    PropertyBlock pb;
    pb.setColor(propertyId("_Color"), Color::green());
    red->setPropertyBlock(pb);
    // Not clearing keeps what earlier frames painted: the stamp accumulates.
    cam->clearFlags = CameraClearFlags::Nothing;
    // Centred on x = 4 the box covers columns 13 to 14, clear of the old 8 to 11. The 8 red pixels
    // therefore survive, and 2 * 2 = 4 green ones are added.
    red->setBounds(Bounds({4, 0, 0}, {2, 2, 0}));
    host.step(0.016);
    EXPECT_EQ(t.countPixels(Color::red()), 8);
    EXPECT_EQ(t.countPixels(Color::green()), 4);
}

TEST_F(RenderFixture, SortingLayersOrdersAndGroups) {
    // The layer table is global: it is reset here for a known order, Default, Back, Front, and
    // again at the end for the tests that follow.
    SortingLayers::reset();
    SortingLayers::add("Back");
    SortingLayers::add("Front");
    auto make = [&](const char* name, const char* layer, int order, Transform* parent = nullptr) {
        SceneObject* o = SceneObject::create(name, parent);
        auto* r = o->add<SpriteRenderer>();
        r->setSortingLayerName(layer);
        r->sortingOrder = order;
        return r;
    };
    // Created in an order that differs from the expected one, so creation order can't pass for
    // sorting.
    make("front0", "Front", 0);
    make("default5", "Default", 5);
    make("back9", "Back", 9);
    SceneObject* g = SceneObject::create("group");
    auto* sg = g->add<SortingGroup>();
    sg->setSortingLayerName("Back");
    sg->sortingOrder = 1;
    make("inFront", "Front", 100, g->transform());
    make("inDefault", "Default", -3, g->transform());
    std::vector<std::string> order;
    for (Renderer* r : Renderer::allInDrawOrder()) order.push_back(r->name());
    // The group sorts as one unit at Back/1, before back9; inside it by its members' own keys.
    EXPECT_EQ(order, (std::vector<std::string>{"default5", "inDefault", "inFront", "back9", "front0"}));
    // With the group off, its members compete on their own keys: inDefault at Default/-3 goes
    // before default5, and inFront at Front/100 goes after front0 at Front/0.
    sg->setEnabled(false);
    order.clear();
    for (Renderer* r : Renderer::allInDrawOrder()) order.push_back(r->name());
    EXPECT_EQ(order, (std::vector<std::string>{"inDefault", "default5", "back9", "front0", "inFront"}));
    EXPECT_EQ(SortingLayers::idOf("Missing"), -1);
    SortingLayers::reset();
}

TEST_F(RenderFixture, RendererMaterialIsItsOwnCopy) {
    MeshRenderer* r = box("box", {}, {1, 1, 1}, Color::red());
    auto shared = r->sharedMaterial();
    // The first call makes the clone and later calls return it, so a renderer changes its own
    // colour without touching others that draw with the shared material.
    auto own = r->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "boxMat(Clone)");
    EXPECT_EQ(r->material(), own);
    own->setColorMain(Color::blue());
    EXPECT_TRUE(shared->color().equalsExactly(Color::red()));
    // Copying the object copies the renderer with the shared material it draws with.
    SceneObject* copy = instantiate(*r->sceneObject(), nullptr, false);
    // Once the clone exists it has taken the place of the shared material, so the copied renderer
    // points at the clone and not at the original.
    EXPECT_EQ(copy->get<MeshRenderer>()->sharedMaterial(), own);
    // A visibility change reaches the object once per change.
    struct Watch : Component {
        int seen = 0;
        void onBecameVisible(bool) override { ++seen; }
    };
    auto* w = r->sceneObject()->add<Watch>();
    // Three calls make two changes: hidden to visible, no change, visible to hidden. The first one
    // counts because the renderer starts out not visible.
    r->setVisible(true);
    r->setVisible(true);
    r->setVisible(false);
    EXPECT_EQ(w->seen, 2);
}

TEST_F(RenderFixture, ParticleCountsFollowRateBurstsAndLifetime) {
    SceneObject* o = SceneObject::create("fx");
    auto* p = o->add<ParticleEmitter>();
    p->duration = 1;
    p->loop = false;
    p->startLifetime = 0.5f;
    p->rateOverTime = 8;
    p->bursts = {{0.5f, 5, 1, 0.01f}};
    EXPECT_TRUE(p->isPlaying());  // plays on awake
    // One rate particle per 0.125 s step; the burst of 5 at 0.5 s; each lives 4 steps.
    const int counts[] = {1, 2, 3, 4, 9, 9, 9, 9, 3, 2, 1, 0};
    for (int i = 0; i < 12; ++i) {
        // A step of 0.125 is exact in binary, so the times add up without rounding and the counts
        // can be compared exactly.
        host.step(0.125);
        EXPECT_EQ(p->particleCount(), counts[i]) << "step " << i + 1;
    }
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());

    // Simulate from scratch leaves it paused; stopping with clear empties it.
    p->simulate(0.375f);
    EXPECT_EQ(p->particleCount(), 3);
    EXPECT_TRUE(p->isPaused());
    host.step(0.125);
    EXPECT_EQ(p->particleCount(), 3);
    p->play();
    host.step(0.125);
    EXPECT_EQ(p->particleCount(), 4);
    p->stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isAlive());

    // Motion is velocity plus animated velocity; simulation speed scales the step.
    Particle one;
    one.velocity = {1, 0, 0};
    one.animatedVelocity = {0, 2, 0};
    one.remainingLifetime = 10;
    p->setParticles({one});
    p->play();
    // Stops new particles, so the one set by hand stays the only one.
    p->rateOverTime = 0;
    p->simulationSpeed = 2;
    host.step(0.125);
    ASSERT_EQ(p->particleCount(), 1);
    // The step is 0.125 * 2 = 0.25 s. That moves x by 1 * 0.25 and y by 2 * 0.25, and takes 0.25
    // off the lifetime of 10.
    EXPECT_TRUE(p->particles()[0].position == Vector3(0.25f, 0.5f, 0));
    EXPECT_FLOAT_EQ(p->particles()[0].remainingLifetime, 9.75f);
}

TEST(QualityTest, LevelsClampToTheTable) {
    Quality::reset();
    EXPECT_EQ(Quality::names().size(), 6u);
    Quality::setLevel(99);
    EXPECT_EQ(Quality::level(), 5);
    // Replacing the table clamps the current level as well: 5 is past the end of two names and
    // becomes 1.
    Quality::setNames({"Low", "High"});
    EXPECT_EQ(Quality::level(), 1);
    Quality::setLevel(-3);
    EXPECT_EQ(Quality::level(), 0);
    // The levels are global, so the default table is put back for other tests.
    Quality::reset();
}

}  // namespace

namespace {

TEST(MaterialKindTest, FixturesDecodeAndBadOnesAreRefused) {
    registerRenderBindings();
    auto tex = std::make_shared<Texture>("noise", 4, 4);
    assets::DecodeContext ctx;
    ctx.file = "mats/glow.asset.json";
    // Knows a single name and gives null for others, which the bad fixture with the texture
    // "missing" relies on.
    ctx.resolve = [&](std::string_view n) -> AssetPtr { return n == "noise" ? tex : nullptr; };
    // The span points into the string and copies nothing, so the string must outlive the decode
    // call. In the loop below the temporary made from the literal lasts until the end of that full
    // expression.
    auto bytes = [](const std::string& s) { return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()); };
    const std::string good = R"({"type": "Material", "shader": "FX/Glow", "renderQueue": 3100,
        "floats": {"_Power": 2.5}, "ints": {"_Mode": 3}, "colors": {"_Color": [1, 0, 0, 0.5]},
        "vectors": {"_Dir": [0, 1, 0, 0]}, "textures": {"_NoiseTex": "noise"}, "keywords": ["GLOW_ON"]})";
    std::string error;
    auto asset = assets::decode("Material", "glow", bytes(good), ctx, error);
    // A null asset and an asset of another type both end up null here, so the next line stops the
    // test with the decoder's message before m is used.
    auto m = std::dynamic_pointer_cast<Material>(asset);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->name(), "glow");
    EXPECT_EQ(m->shaderName(), "FX/Glow");
    EXPECT_EQ(m->renderQueue, 3100);
    EXPECT_FLOAT_EQ(m->getFloat(propertyId("_Power")), 2.5f);
    EXPECT_EQ(m->getInt(propertyId("_Mode")), 3);
    EXPECT_TRUE(m->color().equalsExactly(Color(1, 0, 0, 0.5f)));
    // Compares pointers: the material has to hold the very texture the resolver returned.
    EXPECT_EQ(m->getTexture(propertyId("_NoiseTex")), tex);
    EXPECT_TRUE(m->isKeywordEnabled("GLOW_ON"));

    // Apart from the last row, which is cut off, these are well-formed JSON with one fault each,
    // so a row that slips through points at the check that failed to catch it.
    const char* bad[] = {
        R"({"type": "Material"})",
        R"({"type": "Material", "shader": 5})",
        R"({"type": "Material", "shader": "S", "colors": {"_Color": [1, 0]}})",
        R"({"type": "Material", "shader": "S", "floats": {"_X": "big"}})",
        R"({"type": "Material", "shader": "S", "textures": {"_T": "missing"}})",
        R"({"type": "Material", "shader": "S", "keywords": "ON"})",
        R"({"type": "Material", "shader": "S", "renderQueue": 1.5})",
        R"({"type": "Material", "shader": )",
    };
    for (const char* b : bad) {
        // Without this, the message of an earlier row would satisfy the check for an empty error.
        error.clear();
        EXPECT_EQ(assets::decode("Material", "x", bytes(b), ctx, error), nullptr) << b;
        EXPECT_FALSE(error.empty()) << b;
    }
}

}  // namespace

namespace {

TEST_F(RenderFixture, LoopingParticlesStepSmallFramesWithoutStalling) {
    SceneObject* o = SceneObject::create("fx");
    auto* p = o->add<ParticleEmitter>();  // looping, 10 per second
    // 50 frames of 0.01 s make 0.5 s, and at 10 per second that gives about 5 particles.
    host.stepFrames(50, 0.01);  // rounding leaves remainders too small to move the cycle clock
    EXPECT_NEAR(p->time(), 0.5f, 1e-3f);
    EXPECT_NEAR(p->particleCount(), 5, 1);  // the rate carry rounds
}

TEST_F(RenderFixture, BeforeRenderAndImmediateLinesFollowTheCameraPhase) {
    // Draws from the camera's own object after that camera has rendered, so the line is added late
    // in the frame, after the listeners below have logged.
    struct Drawer : Component {
        void onPostRender() override {
            ImmediateLines::draw({0, 0, 0}, {10, 5, 0}, Color::red(), sceneObject()->get<Camera>());
        }
    };
    Camera* cam = camera("cam", 0);
    cam->sceneObject()->add<Drawer>();
    int before = 0;
    // Logs how many lines exist when the camera phase begins. The 0 of the second frame shows that
    // the line drawn in the first has been dropped by then.
    RenderPipeline::current().beforeRender.add([&] {
        ++before;
        g_log.push_back("before " + std::to_string(ImmediateLines::lines().size()));
    });
    RenderPipeline::current().beginCameraRendering.add([](Camera* c) { g_log.push_back("begin " + c->name()); });
    host.step(0.016);
    host.step(0.016);
    EXPECT_EQ(before, 2);
    // Lines of a frame are gone when the next camera phase starts.
    EXPECT_EQ(g_log, (std::vector<std::string>{"before 0", "begin cam", "before 0", "begin cam"}));
    // Both frames drew a line, but just the last one is left, and it stays readable until the next
    // camera phase.
    ASSERT_EQ(ImmediateLines::lines().size(), 1u);
    EXPECT_EQ(ImmediateLines::lines()[0].camera, "cam");

    // A list run outside a camera still changes global state.
    CommandList list("globals");
    list.setGlobalFloat("_Fade", 0.25f);
    // Has no matching pop on purpose: the depth of 1 afterwards shows that the stencil state
    // belongs to the pipeline and outlasts the list.
    list.pushStencil(2);
    RenderPipeline::current().execute(list);
    EXPECT_FLOAT_EQ(RenderPipeline::current().globalFloat("_Fade"), 0.25f);
    EXPECT_EQ(RenderPipeline::current().stencilDepth(), 1);
}

}  // namespace
