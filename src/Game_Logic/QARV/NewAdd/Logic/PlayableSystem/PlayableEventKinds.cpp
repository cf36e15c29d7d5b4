/*
 * Carries out what several event kinds do when triggered: building an explosion with score board
 * events chained behind it, cross-fading a score board animation, and sending a panel to a
 * player's seat. Each OnTriggerBegin runs the base version first, so that the Lua table exists.
 * The score board is looked up through the instance on each use, and a missing one is skipped.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEventKinds.h"

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayablePanel.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"

void PlayableEventGroupBombGold::OnTriggerBegin() {
    PlayableEvent::OnTriggerBegin();
    // CreateExplosion only builds and links the events, so the explosion has to be triggered here.
    if (PlayableEventExplosion* e = CreateExplosion(showGoldScreenEffect, screenGoldMinCount, screenGoldMaxCount,
                                                    flyToScoreBoard, incScoreDuration))
        e->Trigger();
}

// Returns null without an instance or when showEffect is false, so callers must check the result
// before using it.
PlayableEventExplosion* PlayableEventGroupBombGold::CreateExplosion(bool showEffect, int32_t minCount,
                                                                    int32_t maxCount, bool fly, double incDuration) {
    PlayableInstance* inst = playableInstance();
    if (!inst) return nullptr;
    PlayableEventExplosion* explosion = nullptr;
    if (showEffect) {
        explosion = inst->CreateEvent<PlayableEventExplosion>(1.0);
        explosion->minCount = minCount;
        explosion->maxCount = maxCount;
        explosion->goldCoinDelay = 0.5f;
        explosion->flyToScoreBoard = fly;
        explosion->isShowMultiExplore = isShowMultiExplore;
        explosion->multiExploreFont = multiExploreFont;
        explosion->multi = multi;
    }
    if (fly) {
        auto* anim = inst->CreateEvent<PlayableEventScoreBoardPlayAnimation>(incDuration);
        anim->eAnimName = PlayableEventScoreBoardPlayAnimation::EAnimName::eff_GoldPanel_leijia;
        auto* inc = inst->CreateEvent<PlayableEventScoreBoardInc>(incDuration);
        inc->enableGoldIncEffect = false;
        inc->soundRollName = soundRollName;
        inc->soundRollStopName = soundRollStopName;
        if (explosion) {
            // Chaining makes the explosion the parent of both events. They do not start when their
            // objects are enabled but together, when the explosion runs its next-event list.
            explosion->AddNextEvent(anim);
            explosion->AddNextEvent(inc);
        }
    }
    return explosion;
}

// The strings must match the clip names in the score board's animation list, because they are used
// to look the clips up.
const char* PlayableEventScoreBoardPlayAnimation::AnimName(EAnimName name) {
    switch (name) {
    case EAnimName::eff_GoldPanel_cx: return "eff_GoldPanel_cx";
    case EAnimName::eff_GoldPanel_leijia: return "eff_GoldPanel_leijia";
    case EAnimName::eff_GoldPanel_leijia_js: return "eff_GoldPanel_leijia_js";
    case EAnimName::eff_GoldPanel_xs: return "eff_GoldPanel_xs";
    }
    return "";
}

void PlayableEventScoreBoardPlayAnimation::OnTriggerBegin() {
    PlayableEvent::OnTriggerBegin();
    PlayableInstance* inst = playableInstance();
    PlayablePanelScoreBoard* board = inst ? inst->curScoreBoard() : nullptr;
    // The clip is checked first, so a board without this animation keeps playing what it has.
    if (board && board->IsAnimationExist(AnimName(eAnimName))) board->animList->crossFade(AnimName(eAnimName), 0.2f);
}

void PlayableEventScoreBoardPlayAnimation::OnTriggerEnd() {
    PlayableInstance* inst = playableInstance();
    // Fetched again rather than kept from the start, because the current board may have changed or
    // gone during the run.
    PlayablePanelScoreBoard* board = inst ? inst->curScoreBoard() : nullptr;
    if (board) board->StopAnimation(AnimName(eAnimName));
}

void PlayableEventScoreBoardMoveToPlayer::OnTriggerBegin() {
    PlayableEvent::OnTriggerBegin();
    // Without a panel nothing moves, and onMoveEnd is not called either.
    if (panel) MoveToPlayer(panel->transform(), cPos, onMoveEnd);
}
