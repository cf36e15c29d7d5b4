#pragma once
// Writes the generated config tables of a game from their readable source:
// per table an index file ("byteindex/<name>/<name>.bytes": the row count,
// then each row's key and the offset of its row in the data file) and a data
// file ("bytes/<name>/<name>.bytes": the rows, each field in the table's
// order). Numbers are compact unsigned 32-bit ints (1 to 5 bytes, the payload
// big-endian, a negative int as its 32-bit pattern), bools one byte, floats 4
// bytes little-endian, strings their byte count then their UTF-8 bytes.
//
// The source (JSON):
//   {"folder": "torvekby1/game/game_config",
//    "tables": [{"name": "fishconfig_tbfishcomingconfig", "key": "ID",
//                "fields": [["ID", "int"], ["MaxBet", "int"]],
//                "rows": [{"ID": 161, "MaxBet": 300}]}]}
// Field kinds: "int", "bool", "float", "string"; every row names every field.
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace configtables {

using Bytes = std::vector<uint8_t>;

inline void putCompact(Bytes& out, uint32_t v) {
    if (v < 0x80) {
        out.push_back(uint8_t(v));
    } else if (v < 0x4000) {
        out.insert(out.end(), {uint8_t(0x80 | (v >> 8)), uint8_t(v)});
    } else if (v < 0x200000) {
        out.insert(out.end(), {uint8_t(0xC0 | (v >> 16)), uint8_t(v >> 8), uint8_t(v)});
    } else if (v < 0x10000000) {
        out.insert(out.end(), {uint8_t(0xE0 | (v >> 24)), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    } else {
        out.insert(out.end(), {uint8_t(0xF0), uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    }
}
inline void putInt(Bytes& out, int32_t v) { putCompact(out, uint32_t(v)); }
inline void putString(Bytes& out, const std::string& s) {
    putInt(out, int32_t(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}
inline void putFloat(Bytes& out, float f) {
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(bits >> (8 * i)));
}

struct File {
    std::string path;  // below the bundles' root: "<folder>/bytes/<name>/<name>.bytes"
    Bytes bytes;
};

// One field's value in its kind; false (with why) when the value does not fit it.
inline bool putField(Bytes& out, const std::string& kind, const nlohmann::json& v, std::string& why) {
    if (kind == "int") {
        if (!v.is_number_integer() || v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX) {
            why = "not a 32-bit int";
            return false;
        }
        putInt(out, int32_t(v.get<int64_t>()));
    } else if (kind == "bool") {
        if (!v.is_boolean()) {
            why = "not a bool";
            return false;
        }
        out.push_back(v.get<bool>() ? 1 : 0);
    } else if (kind == "float") {
        if (!v.is_number() || !std::isfinite(v.get<double>())) {
            why = "not a number";
            return false;
        }
        putFloat(out, v.get<float>());
    } else if (kind == "string") {
        if (!v.is_string()) {
            why = "not a string";
            return false;
        }
        putString(out, v.get<std::string>());
    } else {
        why = "unknown field kind '" + kind + "'";
        return false;
    }
    return true;
}

// Every table's index and data file; empty with `error` ("tables[0].rows[3].Score: not a 32-bit int")
// when the source does not describe them.
inline std::vector<File> generate(const nlohmann::json& source, std::string& error) {
    std::vector<File> files;
    auto fail = [&](const std::string& at, const std::string& why) {
        error = at + ": " + why;
        return std::vector<File>{};
    };
    if (!source.is_object() || !source.contains("folder") || !source["folder"].is_string())
        return fail("folder", "missing");
    if (!source.contains("tables") || !source["tables"].is_array()) return fail("tables", "not a list");
    const std::string folder = source["folder"].get<std::string>();
    for (size_t t = 0; t < source["tables"].size(); ++t) {
        const nlohmann::json& table = source["tables"][t];
        const std::string at = "tables[" + std::to_string(t) + "]";
        if (!table.is_object() || !table.contains("name") || !table["name"].is_string())
            return fail(at + ".name", "missing");
        if (!table.contains("key") || !table["key"].is_string()) return fail(at + ".key", "missing");
        if (!table.contains("fields") || !table["fields"].is_array()) return fail(at + ".fields", "not a list");
        if (!table.contains("rows") || !table["rows"].is_array()) return fail(at + ".rows", "not a list");
        const std::string name = table["name"].get<std::string>();
        const std::string key = table["key"].get<std::string>();
        std::vector<std::pair<std::string, std::string>> fields;
        std::string keyKind;
        for (size_t f = 0; f < table["fields"].size(); ++f) {
            const nlohmann::json& field = table["fields"][f];
            if (!field.is_array() || field.size() != 2 || !field[0].is_string() || !field[1].is_string())
                return fail(at + ".fields[" + std::to_string(f) + "]", "not [name, kind]");
            fields.emplace_back(field[0].get<std::string>(), field[1].get<std::string>());
            if (fields.back().first == key) keyKind = fields.back().second;
        }
        if (keyKind != "int" && keyKind != "string") return fail(at + ".key", "not an int or string field");
        Bytes index, data;
        putInt(index, int32_t(table["rows"].size()));
        std::set<std::string> keys;
        for (size_t r = 0; r < table["rows"].size(); ++r) {
            const nlohmann::json& row = table["rows"][r];
            const std::string rowAt = at + ".rows[" + std::to_string(r) + "]";
            if (!row.is_object()) return fail(rowAt, "not an object");
            if (row.size() != fields.size()) return fail(rowAt, "names other fields than the table's");
            std::string why;
            if (!row.contains(key) || !putField(index, keyKind, row[key], why))
                return fail(rowAt + "." + key, why.empty() ? "missing" : why);
            if (!keys.insert(row[key].dump()).second) return fail(rowAt + "." + key, "key listed twice");
            putInt(index, int32_t(data.size()));
            for (const auto& [fieldName, kind] : fields) {
                if (!row.contains(fieldName)) return fail(rowAt + "." + fieldName, "missing");
                if (!putField(data, kind, row[fieldName], why)) return fail(rowAt + "." + fieldName, why);
            }
        }
        files.push_back({folder + "/byteindex/" + name + "/" + name + ".bytes", std::move(index)});
        files.push_back({folder + "/bytes/" + name + "/" + name + ".bytes", std::move(data)});
    }
    return files;
}

}  // namespace configtables
