/*
 * Keeps three things in step: the task counters, the page marks derived from them, and a row of
 * nodes that each show one done index. gotoNextTask moves the counters and recomputes the marks;
 * setInfoBaseData then turns a node's done index into id, level and state. Scrolls, dragged or
 * tweened, go through move, where nodes leaving one end are reused at the other with the next
 * index. Before any of this a deriving class needs buildNodes, a filled lstPosX, and storeCounts
 * on counts that checkCounts accepted.
 */
#pragma once
// The common body of the titles' task strips: task numbering and paging, a
// recycled pool of iShowNum + 2 nodes that scrolls in x, the fling, snap and
// page-turn tweens, and the frame of the completion. A title supplies its node
// record (with at least iId, iDoneIndex, iLevel, iState, go, rt), its node
// look-ups, its state rule and drawing, and its completion stages.
//
// Counts from the scripts are checked where they would divide by zero or index
// past a list: initData refuses them with a logged error and changes nothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

template <class Node>
class TaskStrip : public CustomBehaviour {
public:
    using NodePtr = std::shared_ptr<Node>;
    using Notice = engine::lua::Callback<void()>;

    int32_t iShowNum = 7;
    int32_t iWidth = 720;
    int32_t iMaxLoopCount = 200;
    float iPosY = -28;
    int32_t iBaseLayerCount = 3;
    bool bShowText = false;
    int32_t iBoxLevel = 6;
    float iAutoSpeed = 1200;  // units per second
    float iMaxAutoDuration = 1;
    int32_t iBoxCount = 3;
    float durationFlyBox = 0;
    float durationComplete = 0, durationNext = 0, durationNextDelay = 0;
    int32_t iLockNum = 3;
    float dragScale = 1;
    engine::Color grayColor{0.5f, 0.5f, 0.5f, 1};
    float fDelayUtTime = 2;
    float iAutoSpeedScale = 1, iMaxAutoDurationScale = 1;
    float iGap = 0, iHalfGap = 0;
    // Home x positions, left to right. A node one gap beyond either end is moved to the other
    // side; while the list is empty, nothing is recycled or snapped.
    std::vector<float> lstPosX;
    std::vector<NodePtr> lstTaskInfos;  // left to right

    engine::Ref<engine::SceneObject> goTemplete;
    engine::TweenPtr m_pTweener;

    int32_t iTaskSpecialCount = 0, iTaskLoopCount = 0, iTaskDoneRound = 0, iTaskCurrentIndex = 0;
    std::vector<int32_t> iTaskLevels;
    int32_t iDoneCount = 0, iPageNum = 0, iFirstDoneIndex = 0;
    int32_t iMarkInvalid = 0, iMarkDone = 0, iMarkCurrent = 0, iMarkLock = 0, iMarkUnlock = 0;

    Notice onCallbackSetPosition, onCallbackComplete, onFlyBox;

    // ---- numbering ----
    void gotoNextTask(int32_t count) {
        // A count of 0 or less advances nothing and just recomputes the marks, which is enough
        // after storeCounts.
        if (count > 0) {
            const int64_t old = iTaskCurrentIndex;
            int64_t next = old + count;
            const int64_t specialsEnd = int64_t{iMaxLoopCount} + iTaskSpecialCount;
            // Past either end the numbering starts again from 1: with iMaxLoopCount 200 and 5
            // specials, 200 + 1 becomes 201 - 200 = 1, and 205 + 1 becomes 206 - 205 = 1. The old
            // index decides which end applies, so a loop task does not run on into the specials.
            if (old > iMaxLoopCount && next > specialsEnd)
                next -= specialsEnd;
            else if (old <= iMaxLoopCount && next > iMaxLoopCount)
                next -= iMaxLoopCount;
            if (!fitsInt32(next)) {
                logError("gotoNextTask: index " + std::to_string(next) + " out of range");
                return;
            }
            iTaskCurrentIndex = static_cast<int32_t>(next);
        }
        updateMarks();
    }

