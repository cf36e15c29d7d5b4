// "game_vers.txt" over arbitrary bytes: the lobby's version comes out, or the
// text is refused with a reason; nothing else.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Game_Logic/Login/Lb_LoginUi.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    std::string why;
    auto version = Lb_LoginUi::lobbyVersionIn(std::string_view(reinterpret_cast<const char*>(data), size), why);
    if (!version && why.empty()) std::abort();
    return 0;
}
