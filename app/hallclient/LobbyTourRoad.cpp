#include "LobbyTourRoad.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_SlideText.h"
#include "Game_Logic/Base/Bs_VipConfig.h"
#include "Game_Logic/Lobby/Lb_AdScroller.h"
#include "Game_Logic/Lobby/Lb_BullHelper.h"
#include "Game_Logic/Lobby/Lb_LuckySpin.h"
#include "Game_Logic/Lobby/Lb_RankChange.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Lobby/Rank_CoinHelper.h"
#include "Game_Logic/Utils/UIExt/UIFastMask.h"
#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "Game_Logic/Utils/UIExt/UIGradientMaskEffect.h"
#include "Game_Logic/Utils/UIExt/UIList.h"
#include "Game_Logic/Utils/GlassBlurImage.h"
#include "Game_Logic/Utils/GlassBlurManager.h"
#include "Game_Logic/Utils/GlassBlurPass.h"
#include "Game_Logic/Utils/MyIconButton.h"
#include "Game_Logic/Utils/UIFadeEffect.h"
#include "Game_Logic/Utils/UILoopItemView.h"
#include "Game_Logic/Utils/UILoopPageView.h"
#include "Game_Logic/Utils/VipProcessor.h"
#include "PexaBase5/AnimationPlay/NewCoinFly.h"
#include "PexaBase5/BagImageCache.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "PexaBase5/SoundMonitor.h"
#include "PexaBase5/SoundPlayer.h"
#include "Road.h"
#include "RunReport.h"
#include "SoundRoad.h"
#include "Trace.h"
#include "operator/HallEndpoints.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EventAudio.h"
#include "engine/prefs/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/render/Pipeline.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace road {

