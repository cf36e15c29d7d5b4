/*
 * Shows the end-of-round panel and closes it after a countdown or a tap. OpenUI builds the object
 * from its template, and Show fills it from a result record, looking up the child nodes on first
 * use. TIMER_WAIT holds back input while the panel appears, then TIMER_CLOCK counts down, and both
 * the tap and the end of the count leave through onTouch. That method hides the panel and tells
 * the game view that the result is over. The panel object is kept until Clear destroys it.
 */
#include "Game_Logic/Qelt/Result/QELT_Result.h"

#include "Game_Logic/Qelt/Game/QELT_CdMj.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/QELT_Sound.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Utils/ButtonListener.h"
#include "Game_Logic/Utils/SkeletonGraphicPlayer.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/Delay.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using Utilities::TransformUtils;
using T = QELT_SoundType;

namespace {
// A missing node is logged and gives null. The callers pass that on into their references, and
// show and say skip empty ones, so an incomplete layout loses only the parts concerned.
engine::SceneObject* child(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root->transform()->find(path);
    if (!t) LogManager::getInst()->LogError(std::string("qelt result: missing ") + path);
    return t ? t->sceneObject() : nullptr;
}
void show(const engine::Ref<engine::SceneObject>& o, bool b) {
    if (engine::SceneObject* obj = o.get()) obj->setActive(b);
}
void say(const engine::Ref<engine::Label>& l, const std::string& s) {
    if (engine::Label* lab = l.get()) lab->setText(s);
}
}  // namespace

// Returns null when the loader is not set, the asset is not a template or it cannot be
// instantiated. The new panel is not yet bound to its child nodes; Show does that.
QELT_Result* QELT_Result::OpenUI() {
    auto tpl = HallServices::loadAsset ? std::dynamic_pointer_cast<engine::Template>(HallServices::loadAsset(kAsset))
                                       : nullptr;
    engine::SceneObject* obj = tpl ? engine::instantiateTemplate(*tpl) : nullptr;
    if (!obj) {
        LogManager::getInst()->LogError(std::string("qelt result asset missing: ") + kAsset);
        return nullptr;
    }
    obj->setName("qelt_result");
    if (engine::Camera* cam = Qelt_GlobalData::uiCamera.get()) UIHelperForLua::setCanvasNew(obj, cam);
    QELT_Result* panel = obj->add<QELT_Result>();
    if (QELT_GameUI* ui = QELT_GameUI::Instance()) ui->CallbackGoCreate("QELT_Result", obj);
    return panel;
}