    void setInfoBaseData(Node* node) {
        if (!node) return;
        const int32_t d = node->iDoneIndex;
        if (d <= iMarkInvalid) {
            node->iId = 0;
            node->iLevel = -1;
        } else if (d <= iTaskSpecialCount) {
            node->iId = d + iMaxLoopCount;
            node->iLevel = 0;
        } else if (iTaskLoopCount > 0) {
            // Done indices count from 1, ids of loop tasks from 0. With 5 specials and 50 loop
            // tasks, index 108 gives (108 - 5 - 1) % 50 = 2, the third level.
            node->iId = static_cast<int32_t>((int64_t{d} - iTaskSpecialCount - 1) % iTaskLoopCount);
            if (static_cast<size_t>(node->iId) < iTaskLevels.size()) {
                node->iLevel = iTaskLevels[static_cast<size_t>(node->iId)];
            } else {
                logError("setInfoBaseData: no level for task " + std::to_string(node->iId));
                node->iLevel = -1;
            }
        }
        setState(node);
    }

    void setState(Node* node) {
        if (!node) return;
        node->iState = stateOf(node->iDoneIndex);
        utInfo(node);
    }

    virtual void utInfo(Node* node) = 0;

    // A level below iBoxLevel gives a negative index, so isBox has to be asked first. With
    // iBoxLevel 6 and 3 boxes, level 7 gives 1 and level 9 is held at 2.
    int32_t getBoxIndex(const Node* node) const {
        return node ? std::min(node->iLevel - iBoxLevel, iBoxCount - 1) : 0;
    }
    bool isBox(const Node* node) const { return node && node->iLevel >= iBoxLevel; }

    // ---- scrolling ----
    void dragMove(engine::Vector2 delta) { move(delta * dragScale, false); }

    void move(engine::Vector2 delta, bool /*bDrag*/) {
        if (lstTaskInfos.empty()) return;
        // Moving right uncovers earlier tasks and is refused while the leftmost node has state 0
        // or less; moving left is refused once the last node's index reaches iFirstDoneIndex + 2 *
        // iShowNum. Either end is tested once, before the shift.
        if (delta.x > 0) {
            if (lstTaskInfos.front()->iState > 0) shiftAll(delta.x);
        } else if (lstTaskInfos.back()->iDoneIndex < int64_t{iFirstDoneIndex} + 2 * int64_t{iShowNum}) {
            shiftAll(delta.x);
        }
        if (delta.x != 0) checkChangeData(delta);
    }

    void checkChangeData(engine::Vector2 delta) {
        if (lstTaskInfos.empty() || lstPosX.empty()) return;
        // Without a positive gap a reused node would land no further away, and the loops would run
        // to their cap. The negated test also catches NaN.
        if (!(iGap > 0)) {
            logError("checkChangeData: gap " + std::to_string(iGap) + " is not positive");
            return;
        }
        // Each pass moves one node a whole strip across; a fling of any size
        // ends within a bounded number of passes.
        const int kMaxPasses = 100000;
        int moved = 0;
        if (delta.x > 0) {
            // The last node is reused once it is a whole gap past its home. With gap 102 and a
            // move of 102 from rest, it goes to the spot the first node has just left and takes
            // the index one lower.
            while (moved < kMaxPasses && x(*lstTaskInfos.back()) >= lstPosX.back() + iGap) {
                NodePtr node = lstTaskInfos.back();
                lstTaskInfos.pop_back();
                // The neighbour is read after the pop, so the list must hold at least two nodes.
                // The reference is to the node, not to a list slot, and survives the insert.
                const Node& first = *lstTaskInfos.front();
                place(*node, x(first) - iGap, y(*node));
                node->iDoneIndex = first.iDoneIndex - 1;
                setInfoBaseData(node.get());
                lstTaskInfos.insert(lstTaskInfos.begin(), node);
                ++moved;
            }
        } else if (delta.x < 0) {
            while (moved < kMaxPasses && x(*lstTaskInfos.front()) <= lstPosX.front() - iGap) {
                NodePtr node = lstTaskInfos.front();
                lstTaskInfos.erase(lstTaskInfos.begin());
                const Node& last = *lstTaskInfos.back();
                place(*node, x(last) + iGap, y(*node));
                node->iDoneIndex = last.iDoneIndex + 1;
                setInfoBaseData(node.get());
                lstTaskInfos.push_back(node);
                ++moved;
            }
        }
        if (moved >= kMaxPasses) logError("checkChangeData: move too far, stopped");
        if (moved == 0) return;
        // Sibling order follows the list from iBaseLayerCount up, leaving the lower indices to
        // other children.
        for (size_t i = 0; i < lstTaskInfos.size(); ++i)
            if (auto* rt = lstTaskInfos[i]->rt.get()) rt->setSiblingIndex(static_cast<int>(i) + iBaseLayerCount);
    }

