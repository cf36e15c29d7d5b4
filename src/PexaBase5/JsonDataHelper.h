#pragma once
// Key test on a JSON object; anything that is not an object has no keys.
#include <string_view>

#include <nlohmann/json.hpp>

class JsonDataHelper {
public:
    JsonDataHelper() = delete;
    template <class Json>
    static bool hasKey(const Json& data, std::string_view key) {
        return data.is_object() && data.contains(key);
    }
};
