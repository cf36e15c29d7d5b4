/*
 * Picks and starts the table's music and sound effects. Triggers arrive as numbered net messages,
 * as named inside messages and through a special-fish listener that lives from the constructor to
 * Dispose. Death sounds from both entry points meet in PlayDeadSound, which reduces a batch of
 * dead fish to at most one sound. The table and player pointers are borrowed and become null in
 * Dispose, so code here tests them before use.
 */
#include "Game_Logic/QARV/Game/Mediator/QARV_MusicMediator.h"

#include <exception>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/XConvert.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Ev = Vellu_Qorb::Events;
using QmzCfg::FishConfig::TbFishBaseConfig;

QARV_MusicMediator::QARV_MusicMediator(QARV_TableItem* gameTable, QARV_PlayerNode* gamePlayer)
    : _tableItem(gameTable), _playerNode(gamePlayer) {
    const std::pair<const char*, int32_t> table[] = {
        {BGM_DEFAULT, 0},           {BGM_CAISHEN, 0},           {WU_KONG_KUN, 1},
        {SPECIAL_BOSS, 1},          {RONG_YAN_BOSS, 1},         {MACHINE_BOSS, 1},
        {BOSS_FISH_INTRO, 5},       {BOSS_FISH_LOOP, 5},        {BGM_CAISHEN_CSJD_ENTER, 6},
        {BGM_CAISHEN_CSJD_LOOP, 6}, {BGM_CAISHEN_CSJD_END, 6},  {BGM_CAISHEN_BFLC_ENTER, 6},
        {BGM_CAISHEN_BFLC_LOOP, 6}, {BGM_CAISHEN_BFLC_END, 6},  {PERFORM_FISH_END, 8},
        {PERFORM_FISH_SHOW, 9},     {PERFORM_FISH_SHOW_2, 10},
    };
    // The map finds an entry by name, while _bgmOrder keeps the sequence of the table above.
    for (const auto& [name, weight] : table) {
        _bgmDataConfig[name] = QARV_SoundPlayerNew::BGMData{name, weight};
        _bgmOrder.emplace_back(name);
    }
    // The listener holds this object's address, so it must be removed before the object goes away.
    Ev::EventUtils::AddListener(
        Ev::Action<const Ev::EventTypes::SpeciaFishEvent&>(this, &QARV_MusicMediator::HandleSpecialFishEvent));
    _subscribed = true;
}

QARV_MusicMediator::~QARV_MusicMediator() { Dispose(); }

// May run twice, once by an explicit call and again from the destructor; _subscribed makes the
// removal happen once.
void QARV_MusicMediator::Dispose() {
    _tableItem = nullptr;
    _playerNode = nullptr;
    if (!_subscribed) return;
    _subscribed = false;
    // Builds a new Action from the same object and method, so removal depends on matching those
    // two, not on a stored handle.
    Ev::EventUtils::RemoveListener(
        Ev::Action<const Ev::EventTypes::SpeciaFishEvent&>(this, &QARV_MusicMediator::HandleSpecialFishEvent));
}

int32_t QARV_MusicMediator::DrawChance() { return engine::Random::range(1, 100); }

void QARV_MusicMediator::HandleSpecialFishEvent(const Ev::EventTypes::SpeciaFishEvent& e) {
    TbFishBaseConfig* table = TbFishBaseConfig::Instance();
    // Fish without a music change in the table leave the current music alone, both when they
    // appear and when they leave.
    if (!table || table->NeedChangeBgm(e.fishType) == 0) return;
    if (!e.isAppear) {
        QARV_SoundPlayerNew::StopMusic(1);
        return;
    }
    QARV_SoundPlayerNew::PlayMusic(BOSS_FISH_INTRO, false);
    // The lambda captures nothing, so it can still fire after this mediator is gone.
    engine::Tweens::delayedCall(2.0f, [] {
        QARV_SoundPlayerNew::PlayMusic(BOSS_FISH_LOOP, false);
        QARV_SoundPlayerNew::StopMusic(1);
    });
}

// Fixed ranks put chosen types ahead of or behind the rest, which rank by their normal value. If
// 32 and 130 die together, 1000 beats 500 and 32 is the one considered for a sound.
int32_t QARV_MusicMediator::DeadSoundRank(int32_t fishType) {
    switch (fishType) {
        case 32:
        case 55:
            return 1000;
        case 130:
        case 131:
        case 132:
            return 500;
        case 27:
            return 150;
        case 1581:
            return 1;
        default:
            return QARV_GlobalMethod::GetNormalFishValue(fishType);
    }
}

// True when the table's last position is this player's own. A missing pointer gives false, which
// keeps death sounds silent after Dispose.
bool QARV_MusicMediator::OwnShot() const {
    return _tableItem && _playerNode && _tableItem->m_iLastPos == _playerNode->cTableNumExtra;
}

