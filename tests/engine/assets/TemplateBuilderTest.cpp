/*
 * Instantiates JSON templates and scene files into live objects and checks the resulting tree,
 * component fields, references, hook order and error text. Probe and ListProbe are registered with
 * reflection so that templates can name them and their fields, and Probe logs its hooks to a
 * shared list. Most template tests parse text with fixture, instantiate it and inspect the
 * objects, while the scene tests write files, install a loader and step the host. The asset
 * resolver and the scene loader outlive a single call, so a test that installs one replaces or
 * clears it before it ends.
 */
#include "engine/assets/TemplateBuilder.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/ReferenceList.h"
#include "engine/core/Color.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/Bind.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Bindings.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

using namespace engine;

namespace {

// Probe appends to this list in call order. It is a function-local static and so lives across
// tests, which is why SetUp empties it.
std::vector<std::string>& hooks() {
    static std::vector<std::string> h;
    return h;
}

class Probe : public Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Vector3 offset;
    Color tint;
    Ref<SceneObject> target;
    Ref<Probe> peer;
    Ref<Asset> icon;
    std::vector<Ref<Transform>> path;
    // The entry carries count to show whether the fields were filled before onCreate ran: the root
    // in kFish must log 7, not the default 0.
    void onCreate() override { hooks().push_back("create " + name() + " count " + std::to_string(count)); }
    void onEnable() override { hooks().push_back("enable " + name()); }
};

void registerProbe() {
    // SetUp calls this before each test, so the registration goes through runOnce under a key of
    // its own.
    reg::runOnce("test.Probe", [] {
        // "secret" names the same member as "count" but lacks the serialized flag, so a template
        // that sets it must be refused even though the class has the field.
        reg::Class<Probe>("Probe")
            .base<Component>()
            .field("count", &Probe::count, reg::serialized)
            .field("speed", &Probe::speed, reg::serialized)
            .field("label", &Probe::label, reg::serialized)
            .field("offset", &Probe::offset, reg::serialized)
            .field("tint", &Probe::tint, reg::serialized)
            .field("target", &Probe::target, reg::serialized)
            .field("peer", &Probe::peer, reg::serialized)
            .field("icon", &Probe::icon, reg::serialized)
            .prop("path", referenceListGetter(&Probe::path), referenceListSetter(&Probe::path), reg::serialized)
            .field("secret", &Probe::count);  // not serialized
    });
}

// Plain list fields of each element kind, as titles' boards and wheels keep them.
class ListProbe : public Component {
public:
    // Both Array and std::vector members are here because list conversion has to fill either
    // container, and rows adds a list inside a list.
    Array<Ref<Probe>> probes;
    std::vector<Ref<Transform>> places;
    Array<float> speeds;
    std::vector<int32_t> counts;
    std::vector<std::string> names;
    Array<std::string> labels;
    std::vector<Vector2> points;
    Array<Color> tints;
    std::vector<std::vector<int32_t>> rows;
};

void registerListProbe() {
    reg::runOnce("test.ListProbe", [] {
        reg::Class<ListProbe>("ListProbe")
            .base<Component>()
            .field("probes", &ListProbe::probes, reg::serialized)
            .field("places", &ListProbe::places, reg::serialized)
            .field("speeds", &ListProbe::speeds, reg::serialized)
            .field("counts", &ListProbe::counts, reg::serialized)
            .field("names", &ListProbe::names, reg::serialized)
            .field("labels", &ListProbe::labels, reg::serialized)
            .field("points", &ListProbe::points, reg::serialized)
            .field("tints", &ListProbe::tints, reg::serialized)
            .field("rows", &ListProbe::rows, reg::serialized);
    });
}

