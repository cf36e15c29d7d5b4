/*
 * Launches a row of CoinMove coins and moves them every frame. InitFly empties the row and raises
 * the flight number; onUpdate adds coins at a fixed gap or, with g_bChainSpawn, behind the newest
 * coin, then updates those launched. Each coin reports to onMoveFinish, which works out duration
 * at the first coin and closes the flight at the last. A callback may start another flight, so
 * code that continues after one compares the flight number first.
 */
#include "PexaBase5/AnimationPlay/NewCoinFly.h"

#include <algorithm>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"

namespace Utilities {

void NewCoinFly::InitFly(engine::Vector3 sStartPos, engine::Vector3 sEndPos) {
    // Counts and steps outside these ranges would never finish a flight.
    if (g_iCoinCount < 1 || g_iPointCount < 1 || !(g_fOneFrameTime > 0)) {
        ENGINE_LOG_ERROR("NewCoinFly: cannot fly {} coins over {} points of {} s", g_iCoinCount, g_iPointCount,
                         g_fOneFrameTime);
        // Nothing has been changed yet, so a flight already under way goes on.
        return;
    }
    m_sStartPos = sStartPos;
    m_sEndPos = sEndPos;
    m_fCountTime = 0;
    // The size of this array is the coin count for the whole flight, even if g_iCoinCount changes
    // meanwhile; launch fills the empty slots in order.
    m_arrCoins.assign(static_cast<size_t>(g_iCoinCount), nullptr);
    m_iCurrCoinCount = 0;
    m_fLastCreatTime = 0;
    duration = 0;
    m_bCompleted = false;
    ++m_flight;
}

void NewCoinFly::onUpdate() {
    if (m_bCompleted) return;
    const int32_t wanted = static_cast<int32_t>(m_arrCoins.size());
    if (m_iCurrCoinCount < wanted) {
        if (g_bChainSpawn) {
            chainStep();
        } else {
            m_fCountTime += engine::Time::deltaTime();
            if (m_fCountTime >= g_fGapTime) {
                // At most one coin starts per frame and the excess is kept: a gap of 0.1 and a
                // frame of 0.25 leave 0.15, enough for another coin next frame.
                m_fCountTime -= g_fGapTime;
                launch(0);
                if (m_iCurrCoinCount == wanted) m_fLastCreatTime = engine::Time::time();
            }
        }
    }
    const uint64_t flight = m_flight;
    // The local copy of the pointer keeps the coin alive if its callback calls InitFly and
    // replaces the array; the flight test then ends the loop.
    for (int32_t i = 0; i < m_iCurrCoinCount && flight == m_flight; ++i)
        if (auto coin = m_arrCoins[static_cast<size_t>(i)]) coin->DoUpdate();
}

void NewCoinFly::chainStep() {
    const int32_t wanted = static_cast<int32_t>(m_arrCoins.size());
    if (m_iCurrCoinCount == 0) {
        launch(0);
        if (wanted == 1) m_fLastCreatTime = engine::Time::time();
        return;
    }
    const CoinMove& lead = *m_arrCoins[static_cast<size_t>(m_iCurrCoinCount - 1)];
    // The new coins fill the points behind the lead. A lead at point 4 gets up to four coins, at
    // 3, 2, 1 and 0; with 10 points, a lead past the first curve gets up to nine, from 8 down to
    // 0.
    const int32_t left = wanted - m_iCurrCoinCount;
    int32_t first = 0, n = 0;  // launch at first, first - 1, ..., first - n + 1
    if (lead.GetStateLevel() >= CoinMove::COIN_FLY_STAGE2) {
        // A one-point curve still lets one coin follow, or the flight would stall.
        n = std::min(left, std::max(1, g_iPointCount - 1));
        first = n - 1;
    } else if (lead.GetCurrPoint() >= 1) {
        n = std::min(lead.GetCurrPoint(), left);
        first = lead.GetCurrPoint() - 1;
    }
    // The foremost goes first, so launch numbers follow the order along the path and the last coin
    // launched is the next call's lead.
    for (int32_t k = 0; k < n; ++k) launch(first - k);
    if (m_iCurrCoinCount == wanted) m_fLastCreatTime = engine::Time::time();
}

void NewCoinFly::launch(int32_t point) {
    engine::SceneObject* tmpl = nullptr;
    if (!g_arrTemplete.empty()) {
        size_t pick = 0;
        if (g_bRandCoin) pick = static_cast<size_t>(engine::Random::range(0, static_cast<int>(g_arrTemplete.size())));
        tmpl = g_arrTemplete[pick].get();
    }
    auto coin = std::make_shared<CoinMove>();
    engine::Transform* trans = nullptr;
    if (tmpl) {
        engine::SceneObject* copy = engine::instantiate(*tmpl, nullptr, false);
        copy->transform()->setPosition({});
        copy->transform()->setRotation(engine::Quaternion::identity());
        copy->transform()->setParent(transform(), true);
        copy->transform()->setLocalScale({g_fStartScale, g_fStartScale, g_fStartScale});
        copy->transform()->setPosition(m_sStartPos);
        copy->setActive(true);
        trans = copy->transform();
    } else {
        // The flight still runs its course (and its callbacks), with nothing to show.
        ENGINE_LOG_ERROR("NewCoinFly: no coin template to copy");
    }
    coin->Init(trans, g_iPointCount, point, m_sStartPos, m_sEndPos, g_sOffsetPos1, g_sOffsetPos2, g_fStartScale,
               g_fEndScale, g_fScaleRate, g_fOneFrameTime);
    // The reference lets the callback notice that the flyer is gone, and the captured flight
    // number silences coins of an earlier flight.
    engine::Ref<NewCoinFly> self(this);
    const uint64_t flight = m_flight;
    coin->RegisterFunc(m_iCurrCoinCount + 1, CoinMove::FinishFunc([self, flight](int32_t index, float moveTime) {
        if (self && self->m_flight == flight) self->onMoveFinish(index, moveTime);
    }));
    m_arrCoins[static_cast<size_t>(m_iCurrCoinCount)] = std::move(coin);
    ++m_iCurrCoinCount;
}

void NewCoinFly::onMoveFinish(int32_t index, float moveTime) {
    const int32_t wanted = static_cast<int32_t>(m_arrCoins.size());
    if (index == 1) {
        // A nonzero time means every coin is out. If coin 1 lands after 1.2 s, 0.4 s after the
        // last launch, duration is 0.8, the time from first launch to last. Otherwise the gaps
        // still to come are added: three of 0.1 s give 1.5.
        if (m_fLastCreatTime > 0)
            duration = std::max(0.0f, moveTime - (engine::Time::time() - m_fLastCreatTime));
        else
            duration = g_fGapTime * static_cast<float>(wanted - m_iCurrCoinCount) + moveTime;
        LogManager::getInst()->Log("NewCoinFly:OnMoveFinish iIndex = " + std::to_string(index) +
                                   " fMoveTime = " + engine::formatNumber(moveTime) +
                                   "m_fLastCreatTime = " + engine::formatNumber(m_fLastCreatTime) +
                                   " duration = " + engine::formatNumber(duration));
    }
    const uint64_t flight = m_flight;
    callLogged("NewCoinFly.OnOneFinish", OnOneFinish, this, index);
    // After a restart, wanted and the completed flag would be applied to the wrong flight.
    if (flight != m_flight) return;
    if (index == wanted) {
        LogManager::getInst()->Log("NewCoinFly:OnMoveFinish Completed");
        // Set before the callback, so that an InitFly called from OnAllFinish can clear it and
        // have its flight run.
        m_bCompleted = true;
        callLogged("NewCoinFly.OnAllFinish", OnAllFinish, this);
    }
}

}  // namespace Utilities
