#pragma once
// One sectioned key=value text in memory: parse, look up with defaults, change,
// write back. Also reads and writes the "MIRROR" form (Base64 of nibble-swapped
// UTF-8), which is an encoding, not protection: files holding credentials must
// still be stored owner-only.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A "MIRROR" text whose rest is not a valid scrambled form.
class ConfFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfFileReader {
public:
    // Names compare exactly; iteration follows insertion order.
    template <class V>
    class OrderedMap {
    public:
        V* find(std::string_view name);
        const V* find(std::string_view name) const;
        // The entry of `name`, appended when missing.
        V& at(const std::string& name);
        bool insertIfMissing(const std::string& name, V value);
        bool erase(std::string_view name);
        const std::vector<std::pair<std::string, V>>& items() const { return items_; }
        bool empty() const { return items_.empty(); }

    private:
        std::vector<std::pair<std::string, V>> items_;
        std::unordered_map<std::string, size_t> index_;
    };
    using Section = OrderedMap<std::string>;

    ConfFileReader() = default;
    explicit ConfFileReader(bool crypt) : bCrypt(crypt) {}

    // When true, the written form is the "MIRROR" form.
    bool bCrypt = false;
    static inline const std::string sMirror = "MIRROR";

    // Replaces everything with the parsed text; a bad "MIRROR" text throws
    // ConfFormatError and leaves the previous content.
    void LoadStr(std::string_view strContent);
    // Drops a leading byte-order mark, then LoadStr.
    void Load(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> GetBytesWithoutUTF8Bom(const std::vector<uint8_t>& ori_bytes);

    std::string GetString(std::string_view section, std::string_view k, std::string_view dfValue) const;
    int32_t GetInt(std::string_view section, std::string_view k, int32_t dfValue) const;
    float GetFloat(std::string_view section, std::string_view k, float dfValue) const;

    void SetString(const std::string& section, const std::string& k, const std::string& v);
    void SetInt(const std::string& section, const std::string& k, int32_t v);
    // Written with exactly three decimals ("F3").
    void SetInt(const std::string& section, const std::string& k, float v);
    void SetFloat(const std::string& section, const std::string& k, float v);

    void Delete(std::string_view section, std::string_view k);
    void DeleteAll();

    // The written form. The unnamed section comes first and without a header, so
    // that it reads back as the unnamed section.
    std::string GetSerialString() const;
    std::vector<uint8_t> GetSerialBytes() const;

    // Writes GetSerialBytes to a temporary file beside `path` and renames it over
    // `path`, so a crash never leaves half a file. ownerOnly (the default, for key
    // and account stores) creates the file readable and writable by its owner
    // only. False, with a debug error, on failure; the old file then stays.
    bool WriteToFile(const std::string& path, bool ownerOnly = true) const;

    // Whether a load or a set has made the maps.
    bool HasContent() const { return m_bLoaded; }
    const OrderedMap<Section>& Sections() const { return m_mapLines; }

    // The plain text of a "MIRROR" text (throws ConfFormatError), and the reverse.
    static std::string Descramble(std::string_view mirrorText);
    static std::string Scramble(std::string_view plainText);

private:
    const std::string* Find(std::string_view section, std::string_view k) const;
    void Parse(std::string_view text);

    bool m_bLoaded = false;
    OrderedMap<Section> m_mapLines;
};

template <class V>
V* ConfFileReader::OrderedMap<V>::find(std::string_view name) {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &items_[it->second].second;
}

template <class V>
const V* ConfFileReader::OrderedMap<V>::find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &items_[it->second].second;
}

template <class V>
V& ConfFileReader::OrderedMap<V>::at(const std::string& name) {
    if (V* v = find(name)) return *v;
    index_.emplace(name, items_.size());
    items_.emplace_back(name, V{});
    return items_.back().second;
}

template <class V>
bool ConfFileReader::OrderedMap<V>::insertIfMissing(const std::string& name, V value) {
    if (find(name)) return false;
    index_.emplace(name, items_.size());
    items_.emplace_back(name, std::move(value));
    return true;
}

template <class V>
bool ConfFileReader::OrderedMap<V>::erase(std::string_view name) {
    auto it = index_.find(std::string(name));
    if (it == index_.end()) return false;
    size_t at = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [key, pos] : index_) {
        if (pos > at) --pos;
    }
    return true;
}
