/*
 * Records render commands into lists and plays them back against the render back end, camera by
 * camera. A pass fills a CommandList, which stores plain command records; RenderPipeline::execute
 * then walks them in order, resolving null targets, keeping global values and the stencil stack
 * itself and handing clears, blits and draws to the back end. Globals and stencil live in the
 * pipeline, so what one list sets is still there for later lists and cameras until it is changed
 * or reset() runs. The pass queue, by contrast, is emptied for each camera, so passes have to be
 * enqueued from addRenderPasses.
 */
#include "engine/render/Pipeline.h"

#include <algorithm>
#include <map>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

// The fallback text says what a null target means at that place: "camera" for a destination,
// "current" for a blit source.
std::string targetName(const std::shared_ptr<RenderTarget>& t, const char* none) { return t ? t->name() : none; }

const char* kindName(RenderCommandKind k) {
    switch (k) {
        case RenderCommandKind::SetRenderTarget: return "SetRenderTarget";
        case RenderCommandKind::SetViewport: return "SetViewport";
        case RenderCommandKind::Clear: return "Clear";
        case RenderCommandKind::SetViewProjection: return "SetViewProjection";
        case RenderCommandKind::DrawMesh: return "DrawMesh";
        case RenderCommandKind::DrawRenderer: return "DrawRenderer";
        case RenderCommandKind::Blit: return "Blit";
        case RenderCommandKind::SetGlobalTexture: return "SetGlobalTexture";
        case RenderCommandKind::SetGlobalVector: return "SetGlobalVector";
        case RenderCommandKind::SetGlobalFloat: return "SetGlobalFloat";
        case RenderCommandKind::DrawFullScreen: return "DrawFullScreen";
        case RenderCommandKind::PushStencil: return "PushStencil";
        case RenderCommandKind::PopStencil: return "PopStencil";
        case RenderCommandKind::GetTemporary: return "GetTemporary";
        case RenderCommandKind::ReleaseTemporary: return "ReleaseTemporary";
    }
    return "?";
}

}  // namespace

// Builds the line from the kind's name plus the fields that matter for that kind; SetViewport and
// other kinds without a case give the bare name. A blit with no targets, no material and pass 0
// reads "Blit current -> camera pass 0". The renderer is a raw pointer that is dereferenced here,
// so it must still be alive.
std::string RenderCommand::describe() const {
    std::string s = kindName(kind);
    auto mat = [&] { return material ? " " + material->shaderName() : std::string(); };
    switch (kind) {
        case RenderCommandKind::SetRenderTarget: s += " " + targetName(target, "camera"); break;
        case RenderCommandKind::Clear:
            s += clearColor ? " color" : "";
            s += clearDepth ? " depth" : "";
            break;
        case RenderCommandKind::DrawMesh: s += " " + (mesh ? mesh->name() : std::string("null")) + mat(); break;
        case RenderCommandKind::DrawRenderer: s += " " + (renderer ? renderer->name() : std::string("null")) + mat(); break;
        case RenderCommandKind::Blit:
            s += " " + targetName(source, "current") + " -> " + targetName(target, "camera") + mat();
            // A negative pass, the default, means no particular pass was chosen and is left out of
            // the text.
            if (pass >= 0) s += " pass " + std::to_string(pass);
            break;
        case RenderCommandKind::DrawFullScreen: s += mat(); break;
        case RenderCommandKind::SetGlobalTexture:
        case RenderCommandKind::SetGlobalVector:
        case RenderCommandKind::SetGlobalFloat:
        case RenderCommandKind::GetTemporary:
        case RenderCommandKind::ReleaseTemporary: s += " " + name; break;
        case RenderCommandKind::PushStencil: s += " " + std::to_string(stencilRef); break;
        default: break;
    }
    return s;
}

// ---- CommandList ----

void CommandList::setRenderTarget(std::shared_ptr<RenderTarget> target) {
    RenderCommand c(RenderCommandKind::SetRenderTarget);
    // A null target is stored as it is and resolved when the list runs, since the camera's target
    // is known from the context at that point.
    c.target = std::move(target);
    commands_.push_back(std::move(c));
}

