#pragma once
// The mahjong table's music, effects and spoken lines: sound ids to asset
// paths, playback through the hall's sound manager, and delayed sounds that
// the game UI advances each frame (at most one starts per frame). Everything
// is static; the scripts reach it too.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Qelt/Qelt_TimerHelper.h"

namespace engine {
class SeededRandom;
}

class QELT_SoundType {
public:
    static constexpr int32_t MSC_BET = 0;
    static constexpr int32_t MSC_PLAY = 1;
    static constexpr int32_t MSC_TING = 2;
    static constexpr int32_t EFT_SEND_MJ = 100;
    static constexpr int32_t EFT_GET_MJ = 101;
    static constexpr int32_t EFT_HU_FLASH = 102;
    static constexpr int32_t EFT_NUM_ROLL = 103;
    static constexpr int32_t EFT_BTN = 104;
    static constexpr int32_t EFT_FAN_ITERM = 105;
    static constexpr int32_t EFT_FANG_PAO = 106;
    static constexpr int32_t EFT_LIUJU = 107;
    static constexpr int32_t EFT_CUO = 108;
    static constexpr int32_t EFT_CUO_OK = 109;
    static constexpr int32_t EFT_CUO_FLY = 110;
    static constexpr int32_t EFT_ZIMO = 111;
    static constexpr int32_t EFT_HAIDI_NO = 112;
    static constexpr int32_t EFT_HAIDI_HU = 113;
    static constexpr int32_t EFT_CLOCK = 114;
    static constexpr int32_t EFT_WIN = 115;
    static constexpr int32_t EFT_LOSE = 116;
    static constexpr int32_t EFT_TING = 117;
    static constexpr int32_t EFT_CPG_ANIM = 118;
    static constexpr int32_t EFT_LUCKYDRAW_BEGIN = 119;
    static constexpr int32_t EFT_LUCKYDRAW_UP = 120;
    static constexpr int32_t EFT_LUCKYDRAW_RUNNING = 121;
    static constexpr int32_t EFT_LUCKYDRAW_DOWN = 122;
    static constexpr int32_t EFT_LUCKYDRAW_ZJ = 123;
    static constexpr int32_t EFT_AWARD_SHOW = 124;
    static constexpr int32_t EFT_MAX = 125;
    static constexpr int32_t SPK_ZIMO = 200;
    static constexpr int32_t SPK_BET = 201;
    static constexpr int32_t SPK_CHANGE = 202;
    static constexpr int32_t SPK_CHI = 203;
    static constexpr int32_t SPK_GANG = 204;
    static constexpr int32_t SPK_PEN = 205;
    static constexpr int32_t SPK_TING = 206;
    static constexpr int32_t SPK_CUO = 207;
    static constexpr int32_t SPK_DMG = 208;
    static constexpr int32_t SPK_DUIHUA = 209;
    static constexpr int32_t SPK_FANPAO = 210;
    static constexpr int32_t SPK_HAIDI = 211;
    static constexpr int32_t SPK_WELCOM = 212;
    static constexpr int32_t SPK_USER_HU_1 = 213;
    static constexpr int32_t SPK_USER_HU_2 = 214;
    static constexpr int32_t SPK_USER_CPG1 = 215;
    static constexpr int32_t SPK_USER_CPG2 = 216;
    static constexpr int32_t SPK_USER_CPG3 = 217;
    static constexpr int32_t SPK_USER_CPG4 = 218;
    static constexpr int32_t SPK_USER_TING = 219;
    static constexpr int32_t SPK_AI_TING = 220;
    static constexpr int32_t SPK_AI_HU1 = 221;
    static constexpr int32_t SPK_AI_HU2 = 222;
    static constexpr int32_t SPK_GIRL_TOUCH_0 = 223;
    static constexpr int32_t SPK_GIRL_TOUCH_1 = 224;
    static constexpr int32_t SPK_GIRL_TOUCH_2 = 225;
    static constexpr int32_t SPK_GIRL_TOUCH_3 = 226;
    static constexpr int32_t SPK_MAX = 227;
};

struct DelaySondIterm {
    float m_fDelayTime = 0;  // seconds left
    std::string m_strFileName;
};

class QELT_Sound : public Qelt_TimerHelper {
public:
    static inline std::map<int32_t, std::string> m_gMapSoundName;
    static inline const std::array<std::string, 3> SOUND_PATHS{"qelt/sounds/music/", "qelt/sounds/sound/",
                                                               "qelt/sounds/speech/speak/"};
    static inline std::vector<DelaySondIterm> m_vcDelaySound;

    static void Init();
    // Path = SOUND_PATHS[iSoundType] + name; replaces an earlier entry of the id.
    static void AddSDName(int32_t iID, const std::string& szSoundName, int32_t iSoundType);

    // Looping; an id Init did not register is logged and ignored.
    static void PlayMusic(int32_t iMusicID);
    static void StopMusic();
    // Ids 100..124 only.
    static void EffectSound(int32_t iSoundID, float fDelayTime);
    // Ids 200..226 only.
    static void Speak(int32_t iSpkID, float fDelayTime);
    // At once for a delay of 0 or less, else queued; an empty name plays nothing.
    static void PlayEffectSound(const std::string& strFileName, float fDelayTime);
    static void SpeakHu(int32_t cHuPlayer, int32_t cIsFanPao, float fDelayTime);
    static void SpeekUserCPG(int32_t iCpgCnt, float fDelayTime);
    static void SpeakWinIterm(int32_t lWinType, float fDelayTime);
    static void SpeakCdType(int32_t iSpkCdType, float fDelayTime);
    static void PlayMusicForLua(int32_t iMusicID) { PlayMusic(iMusicID); }
    static void EffectSoundForLua(int32_t iSoundID, float fDelayTime) { EffectSound(iSoundID, fDelayTime); }
    static void SpeakForLua(int32_t iSpkID, float fDelayTime) { Speak(iSpkID, fDelayTime); }
    // Drops the delayed sounds; effects already playing go on.
    static void StopAllEffectSound();
    static void CallUpdata(float dt);

    // The source of the computer's winning lines (one made on first use when none is set).
    static void SetRandom(std::shared_ptr<engine::SeededRandom> random);

private:
    static bool PathOf(int32_t id, const char* caller, std::string& path);
    static inline std::shared_ptr<engine::SeededRandom> s_pRandom;
};
