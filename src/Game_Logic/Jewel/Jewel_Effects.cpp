/*
 * Builds effects, plays sounds, recycles record icons and picks the boss's next spell.
 * Jewel_Effect::Init loads the templates that the Add calls copy, so it has to run first; a
 * template that is absent is logged and gives null. Record icons go round a static free list:
 * Create takes or builds one and fills it from the elimination data, and Destroy deactivates it
 * and puts it back. The spell state keeps one static count that its first act restarts.
 */
#include "Game_Logic/Jewel/Jewel_Effects.h"

#include <algorithm>

#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/JewelViewHelpers.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

engine::AssetPtr Jewel_EliOnce::eliOncePfb;
Jewel_EliOnce::Pool Jewel_EliOnce::eliOnceGoList;
// Carried from one state entry to the next, as each choice depends on how many came before it.
int32_t Jewel_SpellAniState::spellCount = 0;

namespace {

engine::AssetPtr load(const std::string& path) { return AssetCache::Instance()->GetAssetSync(path); }

void play(const char* path) { SoundManager::getInst()->playEffect(path, {0, 0, 0}, 1.0f); }

}  // namespace

// ---- effects ----

void Jewel_Effect::Init() {
    // File names count from 1 and the array from 0, so eff_elem_eli_1 lands in slot 0 and
    // eff_elem_eli_15 in slot 14.
    for (int k = 1; k <= 15; ++k) m_elemEliPfbs[size_t(k - 1)] = load("jewel/effect/eff_elem_eli_" + std::to_string(k));
    m_elemEliSelectPfb = load("jewel/effect/eff_elembg_glow");
    m_brickEliPfb = load("jewel/effect/eff_brick_baokai");
    m_levelCleanPfb = load("jewel/effect/eff_bg_guochang");
    m_dirllEliPfb = load("jewel/effect/eff_elem_eli_zyt");
    m_cleanPfb = load("jewel/effect/eff_bg_qingchang");
    m_attackShotPfb = load("jewel/effect/eff_aiji_attack_shot");
    m_attackNetPfb = load("jewel/effect/eff_aiji_attack_net");
}

engine::SceneObject* Jewel_Effect::make(const engine::AssetPtr& pfb, engine::Transform* parent, const char* what) {
    // The cast gives null both for an empty pointer and for an asset of another type, so the one
    // check below covers the two cases.
    auto* t = dynamic_cast<engine::Template*>(pfb.get());
    if (!t) {
        LogManager::getInst()->LogError(std::string("Jewel_Effect: the ") + what + " effect did not load");
        return nullptr;
    }
    engine::SceneObject* o = engine::instantiateTemplate(*t);
    if (o && parent) o->transform()->setParent(parent, false);
    return o;
}

engine::SceneObject* Jewel_Effect::AddElemEliEff(int32_t kind, engine::Vector3 position) {
    // Keeps the index below inside the array: kind 0 would turn into a huge unsigned number, and
    // the drill and boxes (16-18) lie past the last slot.
    if (kind < 1 || kind > 15) {
        LogManager::getInst()->LogError("Jewel_Effect.AddElemEliEff: no effect for kind " + std::to_string(kind));
        return nullptr;
    }
    engine::SceneObject* o = make(m_elemEliPfbs[size_t(kind - 1)], transform(), "elimination");
    if (o) o->transform()->setLocalPosition(position);
    return o;
}

engine::SceneObject* Jewel_Effect::AddElemEliSelectEff(engine::Transform* parent) {
    engine::SceneObject* o = make(m_elemEliSelectPfb, parent, "selection");
    // Puts the glow ahead of the parent's other children in sibling order.
    if (o) o->transform()->setAsFirstSibling();
    return o;
}

engine::SceneObject* Jewel_Effect::AddBrickEliEff(engine::Vector3 position) {
    engine::SceneObject* o = make(m_brickEliPfb, transform(), "brick");
    if (o) o->transform()->setLocalPosition(position);
    return o;
}

