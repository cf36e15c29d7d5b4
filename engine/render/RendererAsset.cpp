/*
 * Turns JSON data into a renderer asset by way of a table of feature factories, then adds the
 * asset's features to a pipeline. Feature types must be registered before an asset naming them is
 * decoded, and registerRendererKind() must have installed the decoder. A mutex guards the factory
 * table.
 */
#include "engine/render/RendererAsset.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

namespace {

std::map<std::string, PipelineFeatureFactory, std::less<>>& featureTypes() {
    static std::map<std::string, PipelineFeatureFactory, std::less<>> types;
    return types;
}

std::mutex& typesMutex() {
    static std::mutex m;
    return m;
}

AssetPtr decodeRenderer(const std::string& name, std::span<const uint8_t> payload,
                        const assets::DecodeContext& ctx, std::string& error) {
    auto parsed = parseJson(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()), 32);
    if (!parsed) {
        error = parsed.error();
        return nullptr;
    }
    const Json& j = *parsed;
    // Anything but an object yields a null Json here, so it fails the array test below with the
    // same message.
    const Json& list = j.is_object() ? jsonGet(j, "features") : Json();
    if (!list.is_array()) {
        error = "renderer: \"features\" must be an array";
        return nullptr;
    }
    auto renderer = std::make_shared<RendererAsset>(name);
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& f = list[i];
        const std::string type = f.is_object() ? jsonGetString(f, "type") : std::string();
        if (type.empty()) {
            error = "renderer: feature " + std::to_string(i) + " has no \"type\"";
            // One bad entry rejects the whole asset, so callers do not get a partly filled feature
            // list.
            return nullptr;
        }
        PipelineFeatureFactory make;
        {
            std::lock_guard lock(typesMutex());
            auto it = featureTypes().find(type);
            // The factory is copied under the lock and called after it is released. A factory that
            // registers a type or decodes another renderer would otherwise lock the same
            // non-recursive mutex again.
            if (it != featureTypes().end()) make = it->second;
        }
        // True for an unregistered type and also for one registered with an empty function.
        if (!make) {
            error = "renderer: unknown feature type '" + type + "'";
            return nullptr;
        }
        std::string why;
        auto feature = make(f, ctx, why);
        if (!feature) {
            error = "renderer: feature '" + type + "': " + (why.empty() ? "not made" : why);
            return nullptr;
        }
        renderer->features.push_back(std::move(feature));
    }
    return renderer;
}

}  // namespace

void registerPipelineFeatureType(std::string type, PipelineFeatureFactory make) {
    std::lock_guard lock(typesMutex());
    // Registering a type again replaces its factory; features already made are unaffected.
    featureTypes()[std::move(type)] = std::move(make);
}

void registerRendererKind() {
    static std::once_flag once;
    std::call_once(once, [] { assets::registerKind("Renderer", decodeRenderer); });
}

void applyRenderer(const RendererAsset& renderer, RenderPipeline& pipeline) {
    for (const auto& f : renderer.features) {
        const auto& have = pipeline.features();
        // Compares pointers, not settings: a feature object already in the pipeline is skipped,
        // but two assets with identical fields contribute separate features.
        if (std::find(have.begin(), have.end(), f) == have.end()) pipeline.addFeature(f);
    }
}

}  // namespace engine
