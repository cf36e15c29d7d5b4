// The round on screen: clear, drop-in, box, drills, cascade steps, boss
// attack, totals and end, each callback at its moment.
#include <cmath>
#include <map>
#include <vector>

#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/Jewel_Matrix.h"
#include "Game_Logic/Jewel/JewelPresentation.h"
#include "Game_Logic/Jewel/Jewel_Slot.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/NamedTween.h"

using engine::Task;

namespace {

// Wraps fn for the timer helper, dropping the engine::Value the timer passes in. The callback can
// outlive the routine that set it, so callers capture guarded refs or copies instead of bare
// pointers.
void after(float seconds, std::function<void()> fn) {
    Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([fn = std::move(fn)](engine::Value) { fn(); }), seconds);
}

void destroyLater(engine::SceneObject* obj, float seconds) {
    if (!obj) return;
    engine::Ref<engine::SceneObject> ref(obj);
    after(seconds, [ref] {
        if (ref) engine::destroy(ref.get());
    });
}

IJewelSound* sound() {
    const auto& s = JewelPresentation::installed().sound;
    return s ? s() : nullptr;
}

}  // namespace

// Holds the round while EliPauseEnable is set, testing it again at the end of each frame; with the
// flag clear it goes on without waiting a frame. A callback that sets the flag stops the round at
// the next pausePoint.
Task Jewel_Matrix::pausePoint() {
    while (EliPauseEnable) co_await engine::endOfFrame();
}

// The old board leaves before the new one drops in, and the totals come only after the drills,
// cascades and boss attack have played. A pausePoint follows each callback from OnPlayerLevelUp to
// OnLevelClean, so each can hold back the next.
Task Jewel_Matrix::EliminateCoro() {
    // Cleared first, so that a pause left set by an earlier round cannot hold this one.
    EliPauseEnable = false;
    co_await CleanCoro();
    OnStart();
    co_await Instantiate();
    co_await ShowBoxCoro();
    co_await pausePoint();
    co_await EliminateDirllCoro();
    co_await EliminateGroupListCoro();
    co_await ExtProcess();
    OnPlayerLevelUp();
    co_await pausePoint();
    OnEliTotal();
    co_await pausePoint();
    OnEliTotalOver();
    co_await pausePoint();
    IJewelBrickBg* bricks = m_slot ? m_slot->brickBg() : nullptr;
    // Both branches finish with OnEnd: a cleared level waits only as long as the round is paused,
    // any other waits m_timeEliAfter. Having no brick background counts as not cleared.
    if (bricks && bricks->CheckIsLevelClean()) {
        OnLevelClean();
        co_await pausePoint();
        OnEnd();
    } else {
        co_await engine::seconds(conf().m_timeEliAfter);
        OnEnd();
    }
}

Task Jewel_Matrix::CleanCoro() {
    if (oldRowCount > 0 && oldColumnCount > 0) {
        const int32_t show = GetShowRow(level);
        for (int32_t r = 0; r < oldMymat.rows(); ++r)
            for (int32_t c = 0; c < oldMymat.columns(); ++c) {
                Jewel_ElemCoor* cell = oldMymat.at(r, c);
                if (cell->curCoor.indexRow < show)
                    cell->Disappear();
                else
                    cell->DisapperInstant();
            }
        // The effect is added only when the old board had a win, and at the centre for the old
        // level, so this must come before oldLevel is reset below.
        if (oldWinValue > 0 && m_slot) {
            if (IJewelEffect* eff = m_slot->effect()) destroyLater(eff->AddCleanEff(GetMatrixCenterPosition(oldLevel)), 1.5f);
        }
        OnClean();
        oldLevel = oldRowCount = oldColumnCount = 0;
        oldMymat = {};
        co_await engine::seconds(conf().m_timeElemClean);
    }
    co_await engine::nextFrame();
}

Task Jewel_Matrix::Instantiate() {
    auto& pieces = JewelPresentation::installed();
    for (int32_t r = 0; r < rowCount; ++r)
        for (int32_t c = 0; c < columnCount; ++c) {
            Jewel_ElemCoor* cell = mymat.at(r, c);
            if (cell->IsEmpty()) continue;
            // Views start from row 10 of their own column whatever their target: the cell for [2,
            // 4] begins at {10, 4} with {2, 4} as its target.
            cell->curCoor = {10, c};
            cell->tarCoor = {r, c};
            engine::Component* view = pieces.createElem ? pieces.createElem(cell->mytype) : nullptr;
            if (!view) continue;
            view->transform()->setParent(transform(), false);
            view->sceneObject()->setActive(true);
            view->transform()->setLocalPosition(GetElemPosition(level, cell->curCoor));
            cell->elem = view;
        }
    co_await SortCoro(conf().m_timeSortAfter);
    if (elemBox)
        if (IJewelSound* s = sound()) s->PlayEffectElemDropBox();
}

