/*
 * Scrolls an endless-looking level map with three page objects that are reused. Slot 1 is the
 * middle page, slot 0 lies one page height below it and slot 2 one above; pageArr holds the
 * 1-based page number of each slot. Crossing a page edge swaps a neighbour into the middle and
 * lays out all three again. Point lists are keyed by page object, so they follow it through swaps.
 * A configuration must be set first, then the level number, then OpenMap.
 */
#include "Game_Logic/Zelu/Zelu_GuessMap.h"

#include <algorithm>
#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// Parts missing from a template are left null, and this check lets callers switch them without
// testing.
void show(const engine::Ref<SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}

SceneObject* child(SceneObject* root, std::string_view path) {
    auto* t = root->transform()->find(path);
    return t ? t->sceneObject() : nullptr;
}

void tint(PointInfo& p, const engine::Color& c) {
    if (p.iconImg) p.iconImg->setColor(c);
    if (p.bossIconImg) p.bossIconImg->setColor(c);
    if (p.textIndex) p.textIndex->setColor(c);
}

}  // namespace

void Zelu_GuessMap::onCreate() {
    if (auto* t = GetChild("template")) {
        goTemplete = t;
        // The template stays hidden and serves for copying; LayoutSlot switches the copies on.
        t->setActive(false);
    }
    for (int i = 0; i < 3; ++i) {
        SceneObject* bg = GetChild("map/bg" + std::to_string(i + 1));
        goMapBgs[i] = bg;
        if (bg) pointDictionary[bg];
    }
    // The first page's height is used for all three, cut to a whole number.
    if (goMapBgs[0]) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(goMapBgs[0]->transform()))
            page_Height = static_cast<int>(rt->rect().height);
    }
}

void Zelu_GuessMap::SetZeluConf(std::shared_ptr<Zelu_OtherConf> conf) {
    // The first valid configuration stays for the life of the map; later ones are ignored without
    // a log entry.
    if (otherConf) return;
    if (!conf || !conf->valid()) {
        LogManager::getInst()->LogError("Zelu_GuessMap.SetZeluConf: the map needs POINT_NUM >= 1 and LOOP_COUNT 1 to 200");
        return;
    }
    otherConf = std::move(conf);
}

void Zelu_GuessMap::SetNowLevelNum(int levelNum) {
    const int N = pointNum();
    if (N < 1) {
        LogManager::getInst()->LogError("Zelu_GuessMap.SetNowLevelNum: no configuration");
        return;
    }
    iNowLevelNum = levelNum;
    // Keeps pages beyond the current one available. Level 25 with 10 points per page gives 2 + 4 =
    // 6 pages, thus 60 levels.
    maxPage = std::max(levelNum, 0) / N + 4;
    if (list_Level.size() < static_cast<size_t>(maxPage) * N) initMapLevel();
}

void Zelu_GuessMap::initMapLevel() {
    const int N = pointNum();
    if (N < 1) return;
    const int n = iNowLevelNum;
    // Appends missing levels and leaves existing entries as they are. With current level 3, levels
    // 1 and 2 meet both tests, level 3 just the first, and level 4 neither.
    for (int i = static_cast<int>(list_Level.size()); i < maxPage * N; ++i)
        list_Level.push_back({i + 1, otherConf->stageOf(i + 1), i < n, i + 1 < n});
}

// Level numbers start at 1 while the list starts at 0. Numbers outside the list give null.
const LevelInfo* Zelu_GuessMap::level(int num) const {
    if (num < 1 || num > static_cast<int>(list_Level.size())) return nullptr;
    return &list_Level[num - 1];
}

void Zelu_GuessMap::UpdateNowLevel() {
    const int n = iNowLevelNum;
    // The level before the current one becomes passed. Level 1 has none before it, so the lower
    // bound skips it.
    if (n - 1 >= 1 && n - 1 <= static_cast<int>(list_Level.size())) list_Level[n - 2].bIsPass = true;
    if (n >= 1 && n <= static_cast<int>(list_Level.size())) {
        list_Level[n - 1].bIsOpen = true;
        list_Level[n - 1].bIsPass = false;
    }
}

// Adds up local positions through all parents, ignoring scale and rotation. Null gives zero.
Vector3 Zelu_GuessMap::GetWodgetScreenPos(const engine::Transform* t) {
    Vector3 sum{};
    for (; t; t = t->parent()) sum = sum + t->localPosition();
    return sum;
}

