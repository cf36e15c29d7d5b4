#include "PexaBase5/Loader/AssetContent.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/Loader/AssetBundleAsyncLoader.h"
#include "engine/assets/Bundle.h"
#include "engine/net/WebRequest.h"

namespace {

// The file name a bundle of this path is opened under (its main asset follows from it).
std::string bundleName(std::string_view path) {
    path = path.substr(0, path.find('?'));
    const size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

AssetContent::AssetContent(AssetBundleAsyncLoader* pLoader) : m_pLoader(pLoader) {}
AssetContent::~AssetContent() = default;

engine::Bytes AssetContent::Decryt(const engine::Bytes& bytes) { return bytes; }

bool AssetContent::IsWebPath(const std::string& path) const {
    if (AssetBundleAsyncLoader* loader = m_pLoader.get()) return loader->IsRtAsset(path);
    return AssetBundleBaseLoader::DefIsRtAsset(path);
}

bool AssetContent::IsBundlePath(const std::string& path) const {
    if (AssetBundleAsyncLoader* loader = m_pLoader.get()) return loader->IsAssetBundle(path);
    return AssetBundleBaseLoader::DefIsAssetBundle(path);
}

AssetBytes AssetContent::GetBytes() {
    if (m_sRawData) return m_sRawData;
    if (m_sRtData && rtBytes_) return rtBytes_;
    return std::nullopt;
}

engine::Bundle* AssetContent::AnyBundle() {
    if (m_sLocalAsset) return m_sLocalAsset.get();
    if (!m_sRtData || !rtBytes_) return nullptr;
    if (!rtBundleTried_ && IsBundlePath(m_strModifiedPath)) {
        rtBundleTried_ = true;
        rtBundle_ = engine::Bundle::openMemory(rtBytes_->vec(), bundleName(m_strModifiedPath));
    }
    return rtBundle_.get();
}

engine::AssetPtr AssetContent::GetObject() {
    engine::Bundle* bundle = AnyBundle();
    return bundle ? AssetBundleBaseLoader::MainAssetOf(*bundle) : nullptr;
}

engine::AssetPtr AssetContent::GetObject(const std::string& subAsset) {
    engine::Bundle* bundle = AnyBundle();
    return bundle ? bundle->load(subAsset) : nullptr;
}

std::shared_ptr<engine::Texture> AssetContent::GetImage() {
    return std::dynamic_pointer_cast<engine::Texture>(GetObject());
}

std::shared_ptr<engine::Texture> AssetContent::GetImage(const std::string& subAsset) {
    return std::dynamic_pointer_cast<engine::Texture>(GetObject(subAsset));
}

void AssetContent::Unload() {
    m_eLoadStatus = LoadStatus::TO_LOAD;
    m_sRawData.reset();
    try {
        if (m_sRtData) {
            if (rtBundle_) rtBundle_->unload(true);
            rtBundle_.reset();
            rtBundleTried_ = false;
            rtBytes_.reset();
            m_sRtData.reset();
        }
        if (m_sLocalAsset) {
            m_sLocalAsset->unload(true);
            m_sLocalAsset.reset();
        }
    } catch (const std::exception& e) {
        DebugTools::LogError(std::string("AssetContent.Unload: ") + e.what());
    }
}

std::string AssetContent::MakeURL(const std::string& urlOri) {
    const char* mark = urlOri.find('?') == std::string::npos ? "?weirdVersion=" : "&weirdVersion=";
    return urlOri + mark + std::to_string(AssetBundleAsyncLoader::SecondsSinceStartup());
}

engine::Task AssetContent::StartLoading() { return Run(shared_from_this()); }

engine::Task AssetContent::Run(std::shared_ptr<AssetContent> self) {
    if (self->IsWebPath(self->m_strModifiedPath))
        co_await WebLoad(self);
    else
        co_await LocalLoad(self);
}

engine::Task AssetContent::WebLoad(std::shared_ptr<AssetContent> self) {
    self->m_eLoadStatus = LoadStatus::LOADING;
    const std::string url = MakeURL(self->m_strModifiedPath);
    std::shared_ptr<engine::net::WebRequest> request = engine::net::WebRequest::get(url);
    self->m_sRtData = request;
    request->send();
    while (!request->isDone()) {
        self->m_dProgress = request->downloadProgress();
        co_yield self->m_dProgress;
    }
    self->m_dProgress = 1;
    if (!request->ok()) {
        DebugTools::LogError("AssetContent: download of " + self->m_strModifiedPath + " failed: " + request->error());
        self->m_sRtData.reset();
        self->m_eLoadStatus = LoadStatus::LOADED;
        co_return;
    }
    const engine::Bytes raw = engine::Bytes::fromString(request->text());
    engine::Bytes used = self->Decryt(raw);
    if (used.sameBuffer(raw)) {
        self->rtBytes_ = raw;
        self->m_eLoadStatus = LoadStatus::LOADED;
        co_return;
    }
    self->m_sRawData = std::move(used);
    self->m_sRtData.reset();
    if (!self->IsBundlePath(self->m_strModifiedPath)) {
        self->m_eLoadStatus = LoadStatus::LOADED;
        co_return;
    }
    co_await BuildBundle(self);
}

engine::Task AssetContent::LocalLoad(std::shared_ptr<AssetContent> self) {
    self->m_eLoadStatus = LoadStatus::LOADING;
    co_await _loadFile(self);
    if (self->m_sRawData) self->m_sRawData = self->Decryt(*self->m_sRawData);
    if (!self->m_sRawData || !self->IsBundlePath(self->m_strModifiedPath)) {
        self->m_eLoadStatus = LoadStatus::LOADED;
        co_return;
    }
    co_await BuildBundle(self);
}

engine::Task AssetContent::_loadFile(std::shared_ptr<AssetContent> self) {
    const std::string& path = self->m_strModifiedPath;
    std::ifstream in;
    size_t length = 0;
    bool opened = false;
    try {
        in.open(path, std::ios::binary);
        if (!in) throw std::runtime_error(std::strerror(errno));
        in.seekg(0, std::ios::end);
        const std::streamoff end = in.tellg();
        if (end < 0) throw std::runtime_error("cannot tell the file's length");
        in.seekg(0, std::ios::beg);
        length = static_cast<size_t>(end);
        self->m_sRawData = engine::Bytes(length);
        opened = true;
    } catch (const std::exception& e) {
        DebugTools::LogError("_loadFile: " + path + " " + e.what());
        self->m_sRawData.reset();
    }
    if (!opened) co_return;
    engine::Bytes data = *self->m_sRawData;  // shares the buffer being filled
    size_t total = 0;
    while (total < length) {
        const size_t want = std::min(kReadChunk, length - total);
        in.read(reinterpret_cast<char*>(data.data() + total), static_cast<std::streamsize>(want));
        const auto got = static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0));
        if (got == 0) break;
        total += got;
        self->m_dProgress = static_cast<double>(total);
        co_yield self->m_dProgress;
    }
    in.close();
}

engine::Task AssetContent::BuildBundle(std::shared_ptr<AssetContent> self) {
    auto request = engine::Bundle::openMemoryAsync(self->m_sRawData->vec(), bundleName(self->m_strModifiedPath));
    while (!request->isDone()) {
        self->m_dProgress = request->progress();
        co_yield self->m_dProgress;
    }
    if (request->bundle()) {
        self->m_sLocalAsset = request->bundle();
        self->m_sRawData.reset();
    }
    self->m_eLoadStatus = LoadStatus::LOADED;
}