engine::SceneObject* Jewel_Effect::AddLevelCleanEff() {
    engine::SceneObject* o = make(m_levelCleanPfb, transform(), "level-clean");
    // The 455 is added to the template's own position, so a template placed at y 10 ends up at y
    // 465.
    if (o) o->transform()->setLocalPosition(o->transform()->localPosition() + engine::Vector3{0, 455, 0});
    return o;
}

engine::SceneObject* Jewel_Effect::AddDirllEliEff(engine::Transform* parent) { return make(m_dirllEliPfb, parent, "drill"); }

engine::SceneObject* Jewel_Effect::AddCleanEff(engine::Vector3 position) {
    engine::SceneObject* o = make(m_cleanPfb, transform(), "clean");
    if (o) o->transform()->setLocalPosition(position);
    return o;
}

engine::SceneObject* Jewel_Effect::AddAttackShotEff() { return make(m_attackShotPfb, transform(), "attack shot"); }
engine::SceneObject* Jewel_Effect::AddAttackNetEff() { return make(m_attackNetPfb, transform(), "attack net"); }

// ---- sounds ----

std::string Jewel_Sound::ElemEliPath(int32_t comboCount) {
    // Combos 1-4 have their own sound and everything else shares the fifth: 3 gives elem_eli_3,
    // while 7, 0 and negative counts give elem_eli_5.
    const int32_t n = comboCount >= 1 && comboCount <= 4 ? comboCount : 5;
    return "jewel/sounds/sounds@elem_eli_" + std::to_string(n);
}

void Jewel_Sound::PlayEffectElemDropBox() { play("jewel/sounds/sounds@elem_drop_box"); }
void Jewel_Sound::PlayEffectElemEli(int32_t comboCount) { play(ElemEliPath(comboCount).c_str()); }
void Jewel_Sound::PlayEffectElemDrop(float time) {
    // The callback captures nothing, so the sound plays after the delay even if this object is
    // gone by then.
    Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([](engine::Value) { play("jewel/sounds/sounds@elem_drop"); }),
                                         time);
}
void Jewel_Sound::PlayEffectMainBlast() { play("jewel/sounds/sounds@candy_main_blast"); }
void Jewel_Sound::PlayEffectBombFly() { play("jewel/sounds/sounds@bomb_fly"); }
void Jewel_Sound::PlayEffectBomb() { play("jewel/sounds/sounds@bomb"); }

// ---- record icon ----

void Jewel_EliOnce::Init(engine::AssetPtr pfb) {
    eliOncePfb = std::move(pfb);
    // Free icons were built from the previous template; with them gone, the next Create builds
    // from the new one.
    for (auto& r : eliOnceGoList.m_listFree)
        if (r) engine::destroy(r.get());
    eliOnceGoList.Clear();
}

Jewel_EliOnce* Jewel_EliOnce::Create(const Jewel_EliOnceData& onceData) {
    auto& free = eliOnceGoList.m_listFree;
    // A reference whose object was destroyed compares equal to null. Left in, it would make the
    // list look stocked and Create would come back without an icon.
    free.erase(std::remove_if(free.begin(), free.end(), [](const auto& r) { return r == nullptr; }), free.end());
    if (free.empty()) {
        engine::SceneObject* o = jewelview::makeFrom(eliOncePfb, "eli_once");
        o->add<Jewel_EliOnce>();
        free.emplace_back(o);
    }
    engine::Ref<engine::SceneObject> o = eliOnceGoList.GetFree();
    // Icons on show are not tracked here; they come back through Destroy.
    eliOnceGoList.m_listBusy.clear();
    Jewel_EliOnce* icon = o ? o->get<Jewel_EliOnce>() : nullptr;
    if (!icon) return nullptr;
    // A new number for each hand-out lets the timer started in Disappear tell this use from an
    // earlier one.
    ++icon->m_use;
    icon->Init(onceData);
    return icon;
}