void QELT_Result::_Init() {
    // The mask reference doubles as the mark that the nodes have been looked up, so later calls of
    // Show return here.
    if (m_pGoMask) return;
    engine::SceneObject* root = sceneObject();
    m_pGoMask = engine::Ref<engine::SceneObject>(child(root, "mask"));
    m_pGoResult = engine::Ref<engine::SceneObject>(child(root, "result"));
    m_pGoWinBg = engine::Ref<engine::SceneObject>(child(root, "result/bg_win"));
    m_pGoLoseBg = engine::Ref<engine::SceneObject>(child(root, "result/bg_lose"));
    engine::SceneObject* group = child(root, "result/mj_group");
    m_pRectTransCdGroup = engine::Ref<engine::RectTransform>(group ? dynamic_cast<engine::RectTransform*>(group->transform()) : nullptr);
    if (group) {
        for (int32_t k = 0; k < kTiles; ++k) {
            QELT_CdMj* cd = QELT_CdMj::Create(group);
            if (!cd) continue;
            cd->sceneObject()->setName("qelt_cd" + std::to_string(k));
            cd->SetShowType(QELT_CdMj::SH_FACE);
            m_pCdMjs[size_t(k)] = engine::Ref<QELT_CdMj>(cd);
        }
        // layTiles recomputes x for each result but reuses this y and z.
        m_vOrigPosition = group->transform()->localPosition();
    }
    for (int32_t k = 0; k < kItems; ++k) {
        // The rows are numbered from 1 in the layout, so index 0 is "result/info1".
        engine::SceneObject* item = child(root, ("result/info" + std::to_string(k + 1)).c_str());
        m_pGoItems[size_t(k)] = engine::Ref<engine::SceneObject>(item);
        if (!item) continue;
        m_pImgItemNames[size_t(k)] = engine::Ref<engine::Image>(TransformUtils::getComponent<engine::Image>(item, "info"));
        m_pTxtItemFuns[size_t(k)] = engine::Ref<engine::Label>(TransformUtils::getComponent<engine::Label>(item, "num"));
    }
    m_pTxtTotalFun = engine::Ref<engine::Label>(TransformUtils::getComponent<engine::Label>(root, "result/allbet/num"));
    m_pTxtWinMy = engine::Ref<engine::Label>(TransformUtils::getComponent<engine::Label>(root, "result/my/num"));
    m_pGoTipsWin = engine::Ref<engine::SceneObject>(child(root, "result/tips"));
    m_pGoFlow = engine::Ref<engine::SceneObject>(child(root, "flow"));
    m_pTxtMyFlow = engine::Ref<engine::Label>(TransformUtils::getComponent<engine::Label>(root, "flow/my/num"));
    m_pGoTipsFlow = engine::Ref<engine::SceneObject>(child(root, "flow/tips"));
    m_pSGPGirl = engine::Ref<Utilities::SkeletonGraphicPlayer>(
        TransformUtils::getComponent<Utilities::SkeletonGraphicPlayer>(root, "result/meinv/juese"));
    m_pAnimation = engine::Ref<engine::ClipPlayer>(TransformUtils::getComponent<engine::ClipPlayer>(root, "result"));
    m_pLabClockNum = engine::Ref<engine::Label>(TransformUtils::getComponent<engine::Label>(root, "time"));
    m_pAnimAllBet = engine::Ref<engine::ClipPlayer>(TransformUtils::getComponent<engine::ClipPlayer>(root, "result/allbet"));
    m_pAnimMy = engine::Ref<engine::ClipPlayer>(TransformUtils::getComponent<engine::ClipPlayer>(root, "result/my"));
    m_pDelayAllBet = engine::Ref<Delay>(TransformUtils::getComponent<Delay>(root, "result/allbet"));
    m_pDelayMy = engine::Ref<Delay>(TransformUtils::getComponent<Delay>(root, "result/my"));
    if (engine::SceneObject* mask = m_pGoMask.get()) {
        // The callback captures a Ref and tests it, because the button may outlast this component.
        engine::Ref<QELT_Result> self(this);
        Utilities::ButtonListener::Get(mask)->onClick = [self](engine::SceneObject* o) {
            if (QELT_Result* p = self.get()) p->onTouch(o);
        };
    }
    setVisible(false);
    if (Utilities::SkeletonGraphicPlayer* girl = m_pSGPGirl.get()) {
        engine::Ref<QELT_Result> self(this);
        // Starts the figure's effect again whenever one of its animations ends, which keeps it
        // moving while the panel is open.
        girl->onAnimEndByName = [self](std::string) {
            if (QELT_Result* p = self.get()) p->startFigure();
        };
    }
    // Show picks the clip by the result, so the player must not start one by itself.
    if (engine::ClipPlayer* anim = m_pAnimation.get()) anim->playAutomatically = false;
    say(m_pLabClockNum, "");
}

void QELT_Result::countIn(bool on) {
    // The casts give the four pointers one common type, which the braced list needs; missing
    // components are skipped.
    for (engine::Component* c : {static_cast<engine::Component*>(m_pAnimAllBet.get()),
                                 static_cast<engine::Component*>(m_pAnimMy.get()),
                                 static_cast<engine::Component*>(m_pDelayAllBet.get()),
                                 static_cast<engine::Component*>(m_pDelayMy.get())})
        if (c) c->setEnabled(on);
}

void QELT_Result::startFigure() {
    if (Utilities::SkeletonGraphicPlayer* girl = m_pSGPGirl.get()) QELT_GameUI::PlayGrilEffect(girl, 1);
}

