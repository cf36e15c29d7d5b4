#pragma once
// The Vokt title's state relay, animation notifier and rainbow animation.
#include "Game_Logic/SlotBaseOld/AnimatorRelays.h"

class Vokt_Effect_State : public slotold::EffectStateRelay<Vokt_Effect_State> {};
class Vokt_AnimationNotify : public slotold::AnimationNotify<Vokt_AnimationNotify> {};
class Vokt_RainbowAnimation : public slotold::RainbowAnimation<Vokt_RainbowAnimation> {};
