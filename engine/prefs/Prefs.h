#pragma once
// Stored settings: one typed value (32-bit int, float or text) per key.
//
// A value stored with one kind reads as the caller's default through another
// kind's getter, while hasKey is true whatever the kind. Setters change memory
// only; save() writes everything to the back end at once. The file back end
// writes a temporary file and renames it, so the old file is never
// half-overwritten; a cut or garbled file is reported with one log line and
// read as empty (every getter gives its default).
//
// File layout (ours): a first line "prefs/1 <md5 of the rest>" and a JSON object
// {"key": {"i": 5} | {"f": 1.5} | {"s": "text"} | {"sb": "<Base64 of a text that
// is not UTF-8>"}, ...} in insertion order. Keys are UTF-8 names.
//
// Thread-safe (one lock per store).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/text/Result.h"

namespace engine {

// Where the text of a store lives.
class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;
    // Nothing when no store was saved yet.
    virtual Result<std::optional<std::string>> read() = 0;
    virtual Result<void> write(const std::string& text) = 0;
    // The same without waiting for the disk (a program crash still leaves the
    // old text or the new one); stores without a disk write as usual.
    virtual Result<void> writeCached(const std::string& text) { return write(text); }
    // For log lines.
    virtual std::string describe() const = 0;
};

class FilePrefsStorage : public PrefsStorage {
public:
    explicit FilePrefsStorage(std::filesystem::path path, unsigned mode = 0644);
    Result<std::optional<std::string>> read() override;
    Result<void> write(const std::string& text) override;
    Result<void> writeCached(const std::string& text) override;
    std::string describe() const override { return path_.string(); }
    const std::filesystem::path& path() const { return path_; }
    // Tests: runs between the flushed temporary file and the rename.
    void setBeforeRename(std::function<void(const std::filesystem::path&)> hook) { beforeRename_ = std::move(hook); }

private:
    Result<void> writeFile(const std::string& text, bool toDisk);
    std::filesystem::path path_;
    unsigned mode_;
    std::function<void(const std::filesystem::path&)> beforeRename_;
};

// Keeps the saved text in memory; tests may put any text in.
class MemoryPrefsStorage : public PrefsStorage {
public:
    Result<std::optional<std::string>> read() override { return text; }
    Result<void> write(const std::string& t) override {
        if (failWrites) return makeError("memory store: write refused");
        text = t;
        ++writes;
        return {};
    }
    std::string describe() const override { return "memory"; }

    std::optional<std::string> text;
    bool failWrites = false;
    int writes = 0;
};

class Prefs {
public:
    // Loads what the storage holds (see loadError()).
    explicit Prefs(std::shared_ptr<PrefsStorage> storage);
    static Prefs openFile(const std::filesystem::path& path) {
        return Prefs(std::make_shared<FilePrefsStorage>(path));
    }
    Prefs(Prefs&& other) noexcept;
    virtual ~Prefs() = default;

    int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    std::vector<std::string> keys() const;  // in insertion order

    // Writes every value; false (and one log line) when the storage refused.
    // Nothing is written when nothing changed since the last load or save.
    bool save();
    // The same through the storage's writeCached: for markers rewritten often
    // that only a crash of the program, not of the machine, has to find.
    bool saveCached();
    bool dirty() const;
    // Reads the storage again, dropping unsaved changes.
    void reload();
    // Why the last load fell back to defaults ("" when it did not).
    std::string loadError() const;

private:
    using Value = std::variant<int32_t, float, std::string>;
    void loadLocked();
    bool saveTo(bool toDisk);
    std::string encodeLocked() const;
    Value* findLocked(std::string_view key);
    const Value* findLocked(std::string_view key) const;
    void setLocked(std::string_view key, Value value);

    std::shared_ptr<PrefsStorage> storage_;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Value>> values_;
    std::map<std::string, size_t, std::less<>> index_;
    bool dirty_ = false;
    std::string loadError_;
};

// Tokens and other secrets: the same interface, the file made with mode 0600.
// No store ever writes a value to the log (only the file path and what is
// wrong with it). Not encryption.
class ProtectedStore : public Prefs {
public:
    explicit ProtectedStore(const std::filesystem::path& path);
    explicit ProtectedStore(std::shared_ptr<PrefsStorage> storage);
};

}  // namespace engine

namespace engine {

// The app's own stores, "prefs.dat" and "protected.dat" in the current
// platform's data folder, opened on first use (and again when the platform or
// its sandbox changes, after saving the old ones). The app's quit saves both.
Prefs& appPrefs();
ProtectedStore& appProtectedStore();

}  // namespace engine