// The template is named fish_1001 whatever its root object is called, and the failure test looks
// for that name in the log line.
std::shared_ptr<Template> fixture(const std::string& text) {
    std::string error;
    auto t = Template::parse("fish_1001", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
    EXPECT_TRUE(t) << error;
    return t;
}

// Covers both places for a field, directly on the component and inside "fields". The root's Probe
// refers to autofire and muzzle, which come later in the text, so references can be resolved only
// once those objects exist. muzzle carries no active flag of its own and is inactive through
// autofire, while the Probe on Collsion0 is disabled on an active object.
const char* kFish = R"({ "format": "template/1",
  "root": { "name": "fish_1001", "layer": "UI", "tag": "Fish",
    "transform": { "pos": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2] },
    "components": [ { "type": "Probe", "count": 7, "speed": 1.5, "label": "swim",
                      "fields": { "offset": [1, 0, 0], "tint": [1, 0.5, 0, 1], "target": { "ref": "autofire" },
                                  "peer": { "ref": "autofire/muzzle", "component": "Probe" } } } ],
    "children": [
      { "name": "autofire", "active": false,
        "children": [ { "name": "muzzle", "components": [ { "type": "Probe", "count": 2 } ] } ] },
      { "name": "Collsion0", "transform": { "pos": [1, 0, 0] }, "components": [ { "type": "Probe", "enabled": false } ] } ] } })";

class TemplateBuilderTest : public testing::Test {
protected:
    void SetUp() override {
        // Several tests provoke errors on purpose and inspect them through a LogCapture instead of
        // stderr.
        log::setStderrEnabled(false);
        registerProbe();
        registerListProbe();
        hooks().clear();
    }
    // googletest builds a new fixture object for each test, so each one gets its own host. The
    // scene tests also step it by hand.
    EngineHost host;
};

}  // namespace

TEST_F(TemplateBuilderTest, BuildsNamesOrderFieldsAndReferencesThenRunsTheLifeCycle) {
    auto t = fixture(kFish);
    SceneObject* root = instantiateTemplate(*t);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "fish_1001");
    EXPECT_EQ(root->tag(), "Fish");
    // The template gives the layer by name, and "UI" resolves to index 5.
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->transform()->getChild(0)->sceneObject()->name(), "autofire");
    EXPECT_EQ(root->transform()->getChild(1)->sceneObject()->name(), "Collsion0");
    // find also reaches inactive objects, as autofire is switched off and muzzle lies below it.
    SceneObject* muzzle = root->transform()->find("autofire/muzzle")->sceneObject();
    EXPECT_FALSE(muzzle->activeInHierarchy());

    auto* p = root->get<Probe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "swim");
    EXPECT_EQ(p->offset, Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(p->tint.g, 0.5f);
    // Reference paths start below the template's root. Without "component" the reference yields
    // the object itself; with it, as for peer, the component of that type on the object.
    EXPECT_EQ(p->target.get(), root->transform()->getChild(0)->sceneObject());
    EXPECT_EQ(p->peer.get(), muzzle->get<Probe>());
    EXPECT_FALSE(root->transform()->getChild(1)->sceneObject()->get<Probe>()->enabled());

    // Hooks ran once the tree was complete; nothing for the inactive muzzle or the disabled probe.
    EXPECT_EQ(hooks(), (std::vector<std::string>{"create fish_1001 count 7", "enable fish_1001",
                                                 "create Collsion0 count 0"}));
    // Switching on autofire, the parent, makes muzzle active in the hierarchy, and only then do
    // the hooks of its Probe run.
    muzzle->transform()->parent()->sceneObject()->setActive(true);
    EXPECT_EQ(hooks().back(), "enable muzzle");
}

// Each instance must resolve references within its own tree. If resolved pointers were kept in the
// template, b would point at a's child.
TEST_F(TemplateBuilderTest, TwoInstancesAreIndependent) {
    auto t = fixture(kFish);
    SceneObject* a = instantiateTemplate(*t);
    SceneObject* b = instantiateTemplate(*t);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->get<Probe>()->target.get(), a->transform()->getChild(0)->sceneObject());
    EXPECT_EQ(b->get<Probe>()->target.get(), b->transform()->getChild(0)->sceneObject());
    // Field values belong to the instance, so the second copy keeps the 7 it got from the
    // template.
    a->get<Probe>()->count = 99;
    EXPECT_EQ(b->get<Probe>()->count, 7);
    SceneObject* parent = SceneObject::create("parent");
    SceneObject* c = instantiateTemplate(*t, parent->transform());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->transform()->parent(), parent->transform());
}

