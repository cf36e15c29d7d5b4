#pragma once
// Shared pieces of the digit odometers (the slot titles' jackpot counters and
// ZRoller): each decimal place shows three digit images stacked one step apart
// that slide upward; the top one is recycled below the lowest at every step, so
// no node is made or destroyed while counting.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// One digit image of a place.
class OdometerDigit : public engine::Component {
public:
    int32_t gridIndex = 0;  // slot at creation: 0 bottom, 1 middle, 2 top
    int32_t gridNum = 0;    // kept for the scenes; nothing reads it
    engine::Ref<engine::Image> gridImage;
    engine::Ref<engine::RectTransform> rectTransform;

    // Takes slot `iIndex` and stands at y = (iIndex - 1) * interval.
    void placeAt(int32_t iIndex, float interval);
    void changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite);
    // Shows `digit`: its sprite, and the digit's text as the node's name.
    void showDigit(int32_t digit, const std::shared_ptr<engine::Sprite>& sprite);
    float posY() const;
    void setPosY(float y);
    // The rectangle's height (the interval when the node has no rectangle).
    float height(float interval) const;
    void setAlpha(float a);
};

namespace odometer {

// A node name that reads as a whole decimal number (a place's number).
bool placeNumber(const std::string& name, int32_t& out);
// B's name against A's: sorts separators by descending name.
int32_t namesDescending(const engine::SceneObject* A, const engine::SceneObject* B);
// 10^(d - 1) in single precision.
float placeScale(int32_t d);
// The integer part of (value / 10^i) mod 10, 10^i in single precision.
int32_t digitOf(double value, int32_t i);
// ceil(d / 3): the separator of place d is this minus 1.
int64_t thirds(int32_t d);
// 1 in the middle, 0 one step above or below.
float alphaAt(float y, float interval);
// Digit d shown one step below (d + 1, 10 as 0) and above (d - 1, -1 as 9).
inline int32_t below(int32_t d) { return (d + 1) % 10; }
inline int32_t above(int32_t d) { return (d + 9) % 10; }

// The atlas at `path` through the asset cache, none when it is not an atlas.
std::shared_ptr<SpriteAtlas> loadAtlas(const std::string& path);
// The atlas's sprite of that name, none when missing.
std::shared_ptr<engine::Sprite> spriteNamed(SpriteAtlas* atlas, const std::string& name);
engine::Vector2 spriteSize(const std::shared_ptr<engine::Sprite>& sprite);

// The component T of `obj`, added when it has none.
template <class T>
T* keepOrAdd(engine::SceneObject* obj) {
    T* c = obj->get<T>();
    return c ? c : obj->add<T>();
}

// Builds a place's three images from its first child (the template): the other
// children are destroyed, the template keeps or gets its image component, two
// clones follow it. Empty when the place has no child.
template <class I>
std::vector<engine::Ref<I>> buildImages(engine::Component* place) {
    engine::Transform* t = place->transform();
    if (t->childCount() == 0) return {};
    engine::SceneObject* first = t->getChild(0)->sceneObject();
    for (int32_t i = t->childCount() - 1; i >= 1; --i) engine::destroy(t->getChild(i)->sceneObject());
    std::vector<engine::Ref<I>> out{keepOrAdd<I>(first)};
    for (int k = 0; k < 2; ++k) out.push_back(keepOrAdd<I>(engine::instantiate(*first, t, false)));
    return out;
}

// Sorts a counter's children: one named by a number becomes a place, made by
// `make(obj, number)`, any other a separator. Places end sorted by number,
// separators by descending name (separator k then stands left of place 3(k+1)).
template <class P, class Make>
void collectPlaces(engine::Component* counter, std::vector<engine::Ref<P>>& places,
                   std::vector<engine::Ref<engine::SceneObject>>& commas, Make make) {
    for (engine::Transform* child : counter->transform()->children()) {
        engine::SceneObject* obj = child->sceneObject();
        int32_t digit = 0;
        if (placeNumber(obj->name(), digit))
            places.push_back(make(obj, digit));
        else
            commas.push_back(obj);
    }
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
        return (a ? a->Digit() : 0) < (b ? b->Digit() : 0);
    });
    std::stable_sort(commas.begin(), commas.end(),
                     [](const auto& a, const auto& b) { return namesDescending(a.get(), b.get()) < 0; });
}

// The image of order k from the bottom.
template <class I>
I* fromBottom(const std::vector<engine::Ref<I>>& icons, int32_t bottom, int32_t order) {
    const int64_t n = static_cast<int64_t>(icons.size());
    if (n == 0) return nullptr;
    return icons[static_cast<size_t>(((static_cast<int64_t>(order) + bottom) % n + n) % n)].get();
}

// Moves the top image up by `move` (not past 2 * interval) and stacks the
// others below it, each image faded by its height. Returns the top image.
OdometerDigit* raise(OdometerDigit* low, OdometerDigit* mid, OdometerDigit* top, float move, float interval);
// Puts the top image below the lowest; returns the new bottom index.
int32_t recycleTop(OdometerDigit* low, OdometerDigit* top, int32_t bottom, float interval);

}  // namespace odometer

namespace odometer {
// Tweens the node's vertical scale (out-quadratic, `scaleY` following it) and,
// when the tween ends with the node squashed to exactly 0, runs `whenSquashed`.
// A running tween in `tweener` is dropped first.
void tweenScaleY(engine::Component* c, engine::TweenPtr& tweener, float& scaleY, float from, float to,
                 float duration, std::function<void()> whenSquashed);
}  // namespace odometer
