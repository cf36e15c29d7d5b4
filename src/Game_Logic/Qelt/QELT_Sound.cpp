/*
 * Turns sound ids into asset paths and plays them through SoundManager, at once or after a delay.
 * Init fills the id map, and until then playing by id only logs a warning. EffectSound and Speak
 * check their id range, look up the path and pass it to PlayEffectSound, which plays it or queues
 * it in m_vcDelaySound. CallUpdata has to be called regularly with the elapsed time, or queued
 * sounds never start.
 */
#include "Game_Logic/Qelt/QELT_Sound.h"

#include <climits>
#include <utility>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Random.h"

namespace {

struct SoundName {
    int32_t id;
    const char* name;
};

constexpr SoundName kMusic[] = {{0, "table"}, {1, "play"}, {2, "ting"}};
// Ids may share a clip: 102 and 113 both play hu_flash.
constexpr SoundName kEffects[] = {
    {100, "sendcd"},      {101, "getcd"},           {102, "hu_flash"},     {103, "num_count"},
    {104, "sound_btn"},   {105, "fan_result"},      {106, "fangpao"},      {107, "liuju"},
    {108, "cuo"},         {109, "cuo_ok"},          {110, "cuo_fly"},      {111, "zimo"},
    {112, "haidui_n"},    {113, "hu_flash"},        {114, "clock"},        {115, "win"},
    {116, "lose"},        {117, "ting"},            {118, "special_act"},  {119, "ft_zhong_jiang_0"},
    {120, "ft_speed_up"}, {121, "ft_runing"},       {122, "ft_speed_down"}, {123, "ft_zhong_jiang_0"},
    {124, "awardact"}};
constexpr SoundName kSpeech[] = {
    {200, "zimo"},         {201, "bet"},          {202, "change"},       {203, "chi"},
    {204, "gang"},         {205, "peng"},         {206, "ting"},         {207, "cuo"},
    {208, "dmg"},          {209, "duihua"},       {210, "fangpao"},      {211, "haidi"},
    {212, "welcom"},       {213, "player_hu1"},   {214, "player_hu2"},   {215, "special2"},
    {216, "special2"},     {217, "special3"},     {218, "special4"},     {219, "tingplayer"},
    {220, "tingai"},       {221, "ai_hu1"},       {222, "ai_hu2"},       {223, "girl_touch_0"},
    {224, "girl_touch_1"}, {225, "girl_touch_2"}, {226, "girl_touch_3"}};

// The slot is taken by reference, so a generator made here stays in s_pRandom and later draws
// continue its sequence.
engine::SeededRandom& random(std::shared_ptr<engine::SeededRandom>& slot) {
    if (!slot) slot = std::make_shared<engine::SeededRandom>(engine::Random::range(0, INT_MAX));
    return *slot;
}

}  // namespace

void QELT_Sound::Init() {
    // Clearing first also drops entries added through AddSDName since the last Init.
    m_gMapSoundName.clear();
    // The last argument picks the folder in SOUND_PATHS: effect 114 becomes
    // qelt/sounds/sound/clock.
    for (const SoundName& s : kMusic) AddSDName(s.id, s.name, 0);
    for (const SoundName& s : kEffects) AddSDName(s.id, s.name, 1);
    for (const SoundName& s : kSpeech) AddSDName(s.id, s.name, 2);
}

void QELT_Sound::AddSDName(int32_t iID, const std::string& szSoundName, int32_t iSoundType) {
    if (iSoundType < 0 || iSoundType >= int32_t(SOUND_PATHS.size())) {
        LogManager::getInst()->LogWarning("QELT_Sound.AddSDName: no sound kind " + std::to_string(iSoundType));
        return;
    }
    m_gMapSoundName[iID] = SOUND_PATHS[size_t(iSoundType)] + szSoundName;
}

// On an unknown id path is left untouched and the caller plays nothing; caller only names the
// method in the warning.
bool QELT_Sound::PathOf(int32_t id, const char* caller, std::string& path) {
    auto it = m_gMapSoundName.find(id);
    if (it == m_gMapSoundName.end()) {
        LogManager::getInst()->LogWarning(std::string("QELT_Sound.") + caller + ": no sound registered for id " +
                                          std::to_string(id));
        return false;
    }
    path = it->second;
    return true;
}

