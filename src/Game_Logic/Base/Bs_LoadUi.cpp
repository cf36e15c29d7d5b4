/*
 * Covers the screen with a loading visual while the player moves between login, lobby and games.
 * Show settles the type and orientation, hides what is visible, builds the visual if it is new and
 * fills in its start values. It then appears at once, or, when the screen has to turn, onUpdate
 * brings it up after the turn. Instantiated templates are cached by path and their bound visuals
 * by type, both in statics, and loadType names the one that Hide and ShowNow act on.
 */
#include "Game_Logic/Base/Bs_LoadUi.h"

#include <exception>
#include <memory>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GameLoadingInfo.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_MsgBox.h"
#include "Game_Logic/Base/Bs_RootRight.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/SpriteUtils.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/ScreenScaler.h"

using S = HallServices;
using Id = Bs_GlobalData::FishGameId;

namespace {

// A fishing game's own visual.
int32_t fishTypeOf(int32_t game) {
    // A game that is neither BY nor TORVEKY1 ends up at TYPE_ENTER_BUYU_NEW, even one that is no
    // fishing game, so the result has meaning only once the game is known to be one.
    return game == Id::BY         ? Bs_LoadUi::TYPE_ENTER_BUYU
           : game == Id::TORVEKY1 ? Bs_LoadUi::TYPE_ENTER_TORVEKY1
                                  : Bs_LoadUi::TYPE_ENTER_BUYU_NEW;
}

bool isFishType(int32_t type) {
    return type == Bs_LoadUi::TYPE_ENTER_BUYU || type == Bs_LoadUi::TYPE_ENTER_BUYU_NEW ||
           type == Bs_LoadUi::TYPE_ENTER_TORVEKY1;
}

// Parts are looked up with the hall's child lookup ("" is the object itself).
engine::SceneObject* childObject(engine::SceneObject* obj, const std::string& path) {
    return Utilities::TransformUtils::getChildObj(obj, path);
}

template <class T>
T* childComponent(engine::SceneObject* obj, const std::string& path) {
    return Utilities::TransformUtils::getComponent<T>(obj, path);
}

// Gives null for a missing component and for a transform that is not a rectangle, so callers can
// chain it onto a lookup and test once.
engine::RectTransform* rectOf(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

void setActive(const engine::Ref<engine::SceneObject>& obj, bool on) {
    // This and the helpers below skip absent parts, so the filling code can address parts that a
    // given type never bound.
    if (obj) obj->setActive(on);
}

template <class T>
void enableRef(const engine::Ref<T>& c, bool on) {
    if (c) c->setEnabled(on);
}

template <class T>
void setText(const engine::Ref<T>& label, const std::string& text) {
    if (label) label->setText(text);
}

std::string tip(const std::string& key) { return LocalizationHelper::GetTip(key); }

// A picture or template of the game's own loading artwork.
std::string loadingIcon(const std::string& gamePath, const char* name) { return gamePath + "/loading_icon/" + name; }

std::shared_ptr<Bs_GameInfoItem> currentGame() {
    return Bs_GlobalData::current()->gameInfo()->getById(AppInfo::iGameId);
}

std::string currentGamePath() {
    auto game = currentGame();
    // An unknown game gives an empty path, and the artwork paths built from it then start with
    // "/loading_icon/".
    return game ? game->sGamePath : std::string();
}

// The app's version text; a device side that cannot say leaves it empty.
std::string appVersion() {
    try {
        return PlatformAPI::GetSelfAppVersion();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("Bs_LoadUi: no app version: {}", e.what());
        return {};
    }
}

bool isWaterGame() { return AppInfo::iGameId == Id::RIZODA1 || AppInfo::iGameId == Id::TORVEKY1; }

// Automatic turning keeps to the sides of one shape (never upside down).
void allowTurnsOf(engine::Screen& screen, bool isLandscape) {
    screen.allowLandscapeLeft = isLandscape;
    screen.allowLandscapeRight = isLandscape;
    screen.allowPortrait = !isLandscape;
    screen.allowPortraitUpsideDown = false;
}

// Child paths of each type's visual under its template.
const char* childOf(int32_t type) {
    switch (type) {
        case Bs_LoadUi::TYPE_ENTER_LOBBY:
        // Both types lead to the same child, so their two LoadInfo objects drive one scene object.
        // Hiding either hides it for both, and switches set by one remain until the other sets
        // them.
        case Bs_LoadUi::TYPE_BACK_LOGIN: return "root_login";
        case Bs_LoadUi::TYPE_BACK_LOBBY: return "root_gameb";
        case Bs_LoadUi::TYPE_ENTER_GAMEV: return "root_gamev";
        case Bs_LoadUi::TYPE_ENTER_GAMEH: return "root_gameh";
        case Bs_LoadUi::TYPE_ENTER_GAMEV_NEW: return "root_gamev_new";
        case Bs_LoadUi::TYPE_ENTER_GAMEH_NEW: return "root_gameh_new";
        // The three fishing types end here, each in its game's own template.
        default: return "main_loading";
    }
}

}  // namespace

// ---------------------------------------------------------------- LoadInfo

void Bs_LoadUi::LoadInfo::Bind(engine::SceneObject* obj) {
    // Looks up the parts once and keeps them; InitValue and the progress fields depend on this
    // having run. Which parts are sought depends on iLoadType, and the others stay empty.
    sceneObject = obj;
    const int32_t t = iLoadType;
    engine::SceneObject* root = childObject(obj, isFishType(t) ? "root1" : "root");
    if (t == TYPE_ENTER_LOBBY || t == TYPE_BACK_LOGIN) {
        objRoll = childObject(root, "roll");
        imgGameName = childComponent<engine::Image>(root, "bg/gamename");
        if (imgGameName && imgGameName->sprite()) imgGameName->setNativeSize();
    }
    if (t == TYPE_ENTER_GAMEV || t == TYPE_ENTER_GAMEH || t == TYPE_ENTER_GAMEV_NEW || t == TYPE_ENTER_GAMEH_NEW)
        imgBackground = childComponent<engine::Image>(root, "bg");
    if (t == TYPE_ENTER_GAMEV || t == TYPE_ENTER_GAMEH) {
        imgLogo = childComponent<engine::Image>(root, "logo");
        imgLogoKuang = childComponent<engine::Image>(root, "kuang");
        imgIcon1 = childComponent<engine::Image>(root, "tips/icon/icon1");
        imgIcon2 = childComponent<engine::Image>(root, "tips/icon/icon2");
        txtInfo1 = childComponent<engine::Label>(root, "tips/info/info1");
        txtInfo2 = childComponent<engine::Label>(root, "tips/info/info2");
    }
    if (t == TYPE_ENTER_GAMEV_NEW || t == TYPE_ENTER_GAMEH_NEW) {
        imgGameName = childComponent<engine::Image>(root, "gamename");
        rectNewTips = rectOf(childComponent<engine::Transform>(root, "newtips"));
        engine::SceneObject* bg = childObject(root, "newtips/bg");
        rectNewTipsBg = bg ? dynamic_cast<engine::RectTransform*>(bg->transform()) : nullptr;
        imgNewTipsBg = childComponent<engine::Image>(root, "newtips/bg");
        // The template's own pictures are remembered before ShowNewUI can put a game's artwork
        // over them. Different games share this visual, so the originals are needed again for a
        // game that brings none.
        sptNormalTipsBg = imgNewTipsBg ? imgNewTipsBg->sprite() : nullptr;
        txtNewTips = childComponent<engine::Label>(root, "newtips/info");
        outlineNewTips = childComponent<engine::OutlineEffect>(root, "newtips/info");
        auto* spot = childComponent<engine::Image>(root, "newtips/bg/spot");
        sptNormalTipsSpot = spot ? spot->sprite() : nullptr;
        if (bg) {
            // Both lists grow together, with empty entries kept, so index i means the same spot in
            // each. Skipping a child without an image would pair later pictures with the wrong
            // spots.
            for (engine::Transform* child : bg->transform()->children()) {
                lstNewTipsSpot.emplace_back(dynamic_cast<engine::RectTransform*>(child));
                lstNewTipsSpotImage.emplace_back(child->sceneObject()->get<engine::Image>());
            }
        }
    }
    objFilled = childObject(root, "filled");
    imgProgressDefaultBg = childComponent<engine::Image>(root, "filled/bg");
    imgProgressDefault = childComponent<engine::Image>(root, "filled/mask");
    txtProgressDefault = childComponent<engine::Label>(root, "filled/num");
    txtProgressTipDefault = childComponent<engine::Label>(root, "filled/info");
    // Has to follow the lookups above, since it copies those references into the live ones.
    SetDefaultProgressInfo();
    txtTips0 = childComponent<engine::Label>(root, "tips0/info");
    txtVersion = childComponent<engine::Label>(obj, "version");
    if (isWaterGame()) {
        imgWater1 = childComponent<engine::Image>(root, "logo/logo_bg/effect/eff_water_01");
        imgWater2 = childComponent<engine::Image>(root, "logo/logo_bg/effect/eff_water_02");
        imgWater3 = childComponent<engine::Image>(root, "logo/logo_bg/effect/eff_water_03");
        rectProgressEffect = rectOf(childComponent<engine::Transform>(root, "filled/mask/effect"));
        // The width is what InitValue uses to place the moving effect at the start of the bar.
        if (auto* mask = rectOf(childComponent<engine::Transform>(root, "filled/mask")))
            fProgressbarWidth = mask->rect().width;
        SetLoadWaterPos(0.5f);
    }
}

void Bs_LoadUi::LoadInfo::SetDefaultProgressInfo() {
    // imgProgress and its companions are the live set, which points either at the template's bar
    // or at a custom one. Code that writes progress through them need not know which is shown.
    imgProgressBg = imgProgressDefaultBg;
    imgProgress = imgProgressDefault;
    txtProgress = txtProgressDefault;
    txtProgressTip = txtProgressTipDefault;
    setActive(objFilled, true);
}

void Bs_LoadUi::LoadInfo::SetLoadWaterPos(float offset) {
    SetLoadTextureOffset(imgWater1.get(), offset);
    SetLoadTextureOffset(imgWater2.get(), offset);
    SetLoadTextureOffset(imgWater3.get(), offset);
}

void Bs_LoadUi::LoadInfo::Show() { setActive(sceneObject, true); }

void Bs_LoadUi::LoadInfo::Hide() {
    bool custom = static_cast<bool>(objCustomProgress);
    if (custom) {
        // The live references go back to the default bar before the custom one is destroyed, so
        // they are not left pointing at removed parts. It also switches the default bar on again
        // for the next game.
        SetDefaultProgressInfo();
        engine::destroy(objCustomProgress.get());
        objCustomProgress.reset();
        rectProgress.reset();
        rectProgressEffect.reset();
    }
    setActive(sceneObject, false);
    ENGINE_LOG_INFO("========LoadInfo:Hide======== bCustomProgress = {}", custom ? "True" : "False");
}

void Bs_LoadUi::LoadInfo::InitValue() {
    const int32_t t = iLoadType;
    // Visuals are kept between showings, so this runs on each Show to clear the previous run's
    // text and fill.
    const bool dog = Bs_AgentConf::isDogAgent();
    SetDefaultProgressInfo();
    setText(txtVersion, "v" + appVersion());
    if (imgProgress) imgProgress->setFillAmount(0);
    setText(txtTips0, "");
    setText(txtProgress, "0%");
    // The two looks exclude each other: the dog agent gets the bar with the lower tip, others the
    // rolling picture with the progress texts.
    if (t == TYPE_ENTER_LOBBY) {
        setActive(objRoll, !dog);
        enableRef(txtProgress, !dog);
        enableRef(txtProgressTip, !dog);
        enableRef(imgProgressBg, dog);
        enableRef(imgProgress, dog);
        enableRef(txtTips0, dog);
        setText(txtProgressTip, tip("login.load.tip"));
        setText(txtTips0, tip("lobby.enter.tip"));
    }
    const int32_t game = AppInfo::iGameId;
    const std::string path = currentGamePath();
    if (t == TYPE_ENTER_GAMEV || t == TYPE_ENTER_GAMEH) {
        auto put = [](const engine::Ref<engine::Image>& img, const std::string& texPath) {
            auto tex = S::loadTexture(texPath);
            if (img && tex) img->setSprite(SpriteUtils::WholeSprite(tex, 0.5f, 0.5f));
        };
        put(imgLogo, "lobby/gameicon_texture/game_" + std::to_string(game) + "_d");
        put(imgIcon1, loadingIcon(path, "icon_1"));
        put(imgIcon2, loadingIcon(path, "icon_2"));
        std::string key = "loading.game.item.tips." + std::to_string(game);
        // For game 12 the keys are "loading.game.item.tips.12.0" and
        // "loading.game.item.tips.12.1"; the newer layout uses the key without an ending.
        setText(txtInfo1, tip(key + ".0"));
        setText(txtInfo2, tip(key + ".1"));
    }
    if (t == TYPE_ENTER_GAMEV_NEW || t == TYPE_ENTER_GAMEH_NEW) ShowNewUI(path);
    // Stands after ShowNewUI, which may swap in a custom bar; done earlier, it would switch off
    // the default bar's texts and leave the custom ones visible.
    if (dog) {
        enableRef(txtProgress, false);
        enableRef(txtProgressTip, false);
        // Hide sets byLoadFlag back to 0, so a value set for one loading does not carry over into
        // the text of the next.
        if (isFishType(t))
            setText(txtTips0, tip(byLoadFlag == 2   ? "fish.loading.back.lobby"
                                  : byLoadFlag != 0 ? "fish.loading.enter.game1"
                                                    : "fish.loading.enter.lobby"));
        else if (t == TYPE_ENTER_GAMEV || t == TYPE_ENTER_GAMEH || t == TYPE_ENTER_GAMEV_NEW || t == TYPE_ENTER_GAMEH_NEW)
            setText(txtTips0, tip("slot.loading.enter.game1"));
        else if (t == TYPE_BACK_LOBBY)
            setText(txtTips0, tip("slot.loading.back.lobby"));
    }
    // Comes last among the switches because it overrules the dog agent's choice above: the tip
    // that was just switched off is turned on again beside the rolling picture.
    if (t == TYPE_BACK_LOGIN && showBackCircle) {
        setActive(objRoll, true);
        enableRef(txtProgress, false);
        enableRef(txtProgressTip, true);
        enableRef(imgProgressBg, false);
        enableRef(imgProgress, false);
        enableRef(txtTips0, false);
    }
    if (t == TYPE_ENTER_BUYU_NEW) SetLoadWaterPos(0.5f);
    // Starts the effect one full bar width to the left, in line with an empty bar: a width of 600
    // puts it at x = -600.
    if (t == TYPE_ENTER_TORVEKY1 && rectProgressEffect) rectProgressEffect->setAnchoredPosition({-fProgressbarWidth, 0});
}

void Bs_LoadUi::LoadInfo::ShowNewUI(const std::string& sGamePath) {
    if (auto tex = S::loadTexture(loadingIcon(sGamePath, "loading_bg")); tex && imgBackground)
        imgBackground->setSprite(SpriteUtils::WholeSprite(tex, 0.5f, 0.5f));
    auto item = Bs_GameLoadingInfo::GetInst()->GetGameLoadingItem(AppInfo::iGameId);
    // Without a layout entry the name and tips are hidden and the default bar stays, since the
    // custom bar is looked for further down. The background has already been set by then.
    if (!item) {
        if (rectNewTips) rectNewTips->sceneObject()->setActive(false);
        if (imgGameName) imgGameName->sceneObject()->setActive(false);
        return;
    }
    if (imgGameName) {
        auto tex = S::loadTexture(loadingIcon(sGamePath, "loading_gamename"));
        if (tex) {
            imgGameName->setSprite(SpriteUtils::WholeSprite(tex, 0.5f, 0.5f));
            imgGameName->setNativeSize();
            if (auto* rect = rectOf(imgGameName.get())) rect->setAnchoredPosition(item->g_vecGameNamePosition);
        }
        // A missing name picture hides the image, so the name of the game shown before does not
        // remain.
        imgGameName->sceneObject()->setActive(static_cast<bool>(tex));
    }
    std::string text = tip("loading.game.item.tips." + std::to_string(AppInfo::iGameId));
    if (!text.empty()) {
        if (imgNewTipsBg) {
            auto tex = S::loadTexture(loadingIcon(sGamePath, "loading_tipsbg"));
            // Falling back to the remembered picture also undoes one that an earlier game put
            // here.
            imgNewTipsBg->setSprite(tex ? SpriteUtils::WholeSprite(tex, 0.5f, 0.5f) : sptNormalTipsBg);
            imgNewTipsBg->setNativeSize();
        }
        auto spotTex = S::loadTexture(loadingIcon(sGamePath, "loading_tipsspot"));
        std::shared_ptr<engine::Sprite> spot = spotTex ? SpriteUtils::WholeSprite(spotTex, 0.5f, 0.5f) : sptNormalTipsSpot;
        if (txtNewTips) {
            txtNewTips->setFontSize(item->g_iFontSize);
            txtNewTips->setLineSpacing(item->g_fLineSpacing);
            txtNewTips->setText(text);
            txtNewTips->setColor(item->g_colorTips);
            // The preferred size depends on font size, line spacing and text, so it is read after
            // all three are set.
            if (auto* rect = rectOf(txtNewTips.get()))
                rect->setSizeDelta({txtNewTips->preferredWidth(), txtNewTips->preferredHeight()});
        }
        if (rectNewTipsBg) rectNewTipsBg->setAnchoredPosition({item->g_fBgOffsetX, 0});
        if (rectNewTips) {
            rectNewTips->setAnchorMin(item->g_vecAnchorMin);
            rectNewTips->setAnchorMax(item->g_vecAnchorMax);
            rectNewTips->setAnchoredPosition(item->g_vecAnchoredPosition);
        }
        if (outlineNewTips) {
            outlineNewTips->setEnabled(item->g_bShowOutline);
            if (item->g_bShowOutline) outlineNewTips->effectColor = item->g_colorTipsOutline;
        }
        for (size_t i = 0; i < lstNewTipsSpot.size(); ++i) {
            auto& rect = lstNewTipsSpot[i];
            if (!rect) continue;
            // With a count of 3 and five spots, indexes 0 to 2 are shown and 3 and 4 switched off.
            // Both cases are set each time because the previous game may have used another count.
            bool shown = static_cast<int64_t>(i) < item->g_iSpotCount;
            rect->sceneObject()->setActive(shown);
            if (!shown) continue;
            // A shorter offset list than the spot count leaves the extra spots unshifted.
            float dy = i < item->g_lstSpotOffsetY.size() ? item->g_lstSpotOffsetY[i] : 0.0f;
            rect->setAnchoredPosition({item->g_vecSpotAnchoredPosition.x, item->g_vecSpotAnchoredPosition.y + dy});
            if (i < lstNewTipsSpotImage.size() && lstNewTipsSpotImage[i]) lstNewTipsSpotImage[i]->setSprite(spot);
        }
    }
    // An empty tip skips the block above and hides the whole panel here, so its old contents are
    // not seen.
    if (rectNewTips) rectNewTips->sceneObject()->setActive(!text.empty());

    auto bar = std::dynamic_pointer_cast<engine::Template>(
        S::loadAsset(loadingIcon(sGamePath, "loading_progress")));
    ENGINE_LOG_INFO("ShowNewUI: custom progress {}", bar ? bar->name() : std::string());
    // The custom bar is optional: with no template, the default bar chosen by InitValue stays in
    // use.
    if (!bar || !sceneObject) return;
    engine::SceneObject* custom = engine::instantiateTemplate(*bar, sceneObject->transform());
    if (!custom) return;
    // The default bar is hidden only once the custom one exists, so a failed instantiation still
    // leaves a bar on screen.
    setActive(objFilled, false);
    custom->transform()->setLocalPosition({0, 0, 0});
    custom->transform()->setLocalScale({1, 1, 1});
    custom->transform()->setLocalRotation(engine::Quaternion::identity());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(custom->transform())) rect->setAnchoredPosition({0, 100});
    objCustomProgress = custom;
    // From here the live references mean the custom bar. Parts it lacks become empty, and the
    // helpers then skip them.
    imgProgressBg = childComponent<engine::Image>(custom, "bg");
    imgProgress = childComponent<engine::Image>(custom, "mask");
    txtProgress = childComponent<engine::Label>(custom, "num");
    txtProgressTip = childComponent<engine::Label>(custom, "info");
    rectProgress = rectOf(childComponent<engine::Transform>(custom, "mask"));
    rectProgressEffect = rectOf(childComponent<engine::Transform>(custom, "mask/effect"));
    fProgressbarWidth = rectProgress ? rectProgress->rect().width : 0.0f;
    // InitValue zeroed the default bar before the swap, so the new bar needs its own start values.
    if (imgProgress) imgProgress->setFillAmount(0);
    setText(txtProgress, "0%");
}