TEST_F(TemplateBuilderTest, AssetValuesComeFromTheResolver) {
    auto icon = std::make_shared<TextAsset>("coin", ByteBuffer{'c'});
    // This resolver serves later instantiateTemplate calls too, until another is set, and it holds
    // icon by reference.
    setTemplateAssetResolver([&](std::string_view path) -> AssetPtr { return path == "ui@coin" ? icon : nullptr; });
    auto t = fixture(R"({"format": "template/1", "root": {"components": [{"type": "Probe", "icon": {"asset": "ui@coin"}}]}})");
    SceneObject* root = instantiateTemplate(*t);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->get<Probe>()->icon.get(), icon.get());
    // Replaces the resolver before icon, a local of this test, goes out of scope.
    setTemplateAssetResolver([](std::string_view path) { return BuiltinResources::main().load(path); });
}

TEST_F(TemplateBuilderTest, FailuresLeaveNothingAndNameTheTemplateAndPath) {
    // Finds no asset at all, so the "ui@none" case fails on the lookup and not on a conversion.
    setTemplateAssetResolver([](std::string_view) -> AssetPtr { return nullptr; });
    // Each pair is the JSON of one component and a text the error line must contain. The component
    // sits on the only child of the root, hence the common prefix root.children[0].components[0].
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "NoSuchType"})", "root.children[0].components[0]: unknown component type 'NoSuchType'"},
        {R"({"type": "Probe", "colour": 1})", "root.children[0].components[0].colour"},
        {R"({"type": "Probe", "secret": 1})", "root.children[0].components[0].secret"},
        {R"({"type": "Probe", "count": "many"})", "root.children[0].components[0].count"},
        {R"({"type": "Probe", "target": {"ref": "nowhere"}})", "missing reference 'nowhere'"},
        {R"({"type": "Probe", "peer": {"ref": "", "component": "Camera"}})", "has no Camera"},
        {R"({"type": "Probe", "icon": {"asset": "ui@none"}})", "missing asset 'ui@none'"},
        {R"({"type": "Probe", "label": {"x": 1}})", "needs \"ref\" or \"asset\""},
        {R"({"type": "Probe", "enabled": 1})", ".enabled"},
    };
    for (const auto& [component, mention] : cases) {
        SCOPED_TRACE(component);
        // The root and the child are valid in themselves, so a half-built tree left behind would
        // show up as one more root.
        const size_t rootsBefore = SceneObject::roots().size();
        auto t = fixture(R"({"format": "template/1", "root": {"name": "r", "children": [{"name": "c", "components": [)" +
                         component + "]}]}}");
        log::LogCapture capture;
        EXPECT_FALSE(instantiateTemplate(*t));
        // Read together, the three counts say that there is exactly one error line and that this
        // same line holds both the template's name and the cause.
        EXPECT_EQ(capture.count(log::Level::Error), 1u);
        EXPECT_EQ(capture.count(log::Level::Error, "fish_1001"), 1u);
        EXPECT_EQ(capture.count(log::Level::Error, mention), 1u) << capture.lines().front().text;
        EXPECT_EQ(SceneObject::roots().size(), rootsBefore);
        // Hooks wait until the whole tree is built and its references are resolved, so a failed
        // build must not have run a single one.
        EXPECT_TRUE(hooks().empty());
    }
    // The layer belongs to the object and not to a component, so it cannot go through the table
    // above.
    auto layer = fixture(R"({"format": "template/1", "root": {"layer": "NoLayer"}})");
    log::LogCapture capture;
    EXPECT_FALSE(instantiateTemplate(*layer));
    EXPECT_EQ(capture.count(log::Level::Error, "root.layer"), 1u);
    setTemplateAssetResolver([](std::string_view path) { return BuiltinResources::main().load(path); });
}

// A list of references keeps its items' order; an empty list clears it.
TEST_F(TemplateBuilderTest, AListOfReferencesFillsInItsOrder) {
    // The list names b before its parent a and names b twice, so the expected result b, a, b rules
    // out both sorting by hierarchy and dropping duplicates.
    auto t = fixture(R"({"format": "template/1", "root": {"name": "wheel",
        "components": [{"type": "Probe", "path": [{"ref": "a/b", "component": "Transform"},
                                                  {"ref": "a", "component": "Transform"},
                                                  {"ref": "a/b", "component": "Transform"}]}],
        "children": [{"name": "a", "children": [{"name": "b"}]}]}})");
    SceneObject* root = instantiateTemplate(*t);
    ASSERT_TRUE(root);
    Transform* a = root->transform()->find("a");
    Transform* b = root->transform()->find("a/b");
    const auto& path = root->get<Probe>()->path;
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].get(), b);
    EXPECT_EQ(path[1].get(), a);
    EXPECT_EQ(path[2].get(), b);
    // Reading through the registry calls the getter given to prop, which hands the references back
    // as a Value array in the same order, with a at index 1.
    const Value back = reg::getField(*root->get<Probe>(), "path");
    ASSERT_TRUE(back.isArray());
    EXPECT_EQ(back.asArray().size(), 3u);
    EXPECT_EQ(back.asArray()[1].asObject().get(), a);
    // An empty array is a valid value that replaces the three items; it does not mean "leave as
    // is".
    reg::setField(*root->get<Probe>(), "path", Value(ValueArray{}));
    EXPECT_TRUE(root->get<Probe>()->path.empty());
}

