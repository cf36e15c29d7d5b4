/*
 * Opens logging, timers, archive and gzip helpers and the keychain to scripts. Most entries are
 * small lambdas that forward to a singleton, an object or a static function and convert only what
 * the script side cannot pass as it is: file names, byte buffers and optional results. The log
 * entries share one store of file names, kept for the run behind a mutex.
 * registerClientServicesBindings at the end runs the three bind functions under a single runOnce
 * key.
 */
#include "PexaBase5/Bindings.h"

#include <mutex>
#include <set>
#include <string>

#include "PexaBase5/GZipTextHelper.h"
#include "PexaBase5/KeychainReader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/ZipFileHelper.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Log lines keep their file as a plain pointer, so script-given paths are kept
// for the run. Scripts name few files; past the cap they share one name.
const char* scriptFile(const std::string& path) {
    // Guards the lookup, the size test and the insertion together, so script hosts on different
    // threads can log at the same time.
    static std::mutex lock;
    // A std::set never moves its elements, so a c_str() handed out earlier stays valid while later
    // paths are added. A vector of strings would move short names when it grows and break those
    // pointers.
    static std::set<std::string> files;
    std::lock_guard guard(lock);
    // Only new paths are turned away. With 4096 names stored, a path already in the set still gets
    // its own name, while an unknown one gets the literal, which also lives for the whole run.
    if (files.size() >= 4096 && !files.count(path)) return "(script)";
    // Inserting a duplicate adds nothing and returns the element already there, so the same path
    // gives the same pointer on each call.
    return files.insert(path).first->c_str();
}

// Each entry that takes a file sends it through scriptFile. The string argument dies when the
// lambda returns, so file.c_str() would leave the log with a dangling pointer.
void bindLogManager() {
    reg::Class<LogManager>("LogManager")
        .staticMethod("getInst", [] { return LogManager::getInst(); })
        .constant("IgnoreReportKeyword", std::string(LogManager::IgnoreReportKeyword))
        .constant("MaxLogPerKeyPerMinute", LogManager::MaxLogPerKeyPerMinute)
        .constant("ResetIntervalSeconds", LogManager::ResetIntervalSeconds)
        .method("Log", [](LogManager& m, const std::string& text, const std::string& file, int line) {
            m.Log(text, scriptFile(file), line);
        })
        .method("LogWarning", [](LogManager& m, const std::string& text, const std::string& file, int line) {
            m.LogWarning(text, scriptFile(file), line);
        })
        .method("LogErrorCore", [](LogManager& m, const std::string& text, const std::string& file, int line) {
            m.LogErrorCore(text, scriptFile(file), line);
        })
        .method("LogError", [](LogManager& m, const std::string& text, const std::string& file, int line) {
            m.LogError(text, scriptFile(file), line);
        })
        .method("LogErrorAndSendReport",
                [](LogManager& m, const std::string& text, const std::string& file, int line) {
                    m.LogErrorAndSendReport(text, scriptFile(file), line);
                })
        .method("SetLogEnable", [](LogManager& m, bool enable) { m.SetLogEnable(enable); })
        .prop("m_bLogEnable", [](const LogManager& m) { return m.GetLogEnable(); })
        .method("CheckRate", [](LogManager& m, const std::string& file, int line) {
            // Uses the same stored name as the log calls, so a script can test the rate of the
            // very file and line it is about to log with.
            return m.CheckRate(scriptFile(file), line);
        });
}

// Callback and parameter arrive by value and are moved on, which saves copying the function and
// what it captured. addCallback2 is the short form that takes only a function and an interval;
// dropCallback and setTimerPause pick a timer by its integer id.
void bindTimerHelper() {
    using Utilities::TimerHelper;
    reg::Class<TimerHelper>("Utilities.TimerHelper")
        .base<engine::Component>()
        .staticMethod("addCallback",
                      [](Utilities::TimerFunc f, float interval, engine::Value param, int32_t loops, bool real) {
                          return TimerHelper::addCallback(std::move(f), interval, std::move(param), loops, real);
                      })
        .staticMethod("addCallback2",
                      [](Utilities::TimerFunc f, float interval) { return TimerHelper::addCallback2(std::move(f), interval); })
        .staticMethod("addCountDown",
                      [](Utilities::TimerFunc f, float interval, engine::Value param, int32_t loops, bool real) {
                          return TimerHelper::addCountDown(std::move(f), interval, std::move(param), loops, real);
                      })
        .staticMethod("dropCallback", [](int32_t id) { return TimerHelper::dropCallback(id); })
        .staticMethod("setTimerPause", [](int32_t id, bool pause) { return TimerHelper::setTimerPause(id, pause); })
        .staticMethod("getInst", [] { return TimerHelper::getInst(); });
}

void bindExtraction() {
    reg::Class<ZipFileHelper>("ZipFileHelper")
        .base<engine::Component>()
        .staticMethod("create", [](const std::string& archive) { return ZipFileHelper::create(archive); })
        .method("extract", [](ZipFileHelper& z, const std::string& folder) { z.extract(folder); })
        .writeOnly("onExtractProgress",
                   [](ZipFileHelper& z, engine::lua::Callback<void(int64_t, int64_t, int32_t)> cb) {
                       // Assigned, not added: a second callback takes the place of the first. The
                       // entry is write-only, so a script follows the outcome through m_iStatus
                       // and m_sErrorReason.
                       z.onExtractProgress = std::move(cb);
                   })
        .prop("m_iStatus", [](const ZipFileHelper& z) { return z.status(); })
        .prop("m_sErrorReason", [](const ZipFileHelper& z) { return z.errorReason(); });

    // Compress and Decompress wrap their results in engine::Bytes so that binary data, zero bytes
    // included, is not handled as text. The three entries below them take strings.
    reg::Class<GZipTextHelper>("GZipTextHelper")
        .staticMethod("Compress", [](const engine::Bytes& b) { return engine::Bytes(GZipTextHelper::Compress(b.vec())); })
        .staticMethod("Decompress",
                      [](const engine::Bytes& b) { return engine::Bytes(GZipTextHelper::Decompress(b.vec())); })
        .staticMethod("GZipCompressString", [](const std::string& t) { return GZipTextHelper::GZipCompressString(t); })
        .staticMethod("GZipDecompressString",
                      [](const std::string& t) { return GZipTextHelper::GZipDecompressString(t); })
        .staticMethod("GetStringByDataset", [](const std::string& t) { return GZipTextHelper::GetStringByDataset(t); });

    reg::Class<KeychainReader>("KeychainReader")
        .staticMethod("keychainSave", [](const std::string& k, const std::string& v) { KeychainReader::keychainSave(k, v); })
        .staticMethod("keychainDelete", [](const std::string& k) { KeychainReader::keychainDelete(k); })
        .staticMethod("keychainGet", [](const std::string& k) {
            auto v = KeychainReader::keychainGet(k);
            // A missing key becomes an empty Value, while a stored empty string still comes back
            // as a string, so a script can tell the two apart.
            return v ? engine::Value(*v) : engine::Value();
        });
}

}  // namespace

// The key must differ from those of the other binding groups, since runOnce uses it to tell
// whether this group has already been registered.
void registerClientServicesBindings() {
    reg::runOnce("PexaBase5.services", [] {
        bindLogManager();
        bindTimerHelper();
        bindExtraction();
    });
}
