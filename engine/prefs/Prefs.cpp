/*
 * Keeps typed key-value settings in memory and stores them as one checked text. Construction and
 * reload read the whole text into values_, the getters and setters work on memory alone, and a
 * save encodes everything again if something changed. index_ maps each key to its position in
 * values_, so the two must change together. Public methods take mutex_ and then call the Locked
 * helpers, which expect it to be held already. FilePrefsStorage moves the text to and from a file
 * and knows nothing of its format.
 */
#include "engine/prefs/Prefs.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/PrivateFiles.h"
#include "engine/text/Codec.h"
#include "engine/text/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

constexpr std::string_view kHeader = "prefs/1 ";
// 64 shifted left by 20 is 67108864 bytes; a file of exactly that size is still read.
constexpr uintmax_t kMaxFileBytes = uintmax_t(64) << 20;

}  // namespace

FilePrefsStorage::FilePrefsStorage(std::filesystem::path path, unsigned mode) : path_(std::move(path)), mode_(mode) {}

Result<std::optional<std::string>> FilePrefsStorage::read() {
    std::error_code ec;
    // An absent file is no error: the empty optional lets the caller start with no values.
    if (!std::filesystem::exists(path_, ec)) return std::optional<std::string>{};
    // Done before the content is read. A failure to tighten is logged and the read goes on.
    if (ownerOnly(mode_))
        if (auto tightened = tightenFileMode(path_, mode_); !tightened)
            ENGINE_LOG_ERROR("prefs: {}", tightened.error());
    auto size = std::filesystem::file_size(path_, ec);
    if (ec) return makeError(fmt::format("cannot read {}: {}", path_.string(), ec.message()));
    // Checked before reading, so an oversized file is never pulled into memory.
    if (size > kMaxFileBytes) return makeError(fmt::format("{} is {} bytes, too large", path_.string(), size));
    std::ifstream in(path_, std::ios::binary);
    if (!in) return makeError(fmt::format("cannot open {}", path_.string()));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return makeError(fmt::format("read error on {}", path_.string()));
    return std::optional<std::string>(std::move(text));
}

Result<void> FilePrefsStorage::write(const std::string& text) { return writeFile(text, true); }

Result<void> FilePrefsStorage::writeCached(const std::string& text) { return writeFile(text, false); }

Result<void> FilePrefsStorage::writeFile(const std::string& text, bool toDisk) {
    std::error_code ec;
    if (path_.has_parent_path()) {
        // A folder made for secrets is its owner's alone.
        if (ownerOnly(mode_))
            (void)createPrivateFolders(path_.parent_path());
        else
            std::filesystem::create_directories(path_.parent_path(), ec);
    }
    AtomicWriteOptions options;
    options.mode = mode_;
    options.beforeRename = beforeRename_;
    options.toDisk = toDisk;
    // Folder errors above are not returned; the caller sees only the result of this write.
    return writeFileAtomic(path_, text, options);
}

// A failed load does not throw: the object starts empty and loadError gives the reason.
Prefs::Prefs(std::shared_ptr<PrefsStorage> storage) : storage_(std::move(storage)) {
    std::lock_guard lock(mutex_);
    loadLocked();
}

// A mutex cannot be moved, so the new object has its own and locks only the source's. The source
// loses its storage and must not be loaded or saved afterwards.
Prefs::Prefs(Prefs&& other) noexcept {
    std::lock_guard lock(other.mutex_);
    storage_ = std::move(other.storage_);
    values_ = std::move(other.values_);
    index_ = std::move(other.index_);
    dirty_ = other.dirty_;
    loadError_ = std::move(other.loadError_);
}

void Prefs::loadLocked() {
    values_.clear();
    index_.clear();
    dirty_ = false;
    loadError_.clear();
    // Drops entries already taken in, so a text that turns out bad halfway never leaves a partial
    // set behind.
    auto fail = [&](const std::string& why) {
        values_.clear();
        index_.clear();
        loadError_ = why;
        ENGINE_LOG_ERROR("prefs: {} is damaged ({}); using defaults", storage_->describe(), why);
    };
    auto stored = storage_->read();
    if (!stored) return fail(stored.error());
    if (!stored->has_value()) return;
    std::string_view text = **stored;
    size_t eol = text.find('\n');
    if (text.substr(0, kHeader.size()) != kHeader || eol == std::string_view::npos)
        return fail("no header line");
    // The header has 8 characters and no newline, so eol cannot lie before its end. With a
    // 32-digit MD5 sum, eol is 40 and the body starts at 41.
    std::string_view sum = text.substr(kHeader.size(), eol - kHeader.size());
    std::string_view body = text.substr(eol + 1);
    if (md5Hex(body) != sum) return fail("checksum mismatch: the file is cut or changed");
    auto json = parseJson(body);
    if (!json) return fail(json.error());
    if (!json->is_object()) return fail("not an object");
    for (auto it = json->begin(); it != json->end(); ++it) {
        const Json& v = it.value();
        // Each entry is an object with exactly one member, whose name tells the type, as in
        // {"coins":{"i":5}}.
        if (!v.is_object() || v.size() != 1) return fail("bad entry");
        if (v.contains("i") && v["i"].is_number_integer()) {
            // The INT64_MIN default lies outside the 32-bit range, so it would be refused by the
            // next check.
            int64_t i = jsonGetInt(v, "i", INT64_MIN);
            if (i < INT32_MIN || i > INT32_MAX) return fail("integer out of range");
            setLocked(it.key(), static_cast<int32_t>(i));
        } else if (v.contains("f") && v["f"].is_number()) {
            setLocked(it.key(), static_cast<float>(v["f"].get<double>()));
        } else if (v.contains("f") && v["f"].is_string()) {
            auto f = parseFloat(v["f"].get<std::string>());
            // Only infinities and NaN are written as text, so a finite number in this form did not
            // come from encodeLocked.
            if (!f || std::isfinite(*f)) return fail("bad float");
            setLocked(it.key(), *f);
        } else if (v.contains("s") && v["s"].is_string()) {
            setLocked(it.key(), v["s"].get<std::string>());
        } else if (v.contains("sb") && v["sb"].is_string()) {
            auto raw = base64Decode(v["sb"].get<std::string>());
            if (!raw) return fail(raw.error());
            setLocked(it.key(), std::string(raw->begin(), raw->end()));
        } else {
            return fail("bad entry");
        }
    }
    // setLocked marked the store as changed for each entry, yet memory now equals what was stored.
    dirty_ = false;
}

