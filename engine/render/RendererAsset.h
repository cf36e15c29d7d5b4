#pragma once
// The render pipeline's renderer asset: which features the pipeline runs and
// their settings, as data. An ".asset.json" of type "Renderer":
//   {"type": "Renderer", "features": [{"type": feature type, ...its fields}, ...]}
// Feature types are registered by the modules that own them; a field refers to
// other assets of the same bundle or resource root by name (a blur material).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKinds.h"
#include "engine/render/Pipeline.h"
#include "engine/text/Json.h"

namespace engine {

class RendererAsset : public Asset {
public:
    explicit RendererAsset(std::string name) : Asset(std::move(name)) {}
    std::string_view typeName() const override { return "Renderer"; }
    std::vector<std::shared_ptr<PipelineFeature>> features;
};

// Null with `error` set when the fields do not make a feature.
using PipelineFeatureFactory = std::function<std::shared_ptr<PipelineFeature>(
    const Json& fields, const assets::DecodeContext& context, std::string& error)>;
void registerPipelineFeatureType(std::string type, PipelineFeatureFactory make);

// Installs the "Renderer" asset kind (once).
void registerRendererKind();

// Adds the asset's features to the pipeline; a feature already there is not added twice.
void applyRenderer(const RendererAsset& renderer, RenderPipeline& pipeline = RenderPipeline::current());

}  // namespace engine