// Only the top-ranked fish is considered: if a later test rejects it, no other fish takes its
// place. The two flags let the callers differ in whether type 164 is muted and whether the type
// must be in the config table.
void QARV_MusicMediator::PlayDeadSound(const std::vector<int32_t>& types, bool exclude164, bool checkTable) {
    if (types.empty() || !OwnShot()) return;
    // Starting at 0 with >= lets a rank of 0 win, while a batch of only negative ranks leaves
    // bestType at -1 and ends silently.
    int32_t best = 0, bestType = -1;
    bool crab = false;
    for (int32_t type : types) {
        const int32_t rank = DeadSoundRank(type);
        // With 130 followed by 132, both rank 500 and 132 is kept.
        if (rank >= best) {  // the later fish wins a tie
            best = rank;
            bestType = type;
        }
        crab = crab || type == 29;
    }
    if (bestType < 0) return;
    // A type 29 anywhere in the batch mutes the sound only if the winner is not marked as needing
    // one; the pause flag mutes it regardless.
    if ((!QARV_GameGlobalParam::IsFishNeedSound(bestType) && crab) || _pauseFishDeadMusic) return;
    // Tests the winner alone, so an outranked 164 does not silence the batch.
    if (exclude164 && bestType == 164) return;
    try {
        TbFishBaseConfig* table = TbFishBaseConfig::Instance();
        if (!table || (checkTable && !table->ContainsFishByID(bestType))) return;
        const auto* row = table->GetOrDefault(bestType);
        // Draws run from 1 to 100, so a rate of 0 never plays and 100 always does. Without a row
        // no number is drawn.
        if (row && row->DeadMusicRate >= DrawChance())
            QARV_SoundPlayerNew::PlayEffectWithGroup("fishdead/sounds@fishdead_" + std::to_string(bestType),
                                                     ESoundGroup::FishCommon);
    } catch (const std::exception& ex) {
        LogManager::getInst()->LogError("QARV_MusicMediator death sound failed fishType=" + std::to_string(bestType) +
                                        ": " + ex.what());
    }
}

void QARV_MusicMediator::HandleFishDeadMusicNew(const std::vector<IQARV_TableFish*>& deadFish) {
    std::vector<int32_t> types;
    // Null entries are skipped, and a list holding nothing else ends as an empty batch.
    for (IQARV_TableFish* f : deadFish)
        if (f) types.push_back(f->GetFishType());
    PlayDeadSound(types, true, true);
}

void QARV_MusicMediator::HandleFishDeadMusic() {
    if (!_tableItem) return;
    std::vector<int32_t> types;
    // Takes the types from the table's own record of the last dead fish, so that list must be
    // updated before this runs.
    for (const auto& d : _tableItem->m_lisLastDeadFishInfo) types.push_back(d.iFishType);
    PlayDeadSound(types, false, false);
}

void QARV_MusicMediator::PlayRoomBGM() { QARV_SoundPlayerNew::PlayMusic(BGM_DEFAULT, false); }

void QARV_MusicMediator::HandleNetMsg(int32_t iMsgType, const engine::Bytes& pMsg, int32_t iLen, const std::string&) {
    switch (iMsgType) {
        case 2:
            PlayRoomBGM();
            return;
        case 6:
        case 39:
            HandleFishDeadMusic();
            return;
        case 96: {
            // Limits the length to the bytes present: a negative iLen becomes 0, and an iLen of 40
            // with 12 bytes reads 12.
            const size_t n = std::min(size_t(std::max(iLen, 0)), pMsg.size());
            auto req = XConvert::ToObject<QARV_ChangeBetReq>(std::span<const uint8_t>(pMsg.data(), n));
            if (!req) {
                LogManager::getInst()->LogError("QARV_MusicMediator change bet unreadable: " + req.error());
                return;
            }
            // Both seats are widened to int32_t and compared as numbers; another player's bet
            // change makes no sound here.
            if (_playerNode && int32_t(req->cPos) == int32_t(_playerNode->cTableNumExtra))
                QARV_SoundPlayerNew::PlayAudioItem("change_gun_M");
            return;
        }
        default:
            return;
    }
}

void QARV_MusicMediator::HandleInsideMsg(const std::string& strMsgType, const engine::Value& msgContent) {
    if (strMsgType == PLAY_BGM) {
        // A string names the track to play; any other value falls back to the room music.
        if (msgContent.isString())
            QARV_SoundPlayerNew::PlayMusic(msgContent.asString(), false);
        else
            PlayRoomBGM();
    } else if (strMsgType == PAUSE_FISH_DEAD_MUSIC) {
        // A value that is not an integer counts as 0.
        HandlePauseFishDeadMusic(msgContent.isInt() ? int32_t(msgContent.asInt()) : 0);
    } else if (strMsgType == PAUSE_DROP_MUSIC) {
        HandlePauseDropMusic(msgContent.isInt() ? int32_t(msgContent.asInt()) : 0);
    }
}

void QARV_MusicMediator::HandleShotMusic() {
    if (!_tableItem || !_playerNode) return;
    const auto& shot = _tableItem->m_lastBaseShot;
    // Only shots with iVirtual equal to 1 sound, and multi-shots are left out.
    if (shot.iVirtual != 1 || shot.iShotSkillType == QARV_ShotSkillType::SHOT_SKILL_MULTI_SHOT) return;
    // The violent sound needs at least one rage frame left: 1 selects it, 0 gives the common one.
    QARV_SoundPlayerNew::PlayAudioItem(_playerNode->rageRemainFrame < 1 ? "game_com_gun" : "game_violent_gun");
}
