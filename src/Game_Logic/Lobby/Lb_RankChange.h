#pragma once
// The rank strip: eight ranked entries, slot 0 the player's own. setRank
// moves the own entry one rank per step (a 0.4 s exchange of places); between
// ranks 4 and 5 the strip breaks, and two spare entries stand in so that the
// own entry leaves on one side and a copy of it arrives on the other.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class SceneObject;
class StateAnimator;
class Tween;
}  // namespace engine

class Lb_RankChange;

class RankItem : public engine::Object {
public:
    engine::Ref<engine::StateAnimator> anime;
    engine::Ref<engine::Image> background, background2;
    engine::Ref<engine::SceneObject> effWin;
    engine::Ref<engine::Label> leftSpin;
    engine::Ref<engine::Image> leftSpinBg, rank, head;
    engine::Ref<engine::Label> name, amount, win;
    engine::Ref<engine::Component> tween;  // the tween animation on leftSpin, when there is one
    engine::Ref<engine::RectTransform> transform;
    engine::Vector3 target;
    Lb_RankChange* rankChange = nullptr;
    std::map<std::string, engine::Value> m_mapData;

    // Binds the widgets under the entry's root object.
    void setUp(engine::SceneObject* root, int32_t rankNum, Lb_RankChange* owner);

    int32_t nowRank() const { return m_iNowRank; }
    void setNowRank(int32_t v);
    int32_t serverPos() const { return m_iServerPos; }
    void setServerPos(int32_t v);
    void set(const std::string& key, engine::Value value) { m_mapData[key] = std::move(value); }
    engine::Value get(const std::string& key) const;
    void copyFrom(const RankItem& other);
    void moveTo(engine::Vector3 destination, engine::Callback<void()> callback, float seconds);
    // Ends a move still under way at its destination, without its callback:
    // a step's frames rarely fall on its exchange times, and the next step
    // must start from places, not from where the last frame left an entry.
    void settle();
    engine::Vector3 position() const;
    void setPosition(engine::Vector3 p);
    void showWin(bool show);

private:
    int32_t m_iNowRank = 0;
    int32_t m_iServerPos = 0;
    std::weak_ptr<engine::Tween> m_move;  // the last moveTo's (its callback may hold this entry)
};

class Lb_RankChange : public engine::Component {
public:
    static constexpr int32_t kItems = 8;
    static constexpr float kSwapTime = 0.4f;
    static constexpr float kSwapSecondStart = 0.15f;

    std::array<std::shared_ptr<RankItem>, kItems> rankItem;
    std::shared_ptr<RankItem> leftBackup, rightBackup;
    int32_t targetRank = 1;
    int32_t move_state = 0;  // 0 at rest, 1 to a worse rank, 2 to a better one
    engine::Callback<void(int32_t)> callbackSpui;
    engine::Callback<void()> onChangeOthersRank;
    std::shared_ptr<engine::SpriteAtlas> rankAtlas;
    engine::Callback<void(int32_t)> onPlaySounds;

    void onCreate() override;
    // During a move only the target changes; the running move heads for it.
    void setRank(int32_t newRank);

private:
    void step(int32_t from);
    void stepDone(int32_t next);
    void swap(const std::shared_ptr<RankItem>& a, const std::shared_ptr<RankItem>& b, std::function<void()> done);
    void passOut(int32_t slot, bool left, int32_t next);
    void endMove();
    void scaleOwn(float to);
    void report(int32_t slot);
};
