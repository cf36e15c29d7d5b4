#pragma once
// Small reaches the attacking fish and the fish bullets share: the session,
// the player at a server seat, the table's per-seat index, the hit report
// (message 32) and moving along a transform's own facing.
#include <cstdint>
#include <memory>

#include "engine/core/Vector.h"

namespace engine {
class Transform;
}
class By_FishBase;
class By_FishMainLogic;
class By_PlayerNode;
class By_TableItem;

namespace by_fish_tools {

constexpr int32_t kHitGunMsgType = 32;

By_FishMainLogic* session();
By_TableItem* table();
// The player at a server seat, or none (also for seats outside 0..3).
std::shared_ptr<By_PlayerNode> playerAt(int32_t serverSeat);
// The table's per-seat index of a seat, -1 for an empty or unknown seat.
int32_t seatIndex(int32_t seat);
// Reports that a fish bullet hit the local player's gun; the server decides
// what the hit does.
void sendHitGun(int32_t shotId, int32_t index);
void moveForward(engine::Transform* tm, float distance);
// Outside the field the fish bullets fly in.
bool outOfField(engine::Vector3 p);

// The fish's renderer draws its own copy of the material (made once per
// body), fully transparent; the fades then step its alpha by 0.1 a frame.
void ownTransparentMaterial(By_FishBase& f);
void fadeIn(By_FishBase& f);
// One frame of the fade-out; true once the fish has faded away.
bool fadeOut(By_FishBase& f);

}  // namespace by_fish_tools
