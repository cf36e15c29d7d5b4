/*
 * Declares the short hit buff, whose countdown is restarted by creation and not by a refresh.
 */
#pragma once
// Shows the hit overlay for 0.1 s on a fish in normal status.
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/IBuffLogic.h"

class HitBuff : public IBuffLogic {
public:
    // Shared by all hit buffs, so a second hit on the same fish counts as the same buff.
    static constexpr int BUFF_ID = 0;
    static constexpr float BUFF_DURATION = 0.1f;

    int GetTypeID() override { return BUFF_ID; }
    float GetDuration() override { return _duration; }
    bool CanCreate(IBuffContext* context) override;
    void OnBuffCreate(IBuffContext* context) override;
    // Empty, so a refresh leaves the remaining time as it was.
    void OnBuffRefresh(IBuffContext*) override {}
    void BuffUpdate(IBuffContext* context) override;
    void OnBuffRemove(IBuffContext* context) override;

private:
    float _duration = BUFF_DURATION;
};