// ---------------------------------------------------------------- Bs_LoadUi

Bs_LoadUi* Bs_LoadUi::Instance() {
    if (auto* inst = _instance.get()) return inst;
    auto* obj = engine::SceneObject::create("Bs_LoadUI");
    // The object has to outlive scene changes, because its onUpdate finishes a pending show and
    // the scene may change while the screen turns.
    obj->keepAcrossScenes();
    _instance = obj->add<Bs_LoadUi>();
    return _instance.get();
}

int32_t Bs_LoadUi::ChooseEnterGameType() {
    const int32_t game = AppInfo::iGameId;
    auto* config = Bs_GlobalData::current()->gameInfo();
    if (config->CheckByGame(game)) {
        // This is more than a choice: for fishing games other than BY it also runs the game's
        // setup hook, if one is set, before the visual is built.
        if (game != Id::BY && S::initFishGame) S::initFishGame(game, currentGamePath());
        return fishTypeOf(game);
    }
    bool hasItem = static_cast<bool>(Bs_GameLoadingInfo::GetInst()->GetGameLoadingItem(game));
    // Reads the static orientation, so Show updates that before calling here.
    bool landscape = orientation == LANDSCAPE;
    if (hasItem) return landscape ? TYPE_ENTER_GAMEH_NEW : TYPE_ENTER_GAMEV_NEW;
    return landscape ? TYPE_ENTER_GAMEH : TYPE_ENTER_GAMEV;
}

