/*
 * Writes renderer assets as JSON into a temporary directory, loads them through BuiltinResources
 * and checks the features that come out, or the error that is logged. The fixture registers a
 * "Tint" factory, which the loader calls for each feature entry of that type, and a material for
 * it to resolve. Features then reach the shared pipeline through applyRenderer, so the pipeline is
 * reset before and after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/BuiltinResources.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RendererAsset.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Adds no passes; it only holds the decoded fields so that a test can read them back.
struct TintFeature : PipelineFeature {
    TintFeature() : PipelineFeature("Tint") {}
    void addRenderPasses(RenderContext&, RenderPipeline&) override {}
    std::shared_ptr<Material> material;
    int strength = 0;
};

class RendererAssetTest : public testing::Test {
protected:
    // Members are built in declaration order, so dir must stay declared above res, which takes its
    // path here.
    RendererAssetTest() : res(dir.str()) {
        registerMaterialKind();
        registerRendererKind();
        // The factory reports failure by filling error and returning null. The loader puts the
        // feature's type in front, giving "feature 'Tint': material 'nope' not found".
        registerPipelineFeatureType("Tint", [](const Json& f, const assets::DecodeContext& ctx, std::string& error)
                                                -> std::shared_ptr<PipelineFeature> {
            auto t = std::make_shared<TintFeature>();
            t->strength = static_cast<int>(jsonGetInt(f, "strength"));
            if (auto name = jsonGetString(f, "material"); !name.empty()) {
                // An absent resolver, an unknown name and an asset of another kind all end as a
                // null material, and so give the same error.
                t->material = std::dynamic_pointer_cast<Material>(ctx.resolve ? ctx.resolve(name) : nullptr);
                if (!t->material) {
                    error = "material '" + name + "' not found";
                    return nullptr;
                }
            }
            return t;
        });
        write("render/tint.asset.json", R"({"type": "Material", "shader": "Hidden/Tint"})");
        RenderPipeline::current().reset();
    }
    ~RendererAssetTest() override { RenderPipeline::current().reset(); }
    void write(const std::string& name, const std::string& text) {
        // An ofstream does not create missing directories, so "render" has to exist before the
        // file is opened.
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    testsupport::TempDir dir;
    testsupport::LogCapture logs;
    BuiltinResources res;
};

TEST_F(RendererAssetTest, FeaturesAreMadeByTypeFromTheirFieldsAndAddedOnce) {
    write("render/main.asset.json",
          R"({"type": "Renderer", "features": [{"type": "Tint", "strength": 3, "material": "tint"}, {"type": "Tint"}]})");
    auto renderer = res.load<RendererAsset>("render/main");
    ASSERT_TRUE(renderer);
    // Stops the test here on a wrong count, as features[0] is read next.
    ASSERT_EQ(renderer->features.size(), 2u);
    auto* first = dynamic_cast<TintFeature*>(renderer->features[0].get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->strength, 3);
    ASSERT_TRUE(first->material);
    EXPECT_EQ(first->material->shaderName(), "Hidden/Tint");
    applyRenderer(*renderer);
    // The second call must leave the count at 2, not raise it to 4.
    applyRenderer(*renderer);
    EXPECT_EQ(RenderPipeline::current().features().size(), 2u);
}

TEST_F(RendererAssetTest, AnAssetThatDoesNotMakeItsFeaturesFailsWithTheReason) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"type": "Renderer"})", "\"features\" must be an array"},
        {R"({"type": "Renderer", "features": [{"strength": 1}]})", "feature 0 has no \"type\""},
        {R"({"type": "Renderer", "features": [{"type": "Tint"}, {"type": "Bloom"}]})", "unknown feature type 'Bloom'"},
        {R"({"type": "Renderer", "features": [{"type": "Tint", "material": "nope"}]})",
         "feature 'Tint': material 'nope' not found"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Gives the names bad0 to bad3, so each case loads a file of its own.
        const std::string name = "render/bad" + std::to_string(n++);
        write(name + ".asset.json", c.json);
        EXPECT_FALSE(res.load<RendererAsset>(name));
        // Exactly one error entry may match: a failure logged twice would fail here too.
        EXPECT_EQ(logs.count(log::Level::Error, c.error), 1);
    }
}

}  // namespace