void CommandList::setViewport(Rect r) {
    RenderCommand c(RenderCommandKind::SetViewport);
    c.viewport = r;
    commands_.push_back(std::move(c));
}

// Depth comes before colour in this parameter list, while the back end's clear takes colour first;
// two bools swapped by mistake would still compile.
void CommandList::clearRenderTarget(bool clearDepth, bool clearColor, Color color) {
    RenderCommand c(RenderCommandKind::Clear);
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.color = color;
    commands_.push_back(std::move(c));
}

void CommandList::setViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    RenderCommand c(RenderCommandKind::SetViewProjection);
    c.view = view;
    c.projection = projection;
    commands_.push_back(std::move(c));
}

void CommandList::drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                           int submesh, int pass) {
    RenderCommand c(RenderCommandKind::DrawMesh);
    c.mesh = std::move(mesh);
    c.matrix = matrix;
    c.material = std::move(material);
    c.submesh = submesh;
    c.pass = pass;
    commands_.push_back(std::move(c));
}

void CommandList::drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                           int submesh, int pass, const PropertyBlock& properties) {
    drawMesh(std::move(mesh), matrix, std::move(material), submesh, pass);
    // Relies on the other overload having appended exactly one command, so back() is the draw just
    // recorded.
    commands_.back().properties = properties;
}

void CommandList::drawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int submesh, int pass) {
    RenderCommand c(RenderCommandKind::DrawRenderer);
    c.renderer = renderer;
    c.material = std::move(material);
    c.submesh = submesh;
    c.pass = pass;
    commands_.push_back(std::move(c));
}

void CommandList::blit(std::shared_ptr<RenderTarget> source, std::shared_ptr<RenderTarget> dest,
                       std::shared_ptr<Material> material, int pass) {
    RenderCommand c(RenderCommandKind::Blit);
    c.source = std::move(source);
    c.target = std::move(dest);
    c.material = std::move(material);
    c.pass = pass;
    commands_.push_back(std::move(c));
}

void CommandList::setGlobalTexture(const std::string& name, std::shared_ptr<RenderTarget> t) {
    RenderCommand c(RenderCommandKind::SetGlobalTexture);
    c.name = name;
    c.target = std::move(t);
    commands_.push_back(std::move(c));
}

void CommandList::setGlobalVector(const std::string& name, Vector4 v) {
    RenderCommand c(RenderCommandKind::SetGlobalVector);
    c.name = name;
    c.vector = v;
    commands_.push_back(std::move(c));
}

void CommandList::setGlobalFloat(const std::string& name, float v) {
    RenderCommand c(RenderCommandKind::SetGlobalFloat);
    c.name = name;
    c.value = v;
    commands_.push_back(std::move(c));
}

void CommandList::drawFullScreen(std::shared_ptr<Material> material, int pass) {
    RenderCommand c(RenderCommandKind::DrawFullScreen);
    c.material = std::move(material);
    c.pass = pass;
    commands_.push_back(std::move(c));
}

void CommandList::pushStencil(int ref) {
    RenderCommand c(RenderCommandKind::PushStencil);
    c.stencilRef = ref;
    commands_.push_back(std::move(c));
}

void CommandList::popStencil() { commands_.push_back(RenderCommand(RenderCommandKind::PopStencil)); }

// The target is taken from the pool while recording, not when the list runs, so the caller can use
// the returned pointer in later commands of the same list. The recorded command carries the
// pointer along, which lets the run find it by name for the release. Sizes are raised to at least
// 1: a request for 0 by 240 gives 1 by 240.
std::shared_ptr<RenderTarget> CommandList::getTemporary(const std::string& name, int width, int height) {
    RenderTargetDesc d;
    d.width = std::max(1, width);
    d.height = std::max(1, height);
    auto t = RenderTargetPool::main().getTemporary(d);
    t->setName(name);
    RenderCommand c(RenderCommandKind::GetTemporary);
    c.name = name;
    c.target = t;
    commands_.push_back(std::move(c));
    return t;
}