Task Jewel_Matrix::ShowBoxCoro() {
    if (elemBox) OnShowBox();
    co_await engine::nextFrame();
}

Task Jewel_Matrix::EliminateDirllCoro() {
    if (dirllList.empty()) {
        co_await engine::nextFrame();
        co_return;
    }
    std::vector<Jewel_ElemCoor*> drills;
    drills.swap(dirllList);
    for (Jewel_ElemCoor* cell : drills) cell->Eliminate();
    OnEliDirll();
    co_await engine::seconds(conf().m_timeDirllAfter);
    co_await SortCoro(conf().m_timeSortAfter);
}

// Plays groups from the front until the list is empty. The list is a member passed by reference
// and is read again after each wait; an empty one still costs the closing m_timeBtwGroup.
Task Jewel_Matrix::playGroups(std::vector<std::shared_ptr<Jewel_EliGroupData>>& list) {
    while (!list.empty()) {
        auto group = list.front();
        co_await EliminateGroupCoro(group);
        // Guards against a list that changed during the wait: the front is removed only if it is
        // still the group just played.
        if (!list.empty() && list.front() == group) list.erase(list.begin());
    }
    co_await engine::seconds(conf().m_timeBtwGroup);
}

Task Jewel_Matrix::EliminateGroupListCoro() { return playGroups(eligroupList); }
Task Jewel_Matrix::ExtEliminateGroupExtListCoro() { return playGroups(eligroupExtList); }

// The first step plays at once and each later one after m_timeBtwOnce, so three steps have two
// such waits. The loop ends because EliminateOnceCoro takes one step off the group per call. The
// board is sorted once per group, not after each step.
Task Jewel_Matrix::EliminateGroupCoro(std::shared_ptr<Jewel_EliGroupData> group) {
    co_await EliminateOnceCoro(group);
    while (!group->elionceList.empty()) {
        co_await engine::seconds(conf().m_timeBtwOnce);
        co_await EliminateOnceCoro(group);
    }
    co_await engine::seconds(conf().m_timeBtwGroup);
    co_await SortCoro(0.2f);
}

void Jewel_Matrix::scheduleEliSounds(size_t cells, int32_t comboCount, float delay) {
    for (size_t i = 0; i < cells; ++i)
        after(delay, [comboCount] {
            if (IJewelSound* s = sound()) s->PlayEffectElemEli(comboCount);
        });
}

Task Jewel_Matrix::EliminateOnceCoro(std::shared_ptr<Jewel_EliGroupData> group) {
    if (group->elionceList.empty()) co_return;
    std::shared_ptr<Jewel_EliOnceData> once = group->elionceList.front();
    group->elionceList.erase(group->elionceList.begin());
    // Cells were checked against the board when the reply was read.
    once->etype = mymat.at(once->coorList.front())->mytype;
    // A rate that is not finite (a bet of 0) never counts as below the threshold.
    if (std::isfinite(once->eliRate) && once->eliRate < conf().m_onceRateVar) {
        // Quick form for low rates: if m_onceRateVar were 5, a rate of 2 would remove all cells
        // together here, while 5 itself would take the slower branch below.
        for (const auto& c : once->coorList) mymat.at(c)->Eliminate();
        scheduleEliSounds(once->coorList.size(), once->comboCount, 0.3f);
    } else {
        // Cells are selected one at a time, m_timeEliInterval apart, and removed together only
        // after the last: four cells take four intervals, the one after the last included.
        for (const auto& c : once->coorList) {
            mymat.at(c)->EliminateSelect();
            co_await engine::seconds(conf().m_timeEliInterval);
        }
        for (const auto& c : once->coorList) mymat.at(c)->Eliminate();
        scheduleEliSounds(once->coorList.size(), once->comboCount, 0.15f);
    }
    engine::Ref<Jewel_Matrix> self(this);
    const uint32_t serial = m_roundSerial;
    after(0.15f, [self, once, serial] {
        if (self && self->m_roundSerial == serial) self->OnEliOnce(once);
    });
}

