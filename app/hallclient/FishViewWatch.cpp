/*
 * Samples the drawn fish bodies, a death show's particles and the player's own gun effects, and
 * keeps tallies from which a failure or a summary line is worded later. frame() is meant to run
 * once per drawn frame, since its counters and time limits are in frames; it reads the scene and
 * the last frame's recorded render commands. Looks are compared per material across lives, so a
 * body that comes back from the pool is held to the rest look of an earlier life. failure() and
 * text() only read the tallies and may be called at any time.
 */
#include "FishViewWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Global/Util/RenderFeature/AddNiuQuFeature.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/CustomFishRenderer.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderStateContext.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/FishRenderStateHandlers.h"
#include "Game_Logic/QARV/Tools/QARV_FishEffFollow.h"
#include "Game_Logic/QARV/Tools/QARV_SpriteAnim.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderObjectsPass.h"
#include "engine/render/Renderer.h"

namespace road {

namespace {

// Looks that differ by no more than this count as equal: 0.99995 against 1.0 is the same rest,
// 0.99 is not. The fade tests in frame() use the same margin, so float noise around the rest does
// not pass for a fade.
constexpr float kSame = 1e-4f;

// How much of a material shows, in the property its shader fades.
float look(const engine::Material& m) {
    // Each family keeps its fade in another property, and frame() compares the results with a
    // plain less-than, so each branch must give a number that drops as the body fades. A new
    // family needs its own case here, or its colour's alpha is taken.
    switch (FishFadeShaders::FamilyOf(&m)) {
        case FishFadeFamily::ClipHide:
            // With the keyword off the clip value has no say, so the body counts as fully shown
            // whatever number the property still holds.
            return m.isKeywordEnabled(FishFadeShaders::CLIP_HIDE_KEY) ? m.getFloat(engine::propertyId("_AlphaClip"))
                                                                       : 1.0f;
        case FishFadeFamily::Fresnel: return m.getFloat(engine::propertyId("_Power"));
        // Turned round, because a higher clip offset hides more: an offset of 0.25 gives a look of
        // 0.75.
        case FishFadeFamily::SkinIce: return 1.0f - m.getFloat(engine::propertyId("_ClipOffset"));
        default: return m.getColor(engine::propertyId("_Color")).a;
    }
}

// The ice parts of a body: its skinned or plain renderers named "ice_…" and its "IceEff_<type>".
bool iceShown(engine::SceneObject* body, int32_t type, bool& hasIce) {
    // Starts true so that a single hidden part can turn it false; it means nothing until hasIce is
    // set too.
    bool shown = true;
    hasIce = false;
    // rfind from position 0 is a prefix test: "ice_body" matches, "nice_body" does not.
    for (engine::Renderer* r : body->getAllInChildren<engine::Renderer>(true))
        if (r->sceneObject()->name().rfind("ice_", 0) == 0) {
            hasIce = true;
            shown = shown && r->sceneObject()->activeSelf();
        }
    if (engine::Transform* eff = body->transform()->find("IceEff_" + std::to_string(type))) {
        hasIce = true;
        shown = shown && eff->sceneObject()->activeSelf();
    }
    // A body without ice parts gives false as well; the caller tells it from hidden ice by hasIce.
    return hasIce && shown;
}

// The commands the last drawn frame's `pass` recorded for the camera named `camera`; none when it did not run.
const engine::CommandList* passRun(const std::string& camera, const engine::RenderPass* pass) {
    if (!pass) return nullptr;
    for (const auto& rec : engine::RenderPipeline::current().lastFrame()) {
        if (rec.camera != camera) continue;
        // passes[i] and lists[i] belong together, so the index stays below both sizes. The pointer
        // returned reaches into the pipeline's record of that frame: use it at once and do not
        // keep it over frames.
        for (size_t i = 0; i < rec.passes.size() && i < rec.lists.size(); ++i)
            if (rec.passes[i] == pass->name()) return &rec.lists[i];
    }
    return nullptr;
}

// Whether the main camera grabbed the screen in the last drawn frame, and then drew `r` in its distortion pass.
bool distortedOverGrab(const engine::Renderer* r) {
    engine::SceneObject* main = engine::SceneObject::find("MainCamera");
    const auto* f = main ? main->get<RenderPipeline::RenderFeature::AddNiuQuFeature>() : nullptr;
    if (!f || !r) return false;
    const engine::CommandList* grab = passRun(main->name(), f->_blitPass.get());
    const engine::CommandList* draw = passRun(main->name(), f->_niuquPass.get());
    // A pass that left no record for the main camera proves nothing was grabbed or drawn, so
    // either one absent means false.
    if (!grab || !draw) return false;
    const auto& g = grab->commands();
    const auto& d = draw->commands();
    return std::any_of(g.begin(), g.end(),
                       [](const engine::RenderCommand& c) {
                           return c.kind == engine::RenderCommandKind::SetGlobalTexture &&
                                  c.name == RenderPipeline::RenderFeature::GrabScreenPass::kTextureName;
                       }) &&
           std::any_of(d.begin(), d.end(), [r](const engine::RenderCommand& c) {
               // The renderer is matched by address, so another one drawing an equal mesh does not
               // count.
               return c.kind == engine::RenderCommandKind::DrawRenderer && c.renderer == r;
           });
}

}  // namespace

void FishViewWatch::watchShowParticles() {
    for (CustomFishRenderer* r : engine::findAll<CustomFishRenderer>()) {
        engine::Transform* up = r->transform()->parent();
        // Tallied under the parent's name, or its own when it has no parent, so a show that plays
        // again under the same name adds to the same counts.
        ShowParticles& seen = showParticles_[up ? up->sceneObject()->name() : r->sceneObject()->name()];
        bool alive = false, baked = true;
        for (const auto& d : r->_particleSystemRendererArr) {
            if (!d || d->NeedsSkipping()) continue;
            alive = true;
            const CustomRenderAttachment* a = d->Attachment.get();
            // One particle renderer that falls short spoils the frame: its attachment must be
            // active with a mesh that has vertices, and its own renderer must be off, or it would
            // draw beside the baked mesh.
            baked = baked && a && a->sceneObject()->activeInHierarchy() && a->RenderMesh &&
                    a->RenderMesh->vertexCount() > 0 && d->ParticleRenderer && !d->ParticleRenderer->enabled();
        }
        if (!alive) continue;
        ++seen.aliveFrames;
        const engine::Camera* cam = r->_currentCamera ? r->_currentCamera->RenderCameraData.get() : nullptr;
        // Leaving here keeps the counts nested: baked and grab frames are part of the overlay
        // frames, and those part of the alive frames. failure() relies on this when it compares
        // them as shares.
        if (!cam || cam->renderType != engine::CameraRenderType::Overlay) continue;
        ++seen.overlayFrames;
        if (baked) ++seen.bakedFrames;
        // Its distorting particles, baked, are drawn by the main camera over the screen it grabbed.
        bool distorts = false, distorted = true;
        for (const auto& d : r->_particleSystemRendererArr) {
            const CustomRenderAttachment* a = d ? d->Attachment.get() : nullptr;
            if (!d || d->NeedsSkipping() || !d->IsGrabScreenShader || !a || !a->sceneObject()->activeInHierarchy())
                continue;
            distorts = true;
            distorted = distorted && distortedOverGrab(a->RenderMeshRenderer.get());
        }
        // Counts once however many distorting particles are alive, and as grabbed only if every
        // one of them was drawn so.
        if (distorts) {
            ++seen.grabWanted;
            if (distorted) ++seen.grabbed;
        }
    }
}

void FishViewWatch::watchGunEffects() {
    QARV_GunContain* guns = QARV_GunContain::Current();
    QARV_GunBase* own = nullptr;
    // Takes the first of seats 0 to 3 whose gun is his own; with no gun container the loop does
    // not start.
    for (int32_t seat = 0; guns && seat < 4 && !own; ++seat)
        if (auto* gun = dynamic_cast<QARV_GunBase*>(guns->Gun(seat)); gun && gun->m_bSelf) own = gun;
    if (!own) return;
    ++gunFrames_;
    // Counts changes, not states: off, on, on, off, on gives shown 2, out 1 and longest 2. A null
    // object counts as off, so an effect that was destroyed while on has gone out.
    const auto look = [](GunEffect& e, const engine::SceneObject* o) {
        const bool on = o && o->activeInHierarchy();
        if (on && !e.on) ++e.shown;
        if (!on && e.on) ++e.out;
        e.onFor = on ? e.onFor + 1 : 0;
        e.longest = std::max(e.longest, e.onFor);
        e.on = on;
    };
    look(flash_, own->m_fireEff.get());
    look(seated_, own->m_ruzuoGunEff.get());
}

void FishViewWatch::frame() {
    watchShowParticles();
    watchGunEffects();
    QARV_FishContain* fish = QARV_FishContain::m_instance;
    // The particles and the gun are looked at before this, so their counts go on while there is no
    // fish container.
    if (!fish) return;
    for (const auto& f : fish->m_lisFishs) {
        auto* renderer = f ? dynamic_cast<DefaultFishRenderer*>(f->GetFishRenderer()) : nullptr;
        FishRenderStateContext* context = renderer ? renderer->Context() : nullptr;
        engine::SceneObject* body = f ? f->FishBodyInfo() : nullptr;
        if (!context || !body || context->FishMaterials.empty()) continue;
        // The main id stands for one life; the materials' rests below are kept by instance id
        // instead and so outlast it.
        Life& life = lives_[f->m_iMainID];
        life.type = f->m_iFishType;
        if (life.shaders.empty())
            for (const auto& m : context->FishMaterials)
                if (m) life.shaders += (life.shaders.empty() ? "" : " ") + m->shaderName();
        const FishRendererStates state = renderer->GetCurrentState();
        for (const auto& m : context->FishMaterials) {
            if (!m || m->shaderName().empty()) continue;
            const float now = look(*m);
            auto rest = rest_.find(m->instanceId());
            if (state == FishRendererStates::FadeIn) {
                life.sawFadeIn = true;
                ++life.fadeFrames;
                life.fadeLow = life.fadeLow ? std::min(*life.fadeLow, now) : now;
            } else if (state == FishRendererStates::FadeOut) {
                // Needs a known rest to compare with: a material that has none yet tells nothing
                // about its fade-out.
                if (rest != rest_.end() && now < rest->second.look - kSame) life.fadedOut = true;
            } else if (state == FishRendererStates::Normal && body->activeInHierarchy()) {
                life.rested = true;
                // Judged only once at rest, when the full look is known: a lowest fade look of 0.1
                // against a rest of 1.0 is a fade-in, 1.0 against 1.0 is not. Once true it stays
                // true for this life.
                if (life.fadeLow && !life.fadedIn) life.fadedIn = *life.fadeLow < now - kSame;
                if (rest == rest_.end()) {
                    // Only a life that was seen to fade in may set the rest; a body first met in
                    // an odd look would otherwise become the measure for later lives.
                    if (life.fadedIn) rest_.emplace(m->instanceId(), Rest{now, f->m_iMainID});
                } else if (std::fabs(now - rest->second.look) > kSame && offRest_.empty()) {
                    // Only the first mismatch is kept, as failure() reports a single one.
                    offRest_ = fmt::format("the body of fish {} (type {}) rests at a look of {:.2f} ({}), its first life's "
                                           "(fish {}) rest was {:.2f}",
                                           f->m_iMainID, f->m_iFishType, now, m->shaderName(), rest->second.mainId,
                                           rest->second.look);
                } else {
                    restingKinds_.insert(f->m_iFishType);
                }
            }
        }
        if (f->IsNormalStatus() && body->activeInHierarchy()) watchEffects(*f, *body);
        if (state == FishRendererStates::Freeze) {
            life.frozen = true;
            bool hasIce = false;
            // Sticks once set: one frozen frame with all ice parts showing is enough, so ice that
            // appears a little after the freeze still counts.
            if (iceShown(body, f->m_iFishType, hasIce)) life.iceShown = true;
            life.hasIce = life.hasIce || hasIce;
        }
    }
}

void FishViewWatch::watchEffects(QARV_FishBase& fish, engine::SceneObject& body) {
    for (QARV_FishEffFollow* e : body.getAllInChildren<QARV_FishEffFollow>()) {
        engine::Transform* bone = e->FollowRoot.get();
        // Set at its start; only then does it follow.
        if (!bone || !e->temp || !e->bKeepPosSame || e->bMove) continue;
        const float off = (e->transform()->position() - bone->position()).magnitude();
        if (off > 1e-3f) {
            if (offBone_.empty())
                offBone_ = fmt::format("the effect {} of fish {} (type {}) stands {:.2f} units off its bone {}",
                                       e->sceneObject()->name(), fish.m_iMainID, fish.m_iFishType, off,
                                       bone->sceneObject()->name());
            continue;
        }
        // Adds one per effect and frame: two effects on their bones over ten frames make 20.
        ++followerFrames_;
        followers_.insert(e->sceneObject()->instanceId());
    }
    for (QARV_SpriteAnim* a : body.getAllInChildren<QARV_SpriteAnim>()) {
        auto* r = a->sceneObject()->get<engine::Renderer>();
        const auto m = r ? r->sharedMaterial() : nullptr;
        if (!m) continue;
        // Keyed by the renderer, which may serve several fish: name and ids are those of the
        // latest, while frames and cells add up over all of them.
        Sheet& sheet = sheets_[r->sceneObject()->instanceId()];
        sheet.name = a->sceneObject()->name();
        sheet.mainId = fish.m_iMainID;
        sheet.type = fish.m_iFishType;
        ++sheet.shownFrames;
        const engine::Vector2 at = m->textureOffset(engine::propertyId("_MainTex"));
        // A set, so an offset shown again adds nothing and its size is the number of different
        // cells.
        sheet.cells.emplace(at.x, at.y);
    }
}

// Returns the first failure in a fixed order, fish by ascending main id.
std::optional<std::string> FishViewWatch::failure() const {
    for (const auto& [mainId, life] : lives_)
        if (life.rested && !life.fadedIn)
            return fmt::format("fish {} (type {}) came in at full view: its body's fade-in {} ({}; {} frames seen{})",
                               mainId, life.type, life.sawFadeIn ? "never lowered its look" : "never ran", life.shaders,
                               life.fadeFrames, life.frozen ? ", frozen" : "");
    for (const auto& [mainId, life] : lives_)
        if (life.frozen && life.hasIce && !life.iceShown)
            return fmt::format("fish {} (type {}) froze and its ice never showed", mainId, life.type);
    if (!offRest_.empty()) return offRest_;
    if (!offBone_.empty()) return offBone_;
    for (const auto& [show, seen] : showParticles_) {
        if (seen.aliveFrames >= 30 && seen.overlayFrames == 0)
            return fmt::format("the particles of {} showed {} drawn frames and its camera never joined the stack as "
                               "an overlay",
                               show, seen.aliveFrames);
        // Fails when under half the frames were right: of 10 wanted, 4 grabbed fail and 5 pass.
        // Fewer than 10 are too few to judge.
        if (seen.grabWanted >= 10 && seen.grabbed * 2 < seen.grabWanted)
            return fmt::format("the distorting particles of {} showed {} drawn frames under its overlay camera, and the "
                               "main camera drew them over the screen it grabbed on {}",
                               show, seen.grabWanted, seen.grabbed);
        if (seen.overlayFrames >= 10 && seen.bakedFrames * 2 < seen.overlayFrames)
            return fmt::format("the particles of {} were drawn baked on {} of {} drawn frames under its overlay camera",
                               show, seen.bakedFrames, seen.overlayFrames);
    }
    // The flash lives 0.1 s and the sit-down effect 1.5 s of real time: 2 s and 3 s at 30 frames a second.
    if (flash_.longest > 60) return fmt::format("his gun's fire flash stayed on {} drawn frames", flash_.longest);
    if (seated_.longest > 90) return fmt::format("his gun's sit-down effect stayed on {} drawn frames", seated_.longest);
    if (gunFrames_ >= 300 && flash_.shown == 0)
        return fmt::format("his gun stood {} drawn frames and its fire flash never showed", gunFrames_);
    // A sheet of a tenth of a second a cell has turned within 30 drawn frames of its fish swimming.
    for (const auto& [id, sheet] : sheets_)
        if (sheet.shownFrames >= 30 && sheet.cells.size() < 2)
            return fmt::format("the sprite sheet {} of fish {} (type {}) showed one cell over {} drawn frames",
                               sheet.name, sheet.mainId, sheet.type, sheet.shownFrames);
    // Also the answer when nothing was watched at all; the counts in text() show how much was
    // really seen.
    return std::nullopt;
}

std::string FishViewWatch::showParticlesText() const {
    std::string text;
    // Each part opens with a comma because text() appends it to a sentence already begun.
    for (const auto& [show, seen] : showParticles_)
        text += fmt::format(", {} particles baked on {} of {} frames under its overlay camera ({} alive), the main "
                            "camera drew their distortion over the grabbed screen on {} of {}",
                            show, seen.bakedFrames, seen.overlayFrames, seen.aliveFrames, seen.grabbed,
                            seen.grabWanted);
    return text;
}

std::string FishViewWatch::text() const {
    size_t fadedIn = 0, fadedOut = 0, frozen = 0, iced = 0;
    std::set<std::string> shaders;
    for (const auto& [mainId, life] : lives_) {
        fadedIn += life.fadedIn;
        fadedOut += life.fadedOut;
        // The comma keeps both counts under the one condition, so iced never exceeds frozen, and
        // bodies without ice parts enter neither.
        if (life.frozen && life.hasIce) ++frozen, iced += life.iceShown;
        // Holds each body's whole list of shader names as one entry, so two bodies with the same
        // list count once.
        if (life.fadedIn) shaders.insert(life.shaders);
    }
    size_t cells = 0;
    for (const auto& [id, sheet] : sheets_) cells += sheet.cells.size();
    return fmt::format("fish views: {} of {} bodies faded in, {} faded out, {} kinds back at rest, {} of {} frozen "
                       "showed their ice, {} shaders faded, {} bone effects on their bones {} frames, {} sprite "
                       "sheets showed {} cells",
                       fadedIn, lives_.size(), fadedOut, restingKinds_.size(), iced, frozen, shaders.size(),
                       followers_.size(), followerFrames_, sheets_.size(), cells) +
           showParticlesText() +
           fmt::format(", his gun's fire flash on {} times and out {}, its sit-down effect on {} and out {}", flash_.shown,
                       flash_.out, seated_.shown, seated_.out);
}

}  // namespace road
