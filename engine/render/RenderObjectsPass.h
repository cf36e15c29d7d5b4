#pragma once
// Draws the enabled renderers in a camera's culling mask whose first shared
// material is in a render-queue range and whose shader has one of the given
// pass tags (ShaderPassTags), in draw order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Pipeline.h"

namespace engine {

namespace ShaderPassTags {
// The pass tags (light modes) that a shader's passes carry.
void set(const std::string& shaderName, std::vector<std::string> tags);
bool has(std::string_view shaderName, std::string_view tag);
// The first pass's tag; empty for an unknown shader.
std::string first(std::string_view shaderName);
void clear();
}  // namespace ShaderPassTags

namespace RenderQueueRange {
constexpr int kTransparentMin = 2501;
constexpr int kTransparentMax = 5000;
}  // namespace RenderQueueRange

class RenderObjectsPass : public RenderPass {
public:
    RenderObjectsPass(std::string profilerTag, int event, std::vector<std::string> shaderTags, int queueMin,
                      int queueMax, uint32_t layerMask);
    void execute(RenderContext& context, CommandList& commands) override;

    std::vector<std::string> shaderTags;
    int queueMin, queueMax;
    uint32_t layerMask;
};

}  // namespace engine
