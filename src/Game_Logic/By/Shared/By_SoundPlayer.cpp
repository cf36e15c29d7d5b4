/*
 * Gives the shared player template this game's asset loader, millisecond clock and effect volume,
 * and changes the background track at random.
 */
#include "Game_Logic/By/Shared/By_SoundPlayer.h"

#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/FishShared/FishSoundPlayerImpl.h"

engine::AssetPtr By_SoundPlayer::LoadAsset(const std::string& asset) { return By_AssetLoader::Load(asset); }

int64_t By_SoundPlayer::GuardMs() { return engine::Time::realtimeNs() / 1'000'000; }

float By_SoundPlayer::EffectVolume() { return SoundManager::volume(); }

void By_SoundPlayer::RandomBGM() {
    const std::string track = RandomStageTrack(By_GlobalData::nowBgm);
    PlayBGM(track, true);
    // Remembered so that the next random pick starts from this track.
    By_GlobalData::nowBgm = track;
}

// Instantiates the template's member bodies here, from the Impl header.
template class FishSoundPlayer<By_SoundPlayer, engine::Component>;
