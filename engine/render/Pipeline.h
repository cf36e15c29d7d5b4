#pragma once
// The render pipeline: per-camera passes and the command lists they record.
//
// Each frame's camera phase first fires beforeRender and clears the immediate
// lines, then renders every enabled base camera in depth order, each followed
// by its stack of overlay cameras:
//   1. beginCameraRendering(camera);
//   2. the render back end (RenderBackend.h) clears the camera's target (or
//      the screen) as its clear flags say (solid colour and skybox fill the
//      background colour; depth and nothing keep the pixels) and draws, in
//      draw order, each enabled renderer whose layer is in its culling mask;
//   3. every feature adds its passes (addRenderPasses); passes run by event,
//      equal events in enqueue order; each execute() records into a
//      CommandList that is then run: the pipeline keeps the targets, global
//      values, stencil and temporaries, the back end clears, blits and draws;
//   4. onPostRender on the camera's object; endCameraRendering(camera).
// The frame's record (cameras, passes and their command lists) is kept until
// the next frame's camera phase, for tests and debug tools.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Matrix4x4.h"
#include "engine/lua/Callback.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class Mesh;
class Renderer;
class RenderTarget;

namespace RenderPassEvent {
constexpr int AfterRenderingOpaques = 300;
constexpr int BeforeRenderingTransparents = 450;
constexpr int AfterRenderingTransparents = 500;
constexpr int AfterRenderingPostProcessing = 600;
constexpr int AfterRendering = 1000;
}  // namespace RenderPassEvent

enum class RenderCommandKind {
    SetRenderTarget, SetViewport, Clear, SetViewProjection, DrawMesh, DrawRenderer, Blit, SetGlobalTexture,
    SetGlobalVector, SetGlobalFloat, DrawFullScreen, PushStencil, PopStencil, GetTemporary, ReleaseTemporary
};

struct RenderCommand {
    explicit RenderCommand(RenderCommandKind k) : kind(k) {}
    RenderCommandKind kind;
    std::shared_ptr<RenderTarget> target;  // set target, blit destination, temporaries
    std::shared_ptr<RenderTarget> source;  // blit source
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;
    PropertyBlock properties;  // draw mesh: overrides of the material's values
    Renderer* renderer = nullptr;  // valid while the frame's record is read
    Rect viewport;
    Matrix4x4 view, projection, matrix;
    Color color;
    Vector4 vector;
    float value = 0;
    int pass = -1;
    int submesh = 0;
    int stencilRef = 0;
    bool clearColor = false, clearDepth = false;
    std::string name;
    // One line such as "Blit src -> dst pass 0", for tests and logs.
    std::string describe() const;
};

// Commands recorded by a pass; run later by the back end.
class CommandList {
public:
    explicit CommandList(std::string name = "") : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // Null = the camera's own target.
    void setRenderTarget(std::shared_ptr<RenderTarget> target);
    void setViewport(Rect r);
    void clearRenderTarget(bool clearDepth, bool clearColor, Color color);
    void setViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    void drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                  int submesh = 0, int pass = -1);
    // The same with per-draw overrides (a copy of `properties` is recorded).
    void drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                  int submesh, int pass, const PropertyBlock& properties);
    void drawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int submesh = 0, int pass = -1);
    // Null source = the current target; null destination = the camera's target.
    void blit(std::shared_ptr<RenderTarget> source, std::shared_ptr<RenderTarget> dest,
              std::shared_ptr<Material> material = nullptr, int pass = -1);
    void setGlobalTexture(const std::string& name, std::shared_ptr<RenderTarget> t);
    void setGlobalVector(const std::string& name, Vector4 v);
    void setGlobalFloat(const std::string& name, float v);
    void drawFullScreen(std::shared_ptr<Material> material, int pass = -1);
    void pushStencil(int ref);
    void popStencil();
    // A pooled temporary target, released by releaseTemporary (or at the end of the list's run).
    std::shared_ptr<RenderTarget> getTemporary(const std::string& name, int width, int height);
    void releaseTemporary(const std::string& name);

    const std::vector<RenderCommand>& commands() const { return commands_; }
    std::vector<std::string> describe() const;
    void clear() { commands_.clear(); }