engine::SceneObject* below(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

std::optional<StepFailure> showWidget(const char* step, engine::lua::LuaHost& lua, const std::string& name) {
    try {
        if (!lua.tryCall("lobby_main_logic." + name)) return StepFailure{step, "the lobby script has no " + name};
    } catch (const std::exception& e) {
        return StepFailure{step, "lobby_main_logic." + name + " failed: " + e.what()};
    }
    return std::nullopt;
}

std::array<float, 4> screenRect(const engine::SceneObject& obj) {
    std::array<float, 4> r{1e9f, 1e9f, -1e9f, -1e9f};
    // A canvas before a camera shows its rect through that camera; an overlay one as it stands.
    const engine::Canvas* canvas = obj.getInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    for (const engine::Vector3& c : static_cast<engine::RectTransform*>(obj.transform())->worldCorners()) {
        const engine::Vector2 p = engine::RectUtil::worldToScreenPoint(camera, c);
        r = {std::min(r[0], p.x), std::min(r[1], p.y), std::max(r[2], p.x), std::max(r[3], p.y)};
    }
    return r;
}

void tap(engine::EngineHost& host, const engine::SceneObject& obj) {
    const auto r = screenRect(obj);
    engine::Input& input = engine::Platform::current().input;
    input.moveMouse((r[0] + r[2]) / 2, (r[1] + r[3]) / 2);
    input.pressMouse(0);
    advanceFrame(host);
    input.releaseMouse(0);
    advanceFrame(host);
}

std::optional<StepFailure> endWidgetStep(const char* step, const char* tag, const char* label, RunReport& report,
                                         Trace* trace, const CheckCounts& counts, const std::string& why,
                                         const std::vector<std::string>& required) {
    const std::string line = counts.line();
    if (trace) trace->note(0, tag, line);
    report.gameLine(label, line);
    if (!why.empty()) return StepFailure{step, why + " (" + line + ")"};
    if (auto failure = counts.failure(required)) return StepFailure{step, *failure + " (" + line + ")"};
    report.passed(step, line);
    return std::nullopt;
}

namespace {

engine::Vector2 placeOf(const RankItem& item) {
    return item.transform ? item.transform->anchoredPosition() : engine::Vector2{};
}

// The rank strip once the player's entry has climbed: every rank held once,
// each entry standing on its rank's place as the strip was laid out, the
// spares back on theirs, each entry named as the board has that rank.
std::optional<std::string> stripWrong(const Lb_RankChange& strip, int64_t selfRank,
                                      const std::map<int32_t, engine::Vector2>& places, const Rank_CoinHelper* board) {
    const auto near = [](engine::Vector2 a, engine::Vector2 b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    };
    if (strip.move_state != 0) return "the strip is still moving";
    if (strip.rankItem[0]->nowRank() != selfRank)
        return fmt::format("the player's entry stands at rank {}, the board's {}", strip.rankItem[0]->nowRank(), selfRank);
    std::set<int32_t> held;
    for (const auto& item : strip.rankItem) {
        const int32_t rank = item->nowRank();
        if (!held.insert(rank).second) return fmt::format("two entries hold rank {}", rank);
        const auto place = places.find(rank);
        if (place == places.end()) return fmt::format("an entry holds rank {}, which the strip has no place for", rank);
        if (!near(placeOf(*item), place->second))
            return fmt::format("the entry of rank {} stands at {}, {}, off its place", rank, placeOf(*item).x,
                               placeOf(*item).y);
        const std::shared_ptr<RankDataPlus> entry = board ? board->entryAt(rank - 1) : nullptr;
        const std::string want = entry ? entry->nickName : std::string();
        const std::string shown = item->name ? item->name->text() : std::string();
        if (shown != want) return fmt::format("the entry of rank {} reads \"{}\", the board \"{}\"", rank, shown, want);
    }
    for (const auto& [spare, rank] : {std::pair{strip.leftBackup.get(), 5}, std::pair{strip.rightBackup.get(), 4}})
        if (!spare || !near(placeOf(*spare), places.at(-rank))) return "a spare entry is off its place";
    if (strip.rankItem[0]->effWin && strip.rankItem[0]->effWin->activeSelf()) return "the climb's win effect is still up";
    if (strip.rankItem[0]->serverPos() != 1) return "the player's entry is not on its own background";
    return std::nullopt;
}

// The strip has ended its last move (the climb, or the script gave up on
// it) and nothing on it moves any more: no entry under way or still scaling,
// the climb's win effect down.
bool stripAtRest(const Lb_RankChange& strip, engine::lua::LuaHost& lua) {
    if (!lua.global("lobby_main_logic.hall.strip.failed").isNil()) return true;
    if (strip.move_state != 0 || !lua.global("lobby_main_logic.hall.strip.done").truthy()) return false;
    const auto still = [](const std::shared_ptr<RankItem>& item) {
        return !item || !item->transform || !engine::Tweens::isTweening(item->transform.get());
    };
    return std::all_of(strip.rankItem.begin(), strip.rankItem.end(), still) && still(strip.leftBackup) &&
           still(strip.rightBackup) && !(strip.rankItem[0]->effWin && strip.rankItem[0]->effWin->activeSelf());
}

// The VIP bar at rest after growing from `from` to `to` points: `to` is the
// player's total, the shop's orders brought some, each level whose start lies
// past `from` up to `to` was reached on the way ("1,2"; a total on a level's
// start reaches it), and the badges and the bar show where `to` stands in the
// hall's VIP table.
std::optional<std::string> vipBarWrong(const VipProcessor& bar, int64_t from, int64_t to, const std::string& levels) {
    Bs_GlobalData* g = Bs_GlobalData::current();
    const int64_t total = g && g->userInfo ? g->userInfo->totalPointFuzhi() : -1;
    if (to != total) return fmt::format("it grew to {} points, the player has {}", to, total);
    if (to <= from) return fmt::format("the shop's orders brought no VIP points ({} before, {} after)", from, to);
    const Bs_VipConfig* table = Bs_VipConfig::getInst();
    std::string passed;
    for (int32_t level = table->getVipByPoint(from) + 1; level <= table->getMaxVipLevel(); ++level) {
        const auto row = table->getByVipLevel(level);
        if (row && row->pointFuzhi > from && row->pointFuzhi <= to)
            passed += (passed.empty() ? "" : ",") + std::to_string(level);
    }
    if (levels != passed) return fmt::format("it stopped at levels \"{}\", the table has \"{}\" between", levels, passed);
    const int32_t level = table->getVipByPoint(to);
    if (level >= table->getMaxVipLevel()) return std::nullopt;
    const auto row = table->getByVipLevel(level);
    const float share = row && row->pointFuzhiInc > 0 ? float(to - row->pointFuzhi) / float(row->pointFuzhiInc) : 1.0f;
    const auto badge = [](const engine::Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    };
    if (badge(bar.imgFrom) != fmt::format("vip_icon_{}", level) || badge(bar.imgTo) != fmt::format("vip_icon_{}", level + 1))
        return fmt::format("its badges read {} and {} at level {}", badge(bar.imgFrom), badge(bar.imgTo), level);
    if (!bar.imgProgress || std::abs(bar.imgProgress->fillAmount() - share) > 1e-3f)
        return fmt::format("it is filled to {}, not {}", bar.imgProgress ? bar.imgProgress->fillAmount() : -1.0f, share);
    return std::nullopt;
}

// The player drags from the object's place 120 pixels to the left, over four frames.
void dragLeft(engine::EngineHost& host, const engine::SceneObject& obj) {
    engine::Input& input = engine::Platform::current().input;
    const engine::Vector2 at = engine::RectUtil::worldToScreenPoint(nullptr, obj.transform()->position());
    input.moveMouse(at.x, at.y);
    input.pressMouse(0);
    advanceFrame(host);
    for (int step = 1; step <= 4; ++step) {
        input.moveMouse(at.x - 30.0f * float(step), at.y);
        advanceFrame(host);
    }
    input.releaseMouse(0);
    advanceFrame(host);
}

// The featured games' carousel over the hall's game list: the player drags
// it four times to the left; each drag steps one page, the ring's cards at
// rest on the three shown slots and one spare each side, and every shown card
// names the list's game of its place (the middle one the page's).
std::optional<std::string> featuredWrong(engine::EngineHost& host, engine::SceneObject* root, engine::lua::LuaHost& lua,
                                         const UIExt::UIList& list, double stepTimeout, double frameRate) {
    try {
        if (!lua.tryCall("lobby_main_logic.showFeatured")) return "the lobby script has no showFeatured";
    } catch (const std::exception& e) {
        return std::string("lobby_main_logic.showFeatured failed: ") + e.what();
    }
    if (list.GetItemCount() < 1) return "the game list is empty";
    auto* obj = below(root, "featured_games");
    auto* view = obj ? obj->get<UIExt::UILoopItemView>() : nullptr;
    if (!view) return "no carousel under the hall widgets";
    const auto gameAt = [&list](int32_t k) {
        const int32_t n = list.GetItemCount();
        const auto* cell = n > 0 ? list.GetItemByIndex(((k % n) + n) % n) : nullptr;
        const auto* text = cell ? cell->transform()->find("Text") : nullptr;
        const auto* label = text ? text->sceneObject()->get<engine::Label>() : nullptr;
        return label ? label->text() : std::string("?");
    };
    constexpr int kDrags = 4;
    std::string pages = "1";
    engine::Input& input = engine::Platform::current().input;
    for (int drag = 0; drag < kDrags; ++drag) {
        dragLeft(host, *obj);
        if (!frameUntil(host, [view] { return view->canClick; }, stepTimeout, frameRate))
            return timedOut(fmt::format("drag {} did not come to rest", drag + 1), stepTimeout);
        pages += "," + std::to_string((drag + 1) % list.GetItemCount() + 1);
    }
    const std::string seen = lua.global("lobby_main_logic.hall.featured.pages").toString();
    if (seen != pages) return fmt::format("it went through pages \"{}\", not \"{}\"", seen, pages);
    if (view->pageNum != (kDrags % list.GetItemCount()) + 1) return fmt::format("it stands on page {}", view->pageNum);
    const int32_t width = view->itemWidth;
    std::set<int32_t> slots;
    for (const auto& item : view->items) {
        const auto* rt = item ? dynamic_cast<const engine::RectTransform*>(item->transform()) : nullptr;
        if (!rt) return "a card of its ring is gone";
        const float x = rt->anchoredPosition().x;
        const auto place = static_cast<int32_t>(std::lround(x / float(width)));
        if (std::abs(x - float(place * width)) > 0.01f) return fmt::format("a card rests off its slot, at {}", x);
        if (!slots.insert(place).second) return fmt::format("two cards rest on slot {}", place);
        if (place < 0 || place >= view->showCount) continue;
        const auto* text = item->transform()->find("Text");
        const auto* label = text ? text->sceneObject()->get<engine::Label>() : nullptr;
        const std::string want = gameAt(view->pageNum - 1 + place - 1);
        if (!label || label->text() != want)
            return fmt::format("the card on slot {} names game {}, the list's is {}", place,
                               label ? label->text() : "none", want);
    }
    if (slots != std::set<int32_t>{-1, 0, 1, 2, 3}) return "its cards do not fill the ring's slots";
    const std::string pager = view->pagerText ? view->pagerText->text() : "";
    if (pager != fmt::format("{}/{}", view->pageNum, list.GetItemCount())) return "its pager reads \"" + pager + "\"";
    // The player holds the play button: its icon swaps to the pressed look
    // and sinks; let go, it is back as it was, and the click picked the
    // middle card's game.
    auto* play = below(obj, "play");
    auto* iconObj = below(obj, "play/icon");
    const auto* icon = iconObj ? iconObj->get<engine::Image>() : nullptr;
    if (!play || !icon) return "no play button under the carousel";
    const auto look = [icon] {
        const auto* rt = icon->rectTransform();
        return std::pair{icon->sprite() ? icon->sprite()->name() : std::string(), rt ? rt->anchoredPosition().y : 0.0f};
    };
    const auto before = look();
    const engine::Vector2 at = engine::RectUtil::worldToScreenPoint(nullptr, play->transform()->position());
    input.moveMouse(at.x, at.y);
    input.pressMouse(0);
    advanceFrame(host);
    const auto held = look();
    input.releaseMouse(0);
    advanceFrame(host);
    const auto after = look();
    const std::string middle = gameAt(view->pageNum - 1);
    const auto* images = play->get<ButtonImage>();
    const ImageField* field = images && !images->imageFields.empty() ? images->imageFields[0].get() : nullptr;
    if (!field || !field->pressedSprite || !field->normalSprite) return "the play button has no pressed and normal icon";
    if (before.first != field->normalSprite->name() || held.first != field->pressedSprite->name() ||
        held.second >= before.second)
        return fmt::format("the play button's icon showed \"{}\" at {} while held (\"{}\" at {} before, pressed \"{}\")", held.first,
                           held.second, before.first, before.second, field->pressedSprite->name());
    if (after != before) return fmt::format("the play button's icon stayed {} at {} once let go", after.first, after.second);
    if (const std::string picked = lua.global("lobby_main_logic.hall.featured.picked").toString(); picked != middle)
        return fmt::format("the play button picked game \"{}\", the middle card's is {}", picked, middle);
    return std::nullopt;
}

}  // namespace

std::optional<StepFailure> lobbyTour(engine::EngineHost& host, RunReport& report, double stepTimeout,
                                     double frameRate, Trace* trace, const localop::HallEndpoints* hall) {
    const char* step = "hall widgets";
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{step, "no hall Lua state"};
    const HallGate gate;
    try {
        if (!lua->tryCall("lobby_main_logic.showHall")) return StepFailure{step, "the lobby script has no showHall"};
    } catch (const std::exception& e) {
        return StepFailure{step, std::string("lobby_main_logic.showHall failed: ") + e.what()};
    }
    auto* root = engine::SceneObject::find("hall_widgets");
    // The hall's music, from the hall's first frame on: looping, at the music volume.
    const auto musicSource = [] {
        SoundMonitor* background = SoundPlayer::GetBackground();
        return background ? background->GetAudioSource() : nullptr;
    };
    const auto musicOn = [&musicSource] {
        const engine::AudioSource* music = musicSource();
        return music && music->isPlaying() && music->loop && music->clip() && music->clip()->name() == "sounds@lobby_bgm";
    };
    const bool musicFromStart = musicOn() && std::abs(musicSource()->volume() - SoundManager::volume()) < 1e-3f;
    // The strip's places as laid out, before its first move: by rank, the
    // spares by their rank negated.
    auto* strip = below(root, "rank_strip") ? below(root, "rank_strip")->get<Lb_RankChange>() : nullptr;
    std::map<int32_t, engine::Vector2> stripPlaces;
    if (strip) {
        for (int32_t k = 1; k <= Lb_RankChange::kItems; ++k)
            if (auto* item = below(root, ("rank_strip/item" + std::to_string(k)).c_str()))
                stripPlaces[k] = static_cast<engine::RectTransform*>(item->transform())->anchoredPosition();
        for (const auto& [path, rank] : {std::pair{"rank_strip/item4_1", 5}, std::pair{"rank_strip/item5_1", 4}})
            if (auto* item = below(root, path))
                stripPlaces[-rank] = static_cast<engine::RectTransform*>(item->transform())->anchoredPosition();
    }
    auto* list = below(root, "games/Content") ? below(root, "games/Content")->get<UIExt::UIList>() : nullptr;
    auto* fade = below(root, "games") ? below(root, "games")->get<UIExt::UIGradientMask>() : nullptr;
    if (!list || !fade) return StepFailure{step, "the hall widgets have no game list under a gradient mask"};
    auto flownIn = [list] {
        int shown = 0;
        for (const auto& item : list->listItem)
            if (item && item->sceneObject()->activeSelf()) ++shown;
        return shown;
    };
    const auto ended = [&] {
        return !lua->global("lobby_main_logic.hall.lampStop").isNil() && flownIn() == list->GetItemCount();
    };
    // The widgets move on the game's clock: a loaded machine gets them all the same.
    const bool done = framePlayUntil(host, ended, stepTimeout, frameRate);
    // The ticker's news, wider than its window, slides out to its end (the
    // return comes later, below).
    auto* tickerObj = below(root, "ticker/text");
    auto* ticker = tickerObj ? tickerObj->get<Bs_SlideText>() : nullptr;
    const auto tickerOff = [ticker, tickerObj] {
        const float overflow = ticker->m_pText ? ticker->m_pText->preferredWidth() - ticker->fMaskWidth : 0;
        const float x = static_cast<engine::RectTransform*>(tickerObj->transform())->anchoredPosition().x;
        return std::pair{overflow, x};
    };
    const bool tickerOut = ticker && framePlayUntil(host, [&] {
        const auto [overflow, x] = tickerOff();
        return overflow > 0 && std::abs(x + overflow) < 0.01f;
    }, stepTimeout, frameRate);
    // The player presses the shop button where it shows; the shop's panel
    // fades and grows in to its full look, and the player closes it again.
    // The button's scale while it is held, the last press's; `holdUntil`
    // keeps it held (for a second at most) until it holds.
    float heldScale = 0;
    // A hall sound by its name in the lobby script; the source that sounds it
    // now, if one does.
    const auto soundPath = [lua](const char* name) {
        return lua->global(std::string("lobby_main_logic.SOUNDS.") + name).toString();
    };
    const auto soundingNow = [](const std::string& path) -> engine::AudioSource* {
        for (const SoundEntity& e : SoundManager::getInst()->trackedSounds())
            if (e.path == path && e.source && e.source->isPlaying()) return e.source.get();
        return nullptr;
    };
    int presses = 0, clicksHeard = 0;
    const auto press = [&host, &heldScale, &presses, &clicksHeard, &soundPath, &soundingNow, frameRate](engine::SceneObject* button,
                                                      const std::function<bool()>& holdUntil = {}) {
        const engine::Vector2 at = engine::RectUtil::worldToScreenPoint(nullptr, button->transform()->position());
        engine::Input& input = engine::Platform::current().input;
        input.moveMouse(at.x, at.y);
        input.pressMouse(0);
        advanceFrame(host);
        if (holdUntil) frameUntil(host, holdUntil, 1.0, frameRate);
        heldScale = button->transform()->localScale().x;
        input.releaseMouse(0);
        advanceFrame(host);
        ++presses;
        if (soundingNow(soundPath("click"))) ++clicksHeard;
    };
    const auto number = [lua](const char* path) {
        const engine::Value v = lua->global(path);
        return v.isNil() ? int64_t(0) : v.asInt();
    };
    auto* panel = below(root, "shop_panel");
    auto* panelFade = panel ? panel->get<UIFadeEffect>() : nullptr;
    auto* panelBody = below(root, "shop_panel/body");
    bool panelShown = false, panelHidden = false, glassShown = false, glassGone = false;
    // The panel's frosted glass is registered for blurring while the panel is up, and only then.
    const auto glassUp = [panelBody] {
        const auto* glass = panelBody ? panelBody->get<GlassBlurImage>() : nullptr;
        const auto& up = GlassBlurManager::s_lstImages;
        return glass && std::find(up.begin(), up.end(), glass) != up.end();
    };
    // ... and the renderer's blur pass runs on the camera's picture only while one is registered.
    const auto blurRan = [] {
        const auto& pipeline = engine::RenderPipeline::current();
        for (const auto& camera : pipeline.lastFrame())
            if (std::find(camera.passes.begin(), camera.passes.end(), GlassBlurPass::s_strProfilerTag) !=
                camera.passes.end())
                return pipeline.globalTexture("_GlassBlurTexture") != nullptr;
        return false;
    };
    // The hall behind the shop, paused while the shop is up: the jackpot's
    // label and the online count's refreshes, and the hall's pause switch.
    auto* jackpotLabel = below(root, "jackpot") ? below(root, "jackpot")->get<engine::Label>() : nullptr;
    const auto hallBehind = [&] {
        return std::pair{jackpotLabel ? jackpotLabel->text() : std::string(), number("lobby_main_logic.hall.jackpot.refreshes")};
    };
    std::string pauseWhy = "the shop did not open";
    bool musicDipped = false, musicBack = false;
    float shopHeld = 0;
    if (auto* shop = below(root, "shop")) {
        press(shop, [shop] { return shop->transform()->localScale().x > 1.001f; });
        shopHeld = heldScale;
        if (panelFade && panelBody &&
            frameUntil(host, [&] { return number("lobby_main_logic.hall.shopOpened") >= 1; }, stepTimeout, frameRate)) {
            const auto* group = panel->get<engine::UiGroup>();
            const engine::Vector3 scale = panelBody->transform()->localScale();
            panelShown = panel->activeSelf() && group && std::abs(group->alpha - panelFade->normalAlpha) < 1e-3f &&
                         std::abs(scale.x - panelFade->normalScale.x) < 1e-3f &&
                         std::abs(scale.y - panelFade->normalScale.y) < 1e-3f;
            const auto* glass = panelBody->get<GlassBlurImage>();
            glassShown = glassUp() && glass->m_sMaterialInstance &&
                         glass->m_sMaterialInstance->name() == GlassBlurImage::s_strInstanceName &&
                         frameUntil(host, blurRan, stepTimeout, frameRate);
            // A second of the hall's clock with the shop up: nothing behind it moves.
            const auto frozen = hallBehind();
            const double openedAt = engine::Time::timeAsDouble();
            frameUntil(host, [openedAt] { return engine::Time::timeAsDouble() >= openedAt + 1.0; }, stepTimeout, frameRate);
            // ... but the music, which dips to its share while the shop is up.
            const double shopMusic = lua->global("lobby_main_logic.SHOP_MUSIC").asDouble();
            const engine::AudioSource* music = musicSource();
            musicDipped = music && music->isPlaying() &&
                          std::abs(music->volume() - float(shopMusic) * SoundManager::volume()) < 1e-3f;
            if (!Utilities::GamePauseHelper::getPause())
                pauseWhy = "the shop did not pause the hall";
            else if (hallBehind() != frozen)
                pauseWhy = fmt::format("the hall went on under the shop (jackpot {} -> {}, refreshes {} -> {})",
                                       frozen.first, hallBehind().first, frozen.second, hallBehind().second);
            else
                pauseWhy.clear();
            if (auto* close = below(root, "shop_panel/body/close")) press(close);
            // Closed through the hall's button, which heard the press first.
            panelHidden =
                frameUntil(host, [&] { return number("lobby_main_logic.hall.shopClosed") >= 1; }, stepTimeout, frameRate) &&
                !panel->activeSelf() && number("lobby_main_logic.hall.closeDowns") == 1;
            glassGone = !glassUp() && frameUntil(host, [&] { return !blurRan(); }, stepTimeout, frameRate);
            // Shut, the shop lets the hall go on: the pool counts up and the count refreshes again.
            const auto closed = hallBehind();
            const bool goesOn = frameUntil(host, [&] {
                const auto now = hallBehind();
                return now.first != closed.first && now.second > closed.second;
            }, stepTimeout, frameRate);
            musicBack = musicDipped && frameUntil(host, [&] {
                const engine::AudioSource* m = musicSource();
                return m && std::abs(m->volume() - SoundManager::volume()) < 1e-3f;
            }, stepTimeout, frameRate);
            if (pauseWhy.empty() && (Utilities::GamePauseHelper::getPause() || !goesOn))
                pauseWhy = "the hall did not go on once the shop was shut";
            if (pauseWhy.empty() && (number("lobby_main_logic.hall.jackpot.pauses") != 1 ||
                                     number("lobby_main_logic.hall.jackpot.resumes") != 1))
                pauseWhy = fmt::format("the hall paused {} and resumed {} times for one shop visit",
                                       number("lobby_main_logic.hall.jackpot.pauses"),
                                       number("lobby_main_logic.hall.jackpot.resumes"));
        }
    }
    // The hall's bank sounds: in since the lobby came up, the ambience on.
    const bool hallBanksIn = framePlayUntil(
        host, [lua] { return lua->global("lobby_main_logic.banks.loaded").truthy(); }, stepTimeout, frameRate);
    const std::string hallBanksWhy =
        hallBanksIn ? hallBanksFailure().value_or("") : timedOut("the hall's bank folder did not load", stepTimeout);
    // The player turns the hall's sound off: the music falls silent, the hall's
    // banks' music with it, and the setting is kept; on again, it comes back
    // up to the full volume.
    std::string switchWhy;
    if (auto* soundButton = below(root, "sound"); soundButton && musicFromStart) {
        press(soundButton);
        const auto* music = musicSource();
        if (!music || music->volume() != 0 || SoundManager::volume() != 0 ||
            engine::appPrefs().getFloat("sound_volume", -1) != 0 || hallMixVolume(true) != 0)
            switchWhy = fmt::format("the sound switch did not silence the music (its volume {}, the setting {}, "
                                    "stored {}, the hall's banks' {})",
                                    music ? music->volume() : -1.0f, SoundManager::volume(),
                                    engine::appPrefs().getFloat("sound_volume", -1), hallMixVolume(true));
        press(soundButton);
        const bool back = frameUntil(host, [&] {
            const auto* m = musicSource();
            return m && m->volume() == 1 && SoundManager::volume() == 1 && hallMixVolume(true) == 1;
        }, stepTimeout, frameRate);
        if (switchWhy.empty() && (!back || !musicOn() || engine::appPrefs().getFloat("sound_volume", -1) != 1))
            switchWhy = fmt::format("the sound switch did not bring the music back (its volume {}, the setting {}, "
                                    "stored {})",
                                    musicSource() ? musicSource()->volume() : -1.0f, SoundManager::volume(),
                                    engine::appPrefs().getFloat("sound_volume", -1));
    } else {
        switchWhy = musicFromStart ? "the hall widgets have no sound switch" : "the hall's music did not play";
    }
    // The player drags the news pages along, three times: round to the first again.
    std::vector<int64_t> pagesSeen;
    auto* newsObj = below(root, "news");
    auto* news = newsObj ? newsObj->get<UIExt::UILoopPageView>() : nullptr;
    if (news) {
        for (int drag = 0; drag < 3; ++drag) {
            dragLeft(host, *newsObj);
            frameUntil(host, [news] { return news->canClick; }, stepTimeout, frameRate);
        }
    }
    const std::string featuredWhy = featuredWrong(host, root, *lua, *list, stepTimeout, frameRate).value_or("");
    const engine::EventAudio& audio = engine::EventAudio::shared();
    const int coinSoundsBefore = audio.startCount(kHallCoin), prizeSoundsBefore = audio.startCount(kHallPrize);
    std::string wheelWhy;
    try {
        if (!lua->tryCall("lobby_main_logic.spinWheel")) wheelWhy = "the lobby script has no spinWheel";
    } catch (const std::exception& e) {
        wheelWhy = std::string("lobby_main_logic.spinWheel failed: ") + e.what();
    }
    const auto spin = [lua](const char* what) { return lua->global(std::string("lobby_main_logic.hall.wheel.") + what); };
    // The player shakes the phone once: the reading jumps up on one axis and settles.
    engine::Input& device = engine::Platform::current().input;
    const int buzzesBefore = device.vibrations();
    if (wheelWhy.empty()) {
        device.acceleration = {0, 0, 0};
        advanceFrame(host);
        device.acceleration = {0, 2.5f, 0};
        advanceFrame(host);
        device.acceleration = {0, 0, 0};
        advanceFrame(host);
    }
    // The purse's scale as it counts the prize in.
    const auto purseScale = [root] {
        const auto* purse = below(root, "purse");
        return purse ? purse->transform()->localScale().x : 0.0f;
    };
    float purseSwell = 0;
    // The prize wheel's pointer, kicked aside by the pegs as they pass.
    float pointerKick = 0;
    const auto pointerDeflection = [root] {
        const auto* pointer = below(root, "prize_pointer");
        const float z = pointer ? std::fmod(pointer->transform()->localEulerAngles().z, 360.0f) : 0;
        return std::min(z, 360.0f - z);
    };
    // The wheel's whirr, looping while it turns and faded out as it stops.
    engine::Ref<engine::AudioSource> whirr;
    float whirrLoudest = 0, whirrFading = 1;
    if (wheelWhy.empty() &&
        !framePlayUntil(host,
                    [&] {
                        if (engine::AudioSource* sounding = soundingNow(soundPath("whirr")); sounding && sounding->loop)
                            whirr = sounding;
                        if (whirr && whirr->isPlaying()) {
                            whirrLoudest = std::max(whirrLoudest, whirr->volume());
                            if (!spin("stopped").isNil()) whirrFading = std::min(whirrFading, whirr->volume());
                        }
                        pointerKick = std::max(pointerKick, pointerDeflection());
                        purseSwell = std::max(purseSwell, purseScale());
                        return (!spin("coins").isNil() && !spin("plate").isNil() && !spin("rolled").isNil() &&
                                !spin("purse").isNil() && !spin("chained").isNil() &&
                                spin("itemIcons").asInt() >= 2) ||
                               !spin("itemFailed").isNil() ||
                               !spin("failed").isNil();
                    },
                    stepTimeout, frameRate))
        wheelWhy = timedOut(spin("index").isNil()  ? "the hall dealt no wheel slot"
                            : spin("coins").isNil() ? "the wheel's coins did not all arrive"
                            : spin("purse").isNil() ? "the purse did not count up to the prize"
                            : spin("rolled").isNil() ? "the day's number did not come to rest"
                            : spin("chained").isNil() ? "the prize wheel's coins did not all reach the purse"
                            : spin("itemIcons").asInt() < 2 ? "the prize's bag item did not show twice"
                                                    : "the prize wheel did not stop",
                            stepTimeout);
    if (wheelWhy.empty() && !spin("failed").isNil()) wheelWhy = "the hall's wheel reply was unreadable: " + spin("failed").toString();
    if (wheelWhy.empty() && !spin("itemFailed").isNil()) wheelWhy = "the prize's bag item: " + spin("itemFailed").toString();
    // The board's head pictures, each asked of the hall's head address through its cache.
    const auto heads = [lua](const char* what) { return lua->global(std::string("lobby_main_logic.hall.heads.") + what); };
    const bool headsIn = framePlayUntil(
        host, [&] { return !heads("asked").isNil() && heads("answered").asInt() >= heads("asked").asInt(); },
        stepTimeout, frameRate);
    // Two more passes: the mask fades what the last fly-in step showed.
    advanceFrame(host);
    advanceFrame(host);

    CheckCounts counts;
    const int64_t games = lua->global("lobby_main_logic.hall.games").asInt();
    counts.count("games listed", games);
    counts.check("cells flown in", flownIn(), list->GetItemCount());
    int faded = 0, graphics = 0;
    for (const auto& item : list->listItem) {
        if (!item) continue;
        for (auto* g : item->sceneObject()->getAllInChildren<engine::ClippableGraphic>()) {
            ++graphics;
            if (g->sceneObject()->get<UIExt::UIGradientMaskEffect>()) ++faded;
        }
    }
    counts.check("graphics faded", faded, graphics);
    auto* ads = below(root, "ads");
    const bool fastMask = ads && ads->get<UIExt::UIFastMask>() && ads->get<UIExt::UIFastMask>()->enabled();
    counts.count("carousel cells", lua->global("lobby_main_logic.hall.adsShown").asInt());
    Rank_CoinHelper* board = Rank_CoinHelper::getInst();
    counts.count("board entries", board ? board->iGetCount : 0);
    const int64_t selfRank = lua->global("lobby_main_logic.hall.selfRank").isNil()
                                 ? 0
                                 : lua->global("lobby_main_logic.hall.selfRank").asInt();
    const int64_t lampStop = lua->global("lobby_main_logic.hall.lampStop").isNil()
                                 ? 0
                                 : lua->global("lobby_main_logic.hall.lampStop").asInt();
    counts.check("lamp stops on the own rank", selfRank > 0 && lampStop == selfRank);
    // The demo players' heads (the operator's heads folder: the n-th from 2001 is
    // 4 + n pixels square) show on their rows; the player has none.
    int headsRight = 0, headRows = 0;
    if (board && headsIn) {
        const auto* rows = below(root, "ranks");
        for (int32_t i = 0; i < board->iGetCount && i < 6; ++i) {
            const std::shared_ptr<RankDataPlus> entry = board->entryAt(i);
            const auto* head = rows ? rows->transform()->find(fmt::format("row_{}/head", i + 1)) : nullptr;
            const auto* image = head ? head->sceneObject()->get<engine::TextureImage>() : nullptr;
            if (!entry) continue;
            ++headRows;
            const int32_t n = entry->userId - 2001;
            const auto texture = image ? image->texture() : nullptr;
            const bool right = n >= 0 && n < 5 ? texture && texture->width() == 4 + n && texture->height() == 4 + n
                                               : image && !texture;
            if (right) ++headsRight;
        }
    }
    counts.check("board heads shown", headsRight, headRows);
    counts.count("shop clicks", lua->global("lobby_main_logic.hall.shopClicks").asInt());
    // The shop button grows while held and is back at its size by now.
    const auto* shopButton = below(root, "shop");
    counts.check("shop buttons grown while held",
                 shopHeld > 1.001f && shopButton && std::abs(shopButton->transform()->localScale().x - 1) < 1e-3f);
    counts.check("shop panels faded in", panelShown);
    counts.check("shop panels faded out", panelHidden);
    counts.check("glass panels blurred while up", glassShown && glassGone);
    counts.check("halls paused under the shop", pauseWhy.empty());
    counts.check("hall music from the start", musicFromStart);
    counts.check("music dips under the shop", musicDipped && musicBack);
    counts.check("button clicks heard", clicksHeard, presses);
    counts.check("sound switches off and on again", switchWhy.empty());
    counts.check("hall ambiences from its banks", hallBanksWhy.empty());
    if (news) {
        // Pages 1, 2, 3 and round to 1, each showing the board's entry of its rank.
        const std::string pages = lua->global("lobby_main_logic.hall.newsPages").toString();
        counts.check("news pages in turn", pages == "1,2,3,1");
        const auto* text = news->m_currPageObj ? news->m_currPageObj->transform()->find("Text") : nullptr;
        const auto* label = text ? text->sceneObject()->get<engine::Label>() : nullptr;
        const std::shared_ptr<RankDataPlus> first = board && board->iGetCount > 0 ? board->entryAt(0) : nullptr;
        counts.check("news pages as the board", label && first && label->text() == first->nickName);
    }
    counts.check("featured games carried round", featuredWhy.empty());
    if (wheelWhy.empty()) {
        const int64_t index = spin("index").asInt(), award = spin("award").asInt();
        if (hall) {
            const auto dealt = hall->wheelSpins();
            counts.check("wheel slots as dealt", !dealt.empty() && dealt.back().index == index &&
                                                     dealt.back().award == award);
        }
        // Three times round and on to the slot, its prize on the purse.
        const double stopped = spin("stopped").isNil() ? -1 : spin("stopped").asDouble();
        counts.check("wheel stops on its slot", stopped == 360.0 * 3 + double(index) * 360.0 / 8);
        // The purse counted up to it, swelling as it went, and settled back.
        auto* purse = below(root, "purse") ? below(root, "purse")->get<engine::Label>() : nullptr;
        const std::string prizeText = "+" + std::to_string(award);
        counts.check("prizes shown", purse && purse->text() == prizeText && spin("purse").toString() == prizeText &&
                                         spin("purseRolled").toString() == prizeText);
        counts.check("purses counted up to the prize",
                     spin("purseSteps").asInt() >= 2 && spin("purseRising").truthy() && purseSwell > 1.2f &&
                         std::abs(purseScale() - 1.0f) < 1e-3f);
        // The prize wheel went twice round from its first plate to the slot's,
        // which now stands under the pointer at the top, and its pegs kicked.
        const auto* prize = below(root, "prize_wheel");
        const float z = prize ? prize->transform()->localEulerAngles().z : -1;
        const float off = std::fmod(std::abs(z + 45.0f * float(index)), 360.0f);
        counts.check("prize wheels stopped on the dealt slot",
                     spin("plate").asInt() == index + 1 && std::min(off, 360.0f - off) < 0.5f && spin("kicks").asInt() > 0);
        counts.check("prize pointers kicked by the pegs", pointerKick > 1);
        // The plate's coins flew in a chain from the prize wheel and all lie on the purse.
        const auto* chainObj = below(root, "chain_coins");
        const auto* chain = chainObj ? chainObj->get<Utilities::NewCoinFly>() : nullptr;
        const auto* purseObj = below(root, "purse");
        int landed = 0;
        if (chain && purseObj)
            for (const auto& coin : chain->coins())
                if (const engine::Transform* at = coin ? coin->m_sTrans.get() : nullptr;
                    at && coin->IsEnd() && (at->position() - purseObj->transform()->position()).magnitude() < 0.5f)
                    ++landed;
        // The prize's bag item, on its plate and in the bag, from the hall's
        // icon file kept in the bag icon cache.
        const auto iconShown = [root](const char* path) {
            const auto* obj = below(root, path);
            const auto* image = obj ? obj->get<engine::TextureImage>() : nullptr;
            const auto texture = image ? image->texture() : nullptr;
            return texture && texture->width() == 7 && texture->height() == 5;
        };
        const Utilities::BagImageCache* bag = Utilities::BagImageCache::getInst();
        counts.check("bag items shown from the hall's icon", iconShown("prize_item") && iconShown("bag_slot") &&
                                                                spin("item").toString() == localop::HallEndpoints::kWheelItem &&
                                                                std::filesystem::exists(bag->localPath + spin("item").toString() + ".png"));
        counts.check("plate coins chained onto the purse", landed,
                     chain && chain->completed() && chain->launched() == chain->g_iCoinCount ? chain->g_iCoinCount : -1);
        counts.count("coins flown", spin("coins").asInt());
        // Each coin that landed, from the wheel and from the prize wheel's
        // chain, sounded from the hall's banks, and the prize once.
        const auto banks = [lua](const char* what) { return lua->global(std::string("lobby_main_logic.banks.") + what); };
        const int64_t landedCoins = spin("coins").asInt() + (chain ? chain->g_iCoinCount : 0);
        counts.check("landed coins heard from the hall's banks",
                     std::min<int64_t>(banks("coins").asInt(), audio.startCount(kHallCoin) - coinSoundsBefore),
                     landedCoins);
        counts.check("prizes heard from the hall's banks",
                     audio.startCount(kHallPrize) - prizeSoundsBefore == 1 && banks("prizes").asInt() == 1);
        counts.check("wheel whirrs faded out as they stopped",
                     whirr && !whirr->isPlaying() && whirrLoudest > 0 && whirrFading < whirrLoudest);
        counts.check("shakes that turned the wheel and buzzed", spin("shakes").asInt() == 1 && device.vibrations() == buzzesBefore + 1);
    }
    // The player's entry went to the back of the strip, one step a rank, and
    // climbed to its rank; each pass over the strip's break put a copy of it
    // in its own slot.
    std::string stripWhy;
    if (!strip) {
        stripWhy = "the hall widgets have no rank strip";
    } else if (!framePlayUntil(host, [&] { return stripAtRest(*strip, *lua); }, stepTimeout, frameRate)) {
        stripWhy = timedOut(lua->global("lobby_main_logic.hall.strip.climbing").truthy()
                                ? "the strip's climb did not come to rest"
                                : "the strip's climb did not start",
                            stepTimeout);
    } else if (auto failed = lua->global("lobby_main_logic.hall.strip.failed"); !failed.isNil()) {
        stripWhy = failed.toString();
    } else {
        const auto stripCount = [&number](const char* what) {
            return number((std::string("lobby_main_logic.hall.strip.") + what).c_str());
        };
        const int64_t back = Lb_RankChange::kItems;
        const int64_t worse = stripCount("worse"), better = stripCount("better"), arrivals = stripCount("arrivals");
        const int64_t ownSwaps = stripCount("ownSwaps");
        if (auto why = stripWrong(*strip, selfRank, stripPlaces, board)) {
            stripWhy = *why;
        } else if (worse != back - 1 || better != back - selfRank || arrivals != 1) {
            stripWhy = fmt::format("the strip sounded {} steps back, {} up and {} arrivals, not {}, {} and 1", worse,
                                   better, arrivals, back - 1, back - selfRank);
        } else if (ownSwaps != (selfRank < 5 ? 2 : 1)) {
            // Each pass over the break between ranks 4 and 5 puts a copy of the entry in its slot.
            stripWhy = fmt::format("the strip exchanged the player's entry {} times", ownSwaps);
        }
    }
    counts.check("rank strips climbed to the own rank", stripWhy.empty());
    // ... and back to its start, to slide out again.
    const bool tickerBack = tickerOut && framePlayUntil(host, [&] {
        return ticker->m_bLeft && std::abs(tickerOff().second) < 0.01f;
    }, stepTimeout, frameRate);
    counts.check("ticker news slid out and back", tickerBack);
    // The VIP bar grew from the points before the shop's orders to the
    // player's points now, stopping at each level it reached on the way.
    std::string vipWhy;
    auto* vipBar = below(root, "vip_bar") ? below(root, "vip_bar")->get<VipProcessor>() : nullptr;
    const auto vip = [lua](const char* what) { return lua->global(std::string("lobby_main_logic.hall.vip.") + what); };
    if (!vipBar)
        vipWhy = "the hall widgets have no VIP bar";
    else if (!framePlayUntil(host, [&] { return vip("done").truthy(); }, stepTimeout, frameRate))
        vipWhy = timedOut("the VIP bar did not come to rest (levels " + vip("levels").toString() + ")", stepTimeout);
    else
        vipWhy = vipBarWrong(*vipBar, vip("from").asInt(), vip("to").asInt(), vip("levels").toString()).value_or("");
    counts.check("VIP bars grown to the player's points", vipWhy.empty());
    // The day's number rolled in to the prize, every reel at rest on its digit.
    auto* daily = below(root, "daily_number") ? below(root, "daily_number")->get<Lb_LuckySpin>() : nullptr;
    if (wheelWhy.empty()) {
        const int64_t award = spin("award").asInt();
        std::string digits;
        if (daily)
            for (const auto& roll : daily->rolls)
                digits += roll && roll->img0 && roll->img0->sprite() ? roll->img0->sprite()->name() : "?";
        counts.check("day's numbers rolled to the prize", daily && daily->rollState == 0 && daily->result == 31 &&
                                                              spin("rolled").asInt() == award &&
                                                              digits == fmt::format("{:05}", award));
    }
    const std::string line = counts.line() + fmt::format(", own rank {}", selfRank);
    if (trace) trace->note(0, "lobby", line);
    report.gameLine("lobby", line);
    if (!done) return StepFailure{step, timedOut("the widgets did not settle (" + line + ")", stepTimeout)};
    if (!fastMask) return StepFailure{step, "the carousel has no fast mask"};
    if (!wheelWhy.empty()) return StepFailure{step, wheelWhy + " (" + line + ")"};
    if (!featuredWhy.empty()) return StepFailure{step, "the featured games: " + featuredWhy + " (" + line + ")"};
    if (!stripWhy.empty()) return StepFailure{step, "the rank strip: " + stripWhy + " (" + line + ")"};
    if (!vipWhy.empty()) return StepFailure{step, "the VIP bar: " + vipWhy + " (" + line + ")"};
    if (!pauseWhy.empty()) return StepFailure{step, "the shop's pause: " + pauseWhy + " (" + line + ")"};
    if (!switchWhy.empty()) return StepFailure{step, "the hall's sound: " + switchWhy + " (" + line + ")"};
    if (!hallBanksWhy.empty()) return StepFailure{step, "the hall's banks: " + hallBanksWhy + " (" + line + ")"};
    if (auto failure = counts.failure({"games listed", "carousel cells", "board entries", "shop clicks", "coins flown"}))
        return StepFailure{step, *failure + " (" + line + ")"};
    report.passed(step, line);
    return std::nullopt;
}

}  // namespace road

