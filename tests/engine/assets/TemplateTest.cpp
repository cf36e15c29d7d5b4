/*
 * Parses template and scene JSON and checks the description that comes out, without creating any
 * scene objects. The tests walk the objects, look components up by type name and read their raw
 * fields. Malformed text must give no template and an error that names the path of the fault.
 */
#include "engine/assets/Template.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::shared_ptr<Template> parse(const std::string& text, std::string& error) {
    return Template::parse("t", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

// The type names are plain text at this stage: parsing does not check that such a component
// exists, which happens on instantiation. Fields stand both directly on a component and inside
// "fields".
const char* kFish = R"({ "format": "template/1",
  "root": { "name": "fish_1001", "layer": "GameFish",
    "transform": { "pos": [0,0,0], "euler": [0,180,0], "scale": [1,1,1] },
    "components": [
      { "type": "ClipPlayer", "clips": ["swim0", "dead0"], "playAutomatically": false },
      { "type": "SomeSrcComponent", "fields": { "m_pTarget": { "ref": "autofire" } } } ],
    "children": [
      { "name": "autofire", "active": false,
        "children": [ { "name": "muzzle", "components": [ { "type": "VideoPlayer", "clip": { "asset": "v@boss" } } ] } ] },
      { "name": "Collsion0", "transform": { "pos": [1,0,0] } } ] } })";

}  // namespace

TEST(Template, WalksEveryObjectParentFirstInactiveIncluded) {
    std::string error;
    auto t = parse(kFish, error);
    ASSERT_TRUE(t) << error;
    std::vector<std::string> seen;
    // The callback returns true to go on. Paths leave out the root's own name, so the muzzle is
    // "autofire/muzzle", and it counts as inactive because its parent is.
    t->walk([&](const TemplateObject& o) {
        seen.push_back(o.path + (o.activeInHierarchy ? "" : " (inactive)"));
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"", "autofire (inactive)", "autofire/muzzle (inactive)", "Collsion0"}));

    auto players = t->findComponents("VideoPlayer");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].first.path, "autofire/muzzle");
    EXPECT_EQ((*players[0].second.field("clip"))["asset"], "v@boss");

    auto src = t->findComponents("SomeSrcComponent");
    ASSERT_EQ(src.size(), 1u);
    EXPECT_EQ((*src[0].second.field("m_pTarget"))["ref"], "autofire");
    // Names inside "fields" are listed like those written directly on the component, without the
    // "fields" level itself.
    EXPECT_EQ(src[0].second.fieldNames(), (std::vector<std::string>{"m_pTarget"}));
    auto clips = t->findComponents("ClipPlayer");
    EXPECT_EQ(clips[0].second.fieldNames(), (std::vector<std::string>{"clips", "playAutomatically"}));
    // "type" identifies the component and is not offered as a field.
    EXPECT_EQ(clips[0].second.field("type"), nullptr);

    int visits = 0;
    // Returning false ends the whole walk: the first visit gives 1 < 2 and goes on, the second
    // gives 2 < 2 and stops, leaving two of the four objects unvisited.
    t->walk([&](const TemplateObject&) { return ++visits < 2; });
    EXPECT_EQ(visits, 2);
}

TEST(Template, ScenesHoldSeveralRoots) {
    std::string error;
    // A file with "roots" is a scene and is accepted without the "format" key that a single-root
    // template must have.
    auto s = parse(R"({"roots": [{"name": "MainCamera"}, {"name": "Canvas", "children": [{"name": "Panel"}]}]})", error);
    ASSERT_TRUE(s) << error;
    EXPECT_TRUE(s->isScene());
    std::vector<std::string> names;
    s->walk([&](const TemplateObject& o) {
        names.push_back(o.name);
        return true;
    });
    EXPECT_EQ(names, (std::vector<std::string>{"MainCamera", "Canvas", "Panel"}));
}

TEST(Template, MalformedFixturesNameThePathAtFault) {
    // The second text must occur in the error. An unknown key such as "position" is an error and
    // is not skipped, so a misspelt key cannot silently leave a default in place.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not a JSON object"},
        {R"({"root": {"name": "a"}})", "format"},
        {R"({"format": "template/2", "root": {}})", "format"},
        {R"({"format": "template/1"})", "root: missing"},
        {R"({"format": "template/1", "root": {"name": 5}})", "root.name"},
        {R"({"format": "template/1", "root": {"children": [{}, {"active": 1}]}})", "root.children[1].active"},
        {R"({"format": "template/1", "root": {"components": [{"fillAmount": 1}]}})", "root.components[0].type"},
        {R"({"format": "template/1", "root": {"transform": {"pos": [1, 2]}}})", "root.transform.pos"},
        {R"({"format": "template/1", "root": {"transform": {"position": [1, 2, 3]}}})", "root.transform.position"},
        {R"({"format": "template/1", "root": {"rect": {"pivot": [0.5, "x"]}}})", "root.rect.pivot"},
        {R"({"format": "template/1", "root": {"components": [{"type": "X", "fields": []}]}})",
         "root.components[0].fields"},
        {R"({"roots": {}})", "roots"},
    };
    for (const auto& [text, where] : cases) {
        std::string error;
        EXPECT_FALSE(parse(text, error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << text << " -> " << error;
    }
    // Nesting is bounded.
    std::string deep = R"({"format": "template/1", "root": )";
    // Opens 100 levels of children, and the second loop closes them all, so the JSON is well
    // formed and depth is its only fault.
    for (int i = 0; i < 100; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 100; ++i) deep += "]}";
    deep += "}";
    std::string error;
    EXPECT_FALSE(parse(deep, error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos);
}