// Returns where the middle page should stand to bring the current level into view, and also writes
// pageArr. For level 25 with 10 points, pages 2 and 3 are stored and the point index is 4. The
// point must already exist on the middle page, and its y includes that page's present position.
Vector3 Zelu_GuessMap::getNowPointPos() {
    const int N = pointNum();
    if (N < 1 || !goMapBgs[1]) return {};
    const int a = iNowLevelNum - 1;
    pageArr[0] = a / N;
    pageArr[1] = a / N + 1;
    float height = page_Height / 2;
    const PointList& pts = pointDictionary[goMapBgs[1].get()];
    // The double modulo keeps the index in range for level 0, where a is -1: with 10 points it
    // yields 9.
    const size_t i = static_cast<size_t>(((a % N) + N) % N);
    if (i < pts.size() && pts[i]->go) height -= GetWodgetScreenPos(pts[i]->go->transform()).y;
    // The first page may not sit above 0 nor the last one below it, as there is no further page to
    // fill the gap.
    if (pageArr[1] <= 1 && height > 0) height = 0;
    if (pageArr[1] >= maxPage && height < 0) height = 0;
    return {0, height, 0};
}

void Zelu_GuessMap::OpenMap(bool isNewPass) {
    for (int k = 0; k < 3; ++k) {
        if (goMapBgs[k]) goMapBgs[k]->transform()->setLocalPosition({0, static_cast<float>(page_Height * (k + 1)), 0});
        pageArr[k] = k + 1;
    }
    // The first layout creates the points that getNowPointPos measures. That call also sets
    // pageArr[1] to the current level's page, which the second layout then fills in.
    SetMiddlePage(0, isNewPass);
    const Vector3 pos = getNowPointPos();
    if (goMapBgs[1]) goMapBgs[1]->transform()->setLocalPosition(pos);
    SetMiddlePage(1, isNewPass);
}

void Zelu_GuessMap::PlaceNeighbours() {
    if (!goMapBgs[1]) return;
    const Vector3 mid = goMapBgs[1]->transform()->localPosition();
    const auto h = static_cast<float>(page_Height);
    if (goMapBgs[0]) goMapBgs[0]->transform()->setLocalPosition({mid.x, mid.y - h, mid.z});
    if (goMapBgs[2]) goMapBgs[2]->transform()->setLocalPosition({mid.x, mid.y + h, mid.z});
}

// Makes the page in the given slot the middle one. From pages 2, 3, 4 with index 2, the objects in
// slots 1 and 2 trade places and the pages become 3, 4, 5. The new middle object keeps its
// position and the others are placed around it.
void Zelu_GuessMap::SetMiddlePage(int index, bool isNewPass) {
    if (index < 0 || index > 2) return;
    // Read before the swap, since pageArr[1] is overwritten next.
    const int page = pageArr[index];
    std::swap(goMapBgs[index], goMapBgs[1]);
    pageArr[1] = page;
    PlaceNeighbours();
    pageArr[0] = page - 1;
    pageArr[2] = page + 1;
    for (int s = 0; s < 3; ++s) LayoutSlot(s, isNewPass);
    SetMapSibling(isNewPass);
}

void Zelu_GuessMap::SetGrey(PointInfo& p) {
    tint(p, kGrey);
    show(p.goArrow, false);
    show(p.objIconNowEff, false);
    show(p.objBossIconNowEff, false);
}

