#include "PexaBase5/BundleDd/FileDder.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/PathTool.h"
#include "engine/core/Executor.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using engine::net::WebRequest;

// The blocking variants have no progress to watch; this bounds a hung server.
constexpr std::chrono::minutes kBlockingTimeout{10};
constexpr const char* kUserAgent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)";

void createParentDir(const std::string& localPath) {
    fs::path parent = fs::path(localPath).parent_path();
    if (!parent.empty()) PathTool::CreateDir(parent.generic_string());
}

std::string fileNameOf(const std::string& localPath) { return fs::path(localPath).filename().string(); }

void logSaveFailure(const std::string& localPath, const std::string& error) {
    LogManager::getInst()->LogErrorAndSendReport("dd save failed " + localPath);
    LogManager::getInst()->LogErrorAndSendReport("failed:" + error);
}

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::unique_ptr<WebRequest> FileDder::makeGet(const std::string& rtUrl, const std::string& localPath) {
    auto req = WebRequest::get(rtUrl);
    req->setConnectTimeout(std::chrono::milliseconds(s_iConnectTimeoutMs.load()));
    req->setLowSpeedTimeout(kLowSpeedBytes, std::chrono::seconds(s_iLowSpeedSeconds.load()));
    req->setDownloadFile(localPath + ".dd");
    req->send();
    return req;
}

bool FileDder::saveFile(const std::string& localPath, std::string_view body, std::string& error) {
    auto written = engine::writeFileAtomic(localPath, body);
    if (written) return true;
    error = written.error();
    return false;
}

engine::Task FileDder::tryOnce(std::string rtUrl, std::string localPath, int64_t maxBytes,
                               std::function<void(WebRequest&)> progress, Outcome& outcome) {
    const int64_t cap = maxBytes > 0 ? maxBytes : s_iMaxDownloadBytes.load();
    auto req = makeGet(rtUrl, localPath);
    bool tooLarge = false;
    while (!req->isDone()) {
        if (!tooLarge && int64_t(req->downloadedBytes()) > cap) {
            // The transfer ends and its partial file goes; it is waited for.
            tooLarge = true;
            LogManager::getInst()->LogError("dd " + rtUrl + ": more than " + std::to_string(cap) + " bytes, aborted");
            req->abort();
        }
        if (!tooLarge && progress) progress(*req);
        co_await engine::nextFrame();
    }
    const std::string part = localPath + ".dd";
    std::error_code ec;
    if (tooLarge) {
        fs::remove(part, ec);
        outcome = Outcome::TooLarge;
        co_return;
    }
    if (!req->ok()) {
        LogManager::getInst()->Log(req->error());
        // The engine names a temporary file it could not make this way.
        if (req->error().rfind("cannot write ", 0) == 0) {
            logSaveFailure(localPath, req->error());
            outcome = Outcome::SaveFailed;
        } else {
            outcome = req->error().find(" 404 ") != std::string::npos ? Outcome::Missing : Outcome::Failed;
        }
        co_return;
    }
    LogManager::getInst()->Log("dd " + fileNameOf(localPath) + " completed!");
    fs::rename(part, localPath, ec);
    if (ec) {
        logSaveFailure(localPath, ec.message());
        fs::remove(part, ec);
        outcome = Outcome::SaveFailed;
        co_return;
    }
    outcome = Outcome::Saved;
}

engine::Task FileDder::startDd(std::string rtUrl, std::string localPath, FinishCallback callback,
                               DdProgressCallback callProgress, int tryCount, int64_t maxBytes) {
    auto finish = [&callback](bool ok) {
        if (callback) callback(ok);
    };
    std::function<void(WebRequest&)> progress;
    if (callProgress)
        progress = [&callProgress](WebRequest& req) {
            callProgress(0, 1, int64_t(req.downloadProgress() * 100.0f), req);
        };
    int tries = 0;
    createParentDir(localPath);
    for (;;) {
        Outcome outcome = Outcome::Failed;
        engine::Task attempt = tryOnce(rtUrl, localPath, maxBytes, progress, outcome);
        co_await std::move(attempt);
        if (outcome == Outcome::Saved || outcome == Outcome::Missing || outcome == Outcome::TooLarge) {
            finish(outcome == Outcome::Saved);
            co_return;
        }
        if (outcome == Outcome::Failed) co_await engine::seconds(1.0f);
        if (++tries >= tryCount) {
            finish(false);
            co_return;
        }
    }
}

