#include "Game_Logic/Utils/PageOpenCloseReceiver.h"

#include "Game_Logic/Base/PageOpenHelper.h"
#include "engine/core/SceneObject.h"

void PageOpenCloseReceiver::OnPageClose(const std::string& msg) { PageOpenHelper::OnPageCloseMessage(msg); }

void PageOpenCloseReceiver::onAppPause(bool paused) {
    if (!paused) PageOpenHelper::OnAllPagesClosed();
}