void Bs_LoadUi::Show(int32_t iLoadType) {
    const int32_t before = orientation;
    orientation = Bs_GlobalData::current()->gameInfo()->getScreenOrientation();
    // Passing false holds the screen at one fixed orientation during the turn; onUpdate allows
    // automatic turning again once the new shape is reached.
    if (before != orientation) SetScreenOrientation(orientation == LANDSCAPE, false);
    int32_t type = iLoadType == TYPE_ENTER_GAME ? ChooseEnterGameType() : iLoadType;
    // Hiding a visible visual also removes its custom bar, so this comes before InitValue, which
    // may create another one even for the same type.
    HideAll();
    ENGINE_LOG_INFO("ShowNow: show beforeOri={} ori={} loadType={} oldLT={}", before, orientation, type, loadType);
    // A failed build stores nothing, so the next Show of this type tries again. For now
    // GetLoadInfo gives null and no visual appears.
    if (!s_dicLoadInfo.count(type)) InitLoading(type);
    loadType = type;
    auto info = GetLoadInfo();
    if (info) info->InitValue();
    if (Bs_AgentConf::isWinAgent()) {
        using S = HallServices;
        bool landscape = orientation == LANDSCAPE;
        // The win agent has a side panel next to the loading screen, so both cameras are told the
        // shape of the layout.
        if (auto* side = Bs_RootRight::GetInst()) {
            side->ShowAd();
            side->ClearChildUI();
            if (S::processRightCamera) S::processRightCamera(side->mainCamera.get(), landscape);
        }
        if (info && info->sceneObject) {
            engine::Transform* parent = info->sceneObject->transform()->parent();
            // The camera is a sibling of the visual under the template's root, hence the step up
            // to the parent.
            engine::Transform* cam = parent ? parent->find("camera") : nullptr;
            if (S::processLeftCamera)
                S::processLeftCamera(cam ? cam->sceneObject()->get<engine::Camera>() : nullptr, landscape);
            if (landscape && type != TYPE_ENTER_LOBBY && type != TYPE_BACK_LOGIN && type != TYPE_ENTER_GAMEH &&
                type != TYPE_ENTER_GAMEH_NEW && S::setCanvasResolution)
                S::setCanvasResolution(info->sceneObject.get(), Bs_GlobalData::pResolution.x,
                                       Bs_GlobalData::pResolution.y);
        }
    }
    // The orientation is unchanged, so nothing has to be waited for.
    if (before == orientation) {
        ShowNow();
        return;
    }
    Bs_LoadUi* inst = Instance();
    // The visual is filled in but still hidden; onUpdate sees this flag and shows it when the
    // screen has the target shape.
    inst->m_iShowFlag = 1;
    inst->m_iTargetOrien = orientation;
}

