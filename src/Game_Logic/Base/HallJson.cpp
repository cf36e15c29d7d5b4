/*
 * Turns JSON nodes into script values by two routes: jsonToValue goes by the node's own kind,
 * jsonConvert by a requested type name. The integer names and "float" and "decimal" pass through
 * integer64, with integer32 on top for the narrower ones, and mismatches end in kindError, which
 * throws. Whatever has no plain value is boxed as a HallJson holding its own copy, independent of
 * the source document.
 */
#include "Game_Logic/Base/HallJson.h"

#include <algorithm>
#include <cctype>
#include <limits>


namespace {

// The static node lives until the program ends, so json() can return a reference even for a holder
// without a node.
const engine::Json& nullJson() {
    static const engine::Json n;
    return n;
}

std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

const char* jsonKindName(const engine::Json& node) {
    if (node.is_null()) return "null";
    if (node.is_boolean()) return "boolean";
    if (node.is_number_integer()) return "integer";
    if (node.is_number_float()) return "real";
    if (node.is_string()) return "string";
    if (node.is_array()) return "array";
    return "object";
}

namespace {

[[noreturn]] void kindError(const engine::Json& node, std::string_view wanted) {
    throw JsonKindError("json: expected " + std::string(wanted) + ", got " + jsonKindName(node));
}

// Any integer node as int64 (an unsigned one above int64 is out of range).
int64_t integer64(const engine::Json& node) {
    if (!node.is_number_integer()) kindError(node, "integer");
    if (node.is_number_unsigned()) {
        uint64_t u = node.get<uint64_t>();
        // 9223372036854775808 is refused here; the cast would otherwise turn it negative.
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) kindError(node, "64-bit integer");
        return static_cast<int64_t>(u);
    }
    return node.get<int64_t>();
}

int32_t integer32(const engine::Json& node, bool wrap) {
    int64_t v = integer64(node);
    // Keeps the low 32 bits: 4294967301 becomes 5 and 2147483648 becomes -2147483648.
    if (wrap) return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        kindError(node, "32-bit integer");
    return static_cast<int32_t>(v);
}

}  // namespace

const engine::Json& HallJson::json() const { return node ? *node : nullJson(); }

engine::Value jsonToValue(const engine::Json& node) {
    if (node.is_null()) return {};
    if (node.is_boolean()) return engine::Value(node.get<bool>());
    if (node.is_number_integer()) {
        // Too large for int64, so the number becomes a double and may lose its last digits, where
        // integer64 would throw.
        if (node.is_number_unsigned() && node.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            return engine::Value(node.get<double>());
        return engine::Value(node.get<int64_t>());
    }
    if (node.is_number_float()) return engine::Value(node.get<double>());
    if (node.is_string()) return engine::Value(node.get<std::string>());
    return engine::Value::boxed(HallJson(node));
}

engine::Value jsonConvert(const engine::Json& node, std::string_view typeName, bool wrapInt32) {
    std::string t = lower(typeName);
    if (t == "string") {
        if (!node.is_string()) kindError(node, "string");
        return engine::Value(node.get<std::string>());
    }
    if (t == "int") return engine::Value(integer32(node, wrapInt32));
    if (t == "long") return engine::Value(integer64(node));
    // Only the 32-bit range is checked; the cut to 16 bits is silent, so 70000 gives 4464.
    // Likewise "byte" turns 300 into 44.
    if (t == "short") return engine::Value(static_cast<int16_t>(static_cast<uint16_t>(integer32(node, wrapInt32))));
    if (t == "byte") return engine::Value(static_cast<uint8_t>(static_cast<uint32_t>(integer32(node, wrapInt32))));
    // Takes integers only, so 1.5 throws; above 16777216 a float can no longer hold every integer
    // exactly.
    if (t == "float") return engine::Value(static_cast<float>(integer64(node)));
    if (t == "decimal") return engine::Value(integer64(node));
    if (t == "double") {
        if (!node.is_number_float()) kindError(node, "real");
        return engine::Value(node.get<double>());
    }
    if (t == "bool" || t == "boolean") {
        if (!node.is_boolean()) kindError(node, "boolean");
        return engine::Value(node.get<bool>());
    }
    // A null node is boxed here too, unlike in jsonToValue, where it becomes nil.
    return engine::Value::boxed(HallJson(node));
}