// A scene file has a "roots" list and needs no "format". With several roots, a reference path
// begins with the name of a root, so Panel reaches its own parent as "Canvas".
TEST_F(TemplateBuilderTest, ScenesLoadFromTheirTemplates) {
    TempDir dir;
    dir.write("scenes/lobby.scene.json",
              R"({"roots": [{"name": "MainCamera"}, {"name": "Canvas", "children": [{"name": "Panel",
                  "components": [{"type": "Probe", "target": {"ref": "Canvas"}}]}]}]})");
    BuiltinResources res(dir.str());
    installSceneTemplates(res);
    Scenes::load("lobby");
    // The results of a load are checked only after the host has made a step.
    host.step(0.02);
    EXPECT_EQ(Scenes::activeName(), "lobby");
    SceneObject* panel = SceneObject::find("Canvas/Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->get<Probe>()->target.get(), SceneObject::find("Canvas"));
    EXPECT_TRUE(SceneObject::find("MainCamera"));
    // Takes out the loader that was installed for res, since res is a local of this test.
    Scenes::setTemplateLoader({});
}

// A scene file that is missing or does not instantiate: one error line that
// names the file and, for a bad one, the path at fault; nothing of it stays.
TEST_F(TemplateBuilderTest, ASceneFileThatIsMissingOrBrokenIsOneLineNamingIt) {
    TempDir dir;
    dir.write("scenes/hall.scene.json", R"({"roots": [{"name": "HallRoot"}]})");
    // Each pair is a component's JSON and the expected text after the file name. The index in the
    // error has two forms: a reference that cannot be found is part of the path, as in "path[1]:
    // missing", while an item the field refuses comes after the field, as in "path: [1]:
    // SceneObject".
    const std::pair<std::string, std::string> broken[] = {
        {R"({"type": "NoSuchRunner"})", "roots[1].components[0]: unknown component type 'NoSuchRunner'"},
        {R"({"type": "Probe", "target": {"ref": "Nowhere"}})", "roots[1].components[0].target: missing reference 'Nowhere'"},
        {R"({"type": "Probe", "count": "many"})", "roots[1].components[0].count"},
        // A number array is tried as several kinds: a field that takes none fails like any other.
        {R"({"type": "Probe", "secret": [1, 0, 0, 1]})", "roots[1].components[0].secret: Probe has no serialized field secret"},
        // A list of references: a missing object, an object where a transform belongs, a number.
        {R"({"type": "Probe", "path": [{"ref": "Camera", "component": "Transform"}, {"ref": "Nowhere"}]})",
         "roots[1].components[0].path[1]: missing reference 'Nowhere'"},
        {R"({"type": "Probe", "path": [{"ref": "Camera", "component": "Transform"}, {"ref": "Camera"}]})",
         "roots[1].components[0].path: [1]: SceneObject, not a Transform"},
        {R"({"type": "Probe", "path": [3]})", "roots[1].components[0].path: [0]: integer, not a reference"},
        {R"({"type": "Probe", "path": {"ref": "Camera", "component": "Transform"}})", "roots[1].components[0].path"},
    };
    // The position in the table becomes the scene name, so the first case is
    // scenes/bad0.scene.json. Camera is a valid root before the faulty Runner, which gives the
    // errors their roots[1] and provides an object that must be removed again.
    for (size_t i = 0; i < std::size(broken); ++i)
        dir.write("scenes/bad" + std::to_string(i) + ".scene.json",
                  R"({"roots": [{"name": "Camera"}, {"name": "Runner", "components": [)" + broken[i].first + "]}]}");
    BuiltinResources res(dir.str());
    installSceneTemplates(res);
    // Puts a known good scene in place, so that HallRoot shows afterwards whether a load left the
    // current scene standing. ASSERT_TRUE needs a function that returns void, as this lambda does.
    auto enterHall = [&] {
        Scenes::load("hall");
        host.step(0.02);
        ASSERT_TRUE(SceneObject::find("HallRoot"));
    };
    enterHall();
    {
        log::LogCapture capture;
        Scenes::load("gone");
        host.step(0.02);
        EXPECT_EQ(capture.count(log::Level::Error), 1u);
        EXPECT_EQ(capture.count(log::Level::Error, "scene 'gone' not found (no scene file scenes/gone.scene.json)"), 1u);
        // When there is no file, the current scene stays. This differs from a broken file, after
        // which HallRoot is gone as well.
        EXPECT_TRUE(SceneObject::find("HallRoot"));
    }
    for (size_t i = 0; i < std::size(broken); ++i) {
        SCOPED_TRACE(broken[i].first);
        // The previous broken scene removed HallRoot, so the hall has to be loaded again for each
        // case.
        enterHall();
        const std::string name = "bad" + std::to_string(i);
        // Starts after the hall is in place, so only lines from the broken load are counted.
        log::LogCapture capture;
        Scenes::load(name);
        host.step(0.02);
        EXPECT_EQ(capture.count(log::Level::Error), 1u);
        EXPECT_EQ(capture.count(log::Level::Error, "scenes/" + name + ".scene.json: " + broken[i].second), 1u)
            << (capture.lines().empty() ? "" : capture.lines().front().text);
        EXPECT_FALSE(SceneObject::find("Camera"));
        EXPECT_FALSE(SceneObject::find("HallRoot"));
        // The hall has no Probe, so an entry could only come from the broken scene.
        EXPECT_TRUE(hooks().empty());
    }
    Scenes::setTemplateLoader({});
}