void Bs_LoadUi::ShowNow() {
    try {
        auto info = GetLoadInfo();
        // Reached when the type could not be built or its scene object is gone.
        if (!info || !info->sceneObject) return;
        info->Show();
        if (HallServices::setCanvasScaler) HallServices::setCanvasScaler(info->sceneObject.get(), 1, 0);
        const auto& screen = engine::Platform::current().screen;
        int32_t flag = _instance ? _instance->m_iShowFlag : 0;
        int32_t target = _instance ? _instance->m_iTargetOrien : orientation;
        ENGINE_LOG_INFO("ShowNow: targetOrient={} width={} height={} flag={}", target, screen.width(), screen.height(),
                        flag);
        // The sound plays for one entry into the lobby: playSound drops to 0 afterwards, even if
        // no clip was found, and has to be set again for another.
        if (loadType == TYPE_ENTER_LOBBY && playSound >= 1) {
            engine::Transform* parent = info->sceneObject->transform()->parent();
            engine::Transform* clip = parent ? parent->find("clip") : nullptr;
            if (auto* audio = clip ? clip->sceneObject()->get<engine::AudioSource>() : nullptr) {
                audio->setVolume(fEnterLobbyVolume);
                audio->setEnabled(true);
                audio->play();
            }
            playSound = 0;
        }
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("Bs_LoadUi.ShowNow exception: {}\n", e.what());
    }
}

