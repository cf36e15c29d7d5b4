/*
 * Reads and writes sectioned key=value text, either plain or scrambled behind the sMirror marker.
 * Load strips a byte order mark, repairs the UTF-8 and hands over to LoadStr, which descrambles
 * where needed and lets Parse rebuild m_mapLines. Values are held as text: the getters look them
 * up through Find and convert, falling back to the caller's default, and the setters format into
 * text. GetSerialString writes the map out again, for GetSerialBytes and WriteToFile.
 */
#include "ConfFileReader.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "DebugTools.h"
#include "StringUtils.h"
#include "engine/platform/AtomicFile.h"
#include "engine/text/Codec.h"
#include "engine/text/NumberFormat.h"

namespace {

// Blanks and line breaks around or inside the Base64 text are ignored: editors
// and transfers wrap such text.
engine::Result<engine::ByteVector> decodeMirrorBody(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    }
    return engine::base64Decode(clean);
}

std::string formatF3(float v) { return engine::formatNumber(v, "F3"); }

// A decimal number with an optional leading or trailing sign, no grouping.
std::optional<float> parseFloatValue(std::string_view text) {
    text = StringUtils::Trim(text);
    // "5-" becomes "-5" before parsing; "-5-" already has a leading sign and is passed on
    // unchanged.
    if (!text.empty() && (text.back() == '+' || text.back() == '-') && text.front() != '+' && text.front() != '-') {
        std::string moved = std::string(1, text.back()) + std::string(text.substr(0, text.size() - 1));
        return engine::parseFloat(moved, false);
    }
    return engine::parseFloat(text, false);
}

// Swapping twice restores the byte (0x4D to 0xD4 and back), so one function serves both
// directions. The work is done on unsigned char, because a negative char would drag sign bits into
// the right shift.
template <class Container>
void swapNibbles(Container& bytes) {
    for (auto& c : bytes) {
        auto b = static_cast<unsigned char>(c);
        c = static_cast<std::remove_reference_t<decltype(c)>>(static_cast<unsigned char>((b << 4) | (b >> 4)));
    }
}

// A line that would read back as a comment keeps its key through a leading blank.
std::string entryLine(const std::string& key, const std::string& value) {
    std::string line;
    // Parse looks for '#' before trimming: " #a=1" passes as an entry and its key is trimmed back
    // to "#a".
    if (!key.empty() && key.front() == '#') line += ' ';
    line.append(key).append(1, '=').append(value).append(1, '\n');
    return line;
}

}  // namespace

std::string ConfFileReader::Descramble(std::string_view mirrorText) {
    // A text shorter than the marker gives an empty body instead of an out-of-range exception. The
    // marker itself is not compared here; LoadStr does that.
    std::string_view rest = mirrorText.substr(std::min(mirrorText.size(), sMirror.size()));
    auto bytes = decodeMirrorBody(rest);
    if (!bytes) throw ConfFormatError("MIRROR text: " + bytes.error());
    swapNibbles(*bytes);
    return StringUtils::ToValidUtf8(engine::asText(*bytes));
}

std::string ConfFileReader::Scramble(std::string_view plainText) {
    std::string bytes(plainText);
    swapNibbles(bytes);
    return sMirror + engine::base64Encode(engine::asBytes(bytes));
}

void ConfFileReader::LoadStr(std::string_view strContent) {
    if (strContent.substr(0, sMirror.size()) == sMirror) {
        std::string plain = Descramble(strContent);  // throws before anything is replaced
        Parse(plain);
    } else {
        Parse(strContent);
    }
}

void ConfFileReader::Parse(std::string_view text) {
    // Loading replaces earlier content, including values set by hand, rather than merging with it.
    // Even an empty text counts as loaded.
    m_mapLines = OrderedMap<Section>{};
    m_bLoaded = true;
    std::string section;
    size_t pos = 0;
    // A final round with pos equal to the size sees an empty line and moves pos past the end,
    // which stops the loop.
    while (pos <= text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;  // "\r\n" leaves an empty line between, which is skipped
        if (raw.empty() || raw.front() == '#') continue;
        std::string_view line = StringUtils::Trim(raw);
        if (line.empty()) continue;
        // "[]" is too short to be a header and ends up logged as bad format, while "[ ]" trims to
        // the empty name and returns to the unnamed section.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            section = std::string(StringUtils::Trim(line.substr(1, line.size() - 2)));
            continue;
        }
        // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            DebugTools::Log("conf in bad format: " + std::string(line));
            continue;
        }
        std::string key(StringUtils::Trim(line.substr(0, eq)));
        std::string value(StringUtils::Trim(line.substr(eq + 1)));
        // The first of two equal keys in a section wins, and a section that appears twice collects
        // its keys in one place. A header without entries leaves no section behind.
        m_mapLines.at(section).insertIfMissing(key, std::move(value));
    }
}