void CommandList::releaseTemporary(const std::string& name) {
    RenderCommand c(RenderCommandKind::ReleaseTemporary);
    c.name = name;
    commands_.push_back(std::move(c));
}

std::vector<std::string> CommandList::describe() const {
    std::vector<std::string> out;
    for (auto& c : commands_) out.push_back(c.describe());
    return out;
}

// ---- RenderPipeline ----

RenderPipeline& RenderPipeline::current() {
    static RenderPipeline p;
    return p;
}

// create() runs before the feature joins the list, so one that throws is logged and left out, and
// its addRenderPasses is not called. Null is ignored.
void RenderPipeline::addFeature(std::shared_ptr<PipelineFeature> f) {
    if (!f) return;
    try {
        f->create();
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR("render feature '{}' failed to create: {}", f->name(), ex.what());
        return;
    }
    features_.push_back(std::move(f));
}

void RenderPipeline::removeFeature(const std::shared_ptr<PipelineFeature>& f) {
    auto it = std::find(features_.begin(), features_.end(), f);
    if (it == features_.end()) return;
    // Holds the feature alive past the erase, which may drop the last other reference. From here
    // on `f` is not used, because it may refer to the very element being erased. Erasing first
    // also means the feature is gone from the list even when dispose() throws.
    auto keep = *it;
    features_.erase(it);
    try {
        keep->dispose();
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR("render feature '{}' failed to dispose: {}", keep->name(), ex.what());
    }
}

void RenderPipeline::enqueuePass(std::shared_ptr<RenderPass> pass) {
    if (pass) queue_.push_back(std::move(pass));
}

// Overlay cameras get in through a base camera's stack alone; null, disabled and non-overlay
// entries are skipped. With base A stacking X and base B stacking X too, the order is A, X, B, X,
// so a shared overlay renders twice.
std::vector<Camera*> RenderPipeline::renderOrder() {
    std::vector<Camera*> out;
    std::vector<Camera*> all = Camera::allCameras();
    for (Camera* c : all) {
        if (c->renderType != CameraRenderType::Base) continue;
        out.push_back(c);
        for (auto& r : c->cameraStack)
            if (Camera* o = r.get(); o && o->isActiveAndEnabled() && o->renderType == CameraRenderType::Overlay)
                out.push_back(o);
    }
    return out;
}

namespace {
std::vector<ImmediateLines::Line>& immediate() {
    // A function-local static, built on first use, so drawing a line does not depend on the order
    // in which globals are initialised.
    static std::vector<ImmediateLines::Line> v;
    return v;
}
}  // namespace

void ImmediateLines::draw(Vector3 from, Vector3 to, Color color, const Camera* camera) {
    // The camera's name is stored rather than its pointer, so a line stays readable after the
    // camera is gone. No camera gives an empty name.
    immediate().push_back({from, to, color, camera ? camera->name() : std::string()});
}

const std::vector<ImmediateLines::Line>& ImmediateLines::lines() { return immediate(); }
void ImmediateLines::clear() { immediate().clear(); }

void RenderPipeline::execute(const CommandList& list) {
    // Keeps the record at 64 lists: with 64 already held the oldest goes before the new one is
    // added. The list is recorded before it runs, so it shows up even if running it throws.
    if (immediate_.size() >= 64) immediate_.erase(immediate_.begin());
    immediate_.push_back(list);
    // The context has no camera and a null camera target, so commands that fall back to the
    // camera's target go to the screen here.
    RenderContext ctx;
    ctx.pipeline = this;
    execute(list, ctx);
}

void RenderPipeline::render() {
    // Both clears come before beforeRender, so lines a handler draws there remain for this frame.
    frame_.clear();
    ImmediateLines::clear();
    beforeRender.invoke();
    for (Camera* c : renderOrder()) {
        Ref<Camera> keep(c);
        if (keep) renderCamera(*c);
    }
}