void Bs_LoadUi::onUpdate() {
    if (m_iShowFlag == 0) return;
    try {
        const auto& screen = engine::Platform::current().screen;
        float now = engine::Time::time();
        // The waiting state is logged at most twice a second instead of on each frame.
        if (now - m_fLastTm >= 0.5f) {
            m_fLastTm = now;
            ENGINE_LOG_INFO("ShowNow: ---------- wait={} width={} height={}", m_iTargetOrien, screen.width(),
                            screen.height());
        }
        // Equal sides count as turned for both targets, so a square screen of 800 by 800 does not
        // wait forever.
        bool turned = m_iTargetOrien == LANDSCAPE ? screen.width() >= screen.height() : screen.height() >= screen.width();
        if (!turned) return;
        ShowNow();
        // Cleared after ShowNow, which still logs the flag and target of the pending show.
        m_iShowFlag = 0;
        SetScreenOrientAuto(m_iTargetOrien == LANDSCAPE);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("Bs_LoadUi.Update exception: {}\n", e.what());
        // Dropping the pending show keeps the same failure from being logged again on each frame.
        m_iShowFlag = 0;
    }
}

void Bs_LoadUi::Hide() {
    byLoadFlag = 0;
    // A hide during a pending show cancels it: otherwise the visual would
    // appear after the turn and never be hidden again.
    if (auto* inst = _instance.get()) inst->m_iShowFlag = 0;
    auto info = GetLoadInfo();
    if (!info) return;
    // The side panel's ad stays on the way back to login.
    if (Bs_AgentConf::isWinAgent() && loadType != TYPE_BACK_LOGIN) {
        if (auto* side = Bs_RootRight::GetInst()) side->HideAd();
    }
    info->Hide();
}

