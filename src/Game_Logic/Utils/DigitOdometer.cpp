/*
 * Moves, fades and recycles the three stacked digit images of a counter's place, and supplies the
 * arithmetic that picks digits and separators. A counter places each image first, which caches its
 * image and rectangle, then raises the stack step by step and recycles the top image once it has
 * left. The images keep no order among themselves: the caller holds the index of the bottom one
 * and takes the new index from each recycling. Atlas lookup and the vertical squash tween are
 * separate helpers.
 */
#include "Game_Logic/Utils/DigitOdometer.h"

#include <charconv>
#include <cmath>

#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/AssetKinds.h"
#include "PexaBase5/DoTweenHelper.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Has to run before the other methods: it fills the cached references, and without them sprite and
// alpha changes are silently skipped. With an interval of 40 the slots 0, 1 and 2 stand at -40, 0
// and 40.
void OdometerDigit::placeAt(int32_t iIndex, float interval) {
    gridIndex = iIndex;
    gridImage = sceneObject()->get<engine::Image>();
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (engine::RectTransform* rt = rectTransform.get())
        rt->setAnchoredPosition({0, static_cast<float>(iIndex - 1) * interval});
    else
        transform()->setLocalPosition({0, static_cast<float>(iIndex - 1) * interval, 0});
}

void OdometerDigit::changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* img = gridImage.get()) img->setSprite(sprite);
}

void OdometerDigit::showDigit(int32_t digit, const std::shared_ptr<engine::Sprite>& sprite) {
    changeGridSprite(sprite);
    sceneObject()->setName(std::to_string(digit));
}

float OdometerDigit::posY() const {
    if (engine::RectTransform* rt = rectTransform.get()) return rt->anchoredPosition().y;
    return transform()->localPosition().y;
}

void OdometerDigit::setPosY(float y) {
    if (engine::RectTransform* rt = rectTransform.get()) {
        rt->setAnchoredPosition({rt->anchoredPosition().x, y});
        return;
    }
    engine::Vector3 p = transform()->localPosition();
    transform()->setLocalPosition({p.x, y, p.z});
}

float OdometerDigit::height(float interval) const {
    engine::RectTransform* rt = rectTransform.get();
    if (!rt) return interval;
    // Unstretched vertically (the usual digit), the height is the size itself:
    // no walk up the parents' rectangles on every fixed step.
    if (rt->anchorMin().y == rt->anchorMax().y) return rt->sizeDelta().y;
    return rt->rect().height;
}

void OdometerDigit::setAlpha(float a) {
    if (engine::Image* img = gridImage.get()) {
        engine::Color c = img->color();
        c.a = a;
        img->setColor(c);
    }
}

namespace odometer {

// from_chars takes no leading plus, so it is stepped over by hand. The whole name must be
// consumed: "12" passes, "12a" fails on the end pointer, and a number too large for 32 bits fails
// on the error code.
bool placeNumber(const std::string& name, int32_t& out) {
    if (name.empty()) return false;
    const char* b = name.data();
    const char* e = b + name.size();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

// A missing object sorts behind an existing one, and two missing ones are equal, which keeps the
// order consistent for the sort.
int32_t namesDescending(const engine::SceneObject* A, const engine::SceneObject* B) {
    if (!A || !B) return A == B ? 0 : (A ? -1 : 1);
    // Names compare as text, not as numbers: "c2" comes before "c10" in descending order, because
    // '2' is greater than '1'.
    const int c = B->name().compare(A->name());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

float placeScale(int32_t d) { return std::pow(10.0f, static_cast<float>(d - 1)); }

// For value 1234 and i = 2: 1234 / 100 is 12.34, the remainder by 10 is 2.34, and truncation gives
// 2. fmod keeps the sign, so a negative value gives a negative digit.
int32_t digitOf(double value, int32_t i) {
    const double p = static_cast<double>(std::pow(10.0f, static_cast<float>(i)));
    const double r = std::fmod(value / p, 10.0);
    return static_cast<int32_t>(std::trunc(r));
}

// Integer form of the ceiling: places 1 to 3 give 1 and place 4 gives (4 + 2) / 3 = 2, so place 4
// belongs to separator 1.
int64_t thirds(int32_t d) { return (static_cast<int64_t>(d) + 2) / 3; }

float alphaAt(float y, float interval) {
    return std::cos(y * 3.14159265358979f * 0.5f / interval);
}

std::shared_ptr<SpriteAtlas> loadAtlas(const std::string& path) {
    engine::AssetPtr a = AssetCache::Instance()->GetAssetSync(path);
    if (auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(a)) return atlas;
    // Atlas fixtures load as the engine's own atlas kind.
    if (auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(a)) return SpriteAtlas::fromAtlas(*atlas);
    return nullptr;
}

std::shared_ptr<engine::Sprite> spriteNamed(SpriteAtlas* atlas, const std::string& name) {
    if (!atlas) return nullptr;
    engine::Sprite* s = atlas->getSpriteByName(name);
    if (!s) return nullptr;
    // The lookup returns a bare pointer; the list is searched for the shared pointer that owns it,
    // so that the caller shares ownership.
    for (const auto& p : atlas->m_Sprites)
        if (p.get() == s) return p;
    return nullptr;
}

engine::Vector2 spriteSize(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return {};
    return {sprite->rect().width, sprite->rect().height};
}

OdometerDigit* raise(OdometerDigit* low, OdometerDigit* mid, OdometerDigit* top, float move, float interval) {
    if (!low || !mid || !top) return top;
    // The top image leads and the others hang from it, each by the height of the one above, so the
    // order of these steps matters. With interval and heights of 40, a top at 40 and a move of 10,
    // they end at 50, 10 and -30. The cap of 80 keeps a large move from carrying the stack further
    // than that.
    top->setPosY(std::fmin(top->posY() + move, 2 * interval));
    top->setAlpha(alphaAt(top->posY(), interval));
    mid->setPosY(top->posY() - top->height(interval));
    mid->setAlpha(alphaAt(mid->posY(), interval));
    low->setPosY(mid->posY() - mid->height(interval));
    low->setAlpha(alphaAt(low->posY(), interval));
    return top;
}

int32_t recycleTop(OdometerDigit* low, OdometerDigit* top, int32_t bottom, float interval) {
    if (low && top) top->setPosY(low->posY() - low->height(interval));
    // The top image sits two indexes after the bottom one and becomes the new bottom: from 0 the
    // index goes to 2, after which images 2, 0 and 1 stand from bottom to top.
    return (bottom + 2) % 3;
}

void tweenScaleY(engine::Component* c, engine::TweenPtr& tweener, float& scaleY, float from, float to,
                 float duration, std::function<void()> whenSquashed) {
    if (tweener) tweener->kill(false);
    scaleY = from;
    // Only the reference to `c` is checked later, so `tweener` and `scaleY` have to be members of
    // that same component; the bare pointers to them are valid just as long as it lives.
    engine::Ref<engine::Component> self(c);
    engine::TweenPtr* slot = &tweener;
    float* value = &scaleY;
    // The slots live in the component: every callback checks it is still there.
    tweener = Utilities::DoTweenHelper::Tof(from, to, duration, [self, value](float y) {
        if (engine::Component* owner = self.get()) {
            *value = y;
            owner->transform()->setLocalScale({1, y, 1});
        }
    });
    tweener->setEase(engine::Ease::OutQuad);
    tweener->onComplete([self, slot, done = std::move(whenSquashed)] {
        engine::Component* owner = self.get();
        if (!owner) return;
        *slot = nullptr;
        if (owner->transform()->localScale().y == 0 && done) done();
    });
}

}  // namespace odometer