void RenderPipeline::paint(Camera& camera, const std::shared_ptr<RenderTarget>& target) {
    IRenderBackend& backend = renderBackend();
    if (target) target->create();
    // Overlay cameras skip the clear and draw over what the cameras before them left in the
    // target.
    if (camera.renderType == CameraRenderType::Base) {
        if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox)
            backend.clear(target.get(), true, true, camera.backgroundColor);
        else if (camera.clearFlags == CameraClearFlags::Depth)
            backend.clear(target.get(), false, true, camera.backgroundColor);
    }
    for (Renderer* r : Renderer::allInDrawOrder()) {
        SceneObject* o = r->sceneObject();
        // The layer is a bit index into the mask: layer 5 tests bit value 32. It must lie between
        // 0 and 31 for the shift to be valid. Renderers without an object are skipped.
        if (!o || !(camera.cullingMask & (1u << static_cast<unsigned>(o->layer())))) continue;
        backend.drawRenderer(target.get(), camera, *r);
    }
}

void RenderPipeline::renderCamera(Camera& camera) {
    // Handlers and hooks called below may destroy the camera, so this reference is tested again
    // after each of those points before the camera is touched.
    Ref<Camera> keep(&camera);
    beginCameraRendering.invoke(&camera);
    if (!keep) return;
    RenderContext ctx;
    ctx.camera = &camera;
    ctx.pipeline = this;
    // The context shares ownership of the target, so it outlives a change of the camera's
    // targetTexture while the passes run.
    ctx.cameraTarget = camera.targetTexture;
    paint(camera, ctx.cameraTarget);

    // Drops passes enqueued since the last camera took the queue, so they don't leak into this
    // one.
    queue_.clear();
    // Iterates over a copy, since a feature may add or remove features from within
    // addRenderPasses; such changes count from the next camera on. A feature that throws is
    // logged, and the passes it had already enqueued still run.
    for (auto& f : std::vector<std::shared_ptr<PipelineFeature>>(features_)) {
        if (!f->isActive) continue;
        try {
            f->addRenderPasses(ctx, *this);
        } catch (const std::exception& ex) {
            ENGINE_LOG_ERROR("render feature '{}' failed to add passes: {}", f->name(), ex.what());
        }
    }
    // Taking the passes out means an enqueuePass call made by a running pass can't grow the vector
    // being looped over. The clear that follows gives the moved-from queue a known empty state.
    auto passes = std::move(queue_);
    queue_.clear();
    // The sort must be stable to keep enqueue order among equal events: passes A at 500, B at 300
    // and C at 300 run as B, C, A.
    std::stable_sort(passes.begin(), passes.end(),
                     [](const auto& a, const auto& b) { return a->renderPassEvent < b->renderPassEvent; });
    CameraRecord rec;
    rec.camera = camera.name();
    for (auto& p : passes) {
        CommandList list(p->name());
        try {
            p->setup(ctx);
            p->execute(ctx, list);
            // Runs each list before the next pass is set up, so a later pass can read the globals
            // and targets this one wrote. An exception in any of the three steps ends this pass
            // alone; it is still recorded, with the commands it got as far as recording.
            execute(list, ctx);
        } catch (const std::exception& ex) {
            ENGINE_LOG_ERROR("render pass '{}' failed: {}", p->name(), ex.what());
        }
        rec.passes.push_back(p->name());
        rec.lists.push_back(std::move(list));
    }
    // Stored before the post-render hooks run, so they can already find this camera in
    // lastFrame().
    frame_.push_back(std::move(rec));
    if (keep && camera.sceneObject()) dispatch::postRender(*camera.sceneObject());
    if (keep) endCameraRendering.invoke(&camera);
}

