#pragma once
// Sectioned key=value text in the grammar of the fishing games' config files:
// lines split at "\n", "\r" or "\r\n"; empty lines and lines starting with "#"
// skipped; "[[" ... "]]" escapes brackets in a value (such a line is never a
// header); otherwise a "[" before the first "]" makes a header wherever it
// stands; else the line splits at its first "=" (key and value trimmed), the
// first occurrence of a key wins, and a line without "=" is reported as bad.
// Sections are made by their first key line; lines before any header belong to
// the section "". Sections and keys keep their first-insertion order.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class V>
class OrderedNameMap {
public:
    V* find(std::string_view name) {
        auto it = index_.find(std::string(name));
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* find(std::string_view name) const { return const_cast<OrderedNameMap*>(this)->find(name); }
    // The entry of `name`, appended when missing.
    V& at(const std::string& name) {
        if (V* v = find(name)) return *v;
        index_.emplace(name, items_.size());
        items_.emplace_back(name, V{});
        return items_.back().second;
    }
    bool insertIfMissing(const std::string& name, V value) {
        if (find(name)) return false;
        at(name) = std::move(value);
        return true;
    }
    bool erase(std::string_view name) {
        auto it = index_.find(std::string(name));
        if (it == index_.end()) return false;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(it->second));
        index_.clear();
        for (size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i].first, i);
        return true;
    }
    void clear() {
        items_.clear();
        index_.clear();
    }
    const std::vector<std::pair<std::string, V>>& items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<std::pair<std::string, V>> items_;
    std::unordered_map<std::string, size_t> index_;
};

using IniSection = OrderedNameMap<std::string>;
using IniSections = OrderedNameMap<IniSection>;

// Replaces `out` with the parsed text; badLine (may be empty) gets each line
// that has no "=".
void parseSectionedText(std::string_view text, IniSections& out,
                        const std::function<void(std::string_view line)>& badLine = {});
// "[section]\n" then "key=value\n" per key, for every section in order (the
// section "" is written "[]").
std::string writeSectionedText(const IniSections& sections);
// Lines split at "\n", "\r" or "\r\n" (an empty piece for each empty line).
std::vector<std::string_view> splitTextLines(std::string_view text);

// Numbers as these files hold them: a float with blanks around it, a leading or
// trailing sign, a point and an exponent but no group separators.
std::optional<float> parseSectionedFloat(std::string_view text);

// The typed look-ups both fishing readers share; each reader names them as
// its game does.
class SectionedConfig {
public:
    IniSections sections;

    void load(std::string_view text, const std::function<void(std::string_view line)>& badLine = {}) {
        parseSectionedText(text, sections, badLine);
    }
    // Without a leading EF BB BF when the bytes are more than 3.
    static std::string_view withoutBom(std::string_view bytes);
    static std::vector<uint8_t> withoutBom(const std::vector<uint8_t>& bytes);
    void loadBytes(const std::vector<uint8_t>& bytes, const std::function<void(std::string_view line)>& badLine = {});
    std::string write() const { return writeSectionedText(sections); }
    std::vector<uint8_t> writeBytes() const;

    const std::string* find(std::string_view section, std::string_view key) const;
    bool has(std::string_view section, std::string_view key) const { return find(section, key) != nullptr; }
    std::string getString(std::string_view section, std::string_view key, std::string_view fallback) const;
    int32_t getInt(std::string_view section, std::string_view key, int32_t fallback) const;
    int64_t getLong(std::string_view section, std::string_view key, int64_t fallback) const;
    float getFloat(std::string_view section, std::string_view key, float fallback) const;
    // Pieces that do not parse (empty ones too) are skipped.
    std::vector<int32_t> getIntList(std::string_view section, std::string_view key, char separator) const;
    std::vector<float> getFloatList(std::string_view section, std::string_view key, char separator) const;
    // Appends the "|"-separated integers; false at the first piece that is no
    // integer (those before it stay appended).
    bool appendIntSection(std::vector<int32_t>& list, std::string_view section, std::string_view key) const;

    void set(const std::string& section, const std::string& key, std::string value) {
        sections.at(section).at(key) = std::move(value);
    }
    // "F3" text.
    static std::string floatText(float value);
    void erase(std::string_view section, std::string_view key);
};

}  // namespace engine