// Resets everything an earlier result may have left visible, then fills one of three layouts.
// Types 0 and 4 show the flow panel without tiles, type 1 shows the losing background with the
// cComp tiles, and any other type shows the winning background with the cUser tiles.
void QELT_Result::Show(const ResultServerMsgDef& r) {
    _Init();
    startFigure();
    m_resultData = r;
    // Taps are ignored until TIMER_WAIT fires, so the panel cannot be dismissed while it is still
    // appearing.
    m_bCanTouch = false;
    for (auto* o : {&m_pGoTipsWin, &m_pGoTipsFlow, &m_pGoResult, &m_pGoWinBg, &m_pGoLoseBg, &m_pGoFlow}) show(*o, false);
    for (auto& item : m_pGoItems) show(item, false);
    say(m_pLabClockNum, "");
    countIn(r.iMyResult > 0);
    float wait = 1;
    if (r.iResultType == 0 || r.iResultType == 4) {
        say(m_pTxtMyFlow, std::to_string(r.iMyResult));
        show(m_pGoFlow, true);
        QELT_Sound::SpeakWinIterm(100, 1);
        QELT_Sound::EffectSound(T::EFT_LIUJU, 0);
        m_szPanelAnim = "qelt_lose";
    } else {
        for (auto& cd : m_pCdMjs)
            if (QELT_CdMj* c = cd.get()) c->setVisible(false);
        // layTiles continues from this count, so without the reset a second result would start
        // behind the tiles of the first.
        m_iShown = 0;
        if (r.iResultType == 1) {
            layTiles(r.cCompCd, r.compCpgCd);
            show(m_pGoLoseBg, true);
            QELT_Sound::EffectSound(T::EFT_LOSE, 0);
            m_szPanelAnim = "qelt_lose";
        } else {
            layTiles(r.cUserCd, r.userCpgCd);
            show(m_pGoWinBg, true);
            QELT_Sound::EffectSound(T::EFT_WIN, 0);
            m_szPanelAnim = "qelt_win";
        }
        fillItems();
        say(m_pTxtTotalFun, std::to_string(r.iTotalFanValue));
        say(m_pTxtWinMy, std::to_string(r.iMyResult));
        show(m_pGoResult, true);
        wait = 2;
    }
    SetTimer(TIMER_WAIT, wait, 1);
    setVisible(true);
    if (engine::ClipPlayer* anim = m_pAnimation.get()) anim->play(m_szPanelAnim);
}

// Lays the melds from left to right, then the concealed tiles, in one row. x is the centre of the
// next tile, hence the start at half a width. With a width of 50, a three-tile meld sits at 25, 76
// and 127, and the next meld starts at 187, after a gap of 10 instead of 1.
void QELT_Result::layTiles(const FixedArray<int8_t, 14>& cds, const FixedArray<CPGCdInfoDef, 4>& cpg) {
    const float w = float(QELT_CdMj::CD_WIDTH);
    float x = w / 2;
    bool full = false;
    // Returns false only when the slots are used up. A slot whose tile object is missing still
    // counts and returns true, so the row keeps its spacing. `full` limits the log to one entry
    // per call, since later melds try again.
    auto put = [&](int32_t n) -> bool {
        if (m_iShown >= kTiles) {
            if (!full) LogManager::getInst()->LogError("qelt result: more tiles than the panel holds; the rest left out");
            full = true;
            return false;
        }
        QELT_CdMj* cd = m_pCdMjs[size_t(m_iShown)].get();
        ++m_iShown;
        if (!cd) return true;
        cd->SetCdNum(n);
        cd->SetShowType(QELT_CdMj::SH_FACE);
        cd->setPositionInPixels({x, 0});
        cd->setVisible(true);
        cd->Flush();
        return true;
    };
    auto num = [](int8_t b) { return QELT_JudgeCd::MakeCharToCdNum(b); };
    for (size_t k = 0; k < cpg.size() && k < 4; ++k) {
        const CPGCdInfoDef& m = cpg[k];
        // A negative type marks the end of the melds, not a gap between them.
        if (m.cCPGType < 0) break;
        const int32_t c = num(m.cCPGCd), e = num(m.cCheaCd);
        std::vector<int32_t> tiles;
        if (m.cCPGType == 2) {
            tiles = {c, c, c, c};
        } else if (m.cCPGType == 0) {
            tiles = {c, c + 1, c + 2};
            // Puts the claimed tile in the middle of a sequence. For c = 3 the tiles are 3, 4, 5;
            // with e = 3 they become 4, 3, 5, and with e = 5 they become 3, 5, 4. With e = 4 it is
            // in the middle already.
            if (e == c || e == c + 2) {
                tiles[e == c ? 0 : 2] = c + 1;
                tiles[1] = e;
            }
        } else {
            tiles = {c, c, c};
        }
        for (size_t t = 0; t < tiles.size(); ++t) {
            if (!put(tiles[t])) break;
            x += w + (t + 1 == tiles.size() ? 10 : 1);
        }
    }
    std::vector<int32_t> concealed;
    // Zero and negative entries are empty places. They are removed first so that the last element
    // of the list is a real tile, which the extra gap below relies on.
    for (size_t k = 0; k < cds.size() && k < 14; ++k)
        if (cds[k] > 0) concealed.push_back(num(cds[k]));
    for (size_t k = 0; k < concealed.size(); ++k) {
        if (k + 1 == concealed.size()) x += 10;  // the winning tile set apart
        if (!put(concealed[k])) break;
        x += w + 1;
    }
    // Moves the group left by half the row's scaled length, so rows of different lengths stay
    // centred around the same point. With x = 600 and a scale of 0.5 the group goes to 50 - 150 =
    // -100.
    if (engine::RectTransform* g = m_pRectTransCdGroup.get())
        g->setLocalPosition({50 - x / 2 * g->localScale().x, m_vOrigPosition.y, m_vOrigPosition.z});
}