// instantiateRoots takes the resolver as an argument and returns the failure in a string, where
// instantiateTemplate uses the installed resolver and writes a log line.
TEST_F(TemplateBuilderTest, AnInstantiationWithItsOwnResolverReportsInsteadOfLogging) {
    auto icon = std::make_shared<TextAsset>("coin", ByteBuffer{'c'});
    const AssetResolver resolver = [&](std::string_view path) -> AssetPtr { return path == "ui@coin" ? icon : nullptr; };
    auto good = fixture(R"({"format": "template/1", "root": {"components": [{"type": "Probe", "icon": {"asset": "ui@coin"}}]}})");
    auto bad = fixture(R"({"format": "template/1", "root": {"components": [{"type": "Probe", "icon": {"asset": "ui@none"}}]}})");
    log::LogCapture capture;
    // Filled beforehand to show that a successful call clears the text instead of leaving an old
    // message.
    std::string error = "left over";
    auto roots = instantiateRoots(*good, nullptr, error, resolver);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(error, "");
    EXPECT_EQ(roots[0]->get<Probe>()->icon.get(), icon.get());
    EXPECT_TRUE(instantiateRoots(*bad, nullptr, error, resolver).empty());
    // The text has the path and the cause but not the template's name, which is left for the
    // caller to add.
    EXPECT_EQ(error, "root.components[0].icon: missing asset 'ui@none'");
    // The capture spans both calls, so the failed one must not have logged either.
    EXPECT_EQ(capture.count(log::Level::Error), 0u);
}

