#pragma once
// What a game's sounds did on the hall's sound bridge, for its road: the bank
// folder the game's script loads (its banks in the audio system, the bridge
// knowing their events), the music and the effects the audio system started,
// and the folder's banks gone again once the game was quit. The bridge's
// failures on the folder (a missing bank file or list, a bank that does not
// read) are caught from its log and name the file.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace road {

// The hall's own bank folder, as the lobby script loads it while the lobby is
// up: its bank and the events of its ambience, landing coins and prize.
inline constexpr const char* kHallBankFolder = "lobby/sounds/fmod";
inline constexpr const char* kHallBank = "LobbyHall";
inline constexpr const char* kHallAmbience = "event:/lobby/ambience";
inline constexpr const char* kHallCoin = "event:/lobby/coin_land";
inline constexpr const char* kHallPrize = "event:/lobby/prize";

// From now on the run hears the sound bridge's failures on the hall's folder
// (a missing or unreadable file of it), which hallBanksFailure names.
void watchHallBanks();
// The volume the hall's sound bridge mixes its music (or its effects) at:
// its mixer control's; -1 when the control does not resolve.
float hallMixVolume(bool music);
// Why the hall's banks are not in, their ambience sounding and their mix at
// the hall's volumes; none when all holds.
std::optional<std::string> hallBanksFailure();

class SoundFolderWatch {
public:
    struct Expect {
        std::string folder;              // as the script names it ("game_901/sounds/fmod")
        std::vector<std::string> banks;  // the banks its list loads
        std::string music;               // the music's event path
        std::vector<std::string> effects;  // the effects' event paths
    };
    explicit SoundFolderWatch(Expect expect);
    ~SoundFolderWatch();
    SoundFolderWatch(const SoundFolderWatch&) = delete;
    SoundFolderWatch& operator=(const SoundFolderWatch&) = delete;

    // Effects the audio system started since the watch began.
    int effectsHeard() const;
    bool musicHeard() const;
    // While the game plays: its banks are in, the hall's out, and it was
    // heard `asked` times (what its script counted); why not otherwise.
    std::optional<std::string> playFailure(int asked) const;
    // Once the game was quit: its banks are out again.
    std::optional<std::string> leftFailure() const;
    std::string detail() const;

private:
    struct Seen;
    Expect expect_;
    std::shared_ptr<Seen> seen_;
    int sink_ = 0;
    std::vector<int> startsBefore_;
    int musicBefore_ = 0;
};

}  // namespace road
