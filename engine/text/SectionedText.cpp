/*
 * Reads and writes text made of "[section]" headers and "key=value" lines, and offers typed access
 * to the values. parseSectionedText splits the text into lines, keeps track of the current section
 * and files each trimmed pair under it; writeSectionedText turns the sections back into text. The
 * SectionedConfig getters all go through find and parse the stored string on every call, so
 * nothing typed is cached. Single values fall back to the caller's default, while the list readers
 * differ in how they treat a bad piece.
 */
#include "engine/text/SectionedText.h"

#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

std::string_view trim(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

// Turns each "[[...]]" pair into "[...]", so "k=[[a]]" becomes "k=[a]". A "[[" with no "]]" after
// it ends the work and stays as it is.
void unescapeBrackets(std::string& line) {
    size_t pos = line.find("[[");
    while (pos != std::string::npos) {
        size_t close = line.find("]]", pos + 2);
        if (close == std::string::npos) break;
        line.replace(pos, 2, "[");
        // The first replacement shortened the line by one character, so the closing position moves
        // back with it.
        close -= 1;
        line.replace(close, 2, "]");
        pos = line.find("[[", close);
    }
}

}  // namespace

// Accepts "\n", "\r" and "\r\n" as line ends. The lines are views into text, which must outlive
// them. There is always at least one, and text that ends in a line break gives a last empty line.
std::vector<std::string_view> splitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Replaces whatever out held. Keys before the first header go under the empty name, and a header
// with no keys below it adds no section here.
void parseSectionedText(std::string_view text, IniSections& out,
                        const std::function<void(std::string_view line)>& badLine) {
    out.clear();
    std::string section;
    for (std::string_view raw : splitTextLines(text)) {
        if (raw.empty() || raw.front() == '#') continue;
        std::string line(raw);
        // Doubled brackets are tested first, since they mark a line as data and not a header. A
        // value with brackets has to double them: "k=[a]" would be read as the start of section
        // "a".
        if (line.find("[[") != std::string::npos) {
            unescapeBrackets(line);
        } else {
            const size_t open = line.find('[');
            const size_t close = line.find(']');
            if (open != std::string::npos && close != std::string::npos && open < close) {
                section = std::string(trim(std::string_view(line).substr(open + 1, close - open - 1)));
                continue;
            }
        }
        // Only the first '=' splits, so "a=b=c" stores "b=c" under "a".
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            if (badLine) badLine(line);
            continue;
        }
        std::string_view view(line);
        // When a key is repeated within a section, the first value is kept.
        out.at(section).insertIfMissing(std::string(trim(view.substr(0, eq))), std::string(trim(view.substr(eq + 1))));
    }
}

std::string writeSectionedText(const IniSections& sections) {
    std::string text;
    for (const auto& [name, keys] : sections.items()) {
        text += "[" + name + "]\n";
        for (const auto& [k, v] : keys.items()) text += k + "=" + v + "\n";
    }
    return text;
}

// Also takes a sign written after the number by moving it to the front: "1.5 -" is parsed as
// "-1.5". A text that already starts with a sign is passed on unchanged. Group separators are
// refused.
std::optional<float> parseSectionedFloat(std::string_view text) {
    std::string_view t = trim(text);
    if (!t.empty() && (t.back() == '-' || t.back() == '+') && t.front() != '-' && t.front() != '+') {
        std::string moved = std::string(1, t.back()) + std::string(trim(t.substr(0, t.size() - 1)));
        return parseFloat(moved, false);
    }
    return parseFloat(t, false);
}

// Left in place, the mark would become part of the first line, hiding a leading '#' or sticking to
// the first key. The result is a view into the caller's bytes.
std::string_view SectionedConfig::withoutBom(std::string_view bytes) {
    if (bytes.size() > 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

std::vector<uint8_t> SectionedConfig::withoutBom(const std::vector<uint8_t>& bytes) {
    std::string_view rest = withoutBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return {rest.begin(), rest.end()};
}

void SectionedConfig::loadBytes(const std::vector<uint8_t>& bytes,
                                const std::function<void(std::string_view line)>& badLine) {
    load(withoutBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())), badLine);
}