    // A fling: coasts distance / time × 0.2 in 0.4 s.
    void tweenMove(float distance, float time) {
        const float target = distance / time * 0.2f;
        // A time of 0 gives infinity or NaN. The return comes before startScroll, so a scroll
        // already running goes on.
        if (!std::isfinite(target)) {
            logError("tweenMove: distance " + std::to_string(distance) + " over time " + std::to_string(time));
            return;
        }
        startScroll(target, 0.4f, nullptr);
    }

    void stopTweenMove() {
        if (m_pTweener) m_pTweener->kill(false);
        m_pTweener.reset();
    }

    // Snaps the strip home, then reports onCallbackSetPosition.
    void setCurrentPosition() {
        if (lstTaskInfos.empty() || lstPosX.empty()) return;
        const Node& first = *lstTaskInfos.front();
        // Aims to bring the node with index iFirstDoneIndex to the first home position. With gap
        // 102, and the front node at home showing index 8 while the page starts at 6, the target
        // is 204 to the right, and two nodes are reused on the left as 7 and 6.
        const float target =
            awayFromZero(lstPosX.front() - x(first) + iGap * static_cast<float>(first.iDoneIndex - iFirstDoneIndex));
        startScroll(target, autoDuration(target, iAutoSpeed * iAutoSpeedScale, iMaxAutoDuration * iMaxAutoDurationScale),
                    [this] { Utilities::callLogged(where("onCallbackSetPosition"), onCallbackSetPosition); });
    }

    // Starts the completion of the current task; onCallbackComplete follows.
    virtual void playCurrentCompleteAnimator() = 0;

    // Delayed stage: counts the task done and redraws; a finished page scrolls on.
    void _onComplete() {
        // The count goes up first, so that stateOf and the page test below see the new marks.
        gotoNextTask(1);
        for (const NodePtr& node : lstTaskInfos) setInfoBaseData(node.get());
        if (iDoneCount % pageSize() != 0) {
            pageGoesOn();
            return;
        }
        // A page turn is iShowNum - 1 gaps to the left: with 7 shown and gap 102 that is 102 * -6
        // = -612, and at 1200 units a second it takes about 0.51 s.
        const float target = awayFromZero(iGap * static_cast<float>(1 - iShowNum));
        startScroll(target, autoDuration(target, iAutoSpeed, iMaxAutoDuration), [this] { pageTurned(); });
    }

protected:
    // Rejects the counts that would divide by zero or read past the levels.
    bool checkCounts(int32_t taskSpecialCount, int32_t taskLoopCount, int32_t taskDoneRound, int32_t taskCurrentIndex,
                     const std::vector<int32_t>& taskLevels) const {
        std::string bad;
        // buildNodes has to come before this, as an empty list is refused too. Extra levels are
        // allowed; storeCounts cuts them off.
        if (iShowNum < 2) bad = "iShowNum " + std::to_string(iShowNum);
        else if (lstTaskInfos.empty()) bad = "no nodes";
        else if (taskLoopCount < 1) bad = "taskLoopCount " + std::to_string(taskLoopCount);
        else if (taskSpecialCount < 0 || taskDoneRound < 0) bad = "negative count";
        else if (taskLevels.size() < static_cast<size_t>(taskLoopCount))
            bad = "taskLevels " + std::to_string(taskLevels.size()) + " < taskLoopCount " + std::to_string(taskLoopCount);
        else if (!fitsInt32(doneCountOf(taskSpecialCount, taskLoopCount, taskDoneRound, taskCurrentIndex) +
                            2 * int64_t{iShowNum} + lstTaskInfos.size()))
            bad = "task index out of range";
        if (bad.empty()) return true;
        logError("initData refused: " + bad);
        return false;
    }