// Moves cells in waves, each taking the next waiting cell of every column that still has one,
// lowest row first. Columns with three cells and one cell give waves of two, one and one; the
// fourth wave finds none and ends the loop before the average would divide by zero.
Task Jewel_Matrix::SortCoro(float sortAfterDelay) {
    Sort();
    std::vector<std::vector<Jewel_ElemCoor*>> queues;  // one per column, in the order first met
    for (int32_t c = 0; c < columnCount; ++c) {
        std::vector<Jewel_ElemCoor*> queue;
        for (int32_t r = 0; r < rowCount; ++r) {
            Jewel_ElemCoor* cell = mymat.at(r, c);
            if (cell->IsEmpty() || !cell->IsNeedToMove()) continue;
            if (CheckIsInsideCoor(cell->tarCoor))
                queue.push_back(cell);
            else
                cell->MoveInstant(GetElemPosition(level, cell->tarCoor));
        }
        if (!queue.empty()) queues.push_back(std::move(queue));
    }
    for (size_t wave = 0;; ++wave) {
        float sum = 0;
        int32_t count = 0;
        for (auto& q : queues) {
            if (wave >= q.size()) continue;
            sum += q[wave]->Move(GetElemPosition(level, q[wave]->tarCoor));
            ++count;
        }
        if (count == 0) break;
        if (IJewelSound* s = sound()) s->PlayEffectElemDrop(sum / float(count));
        co_await engine::seconds(conf().m_timeSortInterval);
    }
    co_await engine::seconds(sortAfterDelay);
}

// Without attack cells the extension's groups are not played either, even if eligroupExtList holds
// some.
Task Jewel_Matrix::ExtProcess() {
    if (replaceCoorExtList.empty()) {
        co_await engine::nextFrame();
        co_return;
    }
    co_await ExtRemoveReplaceCoro();
    co_await ExtEliminateGroupExtListCoro();
}

// Both spell points are stored as local positions under boss/aiji and become world points through
// aijiTrans. A missing spell point node gives a zero point; with no parent the shared values stay
// as they were.
void Jewel_Matrix::findBossNodes() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    aijiTrans = Utilities::TransformUtils::getChildTrans(parent->sceneObject(), "boss/aiji");
    engine::Transform* p1 = Utilities::TransformUtils::getChildTrans(parent->sceneObject(), "boss/aiji/spellPoint1");
    engine::Transform* p2 = Utilities::TransformUtils::getChildTrans(parent->sceneObject(), "boss/aiji/spellPoint2");
    spellPoint1 = p1 ? p1->localPosition() : engine::Vector3{};
    spellPoint2 = p2 ? p2->localPosition() : engine::Vector3{};
    aijiCenter = aijiTrans ? aijiTrans->transformPoint(spellPoint1) : engine::Vector3{};
    aijiCenter.z = 0;
}

// Seconds a shot needs for the distance: 700 units at a speed of 1400 take 0.5. A speed of 0 or
// below gives 0 instead of being divided by, and the error is logged once per run, not per shot.
float Jewel_Matrix::guardedShotTime(float distance) const {
    const float speed = conf().m_extShotSpeed;
    if (speed > 0) return distance / speed;
    static bool logged = false;
    if (!logged) {
        logged = true;
        LogManager::getInst()->LogError("jewel configuration: EXT_SHOT_SPEED is not above 0, shots land at once");
    }
    return 0;
}

