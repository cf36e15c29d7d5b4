/*
 * Creates, moves and retires the views of the board's elements. The static Init supplies the
 * templates and has to run before Create, which takes a normal element or drill from its pool, or
 * builds a box, and sets its look. Eliminate and Disappear start an animation and schedule a
 * release; a drill first flies to the current brick and hits the wall. Releases end in Destroy,
 * which clears attached effects and then pools the object or, for a box, destroys it. Delayed
 * steps check the hand-out number m_use, so one left over from an earlier use does nothing.
 */
#include "Game_Logic/Jewel/Jewel_Elem.h"

#include <algorithm>
#include <string>

#include "Game_Logic/Jewel/Jewel_BezierMove.h"
#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/Jewel_Slot.h"
#include "Game_Logic/Jewel/JewelViewHelpers.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"

engine::Ref<engine::Transform> Jewel_Elem::matrixForwardTf;
engine::AssetPtr Jewel_Elem::elemNormalPfb;
engine::AssetPtr Jewel_Elem::elemSpecialPfb;
engine::AssetPtr Jewel_Elem::elemBoxPfb;
Jewel_Elem::Pool Jewel_Elem::elemNormalGoList;
Jewel_Elem::Pool Jewel_Elem::elemSpecialGoList;
// Counts the objects topUp has built for the two pools; boxes are not included.
int32_t Jewel_Elem::pooledMade = 0;

namespace {

// The flag belongs to the caller and is static there, so a bad setting met on every move is logged
// a single time.
void logOnce(bool& said, const std::string& text) {
    if (said) return;
    said = true;
    LogManager::getInst()->LogError(text);
}

using jewelview::makeFrom;

// Makes sure the pool has at least one free object. Returns null when it already had one,
// otherwise the object just built, which waits inactive like the released ones.
template <class T>
engine::SceneObject* topUp(Jewel_Elem::Pool& pool, const engine::AssetPtr& pfb, const char* what) {
    // Objects the scene destroyed behind the pool's back are dropped first.
    auto& free = pool.m_listFree;
    free.erase(std::remove_if(free.begin(), free.end(), [](const auto& r) { return r == nullptr; }), free.end());
    if (!free.empty()) return nullptr;
    engine::SceneObject* o = makeFrom(pfb, what);
    o->setActive(false);
    o->add<T>();
    pool.m_listFree.emplace_back(o);
    ++Jewel_Elem::pooledMade;
    return o;
}

void destroyPool(Jewel_Elem::Pool& pool) {
    // Reaches free objects only; elements on the board are not listed in the pool.
    for (auto& r : pool.m_listFree)
        if (r) engine::destroy(r.get());
    pool.Clear();
}

IJewelEffect* effectLayer() { return jewelview::effect(); }
using jewelview::brickWall;
using jewelview::sound;

// Clears the caller's reference as well, so a second call finds nothing to destroy.
void destroyObj(engine::Ref<engine::SceneObject>& r) {
    if (r) engine::destroy(r.get());
    r = {};
}

}  // namespace

// ---- class-wide ----

void Jewel_Elem::Init(engine::Transform* forwardTf, engine::AssetPtr normalPfb, engine::AssetPtr specialPfb) {
    matrixForwardTf = forwardTf;
    // The same template serves normal elements and boxes. This copy has to come before the move
    // into elemBoxPfb, which empties the parameter.
    elemNormalPfb = normalPfb;
    elemSpecialPfb = std::move(specialPfb);
    elemBoxPfb = std::move(normalPfb);
    // Free elements still carry the old templates' look, so they go and later ones are built from
    // the new templates.
    destroyPool(elemNormalGoList);
    destroyPool(elemSpecialGoList);
}

Jewel_Elem* Jewel_Elem::Create(Jewel_ElemType etype) {
    // Both pools are topped up whatever was asked for, so even a request for a box can build a
    // normal element and a drill.
    topUp<Jewel_ElemNormal>(elemNormalGoList, elemNormalPfb, "normal");
    topUp<Jewel_ElemSpecial>(elemSpecialGoList, elemSpecialPfb, "drill");
    Jewel_Elem* elem = nullptr;
    if (etype == Jewel_ElemType::SilverBox || etype == Jewel_ElemType::GoldBox) {
        engine::SceneObject* o = makeFrom(elemBoxPfb, "box");
        elem = o->add<Jewel_ElemBox>();
    } else {
        Pool& pool = etype == Jewel_ElemType::Drill ? elemSpecialGoList : elemNormalGoList;
        engine::Ref<engine::SceneObject> o = pool.GetFree();
        // Hand-outs are not tracked as busy: released objects come back through Destroy.
        pool.m_listBusy.clear();
        if (o) elem = o->get<Jewel_Elem>();
    }
    if (!elem) return nullptr;
    elem->m_inUse = true;
    // From here on, steps scheduled during an earlier use no longer match and are skipped.
    ++elem->m_use;
    elem->Init(etype);
    return elem;
}

