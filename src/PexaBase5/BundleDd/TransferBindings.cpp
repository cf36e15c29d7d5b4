#include "PexaBase5/BundleDd/Bindings.h"

#include <exception>
#include <string>
#include <utility>

#include "PexaBase5/BundleDd/FileDder.h"
#include "PexaBase5/BundleDd/FileUploader.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/lua/Bind.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

namespace reg = engine::reg;

namespace {

using ScriptDone = engine::lua::Callback<void(bool)>;
using ScriptBytes = engine::lua::Callback<void(int64_t)>;
using ScriptProgress = engine::lua::Callback<void(int64_t, int64_t, int64_t)>;
using ScriptUpload = engine::lua::Callback<void(bool, int32_t)>;

// A failing script callback is logged; it never ends the task that called it.
template <class F, class... A>
void callSafely(const char* what, const F& f, A&&... args) {
    try {
        if (f) f(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string(what) + " callback failed: " + e.what());
    }
}

void bindTransfers() {
    reg::Class<FileDder>("FileDder")
        .staticMethod("startDd",
                      [](const std::string& url, const std::string& path, ScriptDone done, ScriptProgress progress,
                         int tryCount) {
                          FileUploader::Instance()->startTask(FileDder::startDd(
                              url, path, [done](bool ok) { callSafely("startDd", done, ok); },
                              [progress](int64_t d, int64_t t, int64_t p, engine::net::WebRequest&) {
                                  callSafely("startDd", progress, d, t, p);
                              },
                              tryCount));
                      })
        .staticMethod("DdByWebClient",
                      [](const std::string& url, const std::string& path, ScriptDone done, ScriptBytes progress) {
                          FileUploader::Instance()->startTask(FileDder::DdByWebClient(
                              url, path, [done](bool ok) { callSafely("DdByWebClient", done, ok); },
                              [progress](int64_t n) { callSafely("DdByWebClient", progress, n); }));
                      })
        .staticMethod("getFileSize",
                      [](const std::string& url, ScriptBytes done) {
                          FileUploader::Instance()->startTask(
                              FileDder::getFileSize(url, [done](int64_t n) { callSafely("getFileSize", done, n); }));
                      })
        .staticMethod("dd", [](const std::string& url, const std::string& path) { return FileDder::dd(url, path); });

    reg::Class<FileUploader>("FileUploader")
        .base<engine::Component>()
        .staticMethod("Instance", [] { return FileUploader::Instance(); })
        .staticProp("iSocketTimeOut", [] { return FileUploader::iSocketTimeOut.load(); },
                    [](int32_t v) { FileUploader::iSocketTimeOut = v; })
        .staticProp("iTryConnectCount", [] { return FileUploader::iTryConnectCount; },
                    [](int32_t v) { FileUploader::iTryConnectCount = v; })
        .staticMethod("uploadTextureByBytes",
                      [](const std::string& url, const std::string& name, const engine::Bytes& bytes, ScriptUpload done) {
                          FileUploader::uploadTextureByBytes(url, name, bytes.vec(), [done](bool ok, int32_t code) {
                              callSafely("uploadTextureByBytes", done, ok, code);
                          });
                      })
        .staticMethod("uploadTexture",
                      [](const std::string& url, const std::string& name, std::shared_ptr<engine::Texture> tex,
                         ScriptUpload done) {
                          if (!tex) {
                              LogManager::getInst()->LogError("FileUploader.uploadTexture: no texture");
                              return;
                          }
                          FileUploader::uploadTexture(url, name, *tex, [done](bool ok, int32_t code) {
                              callSafely("uploadTexture", done, ok, code);
                          });
                      })
        .method("startUploadDataAsync", [](FileUploader& u, const std::string& url, const engine::Bytes& data,
                                           ScriptDone done, ScriptProgress progress) {
            u.startTask(u.startUploadDataAsync(
                url, data.vec(), [done](bool ok) { callSafely("startUploadDataAsync", done, ok); },
                [progress](int64_t s, int64_t t, int64_t p) { callSafely("startUploadDataAsync", progress, s, t, p); }));
        });
}

}  // namespace

void registerFileTransferBindings() { reg::runOnce("PexaBase5.BundleDd.transfers", [] { bindTransfers(); }); }