std::vector<uint8_t> SectionedConfig::writeBytes() const {
    const std::string text = write();
    return {text.begin(), text.end()};
}

// Null means that the section or the key is missing, which lets callers tell that apart from an
// empty value.
const std::string* SectionedConfig::find(std::string_view section, std::string_view key) const {
    const IniSection* s = sections.find(section);
    return s ? s->find(key) : nullptr;
}

std::string SectionedConfig::getString(std::string_view section, std::string_view key, std::string_view fallback) const {
    const std::string* v = find(section, key);
    return v ? *v : std::string(fallback);
}

// The fallback covers both a missing key and a value that doesn't parse.
int32_t SectionedConfig::getInt(std::string_view section, std::string_view key, int32_t fallback) const {
    const std::string* v = find(section, key);
    return v ? parseInt32(*v).value_or(fallback) : fallback;
}

int64_t SectionedConfig::getLong(std::string_view section, std::string_view key, int64_t fallback) const {
    const std::string* v = find(section, key);
    return v ? parseInt64(*v).value_or(fallback) : fallback;
}

float SectionedConfig::getFloat(std::string_view section, std::string_view key, float fallback) const {
    const std::string* v = find(section, key);
    return v ? parseSectionedFloat(*v).value_or(fallback) : fallback;
}

namespace {

// Pieces that don't parse are dropped, so "1,x,3" split at ',' gives 1 and 3, and positions in the
// result may not match those in the text.
template <class T, class Parse>
std::vector<T> splitParsed(const std::string* value, char separator, Parse parse) {
    std::vector<T> out;
    if (!value) return out;
    size_t start = 0;
    // Runs one step past the last character so that the final piece, which has no separator after
    // it, is handled too.
    for (size_t i = 0; i <= value->size(); ++i) {
        if (i < value->size() && (*value)[i] != separator) continue;
        if (auto v = parse(std::string_view(*value).substr(start, i - start))) out.push_back(*v);
        start = i + 1;
    }
    return out;
}

}  // namespace

std::vector<int32_t> SectionedConfig::getIntList(std::string_view section, std::string_view key, char separator) const {
    return splitParsed<int32_t>(find(section, key), separator, [](std::string_view p) { return parseInt32(p); });
}

std::vector<float> SectionedConfig::getFloatList(std::string_view section, std::string_view key, char separator) const {
    // Group separators are accepted within a piece: split at '|', "1,234|5" gives 1234 and 5.
    return splitParsed<float>(find(section, key), separator, [](std::string_view p) { return parseFloat(p, true); });
}

// Stricter than getIntList: the first bad piece stops it with false, though numbers already
// appended stay in list. "4||7|x" adds 4 and 7, then fails. Empty pieces are skipped, and a
// missing key counts as success.
bool SectionedConfig::appendIntSection(std::vector<int32_t>& list, std::string_view section, std::string_view key) const {
    const std::string* value = find(section, key);
    if (!value) return true;
    size_t start = 0;
    for (size_t i = 0; i <= value->size(); ++i) {
        if (i < value->size() && (*value)[i] != '|') continue;
        std::string_view piece = std::string_view(*value).substr(start, i - start);
        start = i + 1;
        if (piece.empty()) continue;
        auto v = parseInt32(piece);
        if (!v) return false;
        list.push_back(*v);
    }
    return true;
}

// Always three decimals, so 1.5 becomes "1.500" and anything finer is rounded away.
std::string SectionedConfig::floatText(float value) { return formatNumber(value, "F3"); }

void SectionedConfig::erase(std::string_view section, std::string_view key) {
    if (IniSection* s = sections.find(section)) s->erase(key);
}

}  // namespace engine