void Jewel_Elem::Destroy(Jewel_Elem* elem) {
    // A second release would list the object twice, and two cells could then share one view.
    if (!elem || !elem->m_inUse) return;
    elem->m_inUse = false;
    engine::SceneObject* o = elem->sceneObject();
    o->setActive(false);
    // The type set by Init decides where the object goes. Boxes are built for each use and so are
    // destroyed.
    if (elem->m_etype == Jewel_ElemType::SilverBox || elem->m_etype == Jewel_ElemType::GoldBox)
        engine::destroy(o);
    else if (elem->m_etype == Jewel_ElemType::Drill)
        elemSpecialGoList.Free(engine::Ref<engine::SceneObject>(o));
    else
        elemNormalGoList.Free(engine::Ref<engine::SceneObject>(o));
}

// Gives the presentation its two entry points for elements, so its callers need not name this
// class.
void Jewel_Elem::Install(JewelPresentation& pieces) {
    pieces.initElems = [](engine::Transform* forward, engine::AssetPtr normal, engine::AssetPtr special) {
        Init(forward, std::move(normal), std::move(special));
    };
    pieces.createElem = [](Jewel_ElemType t) -> engine::Component* { return Create(t); };
}

const Jewel_GameConfig& Jewel_Elem::conf() { return jewelview::conf(); }

// ---- every element ----

void Jewel_Elem::later(float seconds, std::function<void(Jewel_Elem&)> step) {
    // Runs the step only if the element still exists, is in use and has not been handed out again.
    // For example, a step scheduled in use 3 is dropped if the element is released and handed out
    // as use 4 before the time is up.
    engine::Ref<Jewel_Elem> self(this);
    const uint32_t use = m_use;
    Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([self, use, step = std::move(step)](engine::Value) {
                                             if (self && self->m_inUse && self->m_use == use) step(*self);
                                         }),
                                         seconds);
}

void Jewel_Elem::Init(Jewel_ElemType etype) {
    // The children and the clip player are looked up once per object; the type-dependent look is
    // set by the subclasses on each use.
    if (m_bIsInit) return;
    m_img = Utilities::TransformUtils::getComponent<engine::Image>(sceneObject(), "img");
    m_ani = sceneObject()->get<engine::ClipPlayer>();
    m_bIsInit = true;
    (void)etype;
}

void Jewel_Elem::resetLook(const char* sprite) {
    if (m_img) {
        jewelview::setSprite(m_img.get(), sprite);
        m_img->setColor(engine::Color::white());
    }
    // A drill comes back from its flight turned, so the rotation has to be reset before reuse.
    transform()->setLocalRotation(engine::Quaternion::identity());
}

float Jewel_Elem::Move(engine::Vector3 pos) {
    static bool saidSpeed = false;
    const auto& c = conf();
    const float d = engine::Vector3::distance(transform()->localPosition(), pos);
    float duration = 0;
    // At a speed of 1000, a distance of 300 takes 0.3 seconds; with a delay of 0.05 the method
    // returns 0.35. The bounce in OnMoveEnd comes on top of that.
    if (c.m_speedElemMove > 0)
        duration = d / c.m_speedElemMove;
    else
        logOnce(saidSpeed, "Jewel_Elem.Move: SPEED_ELEM_MOVE is not positive; elements move at once");
    // Drawn anew for each element, so elements told to move together start at slightly different
    // times.
    const float delay = engine::Random::range(0.0f, c.m_timeSortRand);
    engine::Ref<Jewel_Elem> self(this);
    auto t = engine::tween::localMove(transform(), pos, duration);
    t->setDelay(delay).setEase(engine::Ease::InQuad);
    t->onComplete([self] {
        if (self) self->OnMoveEnd();
    });
    return duration + delay;
}

void Jewel_Elem::OnMoveEnd() {
    engine::tween::punchPosition(transform(), {0, 8, 0}, 0.3f, 1, 1);
    // Passing true keeps the element where it stands while its parent changes.
    if (matrixForwardTf && transform()->parent() != matrixForwardTf.get()) transform()->setParent(matrixForwardTf.get(), true);
}

