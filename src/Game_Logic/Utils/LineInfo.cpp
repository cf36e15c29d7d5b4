/*
 * Tracks the load state of the account's picture: a load request stores its callback and either
 * answers true at once, when the state is loaded, or logs and marks the record as loading.
 */
#include "Game_Logic/Utils/LineInfo.h"

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/StringUtils.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"

void LineInfo::loadLineIcon(int32_t iconType, LoadCallback callback) {
    fnCallback = std::move(callback);
    if (iLoadState == kLoaded) {
        Utilities::callLogged("LineInfo.fnCallback", fnCallback, true);
        return;
    }
    engine::log::write(engine::log::Level::Info, "Line load headIcon:" + std::to_string(iconType), __FILE__, __LINE__);
    iLoadState = kLoading;
}

void LineInfo::reLoadLineIcon(int32_t iconType, LoadCallback callback) {
    // Leaves kLoaded, so the call below cannot take the early answer.
    iLoadState = kReload;
    loadLineIcon(iconType, std::move(callback));
}

std::string LineInfo::getShowName(int32_t byteLen) const { return StringUtils::cutStrByByteLen(lineName, byteLen); }