void Jewel_EliOnce::Destroy(Jewel_EliOnce* eliOnce) {
    if (!eliOnce) return;
    const engine::Ref<engine::SceneObject> o(eliOnce->sceneObject());
    // An icon listed twice could be handed to two records at once, so a second release has to stop
    // here.
    auto& free = eliOnceGoList.m_listFree;
    if (std::find(free.begin(), free.end(), o) != free.end()) return;  // released already
    eliOnce->sceneObject()->setActive(false);
    eliOnceGoList.Free(engine::Ref<engine::SceneObject>(eliOnce->sceneObject()));
}

void Jewel_EliOnce::Init(const Jewel_EliOnceData& onceData) {
    // The child lookups are done once per object, since a recycled icon keeps its children.
    if (!m_bIsInit) {
        m_img = Utilities::TransformUtils::getComponent<engine::Image>(sceneObject(), "img");
        m_txt = Utilities::TransformUtils::getComponent<engine::Label>(sceneObject(), "txt");
        m_bIsInit = true;
    }
    // Kind 7 asks for sprite elem_7. The data's etype has to be set before Create, because its
    // default, Empty, would ask for elem_0.
    jewelview::setSprite(m_img.get(), "elem_" + std::to_string(int32_t(onceData.etype)));
    if (m_txt) {
        // Shows the number of cells in the group, so five cells read *5; the text stays hidden
        // until ShowEliNum.
        m_txt->setText("*" + std::to_string(onceData.coorList.size()));
        m_txt->sceneObject()->setActive(false);
    }
}

void Jewel_EliOnce::ShowEliNum() {
    if (m_txt) m_txt->sceneObject()->setActive(true);
}

void Jewel_EliOnce::Disappear() {
    // Throws the icon off with a physics body and leaves the release to the timer below.
    auto* body = sceneObject()->add<engine::Body2D>();
    const auto& c = jewelview::conf();
    const int32_t r = engine::Random::range(0, 100);
    const float vx = engine::Random::range(c.m_elemSpeedXMin, c.m_elemSpeedXMax);
    const float vy = engine::Random::range(c.m_elemSpeedYMin, c.m_elemSpeedYMax);
    // A draw above 50 goes right and the rest go left: with vx 120, a draw of 73 gives 120 and a
    // draw of 20 gives -120.
    body->velocity = {r > 50 ? vx : -vx, vy};
    engine::Ref<Jewel_EliOnce> self(this);
    const uint32_t use = m_use;
    Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([self, use](engine::Value) {
                                             // Three things can happen within the two seconds: the
                                             // object is destroyed, the icon is reused, or it is
                                             // released early by DisappearInstant. Each fails one
                                             // of these tests.
                                             if (self && self->m_use == use && self->sceneObject()->activeSelf())
                                                 self->Destroy();
                                         }),
                                         2.0f);
}

void Jewel_EliOnce::DisappearInstant() { Destroy(); }

// The body is removed at once, before the icon joins the free list, because Create may hand it out
// again in the same frame.
void Jewel_EliOnce::Destroy() {
    // A reused icon must not fall.
    if (auto* body = sceneObject()->get<engine::Body2D>()) engine::destroyNow(body);
    Destroy(this);
}

// ---- spell state ----

int32_t Jewel_SpellAniState::ChooseSpell(bool isFirstAct, int32_t spell1, int32_t spell2, int32_t spell3) {
    // The first act restarts the count whatever it was, so a sequence that was cut short does not
    // shift the next one.
    if (isFirstAct) {
        spellCount = 1;
        return spell1;
    }
    // Saturates instead of wrapping; any count past 3 plays nothing.
    if (spellCount < 4) ++spellCount;
    // Successive entries from the first act give spell1, spell2, spell3 and then 0, with the count
    // staying at 4.
    return spellCount == 2 ? spell2 : spellCount == 3 ? spell3 : 0;
}

void Jewel_SpellAniState::onStateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int) {
    const int32_t s1 = animator.getInteger("spell1");
    const int32_t s2 = animator.getInteger("spell2");
    const int32_t s3 = animator.getInteger("spell3");
    // Only the state named spell_act1 restarts the sequence; entering any other state that carries
    // this behaviour moves it on by one.
    animator.setInteger("spellAct", ChooseSpell(info.isName("spell_act1"), s1, s2, s3));
}
