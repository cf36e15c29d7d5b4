/*
 * Lets the player pick one tile from a permitted list in two stages, first one of four types and
 * then a tile of that type, as the candidates slide past. Show sorts the list into m_vcCanSelectCd
 * and sets a start delay; after it, timers drive the sliding and the countdown. m_cState holds the
 * stage: 0 for the type, 1 for the tile, 3 once the choice is over. Touches and an expired clock
 * both go through OnTouchMj. The picked tile flies to the hand's point, and the view receives it
 * when the flight ends.
 */
#include "Game_Logic/Qelt/Dialog/QELT_DlgSoMj.h"

#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Game/QELT_CdMj.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/QELT_Sound.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Utils/ButtonListener.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using T = QELT_SoundType;

namespace {
// Logs the missing path and returns null; the helpers below accept null, so a layout lacking a
// part still runs without it.
engine::SceneObject* child(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root->transform()->find(path);
    if (!t) LogManager::getInst()->LogError(std::string("qelt tile choice: missing ") + path);
    return t ? t->sceneObject() : nullptr;
}
engine::Vector3 at(const engine::Ref<engine::SceneObject>& o) {
    return o ? o->transform()->position() : engine::Vector3{};
}
void show(const engine::Ref<engine::SceneObject>& o, bool b) {
    if (o) o->setActive(b);
}
}  // namespace

// Returns null when the asset cannot be loaded or built, so callers must test the result. The new
// dialog holds no choices until Show is called.
QELT_DlgSoMj* QELT_DlgSoMj::OpenUI() {
    auto tpl = HallServices::loadAsset ? std::dynamic_pointer_cast<engine::Template>(HallServices::loadAsset(kAsset))
                                       : nullptr;
    engine::SceneObject* obj = tpl ? engine::instantiateTemplate(*tpl) : nullptr;
    if (!obj) {
        LogManager::getInst()->LogError(std::string("qelt tile choice asset missing: ") + kAsset);
        return nullptr;
    }
    obj->setName("qelt_cp_ui");
    if (engine::Camera* cam = Qelt_GlobalData::uiCamera.get()) UIHelperForLua::setCanvasNew(obj, cam);
    QELT_DlgSoMj* dlg = obj->add<QELT_DlgSoMj>();
    if (QELT_GameUI* ui = QELT_GameUI::Instance()) ui->CallbackGoCreate("QELT_DlgSoMj", obj);
    return dlg;
}

void QELT_DlgSoMj::_Init() {
    // The clock label found by the first run marks the set-up as done, so Show can call this again
    // without making a second pair of tiles.
    if (m_pClockNum) return;
    engine::SceneObject* root = sceneObject();
    m_pClockNum = engine::Ref<engine::Label>(Utilities::TransformUtils::getComponent<engine::Label>(root, "time"));
    if (m_pClockNum) m_pClockNum->setText("");
    m_pSpriWord[0] = engine::Ref<engine::SceneObject>(child(root, "bg/zhuozi/info1"));
    m_pSpriWord[1] = engine::Ref<engine::SceneObject>(child(root, "bg/zhuozi/info2"));
    m_pGoBgRoot = engine::Ref<engine::SceneObject>(child(root, "bg"));
    engine::SceneObject* clip = child(root, "bg/zhuozi/mj_group");
    m_pClippNodeMj = engine::Ref<engine::SceneObject>(clip);
    if (clip) {
        m_pObjPoint1 = engine::Ref<engine::SceneObject>(child(clip, "point1"));
        m_pObjPoint = engine::Ref<engine::SceneObject>(child(clip, "point"));
        m_pObjPoint2 = engine::Ref<engine::SceneObject>(child(clip, "point2"));
        engine::Ref<QELT_DlgSoMj> self(this);
        Utilities::ButtonListener::Get(clip)->onClick = [self](engine::SceneObject* o) {
            if (QELT_DlgSoMj* d = self.get()) d->onTouchesBegan(o);
        };
        const char* names[2] = {"qelt_cd", "qelt_cd_roll"};
        engine::Ref<QELT_CdMjSo>* slots[2] = {&m_pCdMj, &m_pCdMjRoll};
        for (int k = 0; k < 2; ++k)
            if (QELT_CdMjSo* cd = QELT_CdMjSo::Create(clip)) {
                cd->sceneObject()->setName(names[k]);
                // Parked far from the other objects until slide() gives both tiles their real
                // start positions.
                cd->transform()->setPosition({-1000, -1000, 0});
                *slots[k] = engine::Ref<QELT_CdMjSo>(cd);
            }
    }
    setVisible(false);
}