engine::Task FileDder::DdByWebClient(std::string rtUrl, std::string localPath, FinishCallback callback,
                                     BytesCallback progress) {
    createParentDir(localPath);
    std::function<void(WebRequest&)> bytes;
    if (progress) bytes = [&progress](WebRequest& req) { progress(int64_t(req.downloadedBytes())); };
    Outcome outcome = Outcome::Failed;
    engine::Task attempt = tryOnce(rtUrl, localPath, 0, bytes, outcome);
    co_await std::move(attempt);
    if (callback) callback(outcome == Outcome::Saved);
}

engine::Task FileDder::getFileSize(std::string rtUrl, SizeCallback callback) {
    auto req = WebRequest::head(rtUrl);
    req->setConnectTimeout(std::chrono::milliseconds(s_iConnectTimeoutMs.load()));
    req->setLowSpeedTimeout(kLowSpeedBytes, std::chrono::seconds(s_iLowSpeedSeconds.load()));
    req->send();
    while (!req->isDone()) co_await engine::nextFrame();
    if (!req->ok()) {
        LogManager::getInst()->Log(req->error());
        if (callback) callback(-1);
        co_return;
    }
    const std::string text = req->responseHeader("Content-Length");
    int64_t size = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (ec != std::errc() || end != text.data() + text.size()) size = 0;
    LogManager::getInst()->Log("get file size ok! " + std::to_string(size));
    if (callback) callback(size);
}

bool FileDder::dd(const std::string& rtUrl, const std::string& localPath) {
    engine::net::HttpRequest request;
    request.url = rtUrl;
    request.headers.emplace_back("User-Agent", kUserAgent);
    auto reply = engine::net::HttpClient::fetch(request, kBlockingTimeout);
    std::string error = reply.error;
    if (reply.ok()) {
        createParentDir(localPath);
        if (saveFile(localPath, reply.body, error)) return true;
    }
    LogManager::getInst()->LogError("dd " + rtUrl);
    LogManager::getInst()->LogError("failed:" + error);
    return false;
}

engine::Task FileDder::DdByWebRequest(std::string rtUrl, std::string localPath, FinishCallback finished,
                                      BytesCallback dded) {
    auto state = std::make_shared<RequestState>();
    state->SavePath = localPath;
    state->Request = trimmed(rtUrl);
    createParentDir(localPath);
    ddOk.store(false);
    // The transfer touches only its own state; its outcome reaches this object
    // on the main thread, also after the task was stopped, unless this object
    // is gone by then.
    struct Progress {
        std::atomic<int64_t> written{0};  // by the transfer
        int64_t counted = 0;              // of it, into ddedSize (main thread)
        std::optional<bool> ok;
    };
    auto progress = std::make_shared<Progress>();
    auto count = [this, progress] {
        const int64_t now = progress->written.load();
        ddedSize.fetch_add(now - progress->counted);
        progress->counted = now;
    };
    auto transfer = [state, progress] {
        engine::net::HttpRequest request;
        request.url = state->Request;
        auto reply = engine::net::HttpClient::fetch(request, kBlockingTimeout);
        bool ok = reply.ok();
        if (ok) {
            const std::string part = state->SavePath + ".part";
            {
                std::ofstream out(part, std::ios::binary | std::ios::trunc);
                for (size_t at = 0; out && at < reply.body.size(); at += RequestState::BUFFER_SIZE) {
                    size_t n = std::min<size_t>(RequestState::BUFFER_SIZE, reply.body.size() - at);
                    out.write(reply.body.data() + at, std::streamsize(n));
                    progress->written.fetch_add(int64_t(n));
                }
                ok = bool(out);
            }
            std::error_code ec;
            if (ok) fs::rename(part, state->SavePath, ec);
            if (!ok || ec) {
                ok = false;
                fs::remove(part, ec);
            }
        }
        return ok;
    };
    auto ended = [this, progress, count](std::optional<bool> ok) {
        count();
        progress->ok = ok.value_or(false);
        ddOk.store(true);
    };
    if (!engine::Executor::shared().submit(m_life.owner(), std::move(transfer), std::move(ended))) {
        progress->ok = false;
        ddOk.store(true);
    }
    while (!progress->ok) {
        count();
        if (dded) dded(ddedSize.load());
        co_await engine::nextFrame();
    }
    const bool ok = *progress->ok;
    if (!ok) LogManager::getInst()->Log("dd " + rtUrl + " failed");
    if (finished) finished(ok);
}
