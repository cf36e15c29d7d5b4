/*
 * Hands out render textures and takes them back, with a map from description to list entry for
 * lookup and a linked list of entries for age. Get moves a texture from its entry to the used set,
 * Recycle moves it back, and a hidden scene object calls the trimming once per update. The count
 * of held textures is kept by hand, so code that adds or removes one has to adjust it too.
 */
#include "PexaBase5/Video/RenderTexturePool.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace {

std::shared_ptr<engine::RenderTarget> makeTexture(const engine::RenderTargetDesc& d) {
    auto rt = std::make_shared<engine::RenderTarget>(d, "VideoRT");
    rt->create();
    return rt;
}

bool exists(const std::shared_ptr<engine::RenderTarget>& rt) { return rt && rt->alive(); }

// Runs the pool's per-frame hook from the frame loop.
class PoolUpdater : public engine::Component {
public:
    // The scene object outlives Remove, so between two pools this still runs and finds no
    // instance.
    void onUpdate() override {
        if (RenderTexturePool* p = RenderTexturePool::Instance()) p->OnUpdate();
    }
};

// A static inside a function is built on first use, so callers do not depend on the order in which
// files are initialised.
std::unique_ptr<RenderTexturePool>& instance() {
    static std::unique_ptr<RenderTexturePool> pool;
    return pool;
}
engine::Ref<engine::SceneObject>& updater() {
    static engine::Ref<engine::SceneObject> obj;
    return obj;
}

}  // namespace

std::shared_ptr<engine::RenderTarget> RenderTextureData::Get(bool* held) {
    while (!_renderTextures.empty() && !exists(_renderTextures.front())) _renderTextures.pop_front();
    if (!_renderTextures.empty()) {
        auto rt = std::move(_renderTextures.front());
        _renderTextures.pop_front();
        // Tells the pool that a counted texture left the list; a newly made one was never in the
        // count.
        if (held) *held = true;
        return rt;
    }
    if (held) *held = false;
    return makeTexture(Descriptor);
}

bool RenderTextureData::Contains(const std::shared_ptr<engine::RenderTarget>& rt) const {
    return std::find(_renderTextures.begin(), _renderTextures.end(), rt) != _renderTextures.end();
}

void RenderTextureData::Put(std::shared_ptr<engine::RenderTarget> rt) { _renderTextures.push_front(std::move(rt)); }

// Example: asked for 3 with 2 held, it releases both and returns 1, from which CheckCache works
// out that 2 were destroyed.
int32_t RenderTextureData::Release(int32_t num) {
    while (num > 0 && !_renderTextures.empty()) {
        if (_renderTextures.back()) _renderTextures.back()->release();
        _renderTextures.pop_back();
        --num;
    }
    return std::max(num, 0);
}

void RenderTextureData::ReleaseAll() {
    for (auto& rt : _renderTextures)
        if (rt) rt->release();
    _renderTextures.clear();
}

std::shared_ptr<engine::RenderTarget> RenderTexturePool::Get(const engine::RenderTargetDesc& data) {
    std::shared_ptr<engine::RenderTarget> rt;
    if (auto it = _renderTexturePool.find(data); it != _renderTexturePool.end()) {
        bool held = false;
        rt = it->second->Get(&held);
        if (held) --_currentPoolSize;
    } else {
        // No entry is made for an unknown description yet; Recycle adds it when the texture comes
        // back.
        rt = makeTexture(data);
    }
    // The set shares ownership, so a texture lives until it is recycled or the pool is cleared,
    // and ClearAllRT can reach it.
    _usedRenderTextures.insert(rt);
    return rt;
}

void RenderTexturePool::Recycle(const std::shared_ptr<engine::RenderTarget>& rt) {
    if (!rt) return;
    _usedRenderTextures.erase(rt);
    if (rt->created()) rt->clear(engine::Color(0, 0, 0, 0));  // its contents are not kept
    if (auto it = _renderTexturePool.find(rt->desc()); it != _renderTexturePool.end()) {
        // A second return of the same texture stops here; otherwise it would be counted twice and
        // could be handed to two users.
        if (it->second->Contains(rt)) return;
        it->second->Put(rt);
        // Splicing moves the list node without copying it, so the iterator stored in the map stays
        // valid.
        _renderTextureDataLinkedList.splice(_renderTextureDataLinkedList.begin(), _renderTextureDataLinkedList,
                                            it->second);
        ++_currentPoolSize;
        return;
    }
    _renderTextureDataLinkedList.emplace_front(rt->desc());
    _renderTextureDataLinkedList.front().Put(rt);
    _renderTexturePool.emplace(rt->desc(), _renderTextureDataLinkedList.begin());
    ++_currentPoolSize;
}

// Example: 5 held with a limit of 3 asks the last entry for 2. If it has only 1, that entry is
// emptied and dropped, the count becomes 4, and the next round takes 1 from the new last entry.
void RenderTexturePool::CheckCache() {
    while (_currentPoolSize > MAX_RENDER_TEXTURES && !_renderTextureDataLinkedList.empty()) {
        RenderTextureData& last = _renderTextureDataLinkedList.back();
        const int32_t num = _currentPoolSize - MAX_RENDER_TEXTURES;
        const int32_t destroyed = num - last.Release(num);
        if (last.GetRTCount() == 0) {
            // The map entry goes first, because its key is read from the list node that the next
            // line destroys.
            _renderTexturePool.erase(last.Descriptor);
            _renderTextureDataLinkedList.pop_back();
        }
        _currentPoolSize -= destroyed;
    }
}

void RenderTexturePool::ClearCache() {
    _renderTexturePool.clear();
    _renderTextureDataLinkedList.clear();  // each entry releases what it holds
    _currentPoolSize = 0;
}

void RenderTexturePool::ClearAllRT() {
    ClearCache();
    for (const auto& rt : _usedRenderTextures)
        if (rt) rt->release();  // the holder keeps the object, without its memory
    _usedRenderTextures.clear();
}

void RenderTexturePool::OnCreate(const void*) {
    _renderTexturePool.clear();
    _renderTextureDataLinkedList.clear();
    _usedRenderTextures.clear();
    _currentPoolSize = 0;
}

RenderTexturePool* RenderTexturePool::Instance() { return instance().get(); }

RenderTexturePool& RenderTexturePool::Recreate() {
    Remove();
    instance() = std::make_unique<RenderTexturePool>();
    instance()->OnCreate(nullptr);
    // The updater is made only if none is alive, so repeated calls do not stack up several
    // trimming hooks.
    if (!updater()) {
        engine::SceneObject* obj = engine::SceneObject::create("RenderTexturePool");
        obj->keepAcrossScenes();
        obj->add<PoolUpdater>();
        updater() = obj;
    }
    return *instance();
}

void RenderTexturePool::Remove() {
    if (auto& p = instance()) {
        // Has to come before the reset: it also frees the memory of textures still in use, which
        // their holders would otherwise keep alive.
        p->OnDestroy();
        p.reset();
    }
}
