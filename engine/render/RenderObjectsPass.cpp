/*
 * Picks what a render pass draws, using a process-wide table from shader name to pass tags. The
 * table must be filled through set() before execute() runs, since a shader without an entry
 * matches no tag. execute() walks the sorted live renderers, drops those that fail a layer, queue
 * or tag test, and hands the rest to the command list in the same order.
 */
#include "engine/render/RenderObjectsPass.h"

#include <map>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// std::less<> lets find() take a string_view without building a std::string.
std::map<std::string, std::vector<std::string>, std::less<>>& tagTable() {
    static std::map<std::string, std::vector<std::string>, std::less<>> t;
    return t;
}
}  // namespace

void ShaderPassTags::set(const std::string& shaderName, std::vector<std::string> tags) {
    tagTable()[shaderName] = std::move(tags);
}

bool ShaderPassTags::has(std::string_view shaderName, std::string_view tag) {
    auto it = tagTable().find(shaderName);
    if (it == tagTable().end()) return false;
    for (auto& t : it->second)
        if (t == tag) return true;
    return false;
}

std::string ShaderPassTags::first(std::string_view shaderName) {
    auto it = tagTable().find(shaderName);
    return it == tagTable().end() || it->second.empty() ? std::string() : it->second.front();
}

void ShaderPassTags::clear() { tagTable().clear(); }

RenderObjectsPass::RenderObjectsPass(std::string profilerTag, int event, std::vector<std::string> tags, int qMin,
                                     int qMax, uint32_t mask)
    : RenderPass(std::move(profilerTag), event), shaderTags(std::move(tags)), queueMin(qMin), queueMax(qMax),
      layerMask(mask) {}

void RenderObjectsPass::execute(RenderContext& context, CommandList& commands) {
    uint32_t mask = layerMask & (context.camera ? context.camera->cullingMask : 0xffffffffu);
    for (Renderer* r : Renderer::allInDrawOrder()) {
        SceneObject* o = r->sceneObject();
        auto m = r->sharedMaterial();
        // The layer must be in both masks: layer 3 tests bit value 8. Layers must lie in 0..31,
        // since shifting a 32-bit value further is undefined.
        if (!o || !m || !(mask & (1u << static_cast<unsigned>(o->layer())))) continue;
        // Both ends of the queue range are inclusive.
        if (m->renderQueue < queueMin || m->renderQueue > queueMax) continue;
        bool tagged = false;
        // One matching tag is enough; an empty tag list draws nothing.
        for (auto& t : shaderTags) tagged = tagged || ShaderPassTags::has(m->shaderName(), t);
        if (tagged) commands.drawRenderer(r, nullptr);
    }
}

}  // namespace engine