// Plays the commands in order, with `active` as the current target, starting at the camera's own.
// Target and temporaries are local to the run, while globals and stencil go to the pipeline's
// members and last beyond it.
void RenderPipeline::execute(const CommandList& list, RenderContext& ctx) {
    IRenderBackend& backend = renderBackend();
    std::shared_ptr<RenderTarget> active = ctx.cameraTarget;
    std::map<std::string, std::shared_ptr<RenderTarget>> temps;
    for (const RenderCommand& c : list.commands()) {
        switch (c.kind) {
            case RenderCommandKind::SetRenderTarget:
                active = c.target ? c.target : ctx.cameraTarget;
                if (active) active->create();
                break;
            case RenderCommandKind::Clear:
                if (c.clearColor || c.clearDepth) backend.clear(active.get(), c.clearColor, c.clearDepth, c.color);
                break;
            case RenderCommandKind::Blit: {
                // A null source means the current target, but a null destination means the
                // camera's target, not the current one. After setRenderTarget(A), a blit with both
                // null copies A to the camera's target, and A stays current.
                auto src = c.source ? c.source : active;
                auto dst = c.target ? c.target : ctx.cameraTarget;
                // A target can't be copied onto itself, so this is skipped; the same goes for two
                // nulls, which both stand for the screen.
                if (src == dst) break;
                if (src && dst) dst->create();
                backend.blit(src.get(), dst.get(), c.material.get(), c.pass);
                break;
            }
            case RenderCommandKind::SetGlobalTexture: textures_[c.name] = c.target; break;
            case RenderCommandKind::SetGlobalVector: vectors_[c.name] = c.vector; break;
            case RenderCommandKind::SetGlobalFloat: floats_[c.name] = c.value; break;
            case RenderCommandKind::PushStencil: stencil_.push_back(c.stencilRef); break;
            case RenderCommandKind::PopStencil:
                // A pop on an empty stack warns and changes nothing, so one unbalanced list
                // doesn't stop the rest of its commands.
                if (stencil_.empty())
                    ENGINE_LOG_WARN("command list '{}': stencil pop without a push", list.name());
                else
                    stencil_.pop_back();
                break;
            // The target already exists from recording; this makes it known by name, so a release
            // command or the end of the run can give it back.
            case RenderCommandKind::GetTemporary: temps[c.name] = c.target; break;
            case RenderCommandKind::ReleaseTemporary:
                // A name that is unknown or already released is ignored. Erasing the entry keeps
                // the loop at the end from releasing the target a second time.
                if (auto it = temps.find(c.name); it != temps.end()) {
                    RenderTargetPool::main().releaseTemporary(it->second);
                    temps.erase(it);
                }
                break;
            case RenderCommandKind::SetViewport:
            case RenderCommandKind::SetViewProjection:
            case RenderCommandKind::DrawMesh:
            case RenderCommandKind::DrawRenderer:
            // The back end receives the whole command with the current target, and the pipeline
            // keeps no viewport or matrix state of its own.
            case RenderCommandKind::DrawFullScreen: backend.submit(active.get(), c); break;
        }
    }
    // Temporaries the list did not release go back to the pool.
    for (auto& [n, t] : temps) RenderTargetPool::main().releaseTemporary(t);
}

// A name that was not set reads as 0, and looking it up does not create an entry.
float RenderPipeline::globalFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 RenderPipeline::globalVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4() : it->second;
}

// Null means either that the name was not set or that it was set to a null target.
std::shared_ptr<RenderTarget> RenderPipeline::globalTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void RenderPipeline::reset() {
    // Loops over a copy because removeFeature erases from features_. Going through it gives each
    // feature its dispose(), and the state it may touch there is cleared afterwards.
    for (auto& f : std::vector<std::shared_ptr<PipelineFeature>>(features_)) removeFeature(f);
    queue_.clear();
    frame_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
    immediate_.clear();
    stencil_.clear();
    RenderTarget::setActive(nullptr);
    // Drops the subscribers as well, so code that listens to these events has to subscribe again
    // after a reset.
    beforeRender.clear();
    beginCameraRendering.clear();
    endCameraRendering.clear();
    ImmediateLines::clear();
}

void RenderPipeline::attachToHost() {
    // Makes repeated calls harmless: a second set of hooks would render each frame twice. reset()
    // leaves this flag alone.
    static bool done = false;
    if (done) return;
    done = true;
    EngineHost::addPhaseHook(Phase::Cameras, "render.pipeline", [] { RenderPipeline::current().render(); });
    EngineHost::addResetHook("render.pipeline", [] { RenderPipeline::current().reset(); });
}

}  // namespace engine
