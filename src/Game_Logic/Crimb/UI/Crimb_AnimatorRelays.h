#pragma once
// The Crimb title's state relay, animation notifier and rainbow animation.
#include "Game_Logic/SlotBaseOld/AnimatorRelays.h"

class Crimb_Effect_State : public slotold::EffectStateRelay<Crimb_Effect_State> {};
class Crimb_AnimationNotify : public slotold::AnimationNotify<Crimb_AnimationNotify> {};
class Crimb_RainbowAnimation : public slotold::RainbowAnimation<Crimb_RainbowAnimation> {};
