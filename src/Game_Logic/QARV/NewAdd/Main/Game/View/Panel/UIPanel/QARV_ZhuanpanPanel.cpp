/*
 * Shows prize wheels for four seats and rolls large wins up in stages. The panel turns gold and
 * bet into a multiple, restarts its repeating tick and hands the win to the seat's wheel, which
 * picks a look from its flags, weapon id, fish type and multiple. The tick advances the wheel's
 * rolling number first and, once that is idle, counts towards closing or towards the next queued
 * win. The number reports each gear it reaches back to the wheel, which plays the sounds and, at
 * the last gear, fires the pending score event.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/UIPanel/QARV_ZhuanpanPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/QARV_TableEffects.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

constexpr int32_t kFishCommonGroup = 5;
constexpr const char* kWheelSound = "sounds@zhuanpan";
constexpr const char* kBarShow = "zhuanpan/sounds@game_bar_show";
constexpr const char* kWheelStart = "zhuanpan/sounds@game_playercount_wheel_a_star_ST";
constexpr const char* kWheelLoop = "zhuanpan/sounds@game_playercount_wheel_a_loop_ST";
constexpr const char* kWheelEnd = "zhuanpan/sounds@game_playercount_wheel_a_end_ST";
constexpr const char* kRoll = "common/sounds@com_number_roll_b_M";
constexpr const char* kRollStop = "common/sounds@com_number_roll_stop_b_M";
constexpr const char* kNumPause = "zhuanpan/sounds@numpause";

constexpr const char* kAtlasFish1 = "/newby/game/atlas/atlas_fishgame_fishicon1@fishgame_fishicon1_atlas";
constexpr const char* kAtlasFish2 = "/game/fish_panel/qarv_zhuanpan/qarv_zhuanpan_atlas/qarv_fishicon2_atlas";
constexpr const char* kAtlasFishName = "/newby/game/atlas/atlas_fishgame_zhuanpan@fishgame_zhuanpan_atlas";
constexpr const char* kAtlasWords =
    "/game/fish_panel/qarv_zhuanpan/qarv_zhuanpan_atlas/atlas_qarv_zhuanpan@qarv_zhuanpan_atlas";

std::string n0(int64_t v) { return StringUtils::formatI(v, "N0"); }

// A step of at least one coin; large steps in whole ten-thousands.
int64_t roundStep(int64_t step) {
    // 10000 stays as it is, 10001 becomes 10000 and 25300 becomes 20000. The lower bound of 1
    // matters because a step of 0 would never reach its target.
    if (step >= 10001) step -= step % 10000;
    return step <= 0 ? 1 : step;
}

template <class T>
T* partAt(engine::SceneObject* root, const char* path) {
    // A missing root, node or component gives null instead of failing, which is why the wheel
    // tests its parts before use.
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject()->get<T>() : nullptr;
}

engine::SceneObject* objectAt(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

}  // namespace

bool QARV_ZhuanpanPanel::HasMaxScore(int32_t fishType) {
    // When set, this function takes the place of the config table; with neither available the
    // answer is false.
    if (s_hasMaxScore) return s_hasMaxScore(fishType);
    auto* table = QmzCfg::FishConfig::TbFishBaseConfig::Instance();
    return table && table->IfHaveMaxGoldNumInProFiles(fishType);
}

void QARV_ZhuanpanPanel::PlaySound(const std::string& path, bool loop) {
    if (IQARV_TableEffects* fx = IQARV_TableEffects::s_current) fx->PlayEffectWithGroup(path, kFishCommonGroup, loop);
}

void QARV_ZhuanpanPanel::StopSound(const std::string& path, float fade) {
    if (IQARV_TableEffects* fx = IQARV_TableEffects::s_current) fx->StopEffect(path, fade);
}

// ---- rolling number ----

void QARV_ZhuanpanPanel::NumAni::Init(ZhuanPanItem* item, engine::Label* text) {
    m_zhuanpan = item;
    m_labl = text;
    m_iStatus = Idle;
}

void QARV_ZhuanpanPanel::NumAni::show(int64_t value) {
    if (m_labl) m_labl->setText(n0(value));
}

// Fills m_lisShowNum with a leading 0 and the amounts the number stops at. It works in tens of the
// multiple, so a gear of 20 stands for 200 times the bet. The number of gears and the distance
// between them depend on the size of the multiple.
void QARV_ZhuanpanPanel::NumAni::CalculateListShowNum(int32_t multiple, int64_t shotBet, int32_t) {
    valueToExtendAniTime = shotBet * 5000;
    const int32_t n = multiple, a = n / 10;
    int32_t count = MIN_GEAR_NUM, step = 0;
    if (n <= 309) {
        // For n = 300 the step is 10 and the top gear 30, so with at least three gears the list
        // ends in 100, 200 and 300 times the bet.
        step = n / 30;
    } else if (n >= 4000) {
        count = MAX_GEAR_NUM;
        step = 50;
    } else {
        // For n = 1200 these are 3 and 12 before the gear limits apply. If 6 gears are drawn, the
        // step is 120 / 6 = 20 and the stops lie 200 bets apart, up to 1200.
        const int32_t lowest = std::max(MIN_GEAR_NUM, n / 500 + (a % 50 != 0 ? 1 : 0));
        const int32_t highest = std::min(MAX_GEAR_NUM, n / 100 + (a % 10 != 0 ? 1 : 0));
        count = engine::Random::range(lowest, std::max(lowest, highest) + 1);
        step = std::max(a / count, 10);
        if (step >= 31) {
            // Larger steps are snapped to rounder ones and the count is worked out again to fit.
            // For n = 3900 and 8 gears drawn, 390 / 8 = 48 becomes 50, and (390 + 49) / 50 gives 8
            // gears again.
            step = step < 35 ? 30 : step < 45 ? 40 : step < 55 ? 50 : step < 65 ? 60 : step < 75 ? 70 : 75;
            count = std::clamp((a + step - 1) / step, MIN_GEAR_NUM, MAX_GEAR_NUM);
        }
    }
    m_lisShowNum.assign(1, 0);
    for (int32_t k = 1; k <= count; ++k) {
        int64_t g = 0;
        // Below 5000 the gears are counted back evenly from the top. From 5000 on they are counted
        // back from 400 and the last one jumps: n = 8000 stops at 3500 times the bet and then goes
        // to 8000.
        if (n < 5000)
            g = int64_t(a) - int64_t(step) * (count - k);
        else
            g = k < count ? 400 - int64_t(step) * (count - k) : a;
        // Counting back can pass below zero; such gears are dropped, so the list may be shorter
        // than count.
        if (g > 0) m_lisShowNum.push_back(g * 10 * shotBet);
    }
}

void QARV_ZhuanpanPanel::NumAni::aimAt(double divisor) {
    m_iTargetGoldNum = m_lisShowNum[size_t(m_iCurShowGear)];
    // The divisor sets the length of the roll: the step is a hundredth of the distance over the
    // divisor, so 2.25 takes about 225 ticks and 0.6 about 60, apart from rounding.
    m_iAddOffset = roundStep(int64_t(double((m_iTargetGoldNum - m_iCurGoldNum) / 100) / divisor));
}

void QARV_ZhuanpanPanel::NumAni::ShowNumEx(int64_t multiple, int64_t shotBet, int32_t fishType, int32_t) {
    m_iDelay = 0;
    CalculateListShowNum(int32_t(multiple), shotBet, fishType);
    m_iCurGoldNum = m_lisShowNum[0];
    show(m_iCurGoldNum);
    // A multiple below 10 leaves just the leading 0 in the list, and index 1 would then be out of
    // range.
    m_iCurShowGear = m_lisShowNum.size() > 1 ? 1 : 0;
    aimAt(2.25);
    m_iNumCount = 0;
    m_iCountFrame = 0;
    m_iStatus = Rolling;
    QARV_ZhuanpanPanel::PlaySound(kRoll, true);
}

void QARV_ZhuanpanPanel::NumAni::UpdateFrame() {
    if (m_iDelay > 0) {
        --m_iDelay;
        return;
    }
    switch (m_iStatus) {
        // Finished lasts for a single tick, so that the wheel can notice the end of the roll
        // before the status turns Idle.
        case Finished: m_iStatus = Idle; return;
        case Pausing:
            if (++m_iCountFrame < kPauseTicks) return;
            ++m_iNumCount;
            // Set ahead of aimAt because the divisor chosen on the next line depends on the new
            // target.
            m_iTargetGoldNum = m_lisShowNum[size_t(m_iCurShowGear)];
            // Targets below 5000 bets roll faster from gear to gear: the divisor is 0.6 after the
            // first pause and falls to 0.35 from the sixth on. Larger targets get the slow 2.25.
            aimAt(m_iTargetGoldNum < valueToExtendAniTime ? 0.65 - 0.05 * std::min(m_iNumCount, 6) : 2.25);
            m_iStatus = Rolling;
            QARV_ZhuanpanPanel::PlaySound(kRoll, true);
            return;
        case Rolling: break;
        default: return;
    }
    m_iCurGoldNum += m_iAddOffset;
    // Overshoot is cut back to the exact gear amount. The gear index then already names the next
    // gear, so with a list of four entries the last arrival reports 4 of 4.
    if (m_iCurGoldNum >= m_iTargetGoldNum) {
        m_iCurGoldNum = m_iTargetGoldNum;
        ++m_iCurShowGear;
        const int32_t gears = int32_t(m_lisShowNum.size());
        m_iCountFrame = 0;
        if (m_iCurShowGear < gears) {
            m_iStatus = Pausing;
            // The status is set before this call, so the wheel sees a paused number and not a
            // rolling one.
            if (m_zhuanpan) m_zhuanpan->OnNumAniProcess(m_iCurShowGear, gears);
        } else {
            m_iStatus = Finished;
            if (m_zhuanpan) m_zhuanpan->OnNumAniProcess(m_iCurShowGear, gears);
            QARV_ZhuanpanPanel::StopSound(kRoll);
            QARV_ZhuanpanPanel::PlaySound(kRollStop);
        }
    }
    show(m_iCurGoldNum);
}

// ---- one wheel ----

void QARV_ZhuanpanPanel::ZhuanPanItem::setActive(engine::SceneObject* obj, bool on) {
    if (obj) obj->setActive(on);
}
void QARV_ZhuanpanPanel::ZhuanPanItem::setActive(engine::Component* part, bool on) {
    if (part) part->sceneObject()->setActive(on);
}

// Reads the wheel's own flag and ignores hidden parents. It stays true while the closing animation
// plays.
bool QARV_ZhuanpanPanel::ZhuanPanItem::Shown() const { return mZhuanPanObj && mZhuanPanObj->activeSelf(); }

void QARV_ZhuanpanPanel::ZhuanPanItem::Init(QARV_ZhuanpanPanel* panel, engine::SceneObject* obj, int32_t seat) {
    zhuanPanPanel = panel;
    mZhuanPanObj = obj;
    m_iPos = seat;
    m_pAnim = partAt<engine::ClipPlayer>(obj, "root");
    imgBg = partAt<engine::Image>(obj, "root/bg");
    imgFishIcon = partAt<engine::Image>(obj, "root/fish");
    imgFishName = partAt<engine::Image>(obj, "root/fish_name");
    imgRandWord = partAt<engine::Image>(obj, "root/zi1");
    auto holder = [&](const char* path) {
        engine::Transform* t = obj ? obj->transform()->find(path) : nullptr;
        return t;
    };
    transTxtNum1 = holder("root/num_scale");
    txtNum1 = partAt<engine::Label>(obj, "root/num_scale/root/num");
    transTxtNum2 = holder("root/num_scale2");
    txtNum2 = partAt<engine::Label>(obj, "root/num_scale2/root/num");
    cameraShakeEff = objectAt(obj, "root/eff_camera/zp");
    eff_zhuanpan_jinbi_01 = objectAt(obj, "root/effect/eff_zhuanpan_jinbi_01");
    eff_zhuanpan_jinbi_02 = objectAt(obj, "root/effect/eff_zhuanpan_jinbi_02");
    eff_ui_numscale_baodian = objectAt(obj, "root/effect/eff_ui_numscale_baodian");
    for (auto* e : {eff_zhuanpan_jinbi_01.get(), eff_zhuanpan_jinbi_02.get(), eff_ui_numscale_baodian.get()})
        setActive(e, false);
    // The local player's seat uses the first number node and the other seats the second; the one
    // not chosen is hidden for good.
    const bool local = seat == QARV_TableItem::g_iClientPos;
    transTxtNum = local ? transTxtNum1 : transTxtNum2;
    txtNum = local ? txtNum1 : txtNum2;
    if (engine::Transform* unused = local ? transTxtNum2.get() : transTxtNum1.get()) unused->sceneObject()->setActive(false);
    // Kept so that a new show can undo the growth that OnNumAniProcess adds to the number.
    if (transTxtNum) m_vOriScale = transTxtNum->localScale();
    m_numAni.Init(this, txtNum.get());
    setActive(obj, false);
}

void QARV_ZhuanpanPanel::ZhuanPanItem::placeNumber() {
    if (!transTxtNum) return;
    transTxtNum->setLocalPosition(m_goldNumPoint);
    transTxtNum->setLocalRotation(engine::Quaternion::identity());
}

void QARV_ZhuanpanPanel::ZhuanPanItem::showText(int64_t value) {
    if (txtNum) txtNum->setText(n0(value));
}

// Starts a show, or queues it while a number is still rolling. An idle wheel that is still visible
// is hidden first so that it can pop up again.
void QARV_ZhuanpanPanel::ZhuanPanItem::ShowZhuanPan(int64_t multiple, int64_t shotBet, int32_t fishType, bool special,
                                                    int32_t iGunBaseID, bool isWeaponFunc, bool onlyShow) {
    zhuanpanShowTime = kShowTime;
    const bool idle = m_numAni.GetCurStatus() == NumAni::Idle;
    if (Shown() && idle) {
        setActive(mZhuanPanObj.get(), false);
        if (m_iCloseAniEventId != 0) {
            // A close still pending from the previous show would otherwise hide the new wheel
            // shortly after it appears.
            if (auto* timers = QARV_TimerManager::GetInstance()) timers->CancelEvent(m_iCloseAniEventId);
            m_iCloseAniEventId = 0;
        }
    }
    if (!idle) {
        // Just wins of 300 times the bet or more on fish with a max score wait for their turn;
        // others are dropped while a roll is running. The gun id and the two display flags are not
        // stored.
        if (multiple >= 300 && HasMaxScore(fishType)) m_lisZhuanpanInfo.push_back({multiple, shotBet, fishType, special});
        return;
    }
    if (transTxtNum) transTxtNum->setLocalScale(m_vOriScale);
    if (mZhuanPanObj) {
        mZhuanPanObj->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
        mZhuanPanObj->setActive(true);
        if (auto tw = engine::tween::scale(mZhuanPanObj->transform(), engine::Vector3{1, 1, 1}, 0.5f)) tw->setEase(engine::Ease::OutBack);
    }
    // The order decides: special wins over onlyShow, and onlyShow over the gun id. With no gun id,
    // fish with a max score get the rolling number and the rest a fixed one.
    if (special)
        NormalRoomSettingSpecial(multiple, fishType, multiple * shotBet);
    else if (onlyShow)
        OnlyShowZhuanPan();
    else if (iGunBaseID < 1) {
        if (HasMaxScore(fishType))
            ShowFloatFishZhuanPan(multiple, shotBet, fishType);
        else
            NormalRoomSetting(multiple, fishType, multiple * shotBet);
    } else if (isWeaponFunc)
        SetShowZhuanPanWithWeaponFunc(multiple, iGunBaseID);
    else
        SetNormalShowZhuanPan(multiple, iGunBaseID);
}

// Level 1 shows a random word without a fish, levels 2 to 4 show the fish with its name, and 0
// just stops the loop sound.
void QARV_ZhuanpanPanel::ZhuanPanItem::SetGoldEffLevel(int32_t level, int32_t fishType) {
    level = std::min(level, 4);
    StopSound(kWheelLoop);
    if (level == 1) {
        setActive(imgBg.get(), false);
        if (imgRandWord && zhuanPanPanel) {
            imgRandWord->setSprite(zhuanPanPanel->GetRandWordSprite(engine::Random::range(0, 10)));
            // Sprites differ in size, so the image is resized after each change.
            imgRandWord->setNativeSize();
        }
        setActive(imgRandWord.get(), true);
        setActive(imgFishName.get(), false);
        setActive(imgFishIcon.get(), false);
        setActive(eff_zhuanpan_jinbi_01.get(), true);
        setActive(cameraShakeEff.get(), false);
        PlaySound(kBarShow);
        return;
    }
    if (level < 2) return;
    setActive(imgBg.get(), true);
    setActive(imgRandWord.get(), false);
    if (zhuanPanPanel) {
        if (imgFishName) {
            imgFishName->setSprite(zhuanPanPanel->GetFishNameSprite(fishType));
            imgFishName->setNativeSize();
        }
        if (imgFishIcon) {
            imgFishIcon->setSprite(zhuanPanPanel->GetFishSprite(fishType));
            imgFishIcon->setNativeSize();
        }
    }
    setActive(imgFishName.get(), true);
    setActive(imgFishIcon.get(), true);
    setActive(eff_zhuanpan_jinbi_01.get(), true);
    // Levels 2 and 3 shake the camera; level 4, used for special wins, does not.
    setActive(cameraShakeEff.get(), level < 4);
    PlaySound(kWheelSound);
}

void QARV_ZhuanpanPanel::ZhuanPanItem::NormalRoomSetting(int64_t multiple, int32_t fishType, int64_t total) {
    placeNumber();
    m_iFrameIndex = 0;
    // 50 to 59 would get no level: level 1 covers 10 to 59.
    const int32_t level = multiple >= 300 ? 3 : multiple >= 60 ? 2 : multiple >= 10 ? 1 : 0;
    SetGoldEffLevel(level, fishType);
    setActive(transTxtNum.get(), true);
    if (transTxtNum) transTxtNum->setLocalScale(m_vOriScale);
    showText(total);
    // The final amount is on screen at once here, so the score event fires now; a rolling number
    // holds it back until the last gear.
    TryFirePendingScoreEvent();
}

void QARV_ZhuanpanPanel::ZhuanPanItem::NormalRoomSettingSpecial(int64_t, int32_t fishType, int64_t total) {
    placeNumber();
    m_iFrameIndex = 0;
    SetGoldEffLevel(4, fishType);
    setActive(transTxtNum.get(), true);
    if (transTxtNum) transTxtNum->setLocalScale(m_vOriScale);
    showText(total);
}

void QARV_ZhuanpanPanel::ZhuanPanItem::ShowFloatFishZhuanPan(int64_t multiple, int64_t shotBet, int32_t fishType) {
    placeNumber();
    m_iFrameIndex = 0;
    // Types above 2000 borrow the pictures of the type 2000 lower: 2832 becomes 832, which the
    // sprite lookup then maps to 841.
    const int32_t shownType = fishType > 2000 ? fishType - 2000 : fishType;
    setActive(transTxtNum.get(), true);
    setActive(imgBg.get(), true);
    if (zhuanPanPanel) {
        if (imgFishIcon) imgFishIcon->setSprite(zhuanPanPanel->GetFishSprite(shownType));
        if (imgFishName) imgFishName->setSprite(zhuanPanPanel->GetFishNameSprite(shownType));
    }
    setActive(imgFishIcon.get(), true);
    setActive(imgFishName.get(), true);
    setActive(cameraShakeEff.get(), true);
    setActive(eff_zhuanpan_jinbi_01.get(), true);
    setActive(imgRandWord.get(), false);
    m_numAni.ShowNumEx(multiple, shotBet, fishType, 0);
    PlaySound(kWheelSound);
}

// The value is shown as passed in, without multiplying by the bet, and the gun id selects the word
// picture.
void QARV_ZhuanpanPanel::ZhuanPanItem::SetShowZhuanPanWithWeaponFunc(int64_t value, int32_t iGunBaseID) {
    m_iFrameIndex = 0;
    setActive(transTxtNum.get(), true);
    if (imgRandWord && zhuanPanPanel) imgRandWord->setSprite(zhuanPanPanel->GetRandWordSprite(iGunBaseID));
    setActive(imgRandWord.get(), true);
    setActive(imgFishIcon.get(), false);
    setActive(imgFishName.get(), false);
    setActive(eff_zhuanpan_jinbi_01.get(), false);
    showText(value);
    PlaySound(kWheelSound);
}

void QARV_ZhuanpanPanel::ZhuanPanItem::SetNormalShowZhuanPan(int64_t, int32_t) {
    m_iFrameIndex = 0;
    setActive(transTxtNum.get(), false);
    setActive(imgFishIcon.get(), false);
    setActive(imgRandWord.get(), false);
    setActive(eff_zhuanpan_jinbi_01.get(), false);
    PlaySound(kWheelSound);
}

void QARV_ZhuanpanPanel::ZhuanPanItem::OnlyShowZhuanPan() {
    m_iFrameIndex = 0;
    setActive(imgRandWord.get(), false);
    setActive(transTxtNum.get(), false);
    setActive(imgFishIcon.get(), false);
    setActive(eff_zhuanpan_jinbi_01.get(), false);
    PlaySound(kWheelSound);
}

void QARV_ZhuanpanPanel::ZhuanPanItem::TryFirePendingScoreEvent() {
    if (!m_sPendingScoreEvent) return;
    const QARV_FishScoreEventInfo info = *m_sPendingScoreEvent;
    // Copied and cleared before firing, so an event set by a listener during the call is neither
    // wiped nor fired twice.
    m_sPendingScoreEvent.reset();
    QARV_EffectManager::FireFishScoreShown(info);
}

void QARV_ZhuanpanPanel::ZhuanPanItem::OnNumAniProcess(int32_t gear, int32_t gearCount) {
    if (transTxtNum) {
        // The number jumps to 1.5 times its size and settles at 1.5 * 0.69 = 1.035 of it, so it
        // grows by 3.5 percent per gear when the tweens run to their end.
        const engine::Vector3 s = transTxtNum->localScale() * 1.5f;
        transTxtNum->setLocalScale(s);
        engine::tween::scale(transTxtNum.get(), s * 0.69f, 0.5f);
    }
    // Switching the effect off and on again restarts it for this gear.
    setActive(eff_ui_numscale_baodian.get(), false);
    setActive(eff_ui_numscale_baodian.get(), true);
    if (gear >= gearCount) {
        StopSound(kWheelSound, 1);
        StopSound(kWheelStart);
        StopSound(kWheelLoop);
        PlaySound(kWheelEnd);
        TryFirePendingScoreEvent();
    }
    StopSound(kRoll);
    PlaySound(kRollStop);
    // The gear reported is one ahead of the gear reached, so the first stop plays "numpause1".
    PlaySound(kNumPause + std::to_string(std::min(gear - 1, gearCount)));
}

void QARV_ZhuanpanPanel::ZhuanPanItem::UpdateFrame() {
    if (!Shown()) {
        if (m_numAni.GetCurStatus() != NumAni::Idle) {
            logs().LogError("status:" + std::to_string(m_numAni.GetCurStatus()));
            // A hidden wheel with a status other than Idle would treat later wins as arriving
            // mid-roll and not show them, so the status is forced back.
            m_numAni.SetCurStatus(NumAni::Idle);
        }
        return;
    }
    m_numAni.UpdateFrame();
    // The frame count stands at 0 during a roll; with wins waiting, it goes on from 200 instead.
    if (!m_lisZhuanpanInfo.empty() && m_numAni.GetCurStatus() == NumAni::Finished) m_iFrameIndex = 200;
    if (m_numAni.GetCurStatus() != NumAni::Idle) return;
    // Tests for the exact count and not for "at least", so Close runs once although the wheel
    // stays visible for a while afterwards.
    if (++m_iFrameIndex != zhuanpanShowTime) return;
    if (m_lisZhuanpanInfo.empty()) {
        Close();
        return;
    }
    // Taken by value because the erase below destroys the queued entry.
    const ZhuanPanInfo next = m_lisZhuanpanInfo.front();
    m_lisZhuanpanInfo.erase(m_lisZhuanpanInfo.begin());
    // The field named for gold holds the multiple here, as ShowZhuanPan stored it, so it is passed
    // on without dividing by the bet.
    ShowZhuanPan(next.m_iGoldNum, next.m_iShotBet, next.m_iFishType, next.m_bSpecial, 0, false, false);
}

void QARV_ZhuanpanPanel::ZhuanPanItem::Close() {
    logs().Log("=====Wheel.Close=====");
    StopSound(kWheelSound, 1);
    StopSound(kWheelStart);
    StopSound(kWheelLoop);
    StopSound(kRoll);
    PlaySound(kWheelEnd);
    if (m_pAnim) m_pAnim->play("BY_ZhuanpanPanel_xs");
    auto* timers = QARV_TimerManager::GetInstance();
    if (!timers) return;
    // Leaves at most one close event pending per wheel, with its id in m_iCloseAniEventId. The
    // callback uses this object, so the wheel must live until the event has run or been cancelled.
    if (m_iCloseAniEventId != 0) timers->CancelEvent(m_iCloseAniEventId);
    m_iCloseAniEventId = timers->AddEvent(
        [this] {
            setActive(mZhuanPanObj.get(), false);
            m_iCloseAniEventId = 0;
        },
        0.4f, 1, false);
}

engine::Vector3 QARV_ZhuanpanPanel::ZhuanPanItem::GetPosition() const {
    return mZhuanPanObj ? mZhuanPanObj->transform()->localPosition() : engine::Vector3{};
}

engine::Vector3 QARV_ZhuanpanPanel::ZhuanPanItem::GetWorldPosition() const {
    return mZhuanPanObj ? mZhuanPanObj->transform()->position() : engine::Vector3{};
}

void QARV_ZhuanpanPanel::ZhuanPanItem::ChangePos(engine::Vector3 pos) {
    if (mZhuanPanObj) mZhuanPanObj->transform()->setLocalPosition(pos);
}

// ---- the panel ----

QARV_ZhuanpanPanel::QARV_ZhuanpanPanel() = default;

void QARV_ZhuanpanPanel::Init() {
    const auto gunPos = QARV_FishParam::g_vGunPos();
    for (int32_t i = 0; i < 4; ++i) {
        const std::string name = "zhuanpan_" + std::to_string(i);
        engine::Transform* child = transform()->find(name);
        engine::SceneObject* obj = child ? child->sceneObject() : nullptr;
        if (!obj) {
            // The wheel is built from its template when the scene has no child for the seat. If
            // the template cannot be loaded, a bare object keeps the seat valid and its missing
            // parts are skipped.
            auto asset = QARV_AssetLoader::sharedInst()->Load(QARV_GlobalData::strGamePath + kItemAsset);
            auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
            obj = tmpl ? engine::instantiateTemplate(*tmpl, transform()) : engine::SceneObject::create(name, transform());
            obj->setName(name);
        }
        obj->transform()->setParent(transform(), false);
        obj->setActive(false);
        // Clears whatever offset the template or scene carried, so the height below depends on the
        // gun position alone and x and z stay 0.
        obj->transform()->setLocalPosition({});
        obj->transform()->setLocalRotation(engine::Quaternion::identity());
        obj->transform()->setLocalScale({1, 1, 1});
        m_arrZhuanpan[size_t(i)] = std::make_unique<ZhuanPanItem>();
        m_arrZhuanpan[size_t(i)]->Init(this, obj, i);
        engine::Vector3 p = obj->transform()->localPosition();
        // Seats 2 and 3 sit 340 lower. With a gun y of 300 and a dial offset of 0, seat 0 lands at
        // 450 and seat 2 at 110.
        p.y = gunPos[size_t(i)].y + float(QARV_GlobalData::values.iDialOffsetY) + 150.0f - (i >= 2 ? 340.0f : 0.0f);
        obj->transform()->setLocalPosition(p);
    }
}

void QARV_ZhuanpanPanel::restartTick() {
    // Cancelled first, or repeated shows would stack ticks and make the numbers roll faster.
    cancelInvoke("UpdateFrame");
    invokeRepeating("UpdateFrame", 0, kTick);
}

void QARV_ZhuanpanPanel::ShowZhuanPan(int64_t gold, int64_t shotBet, int32_t seat, int32_t iGunBase, int32_t fishType,
                                      bool isWeaponFunc, bool onlyShow) {
    logs().Log("ShowZhuanPan gold:" + std::to_string(gold) + " bet:" + std::to_string(shotBet) + " seat:" +
               std::to_string(seat) + " gunBase:" + std::to_string(iGunBase) + " type:" + std::to_string(fishType));
    const int32_t multiple = shotBet == 0 ? 0 : int32_t(gold / shotBet);
    // Small wins without a gun get no wheel: 950 gold at a bet of 100 gives 9 and is ignored, 1000
    // gives 10 and is shown. A bet of 0 counts as a multiple of 0.
    if (iGunBase == 0 && multiple <= 9) return;
    restartTick();
    if (ZhuanPanItem* item = Item(seat)) item->ShowZhuanPan(multiple, shotBet, fishType, false, iGunBase, isWeaponFunc, onlyShow);
}

void QARV_ZhuanpanPanel::ShowZhuanPanSpecial(int64_t gold, int64_t shotBet, int32_t seat, int32_t fishType) {
    // Special wins have no lower limit, so even a multiple of 0 shows the wheel.
    const int32_t multiple = shotBet == 0 ? 0 : int32_t(gold / shotBet);
    restartTick();
    if (ZhuanPanItem* item = Item(seat)) item->ShowZhuanPan(multiple, shotBet, fishType, true, 0, false, false);
}

void QARV_ZhuanpanPanel::SetPendingScoreEvent(int32_t seat, const QARV_FishScoreEventInfo& info) {
    // Has to be set before the show call, because a win with a fixed number fires the event during
    // that call. A second event replaces one still waiting.
    if (ZhuanPanItem* item = Item(seat)) item->m_sPendingScoreEvent = info;
}

void QARV_ZhuanpanPanel::RemovePlayer(int32_t seat) {
    if (ZhuanPanItem* item = Item(seat)) item->Close();
}

engine::Vector3 QARV_ZhuanpanPanel::getPostion(int32_t seat) const {
    return seat >= 0 && seat < 4 && m_arrZhuanpan[size_t(seat)] ? m_arrZhuanpan[size_t(seat)]->GetPosition()
                                                                : engine::Vector3{};
}

engine::Vector3 QARV_ZhuanpanPanel::getWorldPosition(int32_t seat) const {
    return seat >= 0 && seat < 4 && m_arrZhuanpan[size_t(seat)] ? m_arrZhuanpan[size_t(seat)]->GetWorldPosition()
                                                                : engine::Vector3{};
}

// These types use another type's icon and name picture; the max-score check still sees the
// original type.
int32_t QARV_ZhuanpanPanel::ChangeGroupFishId(int32_t fishType) {
    switch (fishType) {
        case 832: return 841;
        case 843: return 863;
        case 849: return 872;
        default: return fishType;
    }
}

std::shared_ptr<engine::Sprite> QARV_ZhuanpanPanel::spriteOf(std::shared_ptr<engine::SpriteAtlas>& atlas,
                                                             const char* path, const std::string& name) {
    // The atlas is loaded on first use and kept in the member passed in. A failed load leaves it
    // null, so the next request tries again.
    if (!atlas)
        atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(
            QARV_AssetLoader::sharedInst()->Load(QARV_GlobalData::strGamePath + path));
    return atlas ? atlas->getSprite(name) : nullptr;
}

std::shared_ptr<engine::Sprite> QARV_ZhuanpanPanel::GetFishSprite(int32_t fishType) {
    return spriteOf(m_pAtlasFish1, kAtlasFish1, "zpfish_" + std::to_string(ChangeGroupFishId(fishType)));
}

std::shared_ptr<engine::Sprite> QARV_ZhuanpanPanel::GetFishNameSprite(int32_t fishType) {
    return spriteOf(m_pAtlasFishName, kAtlasFishName, "zpname_" + std::to_string(ChangeGroupFishId(fishType)));
}

std::shared_ptr<engine::Sprite> QARV_ZhuanpanPanel::GetFishSprite2(int32_t fishType) {
    // Uses the type unchanged, without the mapping applied for the wheel's own icons.
    return spriteOf(m_pAtlasFish2, kAtlasFish2, "taskfish_" + std::to_string(fishType));
}

std::shared_ptr<engine::Sprite> QARV_ZhuanpanPanel::GetRandWordSprite(int32_t number) {
    return spriteOf(m_pAtlasRandWord, kAtlasWords, "qarv_zhuanpan_lab_" + std::to_string(number));
}

void QARV_ZhuanpanPanel::UpdateFrame() {
    // While the panel is hidden the wheels stand still, and rolls and close counts go on from the
    // same point when it is shown again.
    if (!sceneObject() || !sceneObject()->activeInHierarchy()) return;
    for (auto& item : m_arrZhuanpan)
        if (item) item->UpdateFrame();
}
