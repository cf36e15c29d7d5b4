#include "Game_Logic/Utils/PageOpenCloseReceiver.h"

#include "Game_Logic/Base/PageOpenHelper.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"

namespace reg = engine::reg;

void PageOpenCloseReceiver::OnPageClose(const std::string& msg) { PageOpenHelper::OnPageCloseMessage(msg); }

void PageOpenCloseReceiver::onAppPause(bool paused) {
    if (!paused) PageOpenHelper::OnAllPagesClosed();
}

void PageOpenCloseReceiver::registerType() {
    reg::runOnce("Game_Logic.Utils.PageOpenCloseReceiver", [] {
        reg::Class<PageOpenCloseReceiver>("PageOpenCloseReceiver")
            .base<engine::Component>()
            .method("OnPageClose", &PageOpenCloseReceiver::OnPageClose, reg::message);
        engine::registerComponentType<PageOpenCloseReceiver>("PageOpenCloseReceiver");
    });
}