void Jewel_Elem::MoveInstant(engine::Vector3 pos) { transform()->setLocalPosition(pos); }

void Jewel_Elem::Destroy() {
    if (!m_inUse) return;
    // Effects go first, because after the static Destroy the object is either back in the pool or
    // being destroyed.
    destroyObj(m_eliEffGo);
    onRelease();
    Destroy(this);
}

// ---- normal ----

void Jewel_ElemNormal::Init(Jewel_ElemType etype) {
    Jewel_Elem::Init(etype);
    m_etype = etype;
    // Eliminate switches the image off, so a recycled element would otherwise stay invisible.
    if (m_img) m_img->setEnabled(true);
    resetLook(("elem_" + std::to_string(int32_t(etype))).c_str());
}

void Jewel_ElemNormal::EliminateSelect() {
    // The glow becomes a child of this element and would go into the pool with it; onRelease
    // removes it.
    if (IJewelEffect* e = effectLayer()) m_eliSelectEffGo = e->AddElemEliSelectEff(transform());
}

void Jewel_ElemNormal::Eliminate() {
    if (m_ani) m_ani->play();
    // The effect layer uses this position under its own transform, so the burst meets the element
    // only while both parents' spaces coincide.
    if (IJewelEffect* e = effectLayer()) m_eliEffGo = e->AddElemEliEff(int32_t(m_etype), transform()->localPosition());
    later(0.15f, [](Jewel_Elem& self) {
        if (self.m_img) self.m_img->setEnabled(false);
    });
    // The release also destroys the burst, which therefore shows for half a second at most.
    later(0.5f, [](Jewel_Elem& self) { self.Destroy(); });
}

Jewel_ElemNormal::Toss Jewel_ElemNormal::TossPath(engine::Vector3 p, int32_t a, int32_t b) {
    // Elements right of centre are thrown by b and the others by -b; a negative b sends them
    // inwards. For p (100, 50), a 800 and b 300, the control point is (199, 850) and the end (400,
    // -950).
    const float dx = p.x > 0 ? float(b) : -float(b);
    return {{p.x + 0.33f * dx, p.y + float(a), p.z}, {p.x + dx, p.y - 1000, p.z}};
}

void Jewel_ElemNormal::Disappear() {
    const int32_t a = engine::Random::range(700, 900);
    const int32_t b = engine::Random::range(-200, 500);
    const engine::Vector3 p = transform()->localPosition();
    const float d = engine::Random::range(0.6f, 0.8f);
    const Toss toss = TossPath(p, a, b);
    // Ease code 1 is linear. No callback is needed: the flight lasts 0.8 seconds at most, so the
    // mover has removed itself well before the release at two seconds.
    Jewel_BezierMove::AddBezierMove(sceneObject(), p, toss.control, toss.end, true, d, 1, {});
    later(2.0f, [](Jewel_Elem& self) { self.Destroy(); });
}

void Jewel_ElemNormal::DisapperInstant() { Destroy(); }

// A pooled element must not come back glowing.
void Jewel_ElemNormal::onRelease() {
    if (m_eliSelectEffGo) engine::destroy(m_eliSelectEffGo.get());
    m_eliSelectEffGo = {};
}

// ---- drill ----

void Jewel_ElemSpecial::Init(Jewel_ElemType etype) {
    Jewel_Elem::Init(etype);
    m_etype = etype;
    resetLook(("elem_" + std::to_string(int32_t(etype))).c_str());
}

void Jewel_ElemSpecial::Eliminate() {
    transform()->setAsLastSibling();
    float length = 0;
    if (m_ani) {
        m_ani->play();
        // Without a clip the length stays 0 and the flight starts after the 0.1 seconds alone.
        if (m_ani->clip()) length = m_ani->clip()->length;
    }
    later(length + 0.1f, [](Jewel_Elem& self) { static_cast<Jewel_ElemSpecial&>(self).OnAniEnd(); });
}

void Jewel_ElemSpecial::Disappear() { Destroy(); }
void Jewel_ElemSpecial::DisapperInstant() { Destroy(); }

engine::Vector3 Jewel_ElemSpecial::CalcControlPoint(engine::Vector3 s, engine::Vector3 e, const Jewel_GameConfig& c) {
    const float r = c.m_zytBzConRate;
    // The point lies a fraction r along the straight line, raised by the offset. From (0, 0) to
    // (200, 400) with r 0.5 and offset 100 it is (100, 300).
    return {s.x + (e.x - s.x) * r, s.y + (e.y - s.y) * r + c.m_zytBzConOffsetY, 0};
}

