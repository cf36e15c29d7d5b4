#include "Game_Logic/Utils/LineInfo.h"

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/StringUtils.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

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
    iLoadState = kReload;
    loadLineIcon(iconType, std::move(callback));
}

std::string LineInfo::getShowName(int32_t byteLen) const { return StringUtils::cutStrByByteLen(lineName, byteLen); }

void LineInfo::registerType() {
    reg::runOnce("Game_Logic.Utils.LineInfo", [] {
        using L = LineInfo;
        reg::Class<L>("LineInfo")
            .ctor<>()
            .writeOnly("fnCallback", [](L& l, LoadCallback f) { l.fnCallback = std::move(f); })
            .field("lineName", &L::lineName)
            .field("lineHeadIcon", &L::lineHeadIcon)
            .field("lineHeadSprite", &L::lineHeadSprite)
            .field("lineLargeHeadUrl", &L::lineLargeHeadUrl)
            .field("lineSmallHeadUrl", &L::lineSmallHeadUrl)
            .field("lineOpenId", &L::lineOpenId)
            .field("expireSeconds", &L::expireSeconds)
            .field("iLoadState", &L::iLoadState)
            .field("isLogin", &L::isLogin)
            .field("accessToken", &L::accessToken)
            .method("loadLineIcon", &L::loadLineIcon)
            .method("reLoadLineIcon", &L::reLoadLineIcon)
            .method("getShowName", &L::getShowName)
            .staticMethod("getLineOpenIdPicCacheKey", [](const std::string& id) { return L::getLineOpenIdPicCacheKey(id); });
    });
}
