#pragma once
// Render textures for the fishing game's timeline clips, kept per texture
// description for reuse: returned textures go to the front of their
// description's list and that description to the front of the pool; each
// drawn frame the pool trims itself to three held textures, taking them from
// the least recently used description first. Removing the pool releases all.
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/RenderTarget.h"

class RenderTextureData {
public:
    explicit RenderTextureData(engine::RenderTargetDesc descriptor) : Descriptor(descriptor) {}
    ~RenderTextureData() { ReleaseAll(); }
    RenderTextureData(const RenderTextureData&) = delete;
    RenderTextureData& operator=(const RenderTextureData&) = delete;

    // The most recently returned live texture, or a new one; `held` says which.
    std::shared_ptr<engine::RenderTarget> Get(bool* held = nullptr);
    bool Contains(const std::shared_ptr<engine::RenderTarget>& rt) const;
    void Put(std::shared_ptr<engine::RenderTarget> rt);
    // Releases up to `num` textures from the back; answers how many of `num` were not there.
    int32_t Release(int32_t num);
    void ReleaseAll();
    int32_t GetRTCount() const { return static_cast<int32_t>(_renderTextures.size()); }

    engine::RenderTargetDesc Descriptor;

private:
    std::list<std::shared_ptr<engine::RenderTarget>> _renderTextures;  // most recently returned first
};

class RenderTexturePool {
public:
    static constexpr int32_t MAX_RENDER_TEXTURES = 3;

    std::shared_ptr<engine::RenderTarget> Get(const engine::RenderTargetDesc& data);
    void Recycle(const std::shared_ptr<engine::RenderTarget>& rt);
    void CheckCache();
    void ClearCache();
    void ClearAllRT();
    void OnCreate(const void* createParam);
    void OnUpdate() { CheckCache(); }
    void OnDestroy() { ClearAllRT(); }

    int32_t currentPoolSize() const { return _currentPoolSize; }
    size_t entryCount() const { return _renderTextureDataLinkedList.size(); }
    size_t usedCount() const { return _usedRenderTextures.size(); }

    // The game's one pool: made anew when its fish container starts (an older
    // one is removed first), updated every drawn frame, removed with the game.
    static RenderTexturePool* Instance();
    static RenderTexturePool& Recreate();
    static void Remove();

private:
    struct DescHash {
        size_t operator()(const engine::RenderTargetDesc& d) const { return d.hash(); }
    };
    using Entries = std::list<RenderTextureData>;
    std::unordered_map<engine::RenderTargetDesc, Entries::iterator, DescHash> _renderTexturePool;
    Entries _renderTextureDataLinkedList;  // most recently returned description first
    std::unordered_set<std::shared_ptr<engine::RenderTarget>> _usedRenderTextures;
    int32_t _currentPoolSize = 0;
};