void QELT_Result::fillItems() {
    std::shared_ptr<SpriteAtlas> atlas;
    if (HallServices::loadAsset) atlas = std::dynamic_pointer_cast<SpriteAtlas>(HallServices::loadAsset(kFanAtlas));
    size_t shown = 0;
    for (size_t k = 0; k < m_resultData.cFanType.size() && shown < size_t(kItems); ++k) {
        const int8_t type = m_resultData.cFanType[k];
        // Negative types take no row, so the visible rows stay packed: types 3, -1, 5 fill rows 0
        // and 1.
        if (type < 0) continue;
        show(m_pGoItems[shown], true);
        if (engine::Image* img = m_pImgItemNames[shown].get()) {
            engine::Sprite* s = atlas ? atlas->getSpriteByName("qelt_fantype_" + std::to_string(type)) : nullptr;
            // The lookup gives a raw pointer but the image is handed a shared one, so the owning
            // entry is searched for in the atlas. If the atlas or the sprite is missing, a null
            // sprite replaces the picture of an earlier result.
            std::shared_ptr<engine::Sprite> keep;
            if (s)
                for (const auto& sp : atlas->m_Sprites)
                    if (sp.get() == s) keep = sp;
            img->setSprite(keep);
            if (keep) img->setNativeSize();
        }
        say(m_pTxtItemFuns[shown], std::to_string(shown < m_resultData.iFunValue.size() ? m_resultData.iFunValue[shown] : 0));
        ++shown;
    }
}

void QELT_Result::onTouch(engine::SceneObject*) {
    if (!m_bCanTouch) return;
    // Clearing the flag and stopping the clock before calling the view means one result is
    // reported only once, whether by a tap or by the countdown. The argument is unused, so OnTimer
    // can pass null.
    m_bCanTouch = false;
    KillTimer(TIMER_CLOCK);
    setVisible(false);
    if (QELT_GameView* view = QELT_GameView::Instance()) view->CallBackResultEnd();
}

void QELT_Result::OnTimer(int32_t iTimerID) {
    if (iTimerID == TIMER_WAIT) {
        // A one-shot timer stays in the table after it has fired, so it is removed here.
        KillTimer(TIMER_WAIT);
        show(m_pGoTipsWin, true);
        show(m_pGoTipsFlow, true);
        m_iLastTime = 10;
        say(m_pLabClockNum, std::to_string(m_iLastTime));
        // The end of an earlier countdown switches this label off, so it has to be switched on
        // again.
        if (engine::Label* l = m_pLabClockNum.get()) l->sceneObject()->setActive(true);
        m_bCanTouch = true;
        QELT_Sound::EffectSound(T::EFT_CLOCK, 0);
        SetTimer(TIMER_CLOCK, 1, -1);
    } else if (iTimerID == TIMER_CLOCK) {
        // The count starts at 10 and 0 is still shown for a second, so the panel closes on the
        // eleventh tick, when the value reaches -1.
        --m_iLastTime;
        if (m_iLastTime >= 0) {
            say(m_pLabClockNum, std::to_string(m_iLastTime));
            QELT_Sound::EffectSound(T::EFT_CLOCK, 0);
            return;
        }
        KillTimer(TIMER_CLOCK);
        if (engine::Label* l = m_pLabClockNum.get()) l->sceneObject()->setActive(false);
        // Works only because m_bCanTouch was set when the clock started; otherwise onTouch would
        // return without closing the panel.
        onTouch(nullptr);
    }
}

void QELT_Result::setVisible(bool b) { sceneObject()->setActive(b); }

// The component belongs to the object destroyed here, so a pointer obtained from OpenUI must not
// be used afterwards.
void QELT_Result::Clear() {
    KillAllTimer();
    engine::destroy(sceneObject());
}
