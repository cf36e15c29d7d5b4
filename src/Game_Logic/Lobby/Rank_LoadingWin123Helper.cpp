/*
 * Fills three winner slots below the scene object's "rank" child. init finds the parts and hides
 * the slots, and show later copies in what Rank_Win123Helper already holds for the current game;
 * nothing here sends a request. init must come first, as reset and show do nothing without the
 * root it finds. Parts missing from the layout stay as empty references and are skipped when used.
 */
#include "Game_Logic/Lobby/Rank_LoadingWin123Helper.h"

#include "Game_Logic/Lobby/Rank_CoinHelper.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {
std::unique_ptr<Rank_LoadingWin123Helper> g_inst;

engine::Transform* at(engine::SceneObject* root, const std::string& path) {
    return root ? root->transform()->find(path) : nullptr;
}
template <class T>
engine::Ref<T> partAt(engine::SceneObject* root, const std::string& path) {
    engine::Transform* t = at(root, path);
    return t ? engine::Ref<T>(t->sceneObject()->get<T>()) : engine::Ref<T>();
}
// The cast gives null when the object has a plain Transform, which leaves the reference empty just
// like a missing path.
engine::Ref<engine::RectTransform> rectAt(engine::SceneObject* root, const std::string& path) {
    return engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(at(root, path)));
}
}  // namespace

Rank_LoadingWin123Helper* Rank_LoadingWin123Helper::getInst() {
    if (!g_inst) g_inst = std::make_unique<Rank_LoadingWin123Helper>();
    return g_inst.get();
}

void Rank_LoadingWin123Helper::resetInst() { g_inst.reset(); }

// Lengths count UTF-16 units, not bytes. With limits 8 and 6, a name of 8 units stays whole and
// one of 9 becomes its first 6 plus "..". A negative limit returns the name unchanged.
std::string Rank_LoadingWin123Helper::formatShowName(const std::string& name, int32_t limitLen, int32_t useLen) {
    if (limitLen < 0 || useLen < 0 || engine::utf16Length(name) <= static_cast<size_t>(limitLen)) return name;
    return std::string(engine::leftUtf16(name, static_cast<size_t>(useLen))) + "..";
}

// Integer division cuts off the rest instead of rounding: 1,999,999 gives "1M". Values below
// 1,000, negative ones included, are written in full.
std::string Rank_LoadingWin123Helper::formatShowCoin(int64_t coin) {
    if (coin >= 1'000'000'000) return engine::formatNumber(coin / 1'000'000'000, "N0") + "B";
    if (coin >= 1'000'000) return engine::formatNumber(coin / 1'000'000, "N0") + "M";
    if (coin >= 1'000) return engine::formatNumber(coin / 1'000, "N0") + "K";
    return engine::formatNumber(coin, "N0");
}

// A null object is allowed and yields an item whose references are all empty, so callers get a
// usable item even for a missing slot. The name is blanked and the coin line laid out for 0,
// replacing whatever text the layout came with.
std::shared_ptr<LoadingWin123> Rank_LoadingWin123Helper::createUIItem(engine::SceneObject* go, int32_t num) {
    auto item = std::make_shared<LoadingWin123>();
    item->obj = go;
    item->head = partAt<engine::TextureImage>(go, "head_icon");
    item->name = partAt<engine::Label>(go, "name");
    item->value = partAt<engine::Label>(go, "coin_num/num");
    item->rtCoin = rectAt(go, "coin_num");
    item->rtCoinIcon = rectAt(go, "coin_num/coin");
    item->rtCoinValue = rectAt(go, "coin_num/num");
    if (item->name) item->name->setText("");
    formatShowCoin1(*item, 0);
    (void)num;
    return item;
}

// The child names count from 1 while the array counts from 0, so "rank/head_1" becomes item 0.
// reset comes last because it hides the items just created.
void Rank_LoadingWin123Helper::init(engine::SceneObject* go) {
    if (!m_bOpenLoadingRanking || !go) return;
    m_pGo = go;
    engine::Transform* root = go->transform()->find("rank");
    m_pGoRoot = root ? root->sceneObject() : nullptr;
    for (int32_t i = 0; i < 3; ++i) {
        engine::Transform* slot = go->transform()->find("rank/head_" + std::to_string(i + 1));
        m_pObjItems[static_cast<size_t>(i)] = createUIItem(slot ? slot->sceneObject() : nullptr, i + 1);
    }
    reset();
}

// Hides the three slots; the "rank" root around them is hidden only if m_bHideRankingWhenNoData is
// set, and otherwise keeps its state.
void Rank_LoadingWin123Helper::reset() {
    if (!m_bOpenLoadingRanking || !m_pGoRoot) return;
    if (m_bHideRankingWhenNoData) m_pGoRoot->setActive(false);
    for (auto& item : m_pObjItems)
        if (item && item->obj) item->obj->setActive(false);
}

// Ranks without data are skipped and their slots left as they are, so a game with only two known
// winners shows two slots after a reset. The head picture is replaced only if the entry's texture
// is loaded by now; a texture that arrives later needs another call.
void Rank_LoadingWin123Helper::show() {
    if (!m_bOpenLoadingRanking || !m_pGoRoot) return;
    for (int32_t rank = 1; rank <= 3; ++rank) {
        auto data = Rank_Win123Helper::getInst()->getRankDataByGameId(AppInfo::iGameId, rank);
        auto& item = m_pObjItems[static_cast<size_t>(rank - 1)];
        if (!data || !item) continue;
        if (item->name) item->name->setText(formatShowName(data->nickName, 8, 6));
        formatShowCoin1(*item, data->rankValue);
        item->data = data;
        if (item->head && data->texture) item->head->setTexture(data->texture);
        if (item->obj) item->obj->setActive(true);
        // Reached only when a rank has data, so a root hidden by reset stays hidden if there is
        // nothing to show.
        m_pGoRoot->setActive(true);
    }
}

// Centres icon and number as one group. With a box 200 wide, an icon of 30 and a text of 70, x is
// (200 - 100) * 0.5 = 50, so the icon goes to 50 and the number to 80. The text has to be set
// first, because preferredWidth measures it.
void Rank_LoadingWin123Helper::formatShowCoin1(LoadingWin123& item, int64_t coin) {
    if (item.value) item.value->setText(formatShowCoin(coin));
    if (!item.rtCoin || !item.rtCoinIcon || !item.rtCoinValue || !item.value) return;
    float iconWidth = item.rtCoinIcon->rect().width;
    float x = (item.rtCoin->rect().width - (iconWidth + item.value->preferredWidth())) * 0.5f;
    auto place = [](engine::RectTransform& t, float px) {
        auto p = t.localPosition();
        t.setLocalPosition({px, p.y, 0.0f});
    };
    place(*item.rtCoinIcon, x);
    place(*item.rtCoinValue, x + iconWidth);
}
