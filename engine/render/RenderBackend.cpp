/*
 * Gives access to one shared back end slot; renderBackend() looks it up on each call, so callers
 * see a newly installed back end next time.
 */
#include "engine/render/RenderBackend.h"

#include <utility>

#include "engine/core/Backend.h"
#include "engine/render/headless/HeadlessRenderBackend.h"

namespace engine {

namespace {
BackendSlot<IRenderBackend>& slot() { return backendSlot<IRenderBackend, HeadlessRenderBackend>(); }
}  // namespace

IRenderBackend& renderBackend() { return *slot().get(); }

void setRenderBackend(std::shared_ptr<IRenderBackend> backend) { slot().install(std::move(backend)); }

}  // namespace engine