void ConfFileReader::Load(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> body = GetBytesWithoutUTF8Bom(bytes);
    std::string text(body.begin(), body.end());
    LoadStr(StringUtils::ToValidUtf8(text));
}

std::vector<uint8_t> ConfFileReader::GetBytesWithoutUTF8Bom(const std::vector<uint8_t>& ori_bytes) {
    if (ori_bytes.size() > 3 && ori_bytes[0] == 0xEF && ori_bytes[1] == 0xBB && ori_bytes[2] == 0xBF) {
        return std::vector<uint8_t>(ori_bytes.begin() + 3, ori_bytes.end());
    }
    return ori_bytes;
}

// The returned pointer refers into m_mapLines, so use it before the map is changed again.
const std::string* ConfFileReader::Find(std::string_view section, std::string_view k) const {
    if (!m_bLoaded) return nullptr;
    const Section* s = m_mapLines.find(section);
    return s ? s->find(k) : nullptr;
}

std::string ConfFileReader::GetString(std::string_view section, std::string_view k, std::string_view dfValue) const {
    const std::string* v = Find(section, k);
    return v ? *v : std::string(dfValue);
}

int32_t ConfFileReader::GetInt(std::string_view section, std::string_view k, int32_t dfValue) const {
    const std::string* v = Find(section, k);
    if (!v) return dfValue;
    // Text that is not a valid number gives the default, just like a missing key.
    auto parsed = engine::parseInt32(*v);
    return parsed ? *parsed : dfValue;
}

float ConfFileReader::GetFloat(std::string_view section, std::string_view k, float dfValue) const {
    const std::string* v = Find(section, k);
    if (!v) return dfValue;
    auto parsed = parseFloatValue(*v);
    return parsed ? *parsed : dfValue;
}

void ConfFileReader::SetString(const std::string& section, const std::string& k, const std::string& v) {
    // Find and Delete do nothing until this flag is set, so a reader filled only by setters needs
    // it too.
    m_bLoaded = true;
    m_mapLines.at(section).at(k) = v;
}

void ConfFileReader::SetInt(const std::string& section, const std::string& k, int32_t v) {
    SetString(section, k, std::to_string(v));
}

// Keeps the fraction of a float argument, which a conversion to the int32_t overload would drop.
void ConfFileReader::SetInt(const std::string& section, const std::string& k, float v) { SetFloat(section, k, v); }

void ConfFileReader::SetFloat(const std::string& section, const std::string& k, float v) {
    // Only three decimals are stored: 0.12345 is written as 0.123 and read back as that.
    SetString(section, k, formatF3(v));
}

void ConfFileReader::Delete(std::string_view section, std::string_view k) {
    if (!m_bLoaded) return;
    if (Section* s = m_mapLines.find(section)) s->erase(k);
}

void ConfFileReader::DeleteAll() { m_mapLines = OrderedMap<Section>{}; }

std::string ConfFileReader::GetSerialString() const {
    // Always a blank line first: a plain text must never begin with "MIRROR".
    std::string text = m_mapLines.empty() ? "" : "\n";
    // Unnamed entries must come first: after a header, Parse would put them into that header's
    // section.
    if (const Section* unnamed = m_mapLines.find("")) {
        for (const auto& [key, value] : unnamed->items()) text += entryLine(key, value);
    }
    for (const auto& [name, section] : m_mapLines.items()) {
        if (name.empty()) continue;
        // A size of 1 means only the leading line break is there, so the first section gets no
        // second blank line.
        if (text.size() > 1) text.append(1, '\n');
        text.append(1, '[').append(name).append("]\n");
        for (const auto& [key, value] : section.items()) text += entryLine(key, value);
    }
    return bCrypt ? Scramble(text) : text;
}

std::vector<uint8_t> ConfFileReader::GetSerialBytes() const {
    std::string text = GetSerialString();
    return std::vector<uint8_t>(text.begin(), text.end());
}

bool ConfFileReader::WriteToFile(const std::string& path, bool ownerOnly) const {
    engine::AtomicWriteOptions options;
    // 0600 lets only the owner read and write the file, while 0644 lets other users read it as
    // well.
    options.mode = ownerOnly ? 0600 : 0644;
    auto written = engine::writeFileAtomic(path, GetSerialString(), options);
    if (!written) DebugTools::LogError("ConfFileReader: cannot write " + path + ": " + written.error());
    return written.ok();
}
