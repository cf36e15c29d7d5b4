#pragma once
// One game's tile in the lobby, and the shared cache of icon sprites made
// from the textures under "lobby/gameicon_texture/". The scripts show and hide
// the tile's badges; the tile itself only sets its icons and plays its lock.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class SceneObject;
class StateAnimator;
}  // namespace engine

class LongPress;

class Lb_GameIcon : public engine::Component {
public:
    static constexpr const char* kIconFolder = "lobby/gameicon_texture/";
    using IconCallback = engine::Callback<void(std::shared_ptr<engine::Sprite>)>;

    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::SceneObject> objMask, objDown, objUt, objHot, objNew, objPromotion, objIconAnim, objDownBar,
        objLockBar, objVipLock, objJp, objClose;
    engine::Ref<engine::Label> txtLock, txtJp;
    engine::Ref<engine::Image> downSpr;
    engine::Ref<engine::Image> imgBg, imgMask;
    engine::Ref<LongPress> btnBg;
    engine::Ref<engine::StateAnimator> anime, lockAnime;
    engine::Ref<engine::Button> btnMask, btnPlayNow, btnChoose, btnSavePlay;
    std::shared_ptr<engine::Sprite> sprDefaultIcon;
    engine::Ref<engine::Component> delay;
    engine::Ref<engine::RectTransform> mRTrans;
    engine::Ref<engine::SceneObject> objRepair;
    engine::Ref<engine::SceneObject> objJpIcon;
    int32_t lockTimerId = -1;

    static inline std::map<std::string, std::shared_ptr<engine::Sprite>> allIcons;
    // Every caller waiting for an icon, answered together when it arrives.
    static inline std::map<std::string, std::vector<IconCallback>> allCallback;

    void onCreate() override;
    void show(bool bShow);
    void showLevel();
    void getIconAsync(const std::string& iconName);
    void getIconSync(const std::string& iconName);
    void getDefaultSync(const std::string& iconName);

    static std::shared_ptr<engine::Sprite> loadIconSync(const std::string& iconName);
    static void loadIconAsync(const std::string& iconName, IconCallback callback);
    static void clearCallback() { allCallback.clear(); }

private:
    void setIcon(const std::shared_ptr<engine::Sprite>& sprite);
    static std::shared_ptr<engine::Sprite> makeIcon(const std::string& iconName, const engine::AssetPtr& asset);
};