float Jewel_ElemSpecial::CalcDuration(engine::Vector3 s, engine::Vector3 e, const Jewel_GameConfig& c) {
    static bool saidRange = false;
    // Equal limits would divide by zero below, and the negated test also catches a limit that is
    // not a number.
    if (!(c.m_zytBzDisMax > c.m_zytBzDisMin)) {
        logOnce(saidRange, "Jewel_ElemSpecial: ZYT_BZ_DIS_MAX is not above ZYT_BZ_DIS_MIN; drills fly for ZYT_BZ_DUR_MIN");
        return c.m_zytBzDurMin;
    }
    // With distances 100-500 and durations 0.4-0.8, a distance of 200 gives 0.4 + 0.4 * 100 / 400
    // = 0.5 seconds. Clamping keeps the result between the two durations.
    const float dist = std::clamp(engine::Vector3::distance(s, e), c.m_zytBzDisMin, c.m_zytBzDisMax);
    return c.m_zytBzDurMin +
           (c.m_zytBzDurMax - c.m_zytBzDurMin) * (dist - c.m_zytBzDisMin) / (c.m_zytBzDisMax - c.m_zytBzDisMin);
}

void Jewel_ElemSpecial::OnAniEnd() {
    IJewelBrickBg* wall = brickWall();
    engine::Transform* target = wall ? wall->GetCurrentBrick() : nullptr;
    // Without a target no flight would start and so nothing would release the drill later; it is
    // released here and the wall takes no hit.
    if (!target) {
        LogManager::getInst()->LogError("Jewel_ElemSpecial: no brick to fly to; the drill is put away");
        Destroy();
        return;
    }
    if (IJewelEffect* e = effectLayer()) m_dirllEffGo = e->AddDirllEliEff(transform());
    if (IJewelSound* s = sound()) s->PlayEffectBombFly();
    const engine::Vector3 s = transform()->localPosition();
    const engine::Vector3 e = target->localPosition();
    const auto& c = conf();
    const engine::Vector3 control = CalcControlPoint(s, e, c);
    const float d = CalcDuration(s, e, c);
    engine::Ref<Jewel_ElemSpecial> self(this);
    const uint32_t use = m_use;
    Jewel_BezierMove::AddBezierMove(sceneObject(), s, control, e, true, d, CalcEase(), [self, use] {
        // This callback comes from the mover and not from later(), so it has to compare the use
        // number itself.
        if (!self || self->m_use != use) return;
        self->later(0.05f, [](Jewel_Elem& elem) {
            auto& drill = static_cast<Jewel_ElemSpecial&>(elem);
            if (IJewelBrickBg* w = brickWall()) w->OnEliDirll();
            // The trail has its own field, apart from the m_eliEffGo that Destroy clears, so it is
            // removed before the release.
            destroyObj(drill.m_dirllEffGo);
            drill.Destroy();
            if (IJewelSound* snd = sound()) snd->PlayEffectBomb();
        });
    });
    // Relative to the present angle and as long as the flight, so the turn ends on arrival.
    engine::tween::localRotate(transform(), {0, 0, CalcTurn(s, e)}, d, engine::RotateMode::Beyond360)->setRelative();
    if (m_img) engine::tween::scale(m_img->transform(), 1.0f, d);
}

// ---- box ----

void Jewel_ElemBox::Init(Jewel_ElemType etype) {
    Jewel_Elem::Init(etype);
    m_etype = etype;
    // Anything but SilverBox gets the second sprite; Create sends only the two box types here.
    resetLook(etype == Jewel_ElemType::SilverBox ? "box_1" : "box_2");
}

void Jewel_ElemBox::Disappear() {
    auto* body = sceneObject()->add<engine::Body2D>();
    const auto& c = conf();
    const int32_t r1 = engine::Random::range(0, 100);
    const float vx = engine::Random::range(c.m_elemSpeedXMin, c.m_elemSpeedXMax);
    const float vy = engine::Random::range(c.m_elemSpeedYMin, c.m_elemSpeedYMax);
    body->velocity = {Signed(r1, vx), vy};
    // A second draw makes the direction of spin independent of the direction of flight.
    const int32_t r2 = engine::Random::range(0, 100);
    const float w = engine::Random::range(c.m_elemSpeedRMin, c.m_elemSpeedRMax);
    body->angularVelocity = Signed(r2, w);
    // The box is destroyed with its body, so the body needs no separate removal as it does on a
    // recycled record icon.
    later(2.0f, [](Jewel_Elem& self) { self.Destroy(); });
}

void Jewel_ElemBox::DisapperInstant() { Destroy(); }
