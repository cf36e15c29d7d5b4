/*
 * Wraps nlohmann's parser and accessors so that bad text becomes an error Result and a missing or
 * mistyped member becomes a fallback. The typed getters all go through one lookup, which yields a
 * shared null when there is nothing to find; null fails each getter's type test, so absence needs
 * no separate branch.
 */
#include "engine/text/Json.h"

#include <fmt/format.h>

namespace engine {

namespace {

const Json& nullJson() {
    static const Json n;
    return n;
}

}  // namespace

Result<Json> parseJson(std::string_view text, size_t maxDepth) {
    size_t depth = 0;
    bool tooDeep = false;
    Json::parser_callback_t limit = [&](int, Json::parse_event_t event, Json&) {
        if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) {
            // With maxDepth 2, the third '[' of "[[[" makes depth 3 and sets the flag. The flag
            // stays set, so the callback rejects everything after it and depth no longer matters.
            if (++depth > maxDepth) tooDeep = true;
        } else if (event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end) {
            --depth;
        }
        return !tooDeep;
    };
    try {
        Json value = Json::parse(text.begin(), text.end(), limit, true, false);
        if (tooDeep) return makeError(fmt::format("json: nesting deeper than {}", maxDepth));
        return value;
    } catch (const Json::parse_error& e) {
        // parse_error derives from std::exception, so it must be caught first to keep the byte
        // position.
        return makeError(fmt::format("json: parse error at byte {}: {}", e.byte, e.what()));
    } catch (const std::exception& e) {
        return makeError(fmt::format("json: {}", e.what()));
    }
}

std::string dumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool jsonIsInteger(const Json& value) { return value.is_number_integer(); }
bool jsonIsReal(const Json& value) { return value.is_number_float(); }

const Json& jsonGet(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullJson();
    // The returned reference points into object, so it is good only while object lives unchanged.
    auto it = object.find(key);
    return it == object.end() ? nullJson() : *it;
}

int64_t jsonGetInt(const Json& object, std::string_view key, int64_t fallback) {
    const Json& v = jsonGet(object, key);
    // is_number_integer is also true for unsigned values, so this test comes first:
    // 9223372036854775808 gives the fallback instead of wrapping negative.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        return u > uint64_t(INT64_MAX) ? fallback : static_cast<int64_t>(u);
    }
    return v.is_number_integer() ? v.get<int64_t>() : fallback;
}

double jsonGetDouble(const Json& object, std::string_view key, double fallback) {
    const Json& v = jsonGet(object, key);
    return v.is_number() ? v.get<double>() : fallback;
}

bool jsonGetBool(const Json& object, std::string_view key, bool fallback) {
    const Json& v = jsonGet(object, key);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

std::string jsonGetString(const Json& object, std::string_view key, std::string fallback) {
    const Json& v = jsonGet(object, key);
    return v.is_string() ? v.get<std::string>() : fallback;
}

}  // namespace engine