void Bs_LoadUi::DelayHide(float delay) {
    if (delay <= 0) {
        Hide();
        return;
    }
    // The callback carries no type: it hides whatever loadType names when the delay ends, so a
    // visual shown in the meantime is the one that goes.
    Utilities::TimerHelper::addCallback2([](engine::Value) { Hide(); }, delay);
}

void Bs_LoadUi::HideAll() {
    // Inactive visuals are passed over, so a type that shares its scene object with one already
    // hidden is not hidden twice.
    for (auto& [type, info] : s_dicLoadInfo)
        if (info && info->sceneObject && info->sceneObject->activeSelf()) info->Hide();
}

bool Bs_LoadUi::IsWaitingShowNow() { return _instance && _instance->m_iShowFlag != 0; }

void Bs_LoadUi::InitLoading(int32_t iLoadType) {
    // A game path of "abc" gives "abc/lobby/ui/abc_loading". All other types share the hall
    // template, so their visuals are children of one instantiated object.
    const std::string path = isFishType(iLoadType)
                                 ? currentGamePath() + "/lobby/ui/" + currentGamePath() + "_loading"
                                 : s_strHallTemplate;
    engine::SceneObject* tplObj = nullptr;
    // An entry whose object is gone gives null and is loaded and stored afresh below.
    if (auto it = s_dicObjLoading.find(path); it != s_dicObjLoading.end()) tplObj = it->second.get();
    if (!tplObj) {
        auto tpl = std::dynamic_pointer_cast<engine::Template>(S::loadAsset(path));
        tplObj = tpl ? engine::instantiateTemplate(*tpl) : nullptr;
        if (!tplObj) {
            ENGINE_LOG_ERROR("Bs_LoadUi.InitLoading: no loading template at {}", path);
            return;
        }
        tplObj->keepAcrossScenes();
        s_dicObjLoading[path] = tplObj;
    }
    engine::SceneObject* child = childObject(tplObj, childOf(iLoadType));
    if (!child) {
        ENGINE_LOG_ERROR("Bs_LoadUi.InitLoading: {} has no {}", path, childOf(iLoadType));
        return;
    }
    auto info = std::make_shared<LoadInfo>(iLoadType);
    info->Bind(child);
    // Stored only after Bind, so a visual found in the map has had its parts looked up.
    s_dicLoadInfo[iLoadType] = info;
}

