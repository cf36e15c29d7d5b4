#pragma once
// Hides a toggle's target graphic while the toggle is on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Graphic;
class Toggle;
}  // namespace engine

class UIToggleEx : public engine::Component {
public:
    bool m_bHideTargetGraphicOnIsOn = true;
    engine::Ref<engine::Toggle> m_sToggle;
    bool m_bListening = false;

    void SetTargetGraphicVisible(engine::Graphic* graphic, bool visible);
    void RefreshTargetGraphic(bool isOn);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    static void registerType();

private:
    void OnToggleValueChanged(bool isOn);
    bool m_bAttached = false;  // the change handler is added once and gated by m_bListening
};
