#pragma once
// A fishing fish's calls into its game's animation manager (animManage();
// none while the table has no manager: nothing plays, no act is known).
#include <string>

namespace fish_anim {

template <class Fish>
void PlayAct(Fish& fish, const std::string& actName) {
    if (auto* anim = fish.animManage()) anim->Play(&fish, actName);
}

template <class Fish>
std::string CurAnimName(const Fish& fish) {
    auto* anim = fish.animManage();
    return anim ? anim->GetCurAnimName(const_cast<Fish*>(&fish)) : std::string();
}

template <class Fish>
bool HasAct(const Fish& fish, const std::string& actName) {
    auto* anim = fish.animManage();
    return anim && anim->IsHaveAnimationAct(const_cast<Fish*>(&fish), actName);
}

template <class Fish>
float AnimTime(const Fish& fish, const std::string& actName) {
    auto* anim = fish.animManage();
    return anim ? anim->GetAnimTime(const_cast<Fish*>(&fish), actName) : 0.0f;
}

}  // namespace fish_anim