namespace road {


std::optional<StepFailure> adPager(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                   Trace* trace) {
    const char* step = "ad pager";
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{step, "no hall Lua state"};
    auto* root = engine::SceneObject::find("hall_widgets");
    auto* obj = below(root, "ad_pager");
    auto* pager = obj ? obj->get<Lb_AdScroller>() : nullptr;
    if (!pager) return StepFailure{step, "the hall widgets have no ad pager"};
    const HallGate gate;
    if (auto failed = showWidget(step, *lua, "showAdPager")) return failed;
    const auto state = [lua](const char* what) {
        return lua->global(std::string("lobby_main_logic.adPager.") + what).toString();
    };
    // The pages shown so far, in turn.
    const auto pages = [&state] {
        std::vector<int> out;
        std::string text = state("pages");
        for (size_t at = 0; at < text.size();) {
            const size_t comma = std::min(text.find(',', at), text.size());
            out.push_back(std::atoi(text.substr(at, comma - at).c_str()));
            at = comma + 1;
        }
        return out;
    };
    // At rest on page `index`: the strip stands on that page's place.
    const auto onPlace = [pager](int index) {
        const engine::RectTransform* list = pager->content.get();
        return list && pager->preferedWidth > 0 && !(pager->m_pMoveTw && pager->m_pMoveTw->isActive()) &&
               std::abs(list->anchoredPosition().x + pager->preferedWidth * float(index)) < 0.01f;
    };
    CheckCounts counts;
    const int32_t banners = static_cast<int32_t>(pager->listConfigItems.vec().size());
    counts.count("banners", banners);
    // Display order 1, 2, 3; the banner offered twice is kept once.
    const auto* first = below(root, "ad_pager/list/page_1/Text");
    const auto* firstLabel = first ? first->get<engine::Label>() : nullptr;
    counts.check("banners in display order", state("banners") == "ad_wheel,ad_shop,ad_tables" && firstLabel &&
                                                 firstLabel->text() == "ad_wheel");
    // By itself: to the last page, back to the first (each end shown as the
    // pager turns there), and the turn to go on.
    const std::vector<int> walk{0, 1, 2, 2, 1, 0, 0};
    int stopsOnPlace = 0;
    size_t seen = 0;
    const auto walkedAll = [&] {
        const std::vector<int> now = pages();
        for (; seen < now.size() && seen < walk.size(); ++seen)
            if (onPlace(now[seen])) ++stopsOnPlace;
        return now.size() >= walk.size();
    };
    // The first page shows at once, before the first flip can move it.
    const bool walked = walkedAll() || framePlayUntil(host, walkedAll, stepTimeout, frameRate);
    const std::vector<int> flipped = pages();
    const bool walkRight = walked && std::equal(walk.begin(), walk.end(), flipped.begin(), flipped.end());
    counts.check("pages flipped to the last and back", walkRight);
    counts.check("pages at rest on their place", stopsOnPlace, int64_t(walk.size()));
    // The player swipes the pager leftwards, a few steps a frame, and lets go.
    std::string swipeWhy;
    if (walkRight) {
        engine::Input& input = engine::Platform::current().input;
        const engine::Vector2 at = engine::RectUtil::worldToScreenPoint(nullptr, obj->transform()->position());
        input.moveMouse(at.x, at.y);
        input.pressMouse(0);
        advanceFrame(host);
        for (int k = 1; k <= 4; ++k) {
            input.moveMouse(at.x - 20.0f * float(k), at.y);
            advanceFrame(host);
        }
        input.releaseMouse(0);
        advanceFrame(host);
        const bool followed = framePlayUntil(host, [&] { return pages().size() > walk.size(); }, stepTimeout, frameRate);
        const std::vector<int> now = pages();
        if (!followed)
            swipeWhy = timedOut("the pager did not follow the swipe", stepTimeout);
        else if (now[walk.size()] != 1 || !onPlace(1))
            swipeWhy = fmt::format("the swipe left it on page {}, not on the next one", now[walk.size()]);
        else if (pager->velocity != 1500.0f)
            swipeWhy = fmt::format("the last move ran at {}, not at the swipe's speed", pager->velocity);
    }
    if (walkRight) counts.check("swipes followed to the next page", swipeWhy.empty());
    const std::string line = counts.line() + ", pages " + state("pages");
    if (trace) trace->note(0, "ads", line);
    report.gameLine("ads", line);
    if (!walked) return StepFailure{step, timedOut("the pager did not flip to its last page and back (" + line + ")", stepTimeout)};
    if (!swipeWhy.empty()) return StepFailure{step, swipeWhy + " (" + line + ")"};
    if (auto failure = counts.failure({"banners"})) return StepFailure{step, *failure + " (" + line + ")"};
    report.passed(step, line);
    return std::nullopt;
}

std::optional<StepFailure> bulletin(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                    Trace* trace) {
    const char* step = "bulletin";
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{step, "no hall Lua state"};
    auto* root = engine::SceneObject::find("hall_widgets");
    auto* obj = below(root, "bull");
    auto* bull = obj ? obj->get<Lb_BullHelper>() : nullptr;
    if (!bull) return StepFailure{step, "the hall widgets have no broadcast banner"};
    const HallGate gate;
    if (auto failed = showWidget(step, *lua, "showBulletin")) return failed;
    // What the banner shows each time it comes up: its text and background,
    // and whether it paused before the next.
    struct Showing {
        std::string text, background;
        bool pausedAfter = false;
    };
    std::vector<Showing> shown;
    bool wasShowing = false;
    const auto look = [&] {
        const bool showing = bull->showStatus == Lb_BullHelper::kShowing;
        if (showing && (!wasShowing || (bull->txtBull && bull->txtBull->text() != shown.back().text))) {
            const auto& bg = bull->imgBullBg;
            shown.push_back({bull->txtBull ? bull->txtBull->text() : std::string(),
                             bg && bg->sprite() ? bg->sprite()->name() : std::string()});
        }
        if (!shown.empty() && bull->showStatus == Lb_BullHelper::kPause) shown.back().pausedAfter = true;
        wasShowing = showing;
        return lua->global("lobby_main_logic.bulletin.done").truthy();
    };
    const bool done = look() || framePlayUntil(host, look, stepTimeout * 3, frameRate);
    // The one put first, then the others as they came; the big winner's large.
    const std::vector<std::pair<std::string, std::string>> want{
        {"Mira took 12000 at the wheel", "ftop_bull_infobg2"},
        {"The tables open at nine", "ftop_bull_infobg"},
        {"Oskar joined the hall", "ftop_bull_infobg"}};
    CheckCounts counts;
    counts.count("notices shown", int64_t(shown.size()));
    int64_t inTurn = 0, paused = 0;
    for (size_t k = 0; k < want.size() && k < shown.size(); ++k) {
        if (shown[k].text == want[k].first && shown[k].background == want[k].second) ++inTurn;
        if (shown[k].pausedAfter) ++paused;
    }
    counts.check("notices in turn on their background", inTurn, int64_t(want.size()));
    counts.check("pauses after a notice", paused, int64_t(want.size()));
    std::string order;
    for (const Showing& s : shown) order += (order.empty() ? "" : " | ") + s.text + " on " + s.background;
    const std::string line = counts.line();
    if (trace) trace->note(0, "bulletin", line);
    report.gameLine("bulletin", line);
    if (!done) return StepFailure{step, timedOut("the banner's queue did not run dry (" + order + ")", stepTimeout * 3)};
    if (shown.size() != want.size())
        return StepFailure{step, fmt::format("the banner came up {} times, not {} ({})", shown.size(), want.size(), order)};
    if (auto failure = counts.failure({"notices shown"})) return StepFailure{step, *failure + " (" + order + ")"};
    report.passed(step, line);
    return std::nullopt;
}

}  // namespace road