void QELT_DlgSoMj::Show(const DlgSoMjDataDef& d) {
    _Init();
    // Kept for its scale, which StartFlyAnim copies to the flying tile.
    if (QELT_SelfHandCd* hand = QELT_GameView::SelfHand()) m_pLastHandCdMj = engine::Ref<QELT_CdMj>(hand->GetLastCd());
    m_dlgData = d;
    for (auto& list : m_vcCanSelectCd) list.clear();
    m_cCurIndex = 0;
    m_iSelectType = 0;
    m_cState = 0;
    const int32_t n = std::clamp<int32_t>(d.iCanSoNum, 0, int32_t(d.cCanSoMjVec.size()));
    for (int32_t k = 0; k < n; ++k) {
        const uint8_t b = uint8_t(d.cCanSoMjVec[size_t(k)]);
        // The high four bits choose the list and the whole byte is stored: 0x25 goes to list 2.
        // Bytes above 0x3F have no list and are dropped, and so are negative ones, which become
        // 128 or more as unsigned.
        if (b <= 0x3F) m_vcCanSelectCd[b >> 4].push_back(int8_t(b));
    }
    // The flying tile hangs under the background root, not under the tile group, because
    // StartFlyAnim hides that group before the flight. One with the same name is used again if
    // found.
    if (m_pGoBgRoot && !m_pFlyCdMj) {
        engine::Transform* found = m_pGoBgRoot->transform()->find("qelt_cd_cp_fly");
        QELT_CdMj* fly = found ? found->sceneObject()->get<QELT_CdMj>() : nullptr;
        if (!fly && (fly = QELT_CdMj::Create(m_pGoBgRoot.get()))) fly->sceneObject()->setName("qelt_cd_cp_fly");
        m_pFlyCdMj = engine::Ref<QELT_CdMj>(fly);
    }
    if (QELT_CdMj* fly = m_pFlyCdMj.get()) fly->setVisible(false);
    QELT_Sound::Speak(T::SPK_CUO, 0.5f);
    QELT_Sound::EffectSound(T::EFT_CUO, 0);
    setVisible(true);
    // Touches are ignored until the delay is over and StartSelectType sets this.
    m_bStarted = false;
    SetTimer(TIMER_START, 0.5f, 1);
}

void QELT_DlgSoMj::DelayStart() {
    if (QELT_CdMjSo* cd = m_pCdMj.get()) cd->ShowSoType(1);
    if (QELT_CdMjSo* cd = m_pCdMjRoll.get()) cd->ShowSoType(3);
    StartSelectType();
}

void QELT_DlgSoMj::StartSelectType() {
    m_bStarted = true;
    bCanClick = false;
    m_cState = 0;
    m_cCurIndex = -1;
    m_iSelectType = -1;
    // One more than the first number shown, because tickClock below counts down at once: the
    // player sees 20. The second stage starts from 31 in the same way and shows 30.
    m_iLastTime = 21;
    KillAllTimer();
    SetTimer(TIMER_CLOCK, 1, -1);
    SetTimer(TIMER_ROLL_TYPE, kRollGap, -1);
    show(m_pSpriWord[0], true);
    show(m_pSpriWord[1], false);
    tickClock();
    rollType();
}

// bCanClick is still false here. rollCd sets it when it puts the first real tile up, so a quick
// second touch cannot take the type picture left from the first stage.
void QELT_DlgSoMj::StartSelectCd() {
    m_cState = 1;
    m_cCurIndex = -1;
    m_iLastTime = 31;
    KillAllTimer();
    SetTimer(TIMER_CLOCK, 1, -1);
    SetTimer(TIMER_ROLL_CD, kRollGap, -1);
    show(m_pSpriWord[0], false);
    show(m_pSpriWord[1], true);
    tickClock();
}

