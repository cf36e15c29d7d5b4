#pragma once
// JSON as the hall hands it to scripts, and the typed reads of its
// configuration holders ("int", "long", "float" ... by type name).
//
// A node crosses to scripts as a JsonData value: an immutable shared copy that
// scripts index by key or position and turn back into text.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/text/Json.h"

struct HallJson {
    std::shared_ptr<const engine::Json> node;

    HallJson() = default;
    explicit HallJson(engine::Json json) : node(std::make_shared<const engine::Json>(std::move(json))) {}
    const engine::Json& json() const;
};

// The node as a script value: a null node is nil, a string, number or bool its
// plain value, an object or array a JsonData.
engine::Value jsonToValue(const engine::Json& node);

// "null", "boolean", "integer", "real", "string", "array" or "object".
const char* jsonKindName(const engine::Json& node);

// A thrown conversion error of the typed reads.
class JsonKindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One member converted by type name (case-insensitive): "string", "int",
// "long", "short", "byte", "float", "double", "decimal", "bool"/"boolean";
// an empty, "object" or unknown name gives the node itself (as JsonData).
// Each conversion accepts one JSON kind and throws JsonKindError otherwise:
// "float" and "decimal" only integers, "double" only reals. With
// `wrapInt32`, "int" keeps the low 32 bits of a wider integer; without it a
// value outside 32 bits is an error.
engine::Value jsonConvert(const engine::Json& node, std::string_view typeName, bool wrapInt32);
