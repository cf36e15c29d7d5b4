/*
 * Describes the render classes to the script layer, so that scripts can read and set their
 * members, call their methods and add the components by name. The work is split into four groups
 * (cameras and render targets, materials and shaders, renderers and sorting, particles and
 * quality), each made of chained builder calls that pair a script name with a C++ member or
 * lambda. registerRenderBindings is the way in: it registers the core bindings and the asset
 * kinds, runs the groups under one run-once key, then attaches the pipeline and the particle
 * emitters to the host.
 */
#include "engine/render/Bindings.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/lua/CoreBindings.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RendererAsset.h"
#include "engine/render/Particles.h"
#include "engine/render/Pipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

void registerCamera() {
    // The string is the name scripts see and the second argument is the C++ value. Renaming the
    // C++ enumerator alone leaves scripts working, while changing the string breaks those that use
    // it.
    reg::Enum<CameraClearFlags>("CameraClearFlags")
        .value("Skybox", CameraClearFlags::Skybox)
        .value("SolidColor", CameraClearFlags::SolidColor)
        .value("Depth", CameraClearFlags::Depth)
        .value("Nothing", CameraClearFlags::Nothing);
    // A field entry binds a data member directly, while a prop goes through functions; pixelRect,
    // pixelWidth, pixelHeight and aspect have a getter only, because they are computed from rect
    // and the current target size. targetTexture is registered without reg::serialized, unlike the
    // other fields here. The main entry is a lambda that runs the lookup at each read, so its
    // result changes as cameras are enabled and disabled.
    reg::Class<Camera>("Camera")
        .base<Component>()
        .field("depth", &Camera::depth, reg::serialized)
        .field("orthographic", &Camera::orthographic, reg::serialized)
        .field("orthographicSize", &Camera::orthographicSize, reg::serialized)
        .field("fieldOfView", &Camera::fieldOfView, reg::serialized)
        .field("nearClipPlane", &Camera::nearClipPlane, reg::serialized)
        .field("farClipPlane", &Camera::farClipPlane, reg::serialized)
        .field("rect", &Camera::rect, reg::serialized)
        .field("cullingMask", &Camera::cullingMask, reg::serialized)
        .field("clearFlags", &Camera::clearFlags, reg::serialized)
        .field("backgroundColor", &Camera::backgroundColor, reg::serialized)
        .field("targetTexture", &Camera::targetTexture)
        .field("allowHDR", &Camera::allowHDR, reg::serialized)
        .field("allowMSAA", &Camera::allowMSAA, reg::serialized)
        .field("allowDynamicResolution", &Camera::allowDynamicResolution, reg::serialized)
        .prop("pixelRect", &Camera::pixelRect)
        .prop("pixelWidth", &Camera::pixelWidth)
        .prop("pixelHeight", &Camera::pixelHeight)
        .prop("aspect", &Camera::aspect)
        .method("WorldToScreenPoint", &Camera::worldToScreenPoint)
        .method("ScreenToWorldPoint", &Camera::screenToWorldPoint)
        .method("WorldToViewportPoint", &Camera::worldToViewportPoint)
        .method("ViewportToWorldPoint", &Camera::viewportToWorldPoint)
        .method("ScreenToViewportPoint", &Camera::screenToViewportPoint)
        .method("ViewportToScreenPoint", &Camera::viewportToScreenPoint)
        .field("renderType", &Camera::renderType, reg::serialized)
        .field("renderPostProcessing", &Camera::renderPostProcessing, reg::serialized)
        .field("renderShadows", &Camera::renderShadows, reg::serialized)
        .field("antialiasing", &Camera::antialiasing, reg::serialized)
        .field("antialiasingQuality", &Camera::antialiasingQuality, reg::serialized)
        .method("AddToStack", &Camera::addToStack)
        .method("RemoveFromStack", &Camera::removeFromStack)
        .staticProp("main", [] { return Camera::main(); });
    reg::Enum<CameraRenderType>("CameraRenderType")
        .value("Base", CameraRenderType::Base)
        .value("Overlay", CameraRenderType::Overlay);
    reg::Enum<RenderTextureFormat>("RenderTextureFormat")
        .value("ARGB32", RenderTextureFormat::ARGB32)
        .value("Depth", RenderTextureFormat::Depth)
        .value("ARGBHalf", RenderTextureFormat::ARGBHalf)
        .value("RGB565", RenderTextureFormat::RGB565)
        .value("ARGB4444", RenderTextureFormat::ARGB4444)
        .value("Default", RenderTextureFormat::Default)
        .value("DefaultHDR", RenderTextureFormat::DefaultHDR)
        .value("RHalf", RenderTextureFormat::RHalf)
        .value("R8", RenderTextureFormat::R8);
    // Scripts make one with Make(width, height, depth[, format]); sides 1..8192.
    auto makeTarget = [](int w, int h, int depth, RenderTextureFormat f) {
        // Shared by both Make overloads below, so the limits on the sides hold whichever one a
        // script calls.
        RenderTargetDesc d;
        // Out-of-range sides are pulled to the nearest limit instead of being refused: a width of
        // 0 becomes 1 and 10000 becomes 8192. Depth and format are passed on as given.
        d.width = std::clamp(w, 1, 8192);
        d.height = std::clamp(h, 1, 8192);
        d.depthBits = depth;
        d.format = f;
        // The second argument is only the starting name; scripts can change it through the name
        // property.
        return std::make_shared<RenderTarget>(d, "RenderTexture");
    };
    // The two Make overloads differ in argument count, and the shorter one fills in ARGB32, not
    // the Default format. Its lambda captures makeTarget by value because the registered function
    // outlives this function's locals. The depth, format, antiAliasing and useMipMap properties
    // read the target's descriptor and have no setter, so a script picks depth and format when it
    // calls Make. Assigning active hands a shared pointer to setActive.
    reg::Class<RenderTarget>("RenderTexture")
        .staticMethod("Make", [makeTarget](int w, int h, int depth) { return makeTarget(w, h, depth, RenderTextureFormat::ARGB32); })
        .staticMethod("Make", makeTarget)
        .prop("width", &RenderTarget::width)
        .prop("height", &RenderTarget::height)
        .prop("depth", [](const RenderTarget& t) { return t.desc().depthBits; })
        .prop("format", [](const RenderTarget& t) { return t.desc().format; })
        .prop("antiAliasing", [](const RenderTarget& t) { return t.desc().msaa; })
        .prop("useMipMap", [](const RenderTarget& t) { return t.desc().mipmaps; })
        .field("filterMode", &RenderTarget::filterMode)
        .field("wrapMode", &RenderTarget::wrapMode)
        .method("IsCreated", &RenderTarget::created)
        .prop("name", &RenderTarget::name, &RenderTarget::setName)
        .method("Create", &RenderTarget::create)
        .method("Release", &RenderTarget::release)
        .staticProp("active", [] { return RenderTarget::active(); },
                    [](std::shared_ptr<RenderTarget> t) { RenderTarget::setActive(std::move(t)); });
    // An empty tag type: it gives the builder a distinct C++ type to hang static functions on, and
    // no object of it is made here. The other empty local structs in these groups do the same job.
    struct TextureReadClass {};
    reg::Class<TextureReadClass>("TextureRead")
        .staticMethod("ReadPixels", [](Texture* dest, Rect r, int dx, int dy) {
            // A null destination gives false without calling readPixels, since && stops at the
            // first false operand. The casts cut the rectangle's floats toward zero, so an x of
            // 10.9 reads from 10.
            return dest && readPixels(*dest, static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                      static_cast<int>(r.height), dx, dy);
        });
    // The class entry above describes the members; this separate call is what makes the component
    // addable by name. A new component needs both.
    registerComponentType<Camera>("Camera");
}