void QELT_DlgSoMj::OnTimer(int32_t iTimerID) {
    if (iTimerID == TIMER_START) DelayStart();
    else if (iTimerID == TIMER_CLOCK) tickClock();
    else if (iTimerID == TIMER_ROLL_TYPE) rollType();
    else if (iTimerID == TIMER_ROLL_CD) rollCd();
}

void QELT_DlgSoMj::tickClock() {
    --m_iLastTime;
    if (m_pClockNum) m_pClockNum->setText(std::to_string(std::max(m_iLastTime, 0)));
    if (m_iLastTime >= 1) return;
    // The stage is noted before OnTouchMj because a time-out in stage 0 moves on to stage 1 and
    // restarts the clock. Only a dialog that was in stage 1 and is still there had nothing to
    // take.
    const int8_t stage = m_cState;
    OnTouchMj();
    if (stage == 1 && m_cState == 1) {
        // Nothing to take: the clock stops at 0 and the dialog closes without a choice.
        KillAllTimer();
        m_cState = 3;
        LogManager::getInst()->LogError("qelt tile choice: no tile to take at time-out; closed without a choice");
        setVisible(false);
    }
}

// The old picture leaves from the centre while the new one enters, which looks like one moving
// strip. The roll tile is hidden on arrival, and that opens the dialog to touches again.
void QELT_DlgSoMj::slide() {
    QELT_CdMjSo* roll = m_pCdMjRoll.get();
    QELT_CdMjSo* main = m_pCdMj.get();
    if (!roll || !main) return;
    roll->transform()->setPosition(at(m_pObjPoint));
    roll->setVisible(true);
    engine::Ref<QELT_CdMjSo> r(roll);
    engine::tween::move(roll->transform(), at(m_pObjPoint2), kSlide)->setEase(engine::Ease::Linear).onComplete([r] {
        if (QELT_CdMjSo* c = r.get()) c->setVisible(false);
    });
    main->transform()->setPosition(at(m_pObjPoint1));
    main->setVisible(true);
    engine::tween::move(main->transform(), at(m_pObjPoint), kSlide)->setEase(engine::Ease::Linear);
}

void QELT_DlgSoMj::rollType() {
    for (int tries = 0; tries < 4; ++tries) {
        // Steps through 0 to 3 and wraps, starting at 0 from -1. With only lists 0 and 2 filled,
        // index 0 goes to the empty 1 and on to 2. Four tries test each list once, so four empty
        // lists end the loop without a slide.
        m_cCurIndex = int8_t(m_cCurIndex >= 3 || m_cCurIndex < 0 ? 0 : m_cCurIndex + 1);
        if (!m_vcCanSelectCd[size_t(m_cCurIndex)].empty()) {
            // The outgoing tile must copy the main tile's picture before the next line replaces
            // it.
            if (m_pCdMjRoll && m_pCdMj) m_pCdMjRoll->ShowSoType(m_pCdMj->GetSoType());
            if (m_pCdMj) m_pCdMj->ShowSoType(m_cCurIndex);
            slide();
            return;
        }
    }
}

void QELT_DlgSoMj::rollCd() {
    // Leaving here or at the empty list keeps bCanClick false, and the clock then closes the
    // dialog without a choice.
    if (m_iSelectType < 0 || m_iSelectType > 3) return;
    const auto& list = m_vcCanSelectCd[size_t(m_iSelectType)];
    if (list.empty()) return;
    // Wraps to the start after the last entry; a list of one tile shows the same tile again on
    // each step.
    m_cCurIndex = int8_t(m_cCurIndex + 1 >= int32_t(list.size()) || m_cCurIndex < 0 ? 0 : m_cCurIndex + 1);
    if (m_cCurIndex < 0 || size_t(m_cCurIndex) >= list.size()) m_cCurIndex = 0;
    QELT_CdMjSo* main = m_pCdMj.get();
    if (QELT_CdMjSo* roll = m_pCdMjRoll.get(); roll && main) {
        roll->SetCdNum(main->GetCdNum());
        roll->SetShowType(QELT_CdMj::SH_FACE);
        roll->Flush();
    }
    if (main) {
        main->SetCdNum(QELT_JudgeCd::MakeCharToCdNum(list[size_t(m_cCurIndex)]));
        main->SetShowType(QELT_CdMj::SH_FACE);
        main->Flush();
    }
    slide();
    bCanClick = true;
}