    // Stores the counts and the spacing; the caller has checked them.
    void storeCounts(int32_t taskSpecialCount, int32_t taskLoopCount, int32_t taskDoneRound, int32_t taskCurrentIndex,
                     const std::vector<int32_t>& taskLevels) {
        iTaskSpecialCount = taskSpecialCount;
        iTaskLoopCount = taskLoopCount;
        iTaskDoneRound = taskDoneRound;
        iTaskCurrentIndex = taskCurrentIndex;
        iTaskLevels.assign(taskLevels.begin(), taskLevels.begin() + taskLoopCount);
        // Both are integers, so the gap is cut to a whole unit: 720 / 7 gives 102, not 102.86. An
        // iShowNum of 0 would divide by zero here.
        iGap = static_cast<float>(iWidth / iShowNum);
        iHalfGap = iGap * 0.5f;
    }

    // Specials come first in the done order. With iMaxLoopCount 200, index 203 means 2 done; index
    // 3 with 5 specials and 2 rounds of 50 means 3 + 5 + 100 - 1 = 107 done. The 64-bit sum lets
    // callers check the range before narrowing.
    int64_t doneCountOf(int64_t special, int64_t loop, int64_t round, int64_t current) const {
        if (current > iMaxLoopCount) return current - iMaxLoopCount - 1;
        return current + special + round * loop - 1;
    }

    virtual int32_t stateOf(int32_t doneIndex) const = 0;
    virtual void pageGoesOn() = 0;
    virtual void pageTurned() = 0;
    virtual const char* className() const = 0;

    // Current and next nodes of the completion; list positions a + 1 and a + 2
    // stand in where no node has the done index; none past the list.
    std::pair<Node*, Node*> completingNodes() const {
        // Ask before _onComplete, which moves iMarkCurrent on. The pointers belong to lstTaskInfos
        // and are good only while it keeps its nodes.
        Node* current = findByDone(iMarkCurrent);
        Node* next = findByDone(iMarkCurrent + 1);
        // On a strip at home the front node shows iFirstDoneIndex, so the current task sits at
        // position a + 1: 107 done with pages of 6 gives a = 5, and position 6 shows 102 + 6 =
        // 108.
        const size_t a = static_cast<size_t>(iDoneCount % pageSize());
        if (!current && a + 1 < lstTaskInfos.size()) current = lstTaskInfos[a + 1].get();
        if (!next && a + 2 < lstTaskInfos.size()) next = lstTaskInfos[a + 2].get();
        return {current, next};
    }

    static float x(const Node& n) { return n.rt ? n.rt->anchoredPosition().x : 0.0f; }
    static float y(const Node& n) { return n.rt ? n.rt->anchoredPosition().y : 0.0f; }
    static void place(Node& n, float px, float py) {
        if (n.rt) n.rt->setAnchoredPosition({px, py});
    }
    static void show(const engine::Ref<engine::SceneObject>& o, bool on) {
        if (o) o->setActive(on);
    }
    template <class C>
    static void showOf(const engine::Ref<C>& c, bool on) {
        if (c) c->sceneObject()->setActive(on);
    }
    template <class C>
    static void enable(const engine::Ref<C>& c, bool on) {
        if (c) c->setEnabled(on);
    }