Task Jewel_Matrix::ExtRemoveReplaceCoro() {
    if (!aijiTrans) findBossNodes();
    co_await engine::seconds(conf().m_extDelayTime);
    attackInfoList.clear();
    const auto& c = conf();
    for (const auto& coor : replaceCoorExtList) {
        // A block reaches one row down and one column left of its cell, so none can have its
        // top-right cell in row 0 or column 0; the first such entry ends the list.
        if (coor.indexRow == 0 || coor.indexColumn == 0) break;  // padding
        if (coor.indexRow >= rowCount || coor.indexColumn >= columnCount) {
            LogManager::getInst()->LogError("jewel boss attack on (" + std::to_string(coor.indexRow) + ", " +
                                            std::to_string(coor.indexColumn) + ") lies outside the board, skipped");
            continue;
        }
        ExtAttackInfo a;
        a.indexRow = coor.indexRow;
        a.indexColumn = coor.indexColumn;
        // The cell's lower-left corner, from the geometry: its view may be gone.
        engine::Vector3 local = GetElemPosition(level, coor) + engine::Vector3{-c.m_elemWidth / 2, -c.m_elemHeight / 2, 0};
        a.endPoint = transform()->transformPoint(local);
        a.endPoint.z = 0;
        a.startPoint = aijiCenter;
        a.rotation = engine::Quaternion::fromToRotation({0, -1, 0}, a.endPoint - aijiCenter);
        float theta = std::fmod(a.rotation.eulerAngles().z, 360.0f);
        if (theta < 0) theta += 360;
        a.spellValue = SpellForAngle(theta);
        attackInfoList.push_back(a);
    }
    // Spells beyond the last attack are reported as 0, so a single attack with spell 2 gives
    // OnExt(1, 2, 0, 0).
    auto spell = [&](size_t i) { return i < attackInfoList.size() ? attackInfoList[i].spellValue : 0; };
    OnExt(int32_t(attackInfoList.size()), spell(0), spell(1), spell(2));
    co_await engine::seconds(c.m_extSpellDelay);
    for (size_t i = 0; i < attackInfoList.size(); ++i) {
        co_await engine::seconds(conf().m_extSpellInterval);
        fireAttack(attackInfoList[i]);
    }
    // shotTime now holds the flight time set by the last fireAttack, so the wait covers that
    // shot's flight, its net and m_extBoomAfter before the cells are sorted.
    co_await engine::seconds(shotTime + netTime + conf().m_extBoomAfter);
    co_await SortCoro(conf().m_extOverDelay);
}

// Launches one shot and leaves the rest to two timers: at shotTime the shot gives way to the net
// effect and blast sound, and netTime later the block's cells vanish. Without a shot effect the
// flight time is still worked out, from the same 140 unit offset.
void Jewel_Matrix::fireAttack(ExtAttackInfo& a) {
    if (a.spellValue == 3) {
        a.startPoint = aijiTrans ? aijiTrans->transformPoint(spellPoint2) : aijiCenter;
        a.rotation = engine::Quaternion::fromToRotation({0, -1, 0}, a.endPoint - a.startPoint);
    }
    IJewelEffect* eff = m_slot ? m_slot->effect() : nullptr;
    engine::SceneObject* shot = eff ? eff->AddAttackShotEff() : nullptr;
    engine::Vector3 from = a.startPoint + a.rotation * engine::Vector3{0, -140, 0};
    if (shot) {
        shot->transform()->setRotation(a.rotation);
        shot->transform()->setPosition(a.startPoint);
        shot->transform()->translate({0, -140, 0});
        from = shot->transform()->position();
    }
    shotTime = guardedShotTime((a.endPoint - from).magnitude());
    if (shot) {
        engine::TweenArgs args;
        args.time = shotTime;
        args.isLocal = false;
        args.ease = engine::Ease::Linear;
        engine::tween::moveTo(shot, a.endPoint, args);
    }
    engine::Ref<engine::SceneObject> shotRef(shot);
    engine::Ref<Jewel_Matrix> self(this);
    const engine::Vector3 end = a.endPoint;
    after(shotTime, [shotRef, self, end] {
        if (shotRef) engine::destroy(shotRef.get());
        if (!self) return;
        IJewelEffect* e = self->m_slot ? self->m_slot->effect() : nullptr;
        if (engine::SceneObject* net = e ? e->AddAttackNetEff() : nullptr) {
            net->transform()->setPosition(end);
            destroyLater(net, 2.0f);
        }
        if (IJewelSound* s = sound()) s->PlayEffectMainBlast();
    });
    const int32_t r = a.indexRow, col = a.indexColumn;
    const uint32_t serial = m_roundSerial;
    // Unlike the landing timer, this one changes cells, so it also compares the round serial and
    // tests each coordinate against the board.
    after(shotTime + netTime, [self, r, col, serial] {
        if (!self || self->m_roundSerial != serial) return;
        for (Jewel_IndexCoor cell : {Jewel_IndexCoor{r, col}, Jewel_IndexCoor{r - 1, col}, Jewel_IndexCoor{r, col - 1},
                                     Jewel_IndexCoor{r - 1, col - 1}})
            if (self->mymat.contains(cell)) self->mymat.at(cell)->DisapperInstant();
    });
}