void QELT_DlgSoMj::onTouchesBegan(engine::SceneObject*) {
    // While the roll tile is active a slide is under way and two pictures are in view, so a touch
    // would be ambiguous.
    if (!m_bStarted || !m_pCdMj || !m_pCdMjRoll || m_pCdMjRoll->sceneObject()->activeSelf()) return;
    if (!engine::Platform::current().input.mouseUp(0)) return;
    OnTouchMj();
}

void QELT_DlgSoMj::OnTouchMj() {
    if (m_cState == 0) {
        // Takes the type that is on show, so the choice matches what the player saw.
        m_iSelectType = m_pCdMj ? m_pCdMj->GetSoType() : 1;
        StartSelectCd();
        QELT_Sound::EffectSound(T::EFT_CUO_OK, 0);
    } else if (m_cState == 1 && bCanClick) {
        m_cState = 3;
        KillAllTimer();
        StartFlyAnim();
        QELT_Sound::EffectSound(T::EFT_CUO_OK, 0);
    }
}

// Ends the choice from whatever stage it is in; the flying tile takes its number from m_pCdMj.
void QELT_DlgSoMj::OnSelectCdNum(int32_t) {
    m_cState = 3;
    KillAllTimer();
    StartFlyAnim();
}

// Hides the clock and the tile group, then sends a separate tile from the group's position to the
// hand's point, where the next drawn tile belongs. Without a hand or a point the target is the
// origin.
void QELT_DlgSoMj::StartFlyAnim() {
    if (m_pClockNum) m_pClockNum->sceneObject()->setActive(false);
    show(m_pClippNodeMj, false);
    QELT_CdMj* fly = m_pFlyCdMj.get();
    if (!fly || !m_pCdMj) return;
    fly->SetCdNum(m_pCdMj->GetCdNum());
    fly->SetShowType(QELT_CdMj::SH_FACE);
    fly->transform()->setPosition(at(m_pClippNodeMj));
    if (QELT_CdMj* last = m_pLastHandCdMj.get()) fly->transform()->setLocalScale(last->transform()->localScale());
    fly->setVisible(true);
    fly->Flush();
    engine::Vector3 to{};
    if (QELT_SelfHandCd* hand = QELT_GameView::SelfHand())
        if (hand->m_pRectTransPoint) to = hand->m_pRectTransPoint->position();
    engine::Ref<QELT_DlgSoMj> self(this);
    engine::Ref<QELT_CdMj> f(fly);
    auto tw = engine::tween::move(fly->transform(), to, 0.6f);
    // The tile rests for 0.8 seconds so that it can be seen and then flies for 0.6, so the view
    // gets the choice about 1.4 seconds after the pick.
    tw->setDelay(0.8f).setEase(engine::Ease::OutCubic).onComplete([self, f] {
        if (QELT_DlgSoMj* d = self.get()) d->CallBackFlyEnd(f.get());
    });
    QELT_Sound::EffectSound(T::EFT_CUO_FLY, 0.8f);
}

void QELT_DlgSoMj::CallBackFlyEnd(QELT_CdMj* cd) {
    if (!cd) return;
    if (QELT_GameView* view = QELT_GameView::Instance())
        view->CallBackSelectSoMj(QELT_JudgeCd::MakeCdNumToChar(cd->GetCdNum()));
}

void QELT_DlgSoMj::setVisible(bool b) { sceneObject()->setActive(b); }

void QELT_DlgSoMj::Clear() {
    // Timers are stopped before the object goes, so that none is left to call into a destroyed
    // dialog.
    KillAllTimer();
    engine::destroy(sceneObject());
}