// A field that keeps a std::shared_ptr of an asset (a renderer's shared
// material) takes a share of the resolved asset, which outlives the resolver's
// own; an asset of another type fails the file naming the field.
TEST_F(TemplateBuilderTest, AnAssetGoesToASharedFieldAsAShareOfItsType) {
    // Registers MeshRenderer, which the templates below name as a component type.
    registerRenderBindings();
    // Watches the material without keeping it alive, so it can tell later whether somebody else
    // still owns it.
    std::weak_ptr<Material> watched;
    std::shared_ptr<Template> stage;
    {
        auto floor = std::make_shared<Material>("Unlit/Texture", "floor");
        auto note = std::make_shared<TextAsset>("note", ByteBuffer{'n'});
        watched = floor;
        // Both names resolve, so the template with the note fails because a TextAsset is not a
        // Material and not because the asset is missing.
        const AssetResolver resolver = [&](std::string_view path) -> AssetPtr {
            if (path == "stage@floor") return floor;
            return path == "stage@note" ? note : nullptr;
        };
        stage = fixture(R"({"format": "template/1", "root": {"name": "stage", "components": [
            {"type": "MeshRenderer", "sharedMaterial": {"asset": "stage@floor"}}]}})");
        auto wrong = fixture(R"({"format": "template/1", "root": {"components": [
            {"type": "MeshRenderer", "sharedMaterial": {"asset": "stage@note"}}]}})");
        std::string error;
        auto roots = instantiateRoots(*stage, nullptr, error, resolver);
        ASSERT_EQ(roots.size(), 1u) << error;
        ASSERT_NE(roots[0]->get<MeshRenderer>(), nullptr);
        EXPECT_EQ(roots[0]->get<MeshRenderer>()->sharedMaterial().get(), floor.get());
        EXPECT_TRUE(instantiateRoots(*wrong, nullptr, error, resolver).empty());
        // Only the start is compared: the path of the field and the kind of failure.
        EXPECT_TRUE(error.starts_with("root.components[0].sharedMaterial: cannot convert object")) << error;
    }
    // The resolver and its material are gone; the renderer keeps its share.
    auto* renderer = SceneObject::find("stage")->get<MeshRenderer>();
    // floor, the other strong pointer, went away with the block. If the renderer had kept a bare
    // pointer, the material would have expired here.
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(renderer->sharedMaterial()->name(), "floor");
}

