// The script surface of QARV_GlobalMethod: the shared operations and its number texts.
#include "Game_Logic/QARV/BindingUnits.h"

#include <string>

#include "Game_Logic/QARV/GlobalOperationBindings.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace qarv_bindings {

// Each text function is wrapped in a lambda with spelled-out parameter types, which fixes the
// argument list scripts see and picks the C++ overload. GetNumTextLimintWan is registered twice
// under one name: a call with just the number takes the first form, a call with number and comma
// text the second.
void bindGlobalMethod() {
    using M = QARV_GlobalMethod;
    // Kept as a named handle because bindGlobalOperations needs it before the number texts are
    // chained on.
    auto cls = reg::Class<M>("QARV_GlobalMethod");
    bindGlobalOperations(cls);
    // GetFileContentNoResource stays off the script surface: it reads files.
    cls.staticMethod("GetNumTextTwoPoint", [](int64_t n) { return M::GetNumTextTwoPoint(n); })
        .staticMethod("GetNumText", [](int64_t n) { return M::GetNumText(n); })
        .staticMethod("GetNumTextNoPoint", [](int64_t n) { return M::GetNumTextNoPoint(n); })
        .staticMethod("GetNumTextLimintWan", [](int64_t n) { return M::GetNumTextLimintWan(n); })
        .staticMethod("GetNumTextLimintWan", [](int64_t n, std::string comma) { return M::GetNumTextLimintWan(n, comma); })
        .staticMethod("OneBitNumberToChinese", [](std::string n) { return M::OneBitNumberToChinese(n); })
        .staticMethod("GetGoldNumString", [](int64_t n, std::string comma) { return M::GetGoldNumString(n, comma); })
        .staticMethod("SplitString", [](std::string text, std::string comma) { return M::SplitString(text, comma); })
        .staticMethod("RandomSplit", [](int64_t total, int32_t n, int64_t minV, int64_t maxV, int64_t step) {
            // Total, bounds and step travel as 64-bit values and only the count n is 32-bit. The
            // arguments are passed on in the order received, with no check at this level.
            return M::RandomSplit(total, n, minV, maxV, step);
        })
        .staticMethod("NextExponentialRandom", [](double rate) { return M::NextExponentialRandom(rate); })
        .staticMethod("LerpLong", [](int64_t from, int64_t to, float weight) { return M::LerpLong(from, to, weight); });
}

}  // namespace qarv_bindings