void QELT_Sound::PlayMusic(int32_t iMusicID) {
    std::string path;
    if (PathOf(iMusicID, "PlayMusic", path)) SoundManager::getInst()->playMusic(path, true);
}

void QELT_Sound::StopMusic() { SoundManager::getInst()->stopMusic(); }

void QELT_Sound::EffectSound(int32_t iSoundID, float fDelayTime) {
    // An id outside the range is dropped without a log, unlike one inside it that has no entry in
    // the map.
    if (iSoundID < QELT_SoundType::EFT_SEND_MJ || iSoundID >= QELT_SoundType::EFT_MAX) return;
    std::string path;
    if (PathOf(iSoundID, "EffectSound", path)) PlayEffectSound(path, fDelayTime);
}

void QELT_Sound::Speak(int32_t iSpkID, float fDelayTime) {
    if (iSpkID < QELT_SoundType::SPK_ZIMO || iSpkID >= QELT_SoundType::SPK_MAX) return;
    std::string path;
    if (PathOf(iSpkID, "Speak", path)) PlayEffectSound(path, fDelayTime);
}

void QELT_Sound::PlayEffectSound(const std::string& strFileName, float fDelayTime) {
    if (strFileName.empty()) return;
    if (fDelayTime <= 0) {
        SoundManager::getInst()->playEffect(strFileName);
        return;
    }
    // The entry waits here until CallUpdata has counted its delay down to 0 or less.
    m_vcDelaySound.push_back({fDelayTime, strFileName});
}

void QELT_Sound::SpeakHu(int32_t cHuPlayer, int32_t cIsFanPao, float fDelayTime) {
    if (cHuPlayer == 1) {
        Speak(cIsFanPao == 1 ? QELT_SoundType::SPK_USER_HU_2 : QELT_SoundType::SPK_USER_HU_1, fDelayTime);
        return;
    }
    // Only this branch draws, so wins by player 1 do not advance the random sequence. A draw of 69
    // still gives SPK_AI_HU1, 70 gives SPK_AI_HU2.
    const int draw = random(s_pRandom).next(0, 100);
    Speak(draw > 69 ? QELT_SoundType::SPK_AI_HU2 : QELT_SoundType::SPK_AI_HU1, fDelayTime);
}

void QELT_Sound::SpeekUserCPG(int32_t iCpgCnt, float fDelayTime) {
    // Any count other than 2, 3 or 4 stays silent.
    switch (iCpgCnt) {
        case 2: Speak(QELT_SoundType::SPK_USER_CPG2, fDelayTime); break;
        case 3: Speak(QELT_SoundType::SPK_USER_CPG3, fDelayTime); break;
        case 4: Speak(QELT_SoundType::SPK_USER_CPG4, fDelayTime); break;
        default: break;
    }
}

void QELT_Sound::SpeakWinIterm(int32_t lWinType, float fDelayTime) {
    // The number itself is the file name, so type 7 plays win_type/7 with no entry in the id map
    // and no check that such a clip exists.
    PlayEffectSound("qelt/sounds/speech/win_type/" + std::to_string(lWinType), fDelayTime);
}

void QELT_Sound::SpeakCdType(int32_t iSpkCdType, float fDelayTime) {
    PlayEffectSound("qelt/sounds/speech/cd_type/" + std::to_string(iSpkCdType), fDelayTime);
}

void QELT_Sound::StopAllEffectSound() { m_vcDelaySound.clear(); }

void QELT_Sound::CallUpdata(float dt) {
    for (auto it = m_vcDelaySound.begin(); it != m_vcDelaySound.end(); ++it) {
        it->m_fDelayTime -= dt;
        if (it->m_fDelayTime <= 0) {
            // The path is moved out first because erase destroys the entry that holds it.
            const std::string path = std::move(it->m_strFileName);
            m_vcDelaySound.erase(it);
            SoundManager::getInst()->playEffect(path);
            // erase has invalidated the iterator, so the loop must end here. Entries behind this
            // one are not counted down in this call: with two delays of 0.5 and dt 0.5, the first
            // starts now and the second on the next call.
            return;
        }
    }
}

// Passing null makes the next draw create a freshly seeded generator.
void QELT_Sound::SetRandom(std::shared_ptr<engine::SeededRandom> random) { s_pRandom = std::move(random); }