    // The pool: iShowNum + 2 inactive copies of the template, "item" + i,
    // their parts found by `parts`.
    template <class Parts>
    void buildNodes(Parts parts) {
        lstPosX.clear();
        lstTaskInfos.clear();
        // Without a template the list stays empty, and checkCounts then refuses the data.
        if (!goTemplete) return;
        for (int32_t i = 0; i < iShowNum + 2; ++i) {
            engine::SceneObject* copy = engine::instantiate(*goTemplete, transform());
            copy->setName("item" + std::to_string(i));
            copy->setActive(false);
            copy->transform()->setLocalScale({1, 1, 1});
            auto node = std::make_shared<Node>();
            node->go = copy;
            node->rt = copy->get<engine::RectTransform>();
            parts(*node, copy, i);
            lstTaskInfos.push_back(std::move(node));
        }
    }

    std::string where(const char* member) const { return std::string(className()) + "." + member; }
    void logError(const std::string& text) const { LogManager::getInst()->LogError(std::string(className()) + ": " + text); }

private:
    void updateMarks() {
        if (iShowNum < 2) {
            logError("iShowNum " + std::to_string(iShowNum) + " leaves no page");
            return;
        }
        const int64_t done = doneCountOf(iTaskSpecialCount, iTaskLoopCount, iTaskDoneRound, iTaskCurrentIndex);
        // On failure the old marks stay. The margin of 2 * iShowNum covers iMarkLock below, the
        // largest index worked out from the count.
        if (!fitsInt32(done + 2 * int64_t{iShowNum})) {
            logError("done count " + std::to_string(done) + " out of range");
            return;
        }
        iDoneCount = static_cast<int32_t>(done);
        iPageNum = iDoneCount / pageSize();
        // With 7 shown, 107 done is page 107 / 6 = 17, which starts at 102; iMarkLock becomes 102
        // + 14 - 1 = 115 and, with iLockNum 3, iMarkUnlock 112.
        iFirstDoneIndex = iPageNum * pageSize();
        iMarkInvalid = 0;
        iMarkDone = iDoneCount;
        iMarkCurrent = iDoneCount + 1;
        iMarkLock = iFirstDoneIndex + 2 * iShowNum - 1;
        iMarkUnlock = iMarkLock - iLockNum;
    }

    // One less than the number shown, so neighbouring pages share a node; held at 1 or more
    // because it is used as a divisor.
    int32_t pageSize() const { return std::max(iShowNum - 1, 1); }

    Node* findByDone(int32_t doneIndex) const {
        for (const NodePtr& n : lstTaskInfos)
            if (n->iDoneIndex == doneIndex) return n.get();
        return nullptr;
    }

    void shiftAll(float dx) {
        for (const NodePtr& n : lstTaskInfos) place(*n, x(*n) + dx, y(*n));
    }

    // The extra 0.02 carries the end nodes just past the recycling edge, where rounding over many
    // small steps could leave them short of it. 0 stays 0.
    static float awayFromZero(float v) { return v < 0 ? v - 0.02f : (v > 0 ? v + 0.02f : v); }
    static float autoDuration(float target, float speed, float longest) {
        if (!(speed > 0)) return longest;
        return std::min(std::fabs(target) / speed, longest);
    }
    static bool fitsInt32(int64_t v) {
        return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
    }

    // One tween at a time moves the strip by the growth of changeValue.
    void startScroll(float target, float duration, std::function<void()> onEnd) {
        // The old tween has to go before the counters are reset, since both would drive the same
        // changeValue.
        stopTweenMove();
        engine::Tweens::attachToHost();
        changeValue = 0;
        changeValueLast = 0;
        // The lambdas hold a bare this, so the tween must not outlive the strip.
        auto tween = engine::Tweens::to<float>([this] { return changeValue; }, [this](float v) { changeValue = v; },
                                               target, duration);
        tween->setEase(engine::Ease::OutQuad).setTarget(this);
        // Just the growth since the last update goes to move. What move refuses at either end is
        // not made up later, because changeValueLast advances regardless.
        tween->onUpdate([this] {
            move({changeValue - changeValueLast, 0}, false);
            changeValueLast = changeValue;
        });
        if (onEnd) tween->onComplete(std::move(onEnd));
        m_pTweener = tween;
    }

    float changeValue = 0;
    float changeValueLast = 0;
};
