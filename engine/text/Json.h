#pragma once
// JSON over nlohmann ordered_json: objects keep insertion order, integers and
// reals stay apart (1 reads back as an integer, 1.0 as a real).
//
// Typed gets never throw: a missing key, or a value of another kind, gives the
// default. getInt accepts only integer values (a real such as 1.5 is another
// kind); getDouble accepts both.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/text/Result.h"

namespace engine {

using Json = nlohmann::ordered_json;

// An error names the byte position ("json: parse error at byte 7: ...").
// Nesting deeper than maxDepth is an error too, so hostile input cannot exhaust
// the stack of code that walks the result recursively.
Result<Json> parseJson(std::string_view text, size_t maxDepth = 512);

// Compact (indent < 0) or indented text; invalid UTF-8 in strings is replaced
// rather than thrown on.
std::string dumpJson(const Json& value, int indent = -1);

bool jsonIsInteger(const Json& value);  // signed or unsigned integer
bool jsonIsReal(const Json& value);

int64_t jsonGetInt(const Json& object, std::string_view key, int64_t fallback = 0);
double jsonGetDouble(const Json& object, std::string_view key, double fallback = 0.0);
bool jsonGetBool(const Json& object, std::string_view key, bool fallback = false);
std::string jsonGetString(const Json& object, std::string_view key, std::string fallback = {});
// The member, or null when absent (object must be an object, else null too).
const Json& jsonGet(const Json& object, std::string_view key);

}  // namespace engine
