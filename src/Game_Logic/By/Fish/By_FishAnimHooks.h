#pragma once
// What a fish asks of the table's fish-animation manager. The manager (a
// component on the fish layer) implements this; a fish finds it through
// By_FishContain::g_fishAnimManage. Without one, fish play nothing and every
// action has length 0.
#include <cstdint>
#include <functional>
#include <string>

class By_FishBase;

class IBy_FishAnimManage {
public:
    // The base speed of every fish action.
    static constexpr float speed_FishAni = 0.5f;
    using ActEnd = std::function<void(const std::string& actName)>;

    virtual ~IBy_FishAnimManage() = default;
    // When a non-looping action ends the manager calls the fish's
    // Do_ShowActEnd, then onEnd with the action name.
    virtual void Register(By_FishBase* fish, ActEnd onEnd) = 0;
    virtual void Clear(By_FishBase* fish) = 0;
    virtual void Play(By_FishBase* fish, const std::string& actName) = 0;
    virtual void Stop(By_FishBase* fish, bool rewind) = 0;
    virtual std::string GetCurAnimName(By_FishBase* fish) = 0;
    virtual bool GetFishStop(By_FishBase* fish) = 0;
    virtual bool IsHaveAnimationAct(By_FishBase* fish, const std::string& actName) = 0;
    // Seconds; 0 when the action or its data is missing.
    virtual float GetAnimTime(By_FishBase* fish, const std::string& actName) = 0;
    virtual void ChangeSpeed(By_FishBase* fish, float speed) = 0;
    // Actions in the baked animation data of the type; -1 when it has none.
    virtual int32_t GetBakedActionCount(int32_t /*fishType*/) { return -1; }
    // The current frame of the fish's baked action; -1 without a baked state.
    virtual int32_t GetBakedFrame(By_FishBase* /*fish*/) { return -1; }
};
