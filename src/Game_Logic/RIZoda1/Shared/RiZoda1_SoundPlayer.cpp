/*
 * Supplies what the shared FishSoundPlayer template needs from this game: paths, asset loading,
 * clock and volume, plus the choice of stage music.
 */
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"

#include "Game_Logic/FishShared/FishSoundPlayerImpl.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"

std::string RiZoda1_SoundPlayer::fullPath(const std::string& path) {
    return RiZoda1_GlobalData::values.strGamePath + "/music/" + path;
}

engine::AssetPtr RiZoda1_SoundPlayer::LoadAsset(const std::string& full) {
    return RiZoda1_AssetLoader::sharedInst()->Load(full);
}

int64_t RiZoda1_SoundPlayer::GuardMs() { return engine::Time::realtimeNs() / 1'000'000; }

float RiZoda1_SoundPlayer::EffectVolume() { return SoundManager::volume(); }

void RiZoda1_SoundPlayer::StopSound() {
    // Uses _self directly, so stopping does not create a player.
    RiZoda1_SoundPlayer* self = _self.get();
    if (self && self->soundSrc) self->soundSrc->stop();
}

void RiZoda1_SoundPlayer::RandomBGM() {
    auto& v = RiZoda1_GlobalData::values;
    if (v.GAME_ID == RiZoda1_GlobalData::BY_PLUS1) {
        const std::string track = "bg/sounds@bgm_8";
        PlayBGM(track, true);
        v.nowBgm = track;
        return;
    }
    // nowBgm goes in as the track to avoid and is updated below for the next call.
    const std::string track = RandomStageTrack(v.nowBgm);
    PlayBGM(track, true);
    v.nowBgm = track;
}

// Instantiates the template's members here, where FishSoundPlayerImpl.h is included.
template class FishSoundPlayer<RiZoda1_SoundPlayer, engine::Component>;