void Zelu_GuessMap::LayoutSlot(int slot, bool isNewPass) {
    const int N = pointNum();
    SceneObject* obj = goMapBgs[slot].get();
    if (N < 1 || !obj) return;
    PointList& list = pointDictionary[obj];
    const int p = pageArr[slot];
    // Pages past either end keep their points, but hidden and renamed so that a search for a real
    // level does not match them.
    if (p < 1 || p > maxPage) {
        while (static_cast<int>(list.size()) < N && goTemplete) CreatePoint(list, goTemplete.get(), obj);
        for (int i = 0; i < N && i < static_cast<int>(list.size()); ++i) {
            show(list[i]->go, false);
            if (list[i]->go) list[i]->go->setName("point_-1");
        }
        return;
    }
    const int n = iNowLevelNum;
    const int boss = otherConf->m_iBossStage;
    // c is the level number less one. Page 3 with 10 points covers c 20 to 29, and i runs from 0
    // to 9.
    for (int c = (p - 1) * N; c < p * N; ++c) {
        const int i = c % N;
        while (static_cast<int>(list.size()) < i + 1 && goTemplete) CreatePoint(list, goTemplete.get(), obj);
        // Without a template no point can be added, so the layout stops here.
        if (static_cast<int>(list.size()) < i + 1) return;
        PointInfo& pt = *list[i];
        // Points are reused for other levels, so effects, icons, text and colour are all set
        // again.
        show(pt.objIconOpenEff, false);
        show(pt.objBossIconOpenEff, false);
        show(pt.go, true);
        if (pt.go) {
            // The name carries the level and is what GetPointObjByNum searches by: level 25 is
            // point_24.
            pt.go->setName("point_" + std::to_string(c));
            pt.go->transform()->setLocalPosition({static_cast<float>(otherConf->m_iPointXArr[i]),
                                                  static_cast<float>(otherConf->m_iPointYArr[i] - page_Height / 2), 0});
        }
        if (pt.textIndex) pt.textIndex->setText(std::to_string(c + 1));
        const LevelInfo* info = level(c + 1);
        const bool isBoss = info && info->iStage >= boss;
        show(pt.objBossIcon, isBoss);
        show(pt.objIcon, !isBoss);
        enum class Look { Plain, Grey, Current } look = Look::Plain;
        // In the normal view passed levels are grey and an open, unpassed one is current.
        if (info && !isNewPass) {
            look = info->bIsPass ? Look::Grey : info->bIsOpen ? Look::Current : Look::Plain;
        } else if (info && info->bIsOpen && info->bIsPass) {
            // After a new pass the level just finished is still drawn as current. With n = 25,
            // levels up to 23 are grey, 24 is current and 25 stays plain.
            look = c + 1 < n - 1 ? Look::Grey : c + 1 == n - 1 ? Look::Current : Look::Plain;
        }
        if (look == Look::Grey) {
            SetGrey(pt);
        } else {
            tint(pt, kWhite);
            show(pt.goArrow, look == Look::Current);
            show(pt.objIconNowEff, look == Look::Current && !isBoss);
            show(pt.objBossIconNowEff, look == Look::Current && isBoss);
            if (look == Look::Current && !pNowPoint) pNowPoint = GetPointObjByNum(isNewPass ? n - 1 : n);
        }
    }
}

// Finds the point showing a level on the three loaded pages, or null if it is on none of them. It
// also stamps the level into iNum, which SetNum1PointLayer relies on.
std::shared_ptr<PointInfo> Zelu_GuessMap::GetPointObjByNum(int levelNum) {
    if (levelNum > maxPage * pointNum()) return nullptr;
    const std::string want = std::to_string(levelNum - 1);
    for (int s = 0; s < 3; ++s) {
        if (pageArr[s] < 0 || pageArr[s] > maxPage || !goMapBgs[s]) continue;
        for (auto& pt : pointDictionary[goMapBgs[s].get()]) {
            if (!pt->go) continue;
            const std::string& name = pt->go->name();
            const size_t us = name.rfind('_');
            // The whole text after the last underscore must match, so 4 does not find point_24.
            if (us != std::string::npos && name.compare(us + 1, std::string::npos, want) == 0) {
                pt->iNum = levelNum;
                return pt;
            }
        }
    }
    return nullptr;
}

void Zelu_GuessMap::BringPageToFront(const PointInfo& p) {
    if (!p.go) return;
    const engine::Transform* parent = p.go->transform()->parent();
    for (int s = 2; s >= 0; --s) {
        if (goMapBgs[s] && goMapBgs[s]->transform() == parent) {
            // Index 2 is the last place among three pages.
            goMapBgs[s]->transform()->setSiblingIndex(2);
            return;
        }
    }
}

void Zelu_GuessMap::SetMapSibling(bool isNewPass) {
    // Looked up anew after each layout, because the old point may now stand for a different level.
    pNowPoint = GetPointObjByNum(isNewPass ? iNowLevelNum - 1 : iNowLevelNum);
    if (pNowPoint) BringPageToFront(*pNowPoint);
}

void Zelu_GuessMap::OnPress(SceneObject* obj) {
    for (int s = 0; s < 3; ++s) {
        if (obj && goMapBgs[s].get() == obj) {
            // DragMove shifts slot 1, so a pressed neighbour has to become the middle page first.
            SetMiddlePage(s, false);
            break;
        }
    }
    dragTime = engine::Time::time();
}

// dragTime holds the press time until now and the press length from here on: pressed at 10.0 and
// released at 10.3 gives 0.3.
void Zelu_GuessMap::DragEnd() { dragTime = engine::Time::time() - dragTime; }

