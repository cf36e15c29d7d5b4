/*
 * Turns each particle emitter into one or two sorted entries, lends every entry a pooled mesh
 * attachment, and lets those meshes stand in for the emitters while an overlay camera is in use.
 * Entries are built on creation or through AddParticleRenderer, and RefreshList orders them and
 * fetches attachments. onUpdate then picks the camera and decides per entry whether the emitter or
 * its attachment shows; onLateUpdate bakes the visible ones. An attachment belongs to the shared
 * pool, so it has to be released before its entry is dropped.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/CustomFishRenderer.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Global/Util/Facades.h"
#include "Game_Logic/QARV/Global/Util/RenderFeature/AddNiuQuFeature.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderStateHandlers.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderObjectsPass.h"

namespace {

bool cameraOn(const engine::Camera* c) { return c && c->isActiveAndEnabled() && c->sceneObject()->activeInHierarchy(); }

// Within a layer the higher sorting order comes first, because a place further down the list is
// pushed further from the camera. With orders 5 and 2 in one layer, 5 gets index 0 and no push,
// while 2 gets index 1 and is pushed by one SortDistance.
bool sortBefore(const std::unique_ptr<CustomFishRenderer::RendererData>& a,
                const std::unique_ptr<CustomFishRenderer::RendererData>& b) {
    const auto& x = a->Sort;
    const auto& y = b->Sort;
    if (x._sortingLayerID != y._sortingLayerID) return x._sortingLayerID < y._sortingLayerID;
    if (x._sortingOrder != y._sortingOrder) return x._sortingOrder > y._sortingOrder;
    if (x._sortingFudge != y._sortingFudge) return x._sortingFudge < y._sortingFudge;
    return x.CameraDistance < y.CameraDistance;
}

}  // namespace

// Entries and the chosen camera are not copied: entries are uniquely owned and hold borrowed
// attachments. The copy builds its own from the emitter list in onCreate.
CustomFishRenderer::CustomFishRenderer(const CustomFishRenderer& other)
    : engine::Component(other),
      SortDistance(other.SortDistance),
      _renderCameraList(other._renderCameraList),
      _particleSystemRenderers(other._particleSystemRenderers) {}

// Call this before erasing an entry whose emitter is gone. The entry holds only a reference to its
// attachment, so destroying the entry alone would not return it to the pool.
void CustomFishRenderer::RendererData::Clear() {
    ParticleMaterial.reset();
    ParticleRenderer = nullptr;
    ParticleSystem = nullptr;
    ParticleObject = nullptr;
    IsTrailRenderer = false;
    if (MaterialPropertyBlock) MaterialPropertyBlock->clear();
    MaterialPropertyBlock.reset();
    IsGrabScreenShader = false;
    CustomRenderAttachment::Pool::Release(Attachment.get());
    Attachment = nullptr;
}

// True when there is nothing to bake this frame: no live particles, an inactive object, or ribbon
// trails with more than one ribbon. The body and trail entries of an emitter share the same
// system, so both are skipped together.
bool CustomFishRenderer::RendererData::NeedsSkipping() const {
    const engine::ParticleEmitter* ps = ParticleSystem.get();
    if (!ps || !ps->isAlive() || ps->particleCount() == 0) return true;
    if (ps->trailsEnabled && ps->trailRibbonMode && ps->trailRibbonCount > 1) return true;
    return !ParticleObject || !ParticleObject->activeInHierarchy();
}

// A trail material alone is enough to pass, which is why AddParticleRendererData also tests the
// shared material before it makes a body entry.
bool CustomFishRenderer::CheckParticleCanBake(const engine::ParticleEmitter* r) {
    return r && r->enabled() && (r->sharedMaterial() || r->trailMaterial);
}

// An emitter with a shared material and enabled trails that have a material yields two entries,
// body and trail, each with its own attachment. One with neither material yields none. The sort
// values are copied now, so later changes on the emitter do not move its entries.
void CustomFishRenderer::AddParticleRendererData(engine::ParticleEmitter* r) {
    if (!r) return;
    const auto shared = r->sharedMaterial();
    const bool grab = shared && engine::ShaderPassTags::first(shared->shaderName()) == kGrabScreenLightMode;
    auto make = [&](std::shared_ptr<engine::Material> material, bool trail) {
        auto d = std::make_unique<RendererData>();
        d->ParticleRenderer = r;
        d->ParticleSystem = r;
        d->ParticleObject = r->sceneObject();
        d->IsTrailRenderer = trail;
        d->ParticleMaterial = std::move(material);
        d->Sort = SortData{0, r->sortingLayerID(), r->sortingOrder, r->sortingFudge};
        d->IsGrabScreenShader = grab;
        _particleSystemRendererArr.push_back(std::move(d));
    };
    if (shared && CheckParticleCanBake(r)) make(shared, false);
    if (r->trailsEnabled && r->trailMaterial) make(r->trailMaterial, true);
}

void CustomFishRenderer::AddParticleRenderer(const std::vector<engine::ParticleEmitter*>& renderers) {
    if (renderers.empty()) return;
    for (engine::ParticleEmitter* r : renderers) AddParticleRendererData(r);
    RefreshList();
}

void CustomFishRenderer::RemoveParticleRenderer(const std::vector<engine::ParticleEmitter*>& renderers) {
    for (engine::ParticleEmitter* r : renderers) {
        auto it = std::find_if(_particleSystemRendererArr.begin(), _particleSystemRendererArr.end(),
                               [r](const auto& d) { return d->ParticleRenderer.get() == r; });
        if (it == _particleSystemRendererArr.end()) continue;
        CustomRenderAttachment::Pool::Release((*it)->Attachment.get());
        (*it)->Attachment = nullptr;
        _particleSystemRendererArr.erase(it);
    }
}

// Can be called repeatedly, since an entry that already has an attachment keeps it. Sorting uses
// the copied Sort values and never touches the emitter, so it may run before entries with dead
// emitters are dropped; the loop below does read the emitter and needs them gone.
void CustomFishRenderer::RefreshList() {
    std::sort(_particleSystemRendererArr.begin(), _particleSystemRendererArr.end(), sortBefore);
    std::erase_if(_particleSystemRendererArr, [](const auto& d) { return !d->ParticleRenderer; });
    for (auto& d : _particleSystemRendererArr) {
        if (d->Attachment) continue;
        d->Attachment = CustomRenderAttachment::Pool::Get();
        if (auto* mr = d->Attachment->RenderMeshRenderer.get()) {
            mr->sortingOrder = d->ParticleRenderer->sortingOrder;
            mr->setSortingLayerID(d->ParticleRenderer->sortingLayerID());
        }
    }
}

// Keeps the current camera while it is enabled, otherwise takes the first usable one in list
// order. If none qualifies, _currentCamera stays empty and onUpdate leaves the emitters and
// attachments as they were.
void CustomFishRenderer::ChooseCamera() {
    if (_currentCamera && _currentCamera->RenderCamera && _currentCamera->RenderCamera->isActiveAndEnabled()) return;
    _currentCamera.reset();
    std::erase_if(_renderCameraList, [](const CameraData& c) { return !c.RenderCamera; });
    for (const CameraData& c : _renderCameraList)
        if (cameraOn(c.RenderCamera.get())) {
            _currentCamera = c;
            return;
        }
}

bool CustomFishRenderer::TakingOver() const {
    if (!_currentCamera) return false;
    const engine::Camera* settings = _currentCamera->RenderCameraData.get();
    return settings && settings->renderType == engine::CameraRenderType::Overlay && settings->enabled();
}

// Must run before emitters are added, because AddParticleRendererData looks the tag up once and
// stores the result in the entry.
void CustomFishRenderer::DeclareGrabScreenShaders() {
    for (const char* shader : {FishFadeShaders::SHADER_ADDMUL_NIUQU, FishFadeShaders::SHADER_ADDMUL_NIUQU_CUSTOM})
        engine::ShaderPassTags::set(shader, {kGrabScreenLightMode});
}

void CustomFishRenderer::onCreate() {
    CameraSystemStub* cameras = CameraSystem::Get();
    engine::Camera* base = cameras ? cameras->GetBaseCamera() : nullptr;
    // Only the forward direction of this camera is used, for the depth offsets in onLateUpdate.
    _mainCamera = base ? base : engine::Camera::main();
    ChooseCamera();
    for (auto& r : _particleSystemRenderers) AddParticleRendererData(r.get());
}

void CustomFishRenderer::onStart() {
    for (CameraData& c : _renderCameraList) {
        c.GrabScreenPass = nullptr;
        if (!c.RenderCamera) continue;
        if (auto* f = c.RenderCamera->sceneObject()->get<RenderPipeline::RenderFeature::AddNiuQuFeature>())
            c.GrabScreenPass = f->_blitPass;
    }
    // _currentCamera is a copy taken in onCreate, before the passes were filled in above. Without
    // this refresh it would keep its old pass and onUpdate could not steer the new one.
    if (_currentCamera)
        for (const CameraData& c : _renderCameraList)
            if (c.RenderCamera == _currentCamera->RenderCamera) _currentCamera = c;
}

void CustomFishRenderer::onEnable() { RefreshList(); }

// The entries stay, only their attachments go back, so onEnable can fit them out again through
// RefreshList.
void CustomFishRenderer::onDisable() {
    for (auto& d : _particleSystemRendererArr) {
        CustomRenderAttachment::Pool::Release(d->Attachment.get());
        d->Attachment = nullptr;
    }
}

void CustomFishRenderer::onUpdate() {
    ChooseCamera();
    if (!_currentCamera) return;
    const bool takeOver = TakingOver();
    bool anyGrab = false;
    // The index moves on only when nothing is erased, since an erase shifts the next entry into
    // the same place.
    for (size_t i = 0; i < _particleSystemRendererArr.size();) {
        RendererData& d = *_particleSystemRendererArr[i];
        if (!d.ParticleRenderer) {
            d.Clear();
            _particleSystemRendererArr.erase(_particleSystemRendererArr.begin() + static_cast<long>(i));
            continue;
        }
        CustomRenderAttachment* a = d.Attachment.get();
        if (takeOver) {
            // The emitter's own renderer goes off while the baked mesh stands in, or the particles
            // would be drawn twice. The other branch reverses this when the overlay camera is no
            // longer in use.
            d.ParticleRenderer->setEnabled(false);
            if (d.NeedsSkipping()) {
                if (a) a->sceneObject()->setActive(false);
            } else {
                if (a) a->sceneObject()->setActive(true);
                anyGrab = anyGrab || d.IsGrabScreenShader;
            }
        } else {
            d.ParticleRenderer->setEnabled(true);
            if (a) a->sceneObject()->setActive(false);
        }
        ++i;
    }
    HasGrabScreenParticle = anyGrab;
    // Without a takeover anyGrab stays false, so the grab pass is skipped then too.
    if (_currentCamera->GrabScreenPass) _currentCamera->GrabScreenPass->SkipGrabScreenPass = !HasGrabScreenParticle;
}

void CustomFishRenderer::onLateUpdate() {
    if (!TakingOver()) return;
    const engine::Vector3 forward = _mainCamera ? _mainCamera->transform()->forward() : engine::Vector3{0, 0, 1};
    for (size_t i = 0; i < _particleSystemRendererArr.size();) {
        RendererData& d = *_particleSystemRendererArr[i];
        if (!d.ParticleSystem) {
            d.Clear();
            _particleSystemRendererArr.erase(_particleSystemRendererArr.begin() + static_cast<long>(i));
            continue;
        }
        CustomRenderAttachment* a = d.Attachment.get();
        // Skipped entries still use up their index, so the depth offsets of the others do not
        // change when a system dies or comes back.
        if (d.NeedsSkipping() || !a || !a->RenderMesh) {
            ++i;
            continue;
        }
        a->sceneObject()->setLayer(d.ParticleObject->layer());
        engine::Mesh& mesh = *a->RenderMesh;
        mesh.clear();
        const engine::Vector3 ext = mesh.bounds().extents;
        if (ext.x > 0 && std::isfinite(ext.x)) mesh.recalculateBounds();
        if (d.IsTrailRenderer)
            d.ParticleSystem->bakeTrailsMesh(mesh);
        else
            d.ParticleSystem->bakeMesh(mesh);
        engine::Bounds b = d.ParticleRenderer->bounds();
        // Only the bounds move, not the baked vertices, so the picture stays in place while the
        // sort distance grows. With SortDistance 1, the entry at index 3 has its center pushed 3
        // units along the view.
        b.center = b.center + forward * (static_cast<float>(i) * SortDistance);
        // Per-renderer overrides live on the emitter, so they are copied over each frame; the
        // block is created once and reused.
        if (d.ParticleRenderer->hasPropertyBlock()) {
            if (!d.MaterialPropertyBlock) d.MaterialPropertyBlock = std::make_unique<engine::PropertyBlock>();
            d.ParticleRenderer->getPropertyBlock(*d.MaterialPropertyBlock);
            a->SetRenderData(d.ParticleMaterial, b, *d.MaterialPropertyBlock);
        } else {
            a->SetRenderData(d.ParticleMaterial, b);
        }
        ++i;
    }
}

void CustomFishRenderer::onDestroy() {
    _renderCameraList.clear();
    // Returns every attachment to the pool, which outlives this component.
    for (auto& d : _particleSystemRendererArr) d->Clear();
    _particleSystemRendererArr.clear();
}
