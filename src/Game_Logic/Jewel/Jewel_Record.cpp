/*
 * Shows each elimination as an icon that flies along a curve into a sliding container, with a
 * combo count kept beside it. Init comes first, as it finds the nodes and hands over the icon
 * prefab. OnEliOnce then creates the icon, works out its path and duration and lists it; on
 * landing the icon moves into the container and UtCombo refreshes the count. OnClean empties both
 * lists and puts the container back at its origin.
 */
#include "Game_Logic/Jewel/Jewel_Record.h"

#include <algorithm>

#include "Game_Logic/Jewel/Jewel_BezierMove.h"
#include "Game_Logic/Jewel/Jewel_Effects.h"
#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/JewelViewHelpers.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Label.h"

void Jewel_Record::Init(const std::string& eliOncePfbPath) {
    using Utilities::TransformUtils;
    m_comboTxt = TransformUtils::getComponent<engine::Label>(sceneObject(), "combo");
    if (engine::Transform* parent = transform()->parent())
        m_recordForward = TransformUtils::getChildTrans(parent, "recordForward");
    if (engine::SceneObject* c = TransformUtils::getChildObj(sceneObject(), "eliOnceMask/eliOnceContainer"))
        m_eliOnceContainer = c->transform();
    m_combAni = sceneObject()->get<engine::ClipPlayer>();
    m_eliOnceList.clear();
    m_moveInfoList.clear();
    Jewel_EliOnce::Init(AssetCache::Instance()->GetAssetSync(eliOncePfbPath));
    if (m_comboTxt) m_comboTxt->setText("");
}

engine::Vector3 Jewel_Record::GetEliOncePosition() const {
    const auto& c = jewelview::conf();
    return {c.m_elionce_posX, c.m_elionce_posY, 0};
}

// The point at a fraction of the way, shifted in y by the offset: from (0, 0) to (100, 200) with
// rate 0.5 and offset 50 it is (50, 150).
engine::Vector3 Jewel_Record::CalcControlPoint(engine::Vector3 s, engine::Vector3 e, const Jewel_GameConfig& c) {
    const float r = c.m_eliBzConRate;
    return {s.x + (e.x - s.x) * r, s.y + (e.y - s.y) * r + c.m_eliBzConOffsetY, 0};
}

float Jewel_Record::CalcDuration(engine::Vector3 s, engine::Vector3 e, const Jewel_GameConfig& c) {
    static bool said = false;
    // Written as a negated test so that equal limits, which would divide by zero below, and NaN
    // take the fallback too.
    if (!(c.m_eliBzDisMax > c.m_eliBzDisMin)) {
        if (!said) LogManager::getInst()->LogError("Jewel_Record: ELI_BZ_DIS_MAX is not above ELI_BZ_DIS_MIN; records fly for ELI_BZ_DUR_MIN");
        said = true;
        return c.m_eliBzDurMin;
    }
    // With distances from 100 to 500 and durations from 0.2 to 0.6, a path of 300 lasts 0.4; one
    // of 900 is clamped to 500 and lasts 0.6.
    const float dist = std::clamp(engine::Vector3::distance(s, e), c.m_eliBzDisMin, c.m_eliBzDisMax);
    return c.m_eliBzDurMin + (c.m_eliBzDurMax - c.m_eliBzDurMin) * (dist - c.m_eliBzDisMin) / (c.m_eliBzDisMax - c.m_eliBzDisMin);
}

void Jewel_Record::OnEliOnce(const std::shared_ptr<Jewel_EliOnceData>& once, engine::Vector3 position) {
    if (!once) return;
    Jewel_EliOnce* view = Jewel_EliOnce::Create(*once);
    if (!view) return;
    view->sceneObject()->setActive(true);
    view->transform()->setParent(m_recordForward.get(), false);
    view->transform()->setLocalPosition(position);
    const engine::Vector3 s = position;
    const engine::Vector3 e = GetEliOncePosition();
    const auto& c = jewelview::conf();
    const engine::Vector3 control = CalcControlPoint(s, e, c);
    const float d = CalcDuration(s, e, c);
    engine::Transform* vt = view->transform();
    engine::tween::scale(vt, engine::Vector3{2, 2, 2}, 0.3f * d)->setEase(engine::Ease::Linear);
    engine::tween::scale(vt, engine::Vector3{1, 1, 1}, 0.7f * d)->setEase(engine::Ease::Linear).setDelay(0.3f * d);
    engine::Ref<Jewel_Record> self(this);
    engine::Ref<Jewel_EliOnce> icon(view);
    Jewel_BezierMove::AddBezierMove(view->sceneObject(), s, control, e, true, d, int32_t(CalcEase(s, e)), [self, icon] {
        if (!self || !icon) return;
        icon->ShowEliNum();
        // Passing true here keeps the icon where it landed on screen while its parent changes from
        // recordForward to the container.
        icon->transform()->setParent(self->m_eliOnceContainer.get(), true);
        self->UtCombo();
    });
    m_eliOnceList.emplace_back(view);
    m_moveInfoList.push_back({int32_t(m_eliOnceList.size()), engine::Time::realtimeSinceStartup() + d});
    if (m_moveInfoList.size() == 1) UtContainerMove();
}

void Jewel_Record::UtCombo() {
    // Counts the listed icons, those still in flight included. After OnClean has emptied the list
    // it is 0, which blanks the label and plays no animation.
    const size_t n = m_eliOnceList.size();
    if (m_comboTxt) m_comboTxt->setText(n ? "c*" + std::to_string(n) : "");
    if (n && m_combAni) m_combAni->play(n == 1 ? "eff_combo_1" : "eff_combo_2");
    UtContainerMove();
}

void Jewel_Record::UtContainerMove() {
    if (m_moveInfoList.empty()) return;
    const MoveInfo info = m_moveInfoList.front();
    m_moveInfoList.erase(m_moveInfoList.begin());
    if (!m_eliOnceContainer) return;
    const float h = jewelview::conf().m_elionce_height;
    // The entry holds a landing time on the real-time clock, so the slide takes what is left of
    // it, or 0 when that has passed. Count 3 with a height of 80 slides the container to y -240.
    const float t = std::max(0.0f, info.time - engine::Time::realtimeSinceStartup());
    engine::tween::localMove(m_eliOnceContainer.get(), {0, -float(info.count) * h, 0}, t)->setEase(engine::Ease::Linear);
}

void Jewel_Record::OnClean() {
    for (auto& v : m_eliOnceList)
        if (v) v->DisappearInstant();
    m_eliOnceList.clear();
    m_moveInfoList.clear();
    if (m_eliOnceContainer) m_eliOnceContainer->setLocalPosition({0, 0, 0});
    UtCombo();
}