// Name-based overloads turn the string into an id with propertyId at every call, then use the same
// Material function as the id-based ones.
void registerMaterials() {
    // SetFloat, GetFloat and SetColor exist in a string and an integer form, told apart by the
    // type of the first script argument. The int, vector, GetColor and HasProperty entries take a
    // name only, so a script holding just an id cannot use them.
    reg::Class<Material>("Material")
        .prop("name", &Material::name, &Material::setName)
        .prop("shader", &Material::shaderName, &Material::setShaderName)
        .field("renderQueue", &Material::renderQueue)
        .prop("color", &Material::color, &Material::setColorMain)
        .method("SetFloat", [](Material& m, const std::string& n, float v) { m.setFloat(propertyId(n), v); })
        .method("SetFloat", [](Material& m, int32_t id, float v) { m.setFloat(id, v); })
        .method("GetFloat", [](Material& m, const std::string& n) { return m.getFloat(propertyId(n)); })
        .method("GetFloat", [](Material& m, int32_t id) { return m.getFloat(id); })
        .method("SetInt", [](Material& m, const std::string& n, int v) { m.setInt(propertyId(n), v); })
        .method("GetInt", [](Material& m, const std::string& n) { return m.getInt(propertyId(n)); })
        .method("SetColor", [](Material& m, const std::string& n, Color c) { m.setColor(propertyId(n), c); })
        .method("SetColor", [](Material& m, int32_t id, Color c) { m.setColor(id, c); })
        .method("GetColor", [](Material& m, const std::string& n) { return m.getColor(propertyId(n)); })
        .method("SetVector", [](Material& m, const std::string& n, Vector4 v) { m.setVector(propertyId(n), v); })
        .method("GetVector", [](Material& m, const std::string& n) { return m.getVector(propertyId(n)); })
        .method("HasProperty", [](Material& m, const std::string& n) { return m.hasProperty(propertyId(n)); })
        .method("EnableKeyword", &Material::enableKeyword)
        .method("DisableKeyword", &Material::disableKeyword)
        .method("IsKeywordEnabled", &Material::isKeywordEnabled);
    struct ShaderClass {};
    // The script name "Shader" belongs to the static helpers, not to the C++ Shader class, which
    // is registered as "ShaderAsset". PropertyToID returns the id that the integer overloads of
    // Material accept: SetFloat(PropertyToID(n), v) ends in the same call as SetFloat(n, v) but
    // lets a script do the lookup once and keep the id.
    reg::Class<ShaderClass>("Shader")
        .staticMethod("PropertyToID", [](const std::string& n) { return propertyId(n); })
        .staticMethod("Find", [](const std::string& n) { return Shaders::find(n); });
    // Shader objects expose their name and nothing else, without a setter.
    reg::Class<Shader>("ShaderAsset").prop("name", &Shader::name);
}