std::shared_ptr<Bs_LoadUi::LoadInfo> Bs_LoadUi::GetLoadInfo() {
    auto it = s_dicLoadInfo.find(loadType);
    return it == s_dicLoadInfo.end() ? nullptr : it->second;
}

void Bs_LoadUi::showByEnterGameTip(int32_t id) {
    // Changes the text of a visual that already exists and builds none. InitValue clears this
    // label, so the call has to come after Show.
    auto it = s_dicLoadInfo.find(fishTypeOf(AppInfo::iGameId));
    if (it == s_dicLoadInfo.end() || !it->second) return;
    setText(it->second->txtTips0, tip("fish.loading.enter.game") + std::to_string(id));
}

void Bs_LoadUi::SetScreenOrientation(bool isLandscape, bool bSetAuto) {
    auto& platform = engine::Platform::current();
    auto& screen = platform.screen;
    if (isLandscape)
        screen.setOrientation(platform.input.deviceOrientation == engine::DeviceOrientation::LandscapeRight
                                  ? engine::ScreenOrientation::LandscapeRight
                                  : engine::ScreenOrientation::LandscapeLeft);
    else
        screen.setOrientation(engine::ScreenOrientation::Portrait);
    allowTurnsOf(screen, isLandscape);
    if (bSetAuto) SetScreenOrientAuto(isLandscape);
}

