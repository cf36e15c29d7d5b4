#pragma once
// The YORP title's win presentation on the special board: every base show,
// plus an all-lines show that draws the spin's pay lines one after another and
// leaves them standing, and a one-line show that lights the prizes one at a
// time in an endless cycle. Neither leaves the union of all wins on show.
#include <cstdint>

#include "Game_Logic/SlotBaseOld/Slot_SpEffectMain_Old.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

class YORP_EffectMain : public Slot_SpEffectMain_Old {
public:
    engine::lua::Callback<void(bool)> onAllLineOver;

    void beginPlayAllLine(float showAllInterval, float lastAllInterval, bool grayOther);
    void startPlayOneLine(float showOneInterval);
    void stopAllEffect();
    // Lines listed (0 or more, below the drawing count, and present) shown; the rest hidden first when asked.
    void showRealLines(const SlotIntArray& lineIndexs, bool hideOther);
    using Slot_SpEffectMain_Old::showRealLines;

private:
    engine::TaskHandle m_pStartCoroutine;

    void custom_initEffectInfos();
    engine::Task playAllLines(float showAllInterval, float lastAllInterval);
    engine::Task playOneLine(float showOneInterval);
};