void Zelu_GuessMap::DragMove(engine::Vector2 delta, bool isInertia) {
    if (!goMapBgs[1]) return;
    isHaveMapMove = true;
    const float dy = std::clamp(delta.y, -50.0f, 50.0f);
    Vector3 pos = goMapBgs[1]->transform()->localPosition();
    pos.y += dy;
    const int page = pageArr[1];
    // Refuses to pull the first page up past 0 or the last one down past it, and ends any inertia.
    if ((page <= 1 && pos.y > 0) || (page >= maxPage && pos.y < 0)) {
        isHaveMapMove = false;
        return;
    }
    goMapBgs[1]->transform()->setLocalPosition(pos);
    const auto h = static_cast<float>(page_Height);
    // Once the middle page has risen more than a page height, the page below it takes over; the
    // branch after this does the same downwards.
    if (dy > 0 && page > 0 && pos.y > h) {
        SetMiddlePage(0, false);
    } else if (dy < 0 && page < maxPage && pos.y < -h) {
        SetMiddlePage(2, false);
    }
    PlaceNeighbours();
    // onUpdate passes false for isInertia, so its own moves do not restart the timer.
    if (isInertia && isHaveMapMove) {
        mapInertiaStartYSDis = std::clamp(dy, -6.0f, 6.0f);
        mapInertiaStartTime = engine::Time::time();
    }
}

void Zelu_GuessMap::onUpdate() {
    if (!isHaveMapMove) return;
    const float now = engine::Time::time();
    // A press of no measured length gives no speed to carry on with.
    if (now - mapInertiaStartTime > kInertiaTime || dragTime <= 0) {
        isHaveMapMove = false;
        return;
    }
    // The speed fades evenly to zero and is greater after a shorter press. With 0.3 seconds left,
    // a distance of 6 and a press of 0.5, the move is 0.3 * (6 * 0.5 / 1.5 / 0.5) = 1.2.
    const float move = (mapInertiaStartTime + kInertiaTime - now) * (mapInertiaStartYSDis * 0.5f / 1.5f / dragTime);
    DragMove({0, move}, false);
}

// Copies the template under a page and collects its parts by child path. Position, name and text
// come later from LayoutSlot. The point is appended, so its place in the list is its place on the
// page.
void Zelu_GuessMap::CreatePoint(PointList& list, SceneObject* templ, SceneObject* parent) {
    if (!templ || !parent) return;
    SceneObject* go = engine::instantiate(*templ, parent->transform(), true);
    go->transform()->setLocalScale({1, 1, 1});
    auto p = std::make_shared<PointInfo>();
    p->go = go;
    p->rt = dynamic_cast<engine::RectTransform*>(go->transform());
    p->goArrow = child(go, "now");
    p->objIcon = child(go, "icon");
    if (auto* o = child(go, "icon/icon_1")) p->iconImg = o->get<engine::Image>();
    p->objIconNowEff = child(go, "icon/eff_now");
    p->objIconOpenEff = child(go, "icon/icon_1/eff_get");
    p->objBossIcon = child(go, "icon2");
    if (auto* o = child(go, "icon2/icon_2")) p->bossIconImg = o->get<engine::Image>();
    p->objBossIconNowEff = child(go, "icon2/eff_now");
    p->objBossIconOpenEff = child(go, "icon2/icon_2/eff_get");
    if (auto* o = child(go, "num")) p->textIndex = o->get<engine::Label>();
    list.push_back(std::move(p));
}

void Zelu_GuessMap::SetNum1PointLayer(bool isHighest) {
    if (!pNowPoint || !pNowPoint->go) return;
    // With isHighest, level 1 moves to index pointNum(); without it, level 1 goes back to index 0.
    pNowPoint->go->transform()->setSiblingIndex(isHighest && iNowLevelNum == 1 ? pointNum() : pNowPoint->iNum - 1);
}

void Zelu_GuessMap::InitNowPoint() {
    if (!pNowPoint) pNowPoint = GetPointObjByNum(iNowLevelNum);
}

Vector3 Zelu_GuessMap::GetNowPointWorldPos() {
    // Searches again even if a point is stored, unlike InitNowPoint. A level not on the loaded
    // pages clears pNowPoint and gives the zero vector.
    pNowPoint = GetPointObjByNum(iNowLevelNum);
    return pNowPoint && pNowPoint->go ? pNowPoint->go->transform()->position() : Vector3{};
}

void Zelu_GuessMap::NowPointComplete() {
    if (pNowPoint) {
        // Both effects are switched on, but each sits under its own icon, so the one below the
        // hidden icon does not show.
        show(pNowPoint->objIconOpenEff, true);
        show(pNowPoint->objBossIconOpenEff, true);
    }
    if (auto prev = GetPointObjByNum(iNowLevelNum - 1)) SetGrey(*prev);
}

void Zelu_GuessMap::ShowNowPointArrow() {
    if (!pNowPoint) return;
    // The page is raised first, then the highlight replaces the opening effects that
    // NowPointComplete switched on.
    BringPageToFront(*pNowPoint);
    show(pNowPoint->objIconNowEff, true);
    show(pNowPoint->objBossIconNowEff, true);
    show(pNowPoint->goArrow, true);
    show(pNowPoint->objIconOpenEff, false);
    show(pNowPoint->objBossIconOpenEff, false);
}
