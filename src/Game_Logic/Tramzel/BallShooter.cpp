/*
 * Runs rounds of ball launches and reports each launch, special area entry and hole to scripts.
 * Balls are added first with AddBall; Play then hides them, resets the counters and sets a timer
 * that calls endRound when the clip's length has passed. In between, onUpdate launches the next
 * ball when the spacing allows and checks the active ones. m_lstBall and m_bIsEnterSpecial share
 * their indexes, and m_iCurShootNum is both the number launched and the index of the next ball.
 */
#include "Game_Logic/Tramzel/BallShooter.h"

#include <cmath>

#include "Game_Logic/Tramzel/Tramzel_WheelLogic.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"

namespace {
// 2.6 squared in single precision.
constexpr float kSpecialSqr = 2.6f * 2.6f;

// Degrees between two directions, 0 when either is too short to have one.
float angleBetween(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 u = a.normalized();
    const engine::Vector3 v = b.normalized();
    if (u.sqrMagnitude() == 0 || v.sqrMagnitude() == 0) return 0;
    // Rounding can push the dot product of two unit vectors slightly past 1, for which acos
    // returns NaN.
    const float d = std::fmax(-1.0f, std::fmin(1.0f, engine::Vector3::dot(u, v)));
    return std::acos(d) * 57.29578f;
}
}  // namespace

void BallShooter::AddBall(engine::SceneObject* objBall) {
    if (!objBall) {
        LogManager::getInst()->LogError("BallShooter.AddBall: no ball given");
        return;
    }
    // This limit also keeps every index of a list filled here inside m_bIsEnterSpecial, which has
    // MAX_SHOOT_NUM places.
    if (static_cast<int32_t>(m_lstBall.size()) >= MAX_SHOOT_NUM) {
        LogManager::getInst()->LogError("BallShooter.AddBall: the shooter holds " + std::to_string(MAX_SHOOT_NUM) +
                                        " balls; " + objBall->name() + " refused");
        return;
    }
    m_lstBall.push_back(objBall);
}

float BallShooter::Play(const std::string& strAniName, int32_t iShootNum) {
    // A refused round returns 0 before anything is touched, so balls and counters stay as they
    // were.
    if (iShootNum > static_cast<int32_t>(m_lstBall.size())) {
        LogManager::getInst()->LogError("BallShooter.Play: " + std::to_string(iShootNum) + " balls asked, " +
                                        std::to_string(m_lstBall.size()) + " added; round refused");
        return 0;
    }
    LogManager::getInst()->Log("BallShooter.Play " + strAniName);
    float length = 0;
    if (engine::ClipPlayer* anim = m_pAnimation.get()) {
        anim->play(strAniName);
        // Without a clip player or a state of that name the length stays 0, and the timer below is
        // set with no delay.
        if (const engine::ClipState* s = anim->state(strAniName)) length = s->length();
    }
    // Resets every added ball, not just the iShootNum to be launched, so none stays visible from
    // the round before.
    for (size_t i = 0; i < m_lstBall.size(); ++i) {
        if (engine::SceneObject* b = m_lstBall[i].get()) {
            b->setActive(false);
            b->transform()->setLocalPosition({0, 0, 0});
        }
        m_bIsEnterSpecial[i] = false;
    }
    m_iShootNum = iShootNum;
    m_iCurShootNum = 0;
    // The timer may outlive the component; the Ref lets the callback find that out and do nothing.
    engine::Ref<BallShooter> self(this);
    Utilities::TimerHelper::addCallback2(
        [self](engine::Value) {
            if (BallShooter* s = self.get()) s->endRound();
        },
        length);
    return length;
}

void BallShooter::endRound() {
    for (auto& b : m_lstBall)
        if (engine::SceneObject* o = b.get()) o->setActive(false);
    // With no last ball, spacedFromLast lets the first ball of the next round go at once.
    m_tranLastShootBall = nullptr;
}

bool BallShooter::spacedFromLast() const {
    engine::Transform* last = m_tranLastShootBall.get();
    if (!last || m_iShootNum <= 0) return true;
    const engine::Vector3 centre = Tramzel_WheelLogic::GetCenterPos();
    const float angle = angleBetween(centre - transform()->position(), centre - last->position());
    // Integer division: for 7 balls the spacing is 51 degrees, so the next ball may go while the
    // last one is 41 to 61 degrees from the shooter, seen from the wheel's centre. A ball too
    // close to the centre to give a direction counts as 0 degrees, which fails this test for any
    // number up to 7.
    const float spacing = static_cast<float>(360 / m_iShootNum);
    return std::fabs(angle - spacing) <= 10;
}

void BallShooter::launch() {
    // A round of zero or fewer balls passes Play's check but launches nothing here.
    if (m_iCurShootNum >= m_iShootNum || m_iCurShootNum >= static_cast<int32_t>(m_lstBall.size())) return;
    if (!spacedFromLast()) return;
    engine::SceneObject* ball = m_lstBall[static_cast<size_t>(m_iCurShootNum)].get();
    if (!ball) return;
    ball->setActive(true);
    m_tranLastShootBall = ball->transform();
    // Counted before the callback, so scripts get 1 for the first ball.
    ++m_iCurShootNum;
    Utilities::callLogged("BallShooter.m_cbOnShootBall", m_cbOnShootBall, m_iCurShootNum);
}

void BallShooter::watch() {
    const engine::Vector3 centre = Tramzel_WheelLogic::GetCenterPos();
    for (size_t i = 0; i < m_lstBall.size(); ++i) {
        engine::SceneObject* b = m_lstBall[i].get();
        // Skips balls not yet launched and those already dropped, so a hole is reported once for
        // each launch.
        if (!b || !b->activeSelf()) continue;
        // Compares squared distances, which saves the square root. The flag is set before the
        // callback and cleared only by Play, so a ball that leaves the area and comes back is not
        // reported twice in a round.
        if ((b->transform()->position() - centre).sqrMagnitude() < kSpecialSqr && !m_bIsEnterSpecial[i]) {
            m_bIsEnterSpecial[i] = true;
            Utilities::callLogged("BallShooter.m_cbOnBallEnterSpecialArea", m_cbOnBallEnterSpecialArea);
        }
        // The height is local to the ball's parent, where Play put the ball at 0.
        if (b->transform()->localPosition().y < -1) {
            b->setActive(false);
            Utilities::callLogged("BallShooter.m_cbOnBallEnterHole", m_cbOnBallEnterHole);
        }
    }
}

void BallShooter::onUpdate() {
    // A ball launched in this frame is already checked by watch in the same frame.
    launch();
    watch();
}
