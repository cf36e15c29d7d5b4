/*
 * Checked reads, display text and equality for the Value variant. Each getter tests the stored
 * type first and throws a ValueError naming the wanted and actual types on a mismatch. Conversion
 * is limited to numbers, in both directions, and to nil read as a null object. Equality settles
 * numbers first, then requires equal types and compares through the same getters.
 */
#include "engine/core/Value.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {
// Being noreturn lets asInt() and asDouble() end in this call without a return value.
[[noreturn]] void wrongType(const char* wanted, Value::Type got) {
    throw ValueError(fmt::format("{} expected, got {}", wanted, Value::typeName(got)));
}
}  // namespace

const char* Value::typeName(Type t) {
    switch (t) {
        case Type::Nil: return "nil";
        case Type::Bool: return "boolean";
        case Type::Int: return "integer";
        case Type::Double: return "number";
        case Type::String: return "string";
        case Type::Bytes: return "bytes";
        case Type::Object: return "object";
        case Type::Array: return "array";
        case Type::Script: return "script value";
        case Type::Boxed: return "value";
    }
    // Reached when the type matches no enumerator, as with a variant left valueless by an
    // exception.
    return "?";
}

bool Value::asBool() const {
    if (!isBool()) wrongType("boolean", type());
    return std::get<bool>(v_);
}

int64_t Value::asInt() const {
    if (isInt()) return std::get<int64_t>(v_);
    // 3.0 reads as 3, while 2.5 throws. NaN fails the floor comparison, and infinity passes it but
    // fails the range test.
    if (isDouble()) {
        double d = std::get<double>(v_);
        // Exact integers only, within int64 (2^63 itself is out).
        if (std::floor(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<int64_t>(d);
        throw ValueError(fmt::format("number has no integer representation: {}", d));
    }
    wrongType("integer", type());
}

double Value::asDouble() const {
    if (isDouble()) return std::get<double>(v_);
    // Integers beyond 2^53 in size may be rounded here.
    if (isInt()) return static_cast<double>(std::get<int64_t>(v_));
    wrongType("number", type());
}

// The reference points into this Value, so it lasts only until the Value is reassigned or
// destroyed.
const std::string& Value::asString() const {
    if (!isString()) wrongType("string", type());
    return std::get<std::string>(v_);
}

const Bytes& Value::asBytes() const {
    if (!isBytes()) wrongType("bytes", type());
    return std::get<Bytes>(v_);
}

Ref<Object> Value::asObject() const {
    if (isNil()) return {};
    if (!isObject()) wrongType("object", type());
    return std::get<Ref<Object>>(v_);
}

const ValueArray& Value::asArray() const {
    if (!isArray()) wrongType("array", type());
    return std::get<ValueArray>(v_);
}

const std::shared_ptr<ScriptHandle>& Value::asScript() const {
    if (!isScript()) wrongType("script value", type());
    return std::get<std::shared_ptr<ScriptHandle>>(v_);
}

const std::any& Value::asBoxed() const {
    if (!isBoxed()) wrongType("value", type());
    return std::get<Box>(v_).value;
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Nil: return "nil";
        case Type::Bool: return std::get<bool>(v_) ? "true" : "false";
        case Type::Int: return std::to_string(std::get<int64_t>(v_));
        case Type::Double: return fmt::format("{}", std::get<double>(v_));
        case Type::String: return std::get<std::string>(v_);
        case Type::Bytes: return fmt::format("bytes[{}]", std::get<Bytes>(v_).size());
        case Type::Object: {
            const auto& r = std::get<Ref<Object>>(v_);
            // A reference whose object has been destroyed prints as "null", not "nil", because the
            // type is still Object.
            return r ? fmt::format("object#{}", r->instanceId()) : "null";
        }
        case Type::Array: return fmt::format("array[{}]", std::get<ValueArray>(v_).size());
        case Type::Script:
            return std::get<std::shared_ptr<ScriptHandle>>(v_)->kind() == ScriptHandle::Kind::Function ? "function"
                                                                                                      : "table";
        // This is the typeid name, whose spelling depends on the compiler.
        case Type::Boxed: return std::get<Box>(v_).value.type().name();
    }
    return "?";
}

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        // Two integers are compared as int64, since large neighbours could become equal as
        // doubles. Mixed pairs compare as doubles, so 1 equals 1.0.
        if (a.isInt() && b.isInt()) return a.asInt() == b.asInt();
        return a.asDouble() == b.asDouble();
    }
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Value::Type::Nil: return true;
        case Value::Type::Bool: return a.asBool() == b.asBool();
        case Value::Type::String: return a.asString() == b.asString();
        // Bytes compare by content, but arrays by identity: two arrays with equal items in
        // separate buffers are not equal.
        case Value::Type::Bytes: return a.asBytes() == b.asBytes();
        case Value::Type::Object: return a.asObject() == b.asObject();
        case Value::Type::Array: return a.asArray().sameArray(b.asArray());
        case Value::Type::Script: return a.asScript()->sameAs(*b.asScript());
        // Boxed values end up here and are never equal, even to themselves, as std::any offers no
        // comparison.
        default: return false;
    }
}

}  // namespace engine