void Bs_LoadUi::SetScreenOrientAuto(bool isLandscape) {
    auto& screen = engine::Platform::current().screen;
    screen.setOrientation(engine::ScreenOrientation::AutoRotation);
    // Automatic turning stays within the current shape, so a landscape game may flip between its
    // two sides but not fall into portrait.
    allowTurnsOf(screen, isLandscape);
}

void Bs_LoadUi::SetCamerasEnabled(bool on) {
    for (auto& [path, obj] : s_dicObjLoading)
        if (obj) {
            if (auto* cam = obj->getInChildren<engine::Camera>(true)) cam->setEnabled(on);
        }
}

void Bs_LoadUi::DisableLoadingCameras() {
    SetCamerasEnabled(false);
    // The message box has its own camera, which is switched together with the loading ones.
    Bs_MsgBox::DisableMsgBoxCamera();
}

void Bs_LoadUi::EnableLoadingCameras() {
    SetCamerasEnabled(true);
    Bs_MsgBox::EnableMsgBoxCamera();
}

void Bs_LoadUi::SetLoadTextureOffset(engine::Image* image, float offset) {
    if (!image) return;
    auto material = image->material();
    if (!material) return;
    // Only the mask texture is shifted, and along y alone, so the picture keeps its place while
    // the visible part moves.
    const int32_t mask = engine::propertyId("_mask");
    material->setTextureOffset(mask, {0, offset});
    material->setTextureScale(mask, {1, 1});
}

void Bs_LoadUi::ClearFlags() { S::clearResCheckFlags(AppInfo::iGameId); }

void Bs_LoadUi::reset() {
    loadType = TYPE_ENTER_LOBBY;
    playSound = 0;
    fEnterLobbyVolume = 0.8f;
    showBackCircle = true;
    s_dicObjLoading.clear();
    // With both caches empty, the next Show instantiates and binds its visual anew.
    s_dicLoadInfo.clear();
    _instance.reset();
    byLoadFlag = 0;
    // Show compares against this value, so after a reset a first portrait visual counts as a turn
    // and waits for onUpdate, while a landscape one appears at once.
    orientation = LANDSCAPE;
}
