#pragma once
// The lobby's broadcast banner: notices wait in a queue and show one at a
// time for the banner clip's length plus 0.5 s, then a pause of 1 to 3.5 s.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {
class ClipPlayer;
class Image;
class Label;
class SceneObject;
}  // namespace engine

class Lb_BullData : public engine::Object {
public:
    engine::Ref<engine::Label> text;
    std::string bull;
    std::shared_ptr<engine::Sprite> head;
    int32_t bullMy = 0;
};

class Lb_BullHelper : public engine::Component {
public:
    static constexpr const char* kAtlas = "lobby/common/atlas/topbar@topbar_atlas";
    static constexpr const char* kClip = "main_top_tips_dj";
    static constexpr int32_t kIdle = 0, kShowing = 1, kPause = 3;

    engine::Ref<engine::ClipPlayer> bullAnime;
    engine::Ref<engine::SceneObject> objParent;
    engine::Ref<engine::SceneObject> objClone;
    engine::Ref<engine::Label> txtBull;
    engine::Ref<engine::Image> imgHead;
    engine::Ref<engine::Image> imgBullBg;
    // From the local configuration's "chat_large_bull_my"; without it no notice
    // gets the large background.
    int32_t m_iLargeBullMy = INT32_MAX;
    std::shared_ptr<engine::SpriteAtlas> m_pAtlas;
    std::deque<std::shared_ptr<Lb_BullData>> m_listBullData;
    int32_t showStatus = kIdle;
    engine::Callback<void()> onCompleted;
    engine::Callback<void(std::shared_ptr<Lb_BullData>)> onAddBull;
    std::shared_ptr<Lb_BullData> lastBullData;

    void onCreate() override;
    // A position past the end appends.
    void insertBull(const std::string& bull, std::shared_ptr<engine::Sprite> head, int32_t pos);
    void addBull(const std::string& bull, std::shared_ptr<engine::Sprite> head, int32_t my);
    // Nothing to show: does nothing.
    void showBull();
    void hideBull();
    static void clearTweener() {}

private:
    void afterPause();
};
