#pragma once
// The table music and death sounds for the local player: boss intro and loop
// when a music-changing boss comes in, silence when it leaves, and one death
// sound per own shot that kills, chosen by the dead fish's rank and a per-type
// chance.
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/Mediator/QARV_IGameLogicMediator.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"

class QARV_TableItem;
class QARV_PlayerNode;
class IQARV_TableFish;

class QARV_MusicMediator : public QARV_IGameLogicMediator {
public:
    static constexpr const char* PLAY_BGM = "PlayBgm";
    static constexpr const char* PAUSE_FISH_DEAD_MUSIC = "pauseFishDeadMusic";
    static constexpr const char* PAUSE_DROP_MUSIC = "pauseDropMusic";
    static constexpr const char* PERFORM_FISH_SHOW = "showFishBgmStart";
    static constexpr const char* PERFORM_FISH_SHOW_2 = "showFishBgm_2";
    static constexpr const char* BOSS_FISH_LOOP = "bgm_boss_loop";
    static constexpr const char* BOSS_FISH_INTRO = "bgm_boss_appear_intro";
    static constexpr const char* PERFORM_FISH_END = "showFishBgmEnd";
    static constexpr const char* WU_KONG_KUN = "bgm_wukongkun_task";
    static constexpr const char* SPECIAL_BOSS = "bg_special_boss";
    static constexpr const char* RONG_YAN_BOSS = "bgm_19_boss";
    static constexpr const char* MACHINE_BOSS = "by_bg_attackfish";
    static constexpr const char* BGM_DEFAULT = "bgm_default";
    static constexpr const char* BGM_CAISHEN = "bgm_29";
    static constexpr const char* BGM_CAISHEN_CSJD_ENTER = "caishenRoom_firstenter";
    static constexpr const char* BGM_CAISHEN_CSJD_LOOP = "caishenRoom_firstloop";
    static constexpr const char* BGM_CAISHEN_CSJD_END = "caishenRoom_firstend";
    static constexpr const char* BGM_CAISHEN_BFLC_ENTER = "caishenRoom_secondenter";
    static constexpr const char* BGM_CAISHEN_BFLC_LOOP = "caishenRoom_secondloop";
    static constexpr const char* BGM_CAISHEN_BFLC_END = "caishenRoom_secondend";

    QARV_MusicMediator(QARV_TableItem* gameTable, QARV_PlayerNode* gamePlayer);
    ~QARV_MusicMediator() override;

    bool _pauseFishDeadMusic = false;
    static inline bool _pauseDropMusic = false;  // shared by every mediator
    QARV_TableItem* _tableItem = nullptr;
    QARV_PlayerNode* _playerNode = nullptr;
    std::map<std::string, QARV_SoundPlayerNew::BGMData> _bgmDataConfig;
    std::vector<std::string> _bgmOrder;  // the table's names in the order they were added

    void HandleNetMsg(int32_t iMsgType, const engine::Bytes& pMsg, int32_t iLen,
                      const std::string& strSocketDispatcherKey) override;
    void HandleInsideMsg(const std::string& strMsgType, const engine::Value& msgContent) override;
    void UpdateFiftyMs() override {}
    void Dispose() override;

    void HandleSpecialFishEvent(const Vellu_Qorb::Events::EventTypes::SpeciaFishEvent& e);
    void HandleFishDeadMusicNew(const std::vector<IQARV_TableFish*>& deadFish);
    void HandleFishDeadMusic();
    void PlayRoomBGM();
    void HandlePauseFishDeadMusic(int32_t iType) { _pauseFishDeadMusic = iType == 1; }
    void HandlePauseDropMusic(int32_t iType) { _pauseDropMusic = iType == 1; }
    static bool IsCanPlayDropMusic() { return !_pauseDropMusic; }
    void HandleShotMusic();


protected:
    // The chance draw, uniform in [1, 100).
    virtual int32_t DrawChance();

private:
    // The death-sound rank of a fish type.
    static int32_t DeadSoundRank(int32_t fishType);
    bool OwnShot() const;
    void PlayDeadSound(const std::vector<int32_t>& types, bool exclude164, bool checkTable);
    bool _subscribed = false;
};