// Each kind of item a list field holds, read back by scripts as before: an
// Array 0-based and shared, a std::vector as a 1-based table.
TEST_F(TemplateBuilderTest, ListFieldsFillFromArraysOfEachItemKind) {
    // probes lists b before a, against the order of the children, so the result shows that items
    // follow the list and not the tree.
    auto t = fixture(R"({"format": "template/1", "root": {"name": "board",
        "components": [{"type": "ListProbe",
            "probes": [{"ref": "b", "component": "Probe"}, {"ref": "a", "component": "Probe"}],
            "places": [{"ref": "a", "component": "Transform"}],
            "speeds": [1, 2.5, 3], "counts": [4, -5], "names": ["x", "y", "z"], "labels": [],
            "points": [[1, 2], [3, 4], [5, 6]], "tints": [[1, 0, 0, 0.5], [0, 1, 0]],
            "rows": [[1, 2], [], [3]]}],
        "children": [{"name": "a", "components": [{"type": "Probe", "count": 1}]},
                     {"name": "b", "components": [{"type": "Probe", "count": 2}]}]}})");
    SceneObject* root = instantiateTemplate(*t);
    ASSERT_TRUE(root);
    const auto* l = root->get<ListProbe>();
    ASSERT_TRUE(l);
    Probe* a = root->transform()->find("a")->sceneObject()->get<Probe>();
    Probe* b = root->transform()->find("b")->sceneObject()->get<Probe>();
    ASSERT_EQ(l->probes.size(), 2u);
    EXPECT_EQ(l->probes[0].get(), b);
    EXPECT_EQ(l->probes[1].get(), a);
    ASSERT_EQ(l->places.size(), 1u);
    EXPECT_EQ(l->places[0].get(), a->transform());
    // The JSON mixes whole numbers with 2.5, and an integer item is accepted in a float list.
    EXPECT_EQ(l->speeds.vec(), (std::vector<float>{1, 2.5f, 3}));
    EXPECT_EQ(l->counts, (std::vector<int32_t>{4, -5}));
    EXPECT_EQ(l->names, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_TRUE(l->labels.empty());
    EXPECT_EQ(l->points, (std::vector<Vector2>{{1, 2}, {3, 4}, {5, 6}}));
    ASSERT_EQ(l->tints.size(), 2u);
    EXPECT_FLOAT_EQ(l->tints[0].a, 0.5f);
    EXPECT_FLOAT_EQ(l->tints[1].a, 1);  // three numbers make an opaque colour
    // An empty inner list stays as an empty row; dropping it would move 3 up to index 1.
    EXPECT_EQ(l->rows, (std::vector<std::vector<int32_t>>{{1, 2}, {}, {3}}));

    auto lua = lua::LuaHost::create();
    std::vector<std::string> errors;
    // Collects script errors so that a failed assert inside the Lua text appears in the test's
    // message.
    lua->setErrorHook([&](const std::string& text) { errors.push_back(text); });
    lua->init(true);
    // The script writes to the component through this global, hence the cast away from const.
    lua->setGlobal("l", Value(const_cast<ListProbe*>(l)));
    // The two index bases meet here: l.probes[1] is the second item of an Array, a with count 1,
    // while l.places[1] is the first and only item of a vector. Writing s[1] = 9 changes the
    // second speed, and the C++ check below must see it.
    EXPECT_TRUE(lua->doString(R"(
        assert(l.speeds[0] == 1 and l.speeds[2] == 3, 'an Array reads 0-based')
        local s = l.speeds
        s[1] = 9
        assert(l.speeds[1] == 9, 'an Array is shared with the component')
        assert(#l.names == 3 and l.names[1] == 'x' and l.names[3] == 'z', 'a vector reads as a 1-based table')
        assert(l.counts[1] == 4 and l.counts[2] == -5)
        assert(l.points[2].x == 3 and l.points[3].y == 6)
        assert(#l.speeds == 3 and #l.labels == 0 and l.probes[1].count == 1 and l.places[1] ~= nil)
        assert(#l.rows == 3 and l.rows[1][2] == 2 and #l.rows[2] == 0)
    )")) << (errors.empty() ? "" : errors.front());
    EXPECT_FLOAT_EQ(l->speeds[1], 9);
    lua->close();
}

// An item that does not convert fails the file naming the field and the item,
// as any other bad field does; what is already set stays as it was.
TEST_F(TemplateBuilderTest, AListWithAWrongItemFailsNamingTheFieldAndItem) {
    // Item indexes in the messages are 0-based. The value 3000000000 exceeds the int32_t maximum
    // of 2147483647, and 2.5 is refused instead of being cut to 2. In rows, "[1]: [0]:" means the
    // first item of the second row. A single number for speeds is not taken as a list of one.
    const std::pair<std::string, std::string> cases[] = {
        {R"("counts": [1, "two"])", "components[0].counts: [1]: "},
        {R"("counts": [1, 2.5])", "components[0].counts: [1]: "},
        {R"("counts": [1, 3000000000])", "components[0].counts: [1]: integer out of range"},
        {R"("names": ["a", 2])", "components[0].names: [1]: "},
        {R"("speeds": 1)", "components[0].speeds: cannot convert integer to a list"},
        {R"("probes": [{"ref": "a", "component": "Probe"}, {"ref": "a"}])", "components[0].probes: [1]: "},
        {R"("points": [[1, 2], [1]])", "components[0].points: [1]: a list of 1 numbers does not make a "},
        {R"("points": [[1, "y"]])", "components[0].points: [0]: a number list holds string"},
        {R"("rows": [[1], ["x"]])", "components[0].rows: [1]: [0]: "},
    };
    for (const auto& [field, mention] : cases) {
        SCOPED_TRACE(field);
        // Child a exists and has a Probe, so the second item of the probes case is found and fails
        // only because it yields the object and not the component.
        auto t = fixture(R"({"format": "template/1", "root": {"name": "r", "components": [{"type": "ListProbe", )" +
                         field + R"(}], "children": [{"name": "a", "components": [{"type": "Probe"}]}]}})");
        std::string error;
        // No case names an asset, so an empty resolver is enough.
        EXPECT_TRUE(instantiateRoots(*t, nullptr, error, {}).empty());
        EXPECT_NE(error.find(mention), std::string::npos) << error;
    }
    // Set by name, a wrong list leaves the field as it was.
    ListProbe probe;
    probe.counts = {7};
    // The first item converts and the second does not. As the field still holds 7 afterwards, the
    // whole list must be converted before anything is assigned.
    EXPECT_THROW(reg::setField(probe, "counts", Value(ValueArray{Value(1), Value("x")})), std::exception);
    EXPECT_EQ(probe.counts, (std::vector<int32_t>{7}));
    // A boxed vector of the field's own type is accepted as well as an array of single values.
    reg::setField(probe, "counts", Value::boxed(std::vector<int32_t>{8, 9}));
    EXPECT_EQ(probe.counts, (std::vector<int32_t>{8, 9}));
}
