#pragma once
// What the boss fish share: delayed steps that die with their fish, the stage
// camera, the depth placement of a walking hero, and their sounds.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Vector.h"
#include "engine/core/Hook.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class QARV_FishBase;
class QARV_PerformFishBase;

class QARV_BossFishSupport {
public:
    QARV_BossFishSupport() = delete;

    // A fish's life token (QARV_PerformFishBase::Alive): delayed steps do nothing once the fish is gone.
    using Life = std::weak_ptr<void>;

    // After `seconds` of game time, through the fish timer service.
    static void AfterGame(const Life& life, float seconds, std::function<void()> step);

    // A hero's own two-leg track written into the fish's track fields.
    using Legs = std::array<engine::Vector3, 2>;
    static void UseTrack(QARV_FishBase& fish, const Legs& start, const Legs& end, const Legs& rot, float oneTrackFrame);
    // Whether the life left holds more than one whole crossing (never shown for less).
    static bool HoldsOneCrossing(const QARV_FishBase& fish, float oneTrackFrame);

    // The death's hiding of the body, 2.5 s of real time after the turn, then
    // `then` (the gold position); with `needBody` nothing at all once the body is gone.
    static void HideBodyLater(QARV_PerformFishBase& fish, bool needBody, std::function<void()> then);

    // The main three-dimensional stage camera in a 3D room, else the fourth stage camera.
    static engine::Camera* StageCamera();
    // The camera's forward in the body's frame, once (while `depthDir` is zero),
    // then the body's world position through the fish's depth offset.
    static void PlaceByDepth(QARV_FishBase& fish, engine::Vector3& depthDir);

    // The fish animation manager's clip length (seconds) and play/stop of the fish's clips.
    static float ClipLength(QARV_FishBase& fish, const std::string& clip);
    static void PlayFishClip(QARV_FishBase& fish, const std::string& clip);
    static void StopFishClips(QARV_FishBase& fish);

    // Whose show it is: the own player's server seat (-1 when not seated).
    // The game's start-up fills it from the main logic's players; tests
    // replace it for a table without the main logic. Empty: the skip helper's answer.
    static inline engine::Hook<int32_t()> selfServerSeat{"QARV_BossFishSupport::selfServerSeat", "QARV"};
    static bool IsSelfSeat(int32_t serverSeat);
    // The player skips other players' shows and this one is another's.
    static bool AutoSkipsSpectator(int32_t killerServerSeat);

    // Plays through the game's sound facade; `watch`, when set, sees every play.
    static void PlaySound(const std::string& path, ESoundGroup group);
    // Music through the facade; `watch` sees it in the BGM group.
    static void PlayMusic(const std::string& path, bool loop);
    static inline engine::Hook<void(const std::string&, ESoundGroup)> watch{"QARV_BossFishSupport::watch", "QARV", engine::HookUse::Watch};
};