// Gives the header, the MD5 of the JSON text, a newline and that same text. The sum covers the
// exact characters written, so loadLocked must check the body before parsing it. A new value type
// needs a tag here and a matching branch there.
std::string Prefs::encodeLocked() const {
    Json body = Json::object();
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int32_t>(&value)) body[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&value)) {
            // JSON has no infinities or NaN: those go as their texts.
            if (std::isfinite(*f)) body[key] = {{"f", static_cast<double>(*f)}};
            else body[key] = {{"f", formatNumber(*f)}};
        }
        else {
            // Texts that are not UTF-8 (raw bytes) go as Base64, JSON would alter them.
            const std::string& text = std::get<std::string>(value);
            if (isValidUtf8(text)) body[key] = {{"s", text}};
            else body[key] = {{"sb", base64Encode(asBytes(text))}};
        }
    }
    std::string text = dumpJson(body);
    return std::string(kHeader) + md5Hex(text) + "\n" + text;
}

// The pointer leads into values_ and holds only until an entry is added or removed, so use it
// under the same lock.
Prefs::Value* Prefs::findLocked(std::string_view key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &values_[it->second].second;
}

const Prefs::Value* Prefs::findLocked(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &values_[it->second].second;
}

// Marks the store as changed even when the value is equal to the old one. An existing key keeps
// its position but may change type, for example from int to text.
void Prefs::setLocked(std::string_view key, Value value) {
    dirty_ = true;
    if (Value* v = findLocked(key)) {
        *v = std::move(value);
        return;
    }
    // The size before the append is the new entry's position, so this line must come before
    // emplace_back.
    index_.emplace(std::string(key), values_.size());
    values_.emplace_back(std::string(key), std::move(value));
}

// Types are not converted: after setFloat of 3.0 on a key, getInt returns the fallback although
// hasKey is true.
int32_t Prefs::getInt(std::string_view key, int32_t fallback) const {
    std::lock_guard lock(mutex_);
    const Value* v = findLocked(key);
    return v && std::holds_alternative<int32_t>(*v) ? std::get<int32_t>(*v) : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(mutex_);
    const Value* v = findLocked(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : fallback;
}

// Returns a copy, so the text stays valid after the lock is released and the entry changes.
std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    const Value* v = findLocked(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(fallback);
}

void Prefs::setInt(std::string_view key, int32_t value) {
    std::lock_guard lock(mutex_);
    setLocked(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    setLocked(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    setLocked(key, std::string(value));
}

bool Prefs::hasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return findLocked(key) != nullptr;
}

void Prefs::deleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = index_.find(key);
    if (it == index_.end()) return;
    values_.erase(values_.begin() + static_cast<long>(it->second));
    // Erasing shifts the later entries down: with three entries, removing position 1 moves the one
    // at 2 to 1. All positions are therefore rebuilt, at a cost that grows with the number of
    // entries.
    index_.clear();
    for (size_t i = 0; i < values_.size(); ++i) index_.emplace(values_[i].first, i);
    dirty_ = true;
}

void Prefs::deleteAll() {
    std::lock_guard lock(mutex_);
    // Clearing an empty store changes nothing and so asks for no write.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
    index_.clear();
}

std::vector<std::string> Prefs::keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& kv : values_) out.push_back(kv.first);
    return out;
}

bool Prefs::save() { return saveTo(true); }

bool Prefs::saveCached() { return saveTo(false); }

bool Prefs::saveTo(bool toDisk) {
    std::lock_guard lock(mutex_);
    // Nothing changed means success without touching the storage.
    if (!dirty_) return true;
    auto r = toDisk ? storage_->write(encodeLocked()) : storage_->writeCached(encodeLocked());
    if (!r) {
        ENGINE_LOG_ERROR("prefs: cannot save {}: {}", storage_->describe(), r.error());
        // dirty_ stays true here, so a later save tries again.
        return false;
    }
    dirty_ = false;
    return true;
}

bool Prefs::dirty() const {
    std::lock_guard lock(mutex_);
    return dirty_;
}

// Changes not yet saved are lost, since loadLocked clears the values before reading.
void Prefs::reload() {
    std::lock_guard lock(mutex_);
    loadLocked();
}

std::string Prefs::loadError() const {
    std::lock_guard lock(mutex_);
    return loadError_;
}

// Mode 0600 satisfies ownerOnly, so the file is tightened when read and missing folders are made
// with 0700.
ProtectedStore::ProtectedStore(const std::filesystem::path& path)
    : ProtectedStore(std::make_shared<FilePrefsStorage>(path, 0600)) {}

ProtectedStore::ProtectedStore(std::shared_ptr<PrefsStorage> storage) : Prefs(std::move(storage)) {}

}  // namespace engine