// The shared base Renderer is described first, then the classes that name it as their base, then
// the component names. registerParticles also builds on Renderer and runs after this function.
void registerRenderers() {
    // Scene files give a renderer its shared material as an asset.
    registerSharedAssetType<Material>();
    // The const_cast is there because the getter receives a const Renderer while material() is a
    // non-const member, so reading material may change the renderer. sharedMaterial is the one
    // marked reg::serialized, which is why saved data goes through it and not through material. Of
    // the two ways to name a sorting layer, the name is serialized and the ID is not.
    reg::Class<Renderer>("Renderer")
        .base<Component>()
        .prop("material", [](const Renderer& r) { return const_cast<Renderer&>(r).material(); }, &Renderer::setMaterial)
        .prop("sharedMaterial", &Renderer::sharedMaterial, &Renderer::setSharedMaterial, reg::serialized)
        .prop("sortingLayerName", &Renderer::sortingLayerName, &Renderer::setSortingLayerName, reg::serialized)
        .prop("sortingLayerID", &Renderer::sortingLayerID, &Renderer::setSortingLayerID)
        .field("sortingOrder", &Renderer::sortingOrder, reg::serialized)
        .field("receiveShadows", &Renderer::receiveShadows, reg::serialized)
        .prop("isVisible", &Renderer::isVisible);
    // Derives from Component and not from Renderer, so it has no material or sorting members.
    reg::Class<MeshFilter>("MeshFilter").base<Component>();
    reg::Class<MeshRenderer>("MeshRenderer").base<Renderer>();
    // Adds no members of its own; what scripts see comes through MeshRenderer from Renderer.
    reg::Class<SkinnedMeshRenderer>("SkinnedMeshRenderer").base<MeshRenderer>();
    reg::Class<SpriteRenderer>("SpriteRenderer")
        .base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite, reg::serialized)
        .field("color", &SpriteRenderer::color, reg::serialized)
        .field("flipX", &SpriteRenderer::flipX, reg::serialized)
        .field("flipY", &SpriteRenderer::flipY, reg::serialized);
    // positionCount has a setter and is serialized, but the points themselves are reachable only
    // one at a time through SetPosition and GetPosition.
    reg::Class<LineRenderer>("LineRenderer")
        .base<Renderer>()
        .prop("positionCount", &LineRenderer::positionCount, &LineRenderer::setPositionCount, reg::serialized)
        .method("SetPosition", &LineRenderer::setPosition)
        .method("GetPosition", &LineRenderer::getPosition)
        .field("startWidth", &LineRenderer::startWidth, reg::serialized)
        .field("endWidth", &LineRenderer::endWidth, reg::serialized)
        .field("widthMultiplier", &LineRenderer::widthMultiplier, reg::serialized)
        .field("startColor", &LineRenderer::startColor, reg::serialized)
        .field("endColor", &LineRenderer::endColor, reg::serialized)
        .field("useWorldSpace", &LineRenderer::useWorldSpace, reg::serialized)
        .field("loop", &LineRenderer::loop, reg::serialized);
    // Unlike the line renderer, positionCount is read-only and not serialized here, and there is
    // no access to single points; a script can only empty the trail with Clear.
    reg::Class<TrailRenderer>("TrailRenderer")
        .base<Renderer>()
        .field("time", &TrailRenderer::time, reg::serialized)
        .field("startWidth", &TrailRenderer::startWidth, reg::serialized)
        .field("endWidth", &TrailRenderer::endWidth, reg::serialized)
        .field("emitting", &TrailRenderer::emitting, reg::serialized)
        .prop("positionCount", &TrailRenderer::positionCount)
        .method("Clear", &TrailRenderer::clear);
    // Has its own layer name and order, since it derives from Component and does not inherit the
    // ones registered for Renderer.
    reg::Class<SortingGroup>("SortingGroup")
        .base<Component>()
        .prop("sortingLayerName", &SortingGroup::sortingLayerName, &SortingGroup::setSortingLayerName, reg::serialized)
        .field("sortingOrder", &SortingGroup::sortingOrder, reg::serialized);
    struct SortingLayerClass {};
    // A layer's ID and its value come from two different lookups, so a script should not use one
    // in place of the other.
    reg::Class<SortingLayerClass>("SortingLayer")
        .staticMethod("NameToID", [](const std::string& n) { return SortingLayers::idOf(n); })
        .staticMethod("IDToName", [](int id) { return SortingLayers::nameOf(id); })
        .staticMethod("GetLayerValueFromID", [](int id) { return SortingLayers::valueOf(id); });
    // Renderer has a class entry but is not in this list: it serves as a base, and only the
    // concrete types get a component name.
    registerComponentType<MeshFilter>("MeshFilter");
    registerComponentType<MeshRenderer>("MeshRenderer");
    registerComponentType<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registerComponentType<SpriteRenderer>("SpriteRenderer");
    registerComponentType<LineRenderer>("LineRenderer");
    registerComponentType<TrailRenderer>("TrailRenderer");
    registerComponentType<SortingGroup>("SortingGroup");
}

