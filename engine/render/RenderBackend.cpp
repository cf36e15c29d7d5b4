#include "engine/render/RenderBackend.h"

#include <utility>

#include "engine/render/headless/HeadlessRenderBackend.h"

namespace engine {

namespace {
std::shared_ptr<IRenderBackend>& installed() {
    static std::shared_ptr<IRenderBackend> b;
    return b;
}
}  // namespace

IRenderBackend& renderBackend() {
    static HeadlessRenderBackend headless;
    return installed() ? *installed() : headless;
}

void setRenderBackend(std::shared_ptr<IRenderBackend> backend) { installed() = std::move(backend); }

}  // namespace engine
