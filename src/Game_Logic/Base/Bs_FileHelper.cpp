/*
 * Reads and writes whole files for the hall. The text readers share readWhole, which returns the
 * bytes or an error text, and each caller decides whether to throw, log or return none. Texts are
 * written through writeText, which adds a line end, so a text saved with SaveFile comes back from
 * ReadFile one "\n" longer. LoadConfig and the folder form of LoadFile drop a byte-order mark,
 * while ReadFile returns the bytes as they are.
 */
#include "Game_Logic/Base/Bs_FileHelper.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"
#include "engine/assets/Asset.h"

namespace fs = std::filesystem;

namespace {

LogManager& logs() { return *LogManager::getInst(); }

std::optional<std::string> readWhole(const std::string& path, std::string* error) {
    // Binary mode keeps line ends and byte counts unchanged, which LoadPicture needs as well.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file sets a fail flag on `out` and not the bad flag on `in`, so it is returned as
    // an empty text and not as none.
    if (in.bad()) {
        if (error) *error = "read failed: " + path;
        return std::nullopt;
    }
    return out.str();
}

std::string dropBom(std::string text) {
    // The casts matter where char is signed: a plain char could never equal 0xEF there.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

// Lines split as a text reader splits them: LF, CR LF or a lone CR end a line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    // True while characters have been read since the last line end. "a\n\nb" gives "a", "" and
    // "b", while "a\n" gives only "a", without an empty line after it.
    bool pending = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            pending = false;
            // Steps over the LF of a CR LF pair; otherwise "a\r\nb" would gain an empty line in
            // the middle.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending) lines.push_back(line);
    return lines;
}

// mode is trunc to replace the file or app to add to its end; an empty text still writes one line
// end.
void writeText(const std::string& path, const std::string& text, std::ios::openmode mode) {
    std::ofstream out(path, std::ios::binary | mode);
    if (!out) throw std::runtime_error("cannot open " + path + " for writing");
    out << text << "\n";
    // Output is buffered, so a write error may show only once the data is flushed; the check has
    // to follow.
    out.flush();
    if (!out) logs().LogError("write " + path + " failed");
}

}  // namespace

std::string Bs_FileHelper::LoadConfig(const std::string& filePath) {
    std::string error;
    auto text = readWhole(filePath, &error);
    if (!text) throw std::runtime_error(error);
    std::string plain = dropBom(std::move(*text));
    // Matches the marker only at the very start, so the byte-order mark must be dropped first.
    // Descramble receives the text with the marker still on it.
    if (plain.rfind(sMirror, 0) == 0) return ConfFileReader::Descramble(plain);
    return plain;
}

void Bs_FileHelper::CreateFile(const std::string& directory, const std::string& name, const std::string& info) {
    writeText(directory + name, info, std::ios::trunc);
}

std::optional<std::vector<std::string>> Bs_FileHelper::LoadFile(const std::string& directory, const std::string& name) {
    std::string error;
    auto text = readWhole(directory + name, &error);
    if (!text) {
        logs().LogError(error);
        return std::nullopt;
    }
    std::vector<std::string> kept;
    // Trim is used only for the test; the line itself is moved out with its spaces.
    for (std::string& line : splitLines(dropBom(std::move(*text))))
        if (!StringUtils::Trim(line).empty()) kept.push_back(std::move(line));
    return kept;
}

std::vector<std::string> Bs_FileHelper::LoadFile(const std::string& content) { return splitLines(content); }

void Bs_FileHelper::CreateFolder(const std::string& path) {
    fs::path target(path);
    // "save/a.txt" makes "save". A bare "a.txt" has no parent, so the target is empty and nothing
    // is made.
    if (path.find('.') != std::string::npos) target = target.parent_path();
    if (target.empty()) return;
    std::error_code ec;
    if (!fs::exists(target, ec)) fs::create_directories(target, ec);
    if (ec) logs().LogError("create folder " + target.string() + " failed: " + ec.message());
}

void Bs_FileHelper::DeleteFolder(const std::string& path) {
    std::error_code ec;
    // A path that is missing or is not a folder returns quietly.
    if (!fs::is_directory(path, ec)) return;
    // remove takes only an empty folder and deletes nothing below it, so a folder with content
    // ends in the exception.
    if (!fs::remove(path, ec) || ec) throw std::runtime_error("delete folder " + path + " failed: " + ec.message());
}

void Bs_FileHelper::SaveFile(const std::string& path, const std::string& info) { writeText(path, info, std::ios::trunc); }

void Bs_FileHelper::WriteFile(const std::string& path, const std::string& info, bool append) {
    std::error_code ec;
    // Appending "y" to a file saved with "x" gives "x\ny\n"; a file that does not exist yet is
    // created by SaveFile.
    if (append && fs::exists(path, ec))
        writeText(path, info, std::ios::app);
    else
        SaveFile(path, info);
}

std::optional<std::string> Bs_FileHelper::ReadFile(const std::string& path) {
    std::string error;
    auto text = readWhole(path, &error);
    if (!text) logs().LogError(error);
    return text;
}

void Bs_FileHelper::DeleteFile(const std::string& path) {
    std::error_code ec;
    // Only a regular file is removed; a folder at this path stays.
    if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
    if (ec) logs().LogError("delete " + path + " failed: " + ec.message());
}

void Bs_FileHelper::SavePicture(const std::string& path, const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return;
    // Encoded before the file is opened, because opening truncates what was there.
    engine::ByteBuffer jpg = texture->encodeJpg();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot open " + path + " for writing");
    out.write(reinterpret_cast<const char*>(jpg.data()), static_cast<std::streamsize>(jpg.size()));
    if (!out) logs().LogError("write " + path + " failed");
}

std::shared_ptr<engine::Texture> Bs_FileHelper::LoadPicture(const std::string& path) {
    std::string error;
    auto bytes = readWhole(path, &error);
    if (!bytes) {
        logs().LogError(error);
        return nullptr;
    }
    auto texture = engine::Texture::decode(GetFileName(path), reinterpret_cast<const uint8_t*>(bytes->data()),
                                           bytes->size(), &error);
    if (!texture) {
        logs().LogError("load picture " + path + ": " + error);
        // Bytes that cannot be decoded give a 1 by 1 placeholder under the same name, whereas an
        // unreadable file gave null above.
        return engine::Texture::placeholder(GetFileName(path), 1, 1);
    }
    return texture;
}

std::string Bs_FileHelper::GetFileName(const std::string& path) { return fs::path(path).filename().string(); }

// "a/b.png" gives "a", and a bare file name gives an empty text.
std::string Bs_FileHelper::GetDirectoryName(const std::string& path) { return fs::path(path).parent_path().string(); }

void Bs_FileHelper::CreateFile(const std::string& path, const engine::Bytes& bytes, int32_t length) {
    std::error_code ec;
    if (fs::exists(path, ec)) return;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    // Clamped to the buffer: length 64 with 10 bytes writes 10, and a negative length creates an
    // empty file.
    size_t n = length < 0 ? 0 : std::min(bytes.size(), static_cast<size_t>(length));
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot create " + path);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(n));
}