// Needs the Renderer entry made by registerRenderers, because ParticleEmitter names it as its
// base.
void registerParticles() {
    reg::Enum<ParticleStopBehavior>("ParticleStopBehavior")
        .value("StopEmittingAndClear", ParticleStopBehavior::StopEmittingAndClear)
        .value("StopEmitting", ParticleStopBehavior::StopEmitting);
    reg::Enum<ParticleSpace>("ParticleSpace").value("Local", ParticleSpace::Local).value("World", ParticleSpace::World);
    // Play, Stop, Pause, Clear and Simulate get one lambda per argument count. A member function
    // pointer does not carry default arguments, so each lambda passes on just what the script gave
    // and leaves the rest to the C++ class: Stop(true) calls p.stop(true), and the stop behaviour
    // is then chosen there. Changing a default in C++ therefore changes the short script forms
    // too.
    reg::Class<ParticleEmitter>("ParticleEmitter")
        .base<Renderer>()
        .method("Play", [](ParticleEmitter& p) { p.play(); })
        .method("Play", [](ParticleEmitter& p, bool withChildren) { p.play(withChildren); })
        .method("Stop", [](ParticleEmitter& p) { p.stop(); })
        .method("Stop", [](ParticleEmitter& p, bool withChildren) { p.stop(withChildren); })
        .method("Stop", [](ParticleEmitter& p, bool withChildren, ParticleStopBehavior b) { p.stop(withChildren, b); })
        .method("Pause", [](ParticleEmitter& p) { p.pause(); })
        .method("Pause", [](ParticleEmitter& p, bool withChildren) { p.pause(withChildren); })
        .method("Clear", [](ParticleEmitter& p) { p.clear(); })
        .method("Clear", [](ParticleEmitter& p, bool withChildren) { p.clear(withChildren); })
        .method("Simulate", [](ParticleEmitter& p, float t) { p.simulate(t); })
        .method("Simulate", [](ParticleEmitter& p, float t, bool withChildren) { p.simulate(t, withChildren); })
        .method("Simulate",
                [](ParticleEmitter& p, float t, bool withChildren, bool restart) { p.simulate(t, withChildren, restart); })
        .method("Emit", &ParticleEmitter::emit)
        .prop("isPlaying", &ParticleEmitter::isPlaying)
        .prop("isPaused", &ParticleEmitter::isPaused)
        .prop("isStopped", &ParticleEmitter::isStopped)
        .prop("isEmitting", &ParticleEmitter::isEmitting)
        .method("IsAlive", &ParticleEmitter::isAlive)
        .prop("particleCount", &ParticleEmitter::particleCount)
        .prop("time", &ParticleEmitter::time)
        .field("duration", &ParticleEmitter::duration, reg::serialized)
        .field("loop", &ParticleEmitter::loop, reg::serialized)
        .field("playOnAwake", &ParticleEmitter::playOnAwake, reg::serialized)
        .field("startDelay", &ParticleEmitter::startDelay, reg::serialized)
        .field("startLifetime", &ParticleEmitter::startLifetime, reg::serialized)
        .field("startSpeed", &ParticleEmitter::startSpeed, reg::serialized)
        .field("startSize", &ParticleEmitter::startSize, reg::serialized)
        .field("startRotation", &ParticleEmitter::startRotation, reg::serialized)
        .field("startColor", &ParticleEmitter::startColor, reg::serialized)
        .field("simulationSpeed", &ParticleEmitter::simulationSpeed, reg::serialized)
        .field("simulationSpace", &ParticleEmitter::simulationSpace, reg::serialized)
        .field("useUnscaledTime", &ParticleEmitter::useUnscaledTime, reg::serialized)
        .field("maxParticles", &ParticleEmitter::maxParticles, reg::serialized)
        .field("rateOverTime", &ParticleEmitter::rateOverTime, reg::serialized)
        .field("emissionEnabled", &ParticleEmitter::emissionEnabled, reg::serialized);
    // The particle component is added by name like the renderers, although its class entry sits in
    // this group.
    registerComponentType<ParticleEmitter>("ParticleEmitter");

    struct QualityClass {};
    // SetQualityLevel has two forms for the same reason as the particle methods: the one-argument
    // form leaves the second value to Quality::setLevel.
    reg::Class<QualityClass>("Quality")
        .staticMethod("GetQualityLevel", [] { return Quality::level(); })
        .staticMethod("SetQualityLevel", [](int level) { Quality::setLevel(level); })
        .staticMethod("SetQualityLevel", [](int level, bool expensive) { Quality::setLevel(level, expensive); })
        .staticMethod("GetLevelName", [](int i) {
            auto n = Quality::names();
            // An index outside the list gives an empty string instead of an error. With three
            // levels, 0 to 2 return names while -1 and 3 return "". The test for i >= 0 has to
            // come before the cast to size_t, which would turn -1 into a huge index. levelCount
            // reads the same list, so valid indices run from 0 to levelCount - 1.
            return i >= 0 && i < static_cast<int>(n.size()) ? n[static_cast<size_t>(i)] : std::string();
        })
        .staticProp("levelCount", [] { return static_cast<int>(Quality::names().size()); })
        .staticProp("vSyncCount", [] { return Quality::vSyncCount(); }, [](int n) { Quality::setVSyncCount(n); })
        .staticProp("antiAliasing", [] { return Quality::antiAliasing(); }, [](int n) { Quality::setAntiAliasing(n); });
}

}  // namespace

// Core bindings go in ahead of the render groups, whose components build on Component.
void registerRenderBindings() {
    registerCoreBindings();
    registerMaterialKind();
    registerRendererKind();
    // The key names the whole set, so the four groups are registered together or not at all; a new
    // group belongs inside this lambda.
    reg::runOnce("engine.render", [] {
        registerCamera();
        registerMaterials();
        registerRenderers();
        registerParticles();
    });
    // Both attach calls stand outside the run-once block and so run at every call.
    // Camera::onEnable also calls the pipeline one, so it has to tolerate being repeated.
    RenderPipeline::attachToHost();
    ParticleEmitter::attachToHost();
}

}  // namespace engine