private:
    std::string name_;
    std::vector<RenderCommand> commands_;
};

class RenderPipeline;

struct RenderContext {
    Camera* camera = nullptr;
    RenderPipeline* pipeline = nullptr;
    std::shared_ptr<RenderTarget> cameraTarget;  // null for the screen
};

class RenderPass {
public:
    explicit RenderPass(std::string name = "RenderPass", int event = RenderPassEvent::AfterRenderingOpaques)
        : renderPassEvent(event), name_(std::move(name)) {}
    virtual ~RenderPass() = default;
    const std::string& name() const { return name_; }
    int renderPassEvent;
    // Before execute, once per camera it is enqueued for.
    virtual void setup(RenderContext&) {}
    virtual void execute(RenderContext& context, CommandList& commands) = 0;

private:
    std::string name_;
};

class PipelineFeature {
public:
    explicit PipelineFeature(std::string name = "Feature") : name_(std::move(name)) {}
    virtual ~PipelineFeature() = default;
    const std::string& name() const { return name_; }
    bool isActive = true;
    virtual void create() {}
    virtual void addRenderPasses(RenderContext& context, RenderPipeline& pipeline) = 0;
    virtual void dispose() {}

private:
    std::string name_;
};

class RenderPipeline {
public:
    static RenderPipeline& current();

    // Runs create(); the pipeline shares ownership.
    void addFeature(std::shared_ptr<PipelineFeature> f);
    // Runs dispose().
    void removeFeature(const std::shared_ptr<PipelineFeature>& f);
    const std::vector<std::shared_ptr<PipelineFeature>>& features() const { return features_; }
    // Called from addRenderPasses.
    void enqueuePass(std::shared_ptr<RenderPass> pass);

    // Once per camera phase, before the first camera.
    Event<> beforeRender;
    Event<Camera*> beginCameraRendering;
    Event<Camera*> endCameraRendering;

    struct CameraRecord {
        std::string camera;
        std::vector<std::string> passes;  // in run order
        std::vector<CommandList> lists;   // one per pass
    };
    // What the last camera phase did.
    const std::vector<CameraRecord>& lastFrame() const { return frame_; }
    // The cameras in render order (base cameras by depth, each then its stack).
    static std::vector<Camera*> renderOrder();

    // Renders every camera (the frame's camera phase).
    void render();
    // Renders one camera (and not its stack).
    void renderCamera(Camera& camera);
    // Runs a command list now, on the render back end.
    void execute(const CommandList& list, RenderContext& context);
    // The same outside a camera (a null target is no target).
    void execute(const CommandList& list);

    // Global shader values set by command lists.
    float globalFloat(const std::string& name) const;
    Vector4 globalVector(const std::string& name) const;
    std::shared_ptr<RenderTarget> globalTexture(const std::string& name) const;
    int stencilDepth() const { return static_cast<int>(stencil_.size()); }
    // Lists run by execute(list) outside a camera, oldest first (the last 64), for tests and debug tools.
    const std::vector<CommandList>& immediateRecord() const { return immediate_; }
    void clearImmediateRecord() { immediate_.clear(); }

    void reset();
    static void attachToHost();

private:
    void paint(Camera& camera, const std::shared_ptr<RenderTarget>& target);
    std::vector<std::shared_ptr<PipelineFeature>> features_;
    std::vector<std::shared_ptr<RenderPass>> queue_;
    std::vector<CameraRecord> frame_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<RenderTarget>> textures_;
    std::vector<int> stencil_;
    std::vector<CommandList> immediate_;
};

// Lines drawn in screen space after a camera renders (by its onPostRender
// hooks), kept as state for the frame: from, to, colour and the camera.
namespace ImmediateLines {
struct Line {
    Vector3 from, to;
    Color color;
    std::string camera;
};
void draw(Vector3 from, Vector3 to, Color color, const Camera* camera = nullptr);
// The lines of this frame so far (cleared when the camera phase starts).
const std::vector<Line>& lines();
void clear();
}  // namespace ImmediateLines

}  // namespace engine
