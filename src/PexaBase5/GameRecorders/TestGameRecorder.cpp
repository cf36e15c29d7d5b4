#include "PexaBase5/GameRecorders/TestGameRecorder.h"

#include <exception>

#include "PexaBase5/BuildFlags.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Utilities {

void TestGameRecorder::onCreate() {
    if (BuildFlags::isDebugBuild) buildPanel();
}

void TestGameRecorder::buildPanel() {
    auto* panel = engine::SceneObject::createWith<engine::RectTransform>("TestGameRecorderPanel", transform());
    panel->add<engine::Canvas>()->setRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    engine::Ref<TestGameRecorder> self(this);
    using Action = void (TestGameRecorder::*)();
    const std::array<Action, 3> actions{&TestGameRecorder::OnInit, &TestGameRecorder::OnSendUid,
                                        &TestGameRecorder::OnSendMac};
    for (size_t i = 0; i < actions.size(); ++i) {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("Button" + std::to_string(i), panel->transform());
        auto* rect = static_cast<engine::RectTransform*>(obj->transform());
        // Top-right corner of the screen, measured down from the top edge.
        rect->setAnchorMin({1, 1});
        rect->setAnchorMax({1, 1});
        rect->setPivot({1, 1});
        rect->setSizeDelta({kButtonWidth, kButtonHeight});
        rect->setAnchoredPosition({0, -kButtonTops[i]});
        auto* image = obj->add<engine::Image>();
        auto* button = obj->add<engine::Button>();
        button->setTargetGraphic(image);
        const Action action = actions[i];
        button->onClick.add([self, action] {
            if (TestGameRecorder* me = self.get()) (me->*action)();
        });
        auto* text = engine::SceneObject::createWith<engine::RectTransform>("Text", obj->transform());
        auto* textRect = static_cast<engine::RectTransform*>(text->transform());
        textRect->setAnchorMin({0, 0});
        textRect->setAnchorMax({1, 1});
        textRect->setSizeDelta({0, 0});
        m_buttons[i] = button;
        m_labels[i] = text->add<engine::Label>();
    }
    refreshLabels();
}

void TestGameRecorder::refreshLabels() {
    const std::array<std::string, 3> texts{"init", "send uid" + std::to_string(m_iUidCount),
                                           "send mac" + std::to_string(m_iMacCount)};
    for (size_t i = 0; i < texts.size(); ++i)
        if (engine::Label* l = m_labels[i].get()) l->setText(texts[i]);
}

void TestGameRecorder::OnInit() {
    GameRecorder* recorder = GameRecorderAdapter::getRecorder();
    recorder->setGameId(kGameId);
    recorder->setAgentId(kAgentId);
    recorder->setVersion(kVersion);
    recorder->setUserId(kTestUserId);
    recorder->setUserName(kUserName);
    try {
        recorder->setMac(PlatformAPI::GetMacAddress());
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("TestGameRecorder: no device address: ") + e.what());
    }
    GameRecorderAdapter::sharedInst()->setReleaseMode(false);
}

void TestGameRecorder::OnSendUid() {
    GameRecorderAdapter::getRecorder()->recordByUserId(STATE_FIELD0, m_iUidCount++);
    refreshLabels();
}

void TestGameRecorder::OnSendMac() {
    GameRecorderAdapter::getRecorder()->recordByMac(STATE_FIELD0, m_iMacCount++);
    refreshLabels();
}

engine::Button* TestGameRecorder::button(size_t index) const {
    return index < m_buttons.size() ? m_buttons[index].get() : nullptr;
}

std::string TestGameRecorder::label(size_t index) const {
    const engine::Label* l = index < m_labels.size() ? m_labels[index].get() : nullptr;
    return l ? l->text() : std::string();
}

}  // namespace Utilities
