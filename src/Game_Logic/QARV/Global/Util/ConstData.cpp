/*
 * Allocates the shared text buffer once at start-up, reserving capacity while leaving it empty.
 */
#include "Game_Logic/QARV/Global/Util/ConstData.h"

namespace Common::Util {

namespace {
std::string reserved(size_t capacity) {
    std::string s;
    s.reserve(capacity);
    return s;
}
}  // namespace

std::string ConstData::SB_TEMP = reserved(20);

}  // namespace Common::Util
