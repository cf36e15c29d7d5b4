/*
 * Sets up a game tile with its badges hidden, and gives tiles their icon sprites from a cache
 * shared by all of them. Synchronous and asynchronous requests both look in allIcons first and
 * build missing sprites through makeIcon. Asynchronous requests for one name share a single load,
 * with their callbacks parked in allCallback until it answers.
 */
#include "Game_Logic/Lobby/Lb_GameIcon.h"

#include "Game_Logic/Lobby/Lb_Assets.h"
#include "Game_Logic/Utils/LongPress.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
void hide(const engine::Ref<engine::SceneObject>& o) {
    if (o) o->setActive(false);
}
template <class C>
void hideOwner(const engine::Ref<C>& c) {
    if (c) c->sceneObject()->setActive(false);
}
engine::SceneObject* childAt(engine::Component& c, const char* path) {
    engine::Transform* t = c.transform()->find(path);
    return t ? t->sceneObject() : nullptr;
}
}  // namespace

void Lb_GameIcon::onCreate() {
    obj = sceneObject();
    mRTrans = dynamic_cast<engine::RectTransform*>(transform());
    // The two children found by path must be looked up before the loop below, which hides them
    // with the other badges.
    objRepair = childAt(*this, "repair");
    objJpIcon = childAt(*this, "jpicon");
    if (anime) anime->setEnabled(false);
    if (delay) delay->setEnabled(false);
    if (btnBg) btnBg->setInteractable(true);
    for (const auto* o : {&objMask, &objDown, &objUt, &objHot, &objNew, &objPromotion, &objDownBar, &objLockBar, &objJp,
                          &objClose, &objRepair, &objVipLock, &objJpIcon})
        hide(*o);
    hideOwner(btnMask);
    hideOwner(btnPlayNow);
    hideOwner(btnChoose);
    hideOwner(btnSavePlay);
}

void Lb_GameIcon::show(bool bShow) { sceneObject()->setActive(bShow); }

void Lb_GameIcon::showLevel() {
    // -1 means no lock animation is running. Calls within the 2 s are ignored, until the timer
    // plays the closing clip and resets the id.
    if (lockTimerId != -1) return;
    if (lockAnime) lockAnime->play("eff_icon_lock_2");
    engine::Ref<Lb_GameIcon> self(this);
    lockTimerId = Utilities::TimerHelper::addCallback2(
        [self](engine::Value) {
            Lb_GameIcon* icon = self.get();
            if (!icon) return;
            if (icon->lockAnime) icon->lockAnime->play("eff_icon_lock_3");
            icon->lockTimerId = -1;
        },
        2.0f);
}

std::shared_ptr<engine::Sprite> Lb_GameIcon::makeIcon(const std::string& iconName, const engine::AssetPtr& asset) {
    auto texture = std::dynamic_pointer_cast<engine::Texture>(asset);
    // A missing asset or one of another type caches nothing, so a later request tries the load
    // again.
    if (!texture) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>(
        iconName, texture,
        engine::AssetRect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, 0.0f,
        0.0f);
    allIcons.emplace(iconName, sprite);  // an icon cached meanwhile stays
    // Returns the cached sprite, not necessarily the new one: if a synchronous load finished
    // first, both requesters share its sprite.
    return allIcons[iconName];
}

std::shared_ptr<engine::Sprite> Lb_GameIcon::loadIconSync(const std::string& iconName) {
    if (auto it = allIcons.find(iconName); it != allIcons.end()) return it->second;
    return makeIcon(iconName, Lb_Assets::load<engine::Asset>(kIconFolder + iconName));
}

void Lb_GameIcon::loadIconAsync(const std::string& iconName, IconCallback callback) {
    if (auto it = allIcons.find(iconName); it != allIcons.end()) {
        if (callback) callback(it->second);
        return;
    }
    auto& waiting = allCallback[iconName];
    // Queued before the load starts, because an installed loader might answer at once. If three
    // tiles ask for the same icon, the first starts the load and all three callbacks wait here.
    waiting.push_back(std::move(callback));
    if (waiting.size() > 1) return;  // the load is already on its way
    Lb_Assets::loadLater(kIconFolder + iconName, [iconName](engine::AssetPtr asset) {
        auto sprite = makeIcon(iconName, asset);
        if (!sprite) LogManager::getInst()->LogError("Lb_GameIcon: no icon " + iconName);
        auto it = allCallback.find(iconName);
        // clearCallback may have emptied the list during the load; the sprite stays cached all the
        // same.
        if (it == allCallback.end()) return;
        auto callbacks = std::move(it->second);
        // Taken out of the map before any callback runs, so one that asks for this icon again
        // can't change the list being walked.
        allCallback.erase(it);
        for (auto& cb : callbacks)
            if (cb) cb(sprite);
    });
}

void Lb_GameIcon::setIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    // A failed load leaves the tile's present picture in place.
    if (!sprite) return;
    if (imgBg) imgBg->setSprite(sprite);
    if (imgMask) imgMask->setSprite(sprite);
}

void Lb_GameIcon::getIconSync(const std::string& iconName) { setIcon(loadIconSync(iconName)); }

void Lb_GameIcon::getIconAsync(const std::string& iconName) {
    engine::Ref<Lb_GameIcon> self(this);
    loadIconAsync(iconName, [self](std::shared_ptr<engine::Sprite> sprite) {
        if (Lb_GameIcon* icon = self.get()) icon->setIcon(sprite);
    });
}

void Lb_GameIcon::getDefaultSync(const std::string& iconName) {
    // Only remembers the sprite; the tile's images don't change here.
    if (auto sprite = loadIconSync(iconName)) sprDefaultIcon = sprite;
}
