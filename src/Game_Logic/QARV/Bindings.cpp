#include "Game_Logic/QARV/Bindings.h"

#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/Bindings.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerQARVBindings() {
    reg::runOnce("Game_Logic.QARV", [] {
        reg::Class<QARV_FishParam>("QARV_FishParam")
            .staticField("m_iCgInterval", &QARV_FishParam::m_iCgInterval)
            .staticField("m_fCgInterval2", &QARV_FishParam::m_fCgInterval2)
            .staticField("m_iMultiInterval", &QARV_FishParam::m_iMultiInterval)
            .staticField("m_iSplitInterval", &QARV_FishParam::m_iSplitInterval);
    });
    registerQARVUdpSocketMsgBindings();
}
