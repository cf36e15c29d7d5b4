/*
 * Drives the banner through idle, showing, pause and back to idle with one-shot timers. Adding a
 * notice starts the cycle only when idle; otherwise it waits in the queue. showBull takes the
 * front notice and times hideBull, which times afterPause, which shows the next notice or reports
 * the queue empty. Each timer checks that the component still exists before it calls back.
 */
#include "Game_Logic/Lobby/Lb_BullHelper.h"

#include <charconv>

#include "Game_Logic/Lobby/Lb_Assets.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {
engine::SceneObject* childAt(engine::Component& c, const char* path) {
    engine::Transform* t = c.transform()->find(path);
    return t ? t->sceneObject() : nullptr;
}
}  // namespace

void Lb_BullHelper::onCreate() {
    bullAnime = sceneObject()->get<engine::ClipPlayer>();
    objParent = childAt(*this, "bull_bg");
    objClone = childAt(*this, "bull_bg/bull_content");
    if (objClone) txtBull = objClone->get<engine::Label>();
    if (auto* head = childAt(*this, "bull_bg/head/head_mask/head_icon")) imgHead = head->get<engine::Image>();
    if (objParent) imgBullBg = objParent->get<engine::Image>();
    m_pAtlas = Lb_Assets::load<engine::SpriteAtlas>(kAtlas);
    if (!m_pAtlas) LogManager::getInst()->LogError(std::string("Lb_BullHelper: no atlas ") + kAtlas);
    if (HallServices::localConfigText) {
        std::string v = HallServices::localConfigText("chat_large_bull_my");
        int32_t n = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole text must be a number: "12" is taken, while "12x" or an empty text keeps the
        // default.
        if (!v.empty() && ec == std::errc() && end == v.data() + v.size()) m_iLargeBullMy = n;
    }
}

void Lb_BullHelper::insertBull(const std::string& bull, std::shared_ptr<engine::Sprite> head, int32_t pos) {
    auto data = std::make_shared<Lb_BullData>();
    data->text = txtBull;
    data->bull = bull;
    data->head = std::move(head);
    // A negative position means the front. With 3 notices queued, 1 goes behind the first and 9 is
    // cut to 3, the end.
    size_t at = pos < 0 ? 0 : std::min(static_cast<size_t>(pos), m_listBullData.size());
    m_listBullData.insert(m_listBullData.begin() + static_cast<std::ptrdiff_t>(at), std::move(data));
    if (showStatus == kIdle) showBull();
}

void Lb_BullHelper::addBull(const std::string& bull, std::shared_ptr<engine::Sprite> head, int32_t my) {
    auto data = std::make_shared<Lb_BullData>();
    data->text = txtBull;
    data->bull = bull;
    data->head = std::move(head);
    data->bullMy = my;
    m_listBullData.push_back(std::move(data));
    if (showStatus == kIdle) showBull();
}

void Lb_BullHelper::showBull() {
    if (m_listBullData.empty()) return;
    auto data = m_listBullData.front();
    m_listBullData.pop_front();
    if (imgHead) imgHead->setSprite(data->head);
    if (txtBull) txtBull->setText(data->bull);
    // The threshold itself counts as large: with 10 configured, bullMy 9 gets the plain background
    // and 10 the other.
    if (imgBullBg && m_pAtlas)
        imgBullBg->setSprite(m_pAtlas->getSprite(data->bullMy < m_iLargeBullMy ? "ftop_bull_infobg" : "ftop_bull_infobg2"));
    if (onAddBull) onAddBull(data);
    showStatus = kShowing;
    float length = 0.0f;
    if (engine::ClipPlayer* anim = bullAnime.get()) {
        anim->setEnabled(false);
        anim->setEnabled(true);
        anim->play(kClip);
        // Without a player or clip state the length stays 0, so the notice lasts 0.5 s.
        if (const engine::ClipState* s = anim->state(kClip)) length = s->length();
    }
    engine::Ref<Lb_BullHelper> self(this);
    Utilities::TimerHelper::addCallback2(
        [self](engine::Value) {
            if (Lb_BullHelper* b = self.get()) b->hideBull();
        },
        length + 0.5f);
}

void Lb_BullHelper::hideBull() {
    // Touches no widget; it only marks the pause, during which new notices queue without starting.
    showStatus = kPause;
    engine::Ref<Lb_BullHelper> self(this);
    Utilities::TimerHelper::addCallback2(
        [self](engine::Value) {
            if (Lb_BullHelper* b = self.get()) b->afterPause();
        },
        engine::Random::range(1.0f, 3.5f));
}

void Lb_BullHelper::afterPause() {
    // Must come before onCompleted, so that a notice added inside that callback shows at once.
    showStatus = kIdle;
    if (!m_listBullData.empty())
        showBull();
    else if (onCompleted)
        onCompleted();
}
