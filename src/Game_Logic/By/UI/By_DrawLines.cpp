/*
 * Walks the fish list after the camera has rendered and draws straight lines for each fish in
 * normal status. ShowCollision switches this on and off through drawInfo; while it is off, or no
 * game or fish list exists, onPostRender returns early.
 */
#include "Game_Logic/By/UI/By_DrawLines.h"

#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "engine/core/Color.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"

void By_DrawLines::ShowCollision(bool show) {
    if (!mat) mat = std::make_shared<engine::Material>(kShader);
    drawInfo = show;
}

void By_DrawLines::onPostRender() {
    if (!drawInfo) return;
    By_GameContain* game = By_GameContain::Instance();
    const std::vector<By_FishBase*>* fishs = game ? game->GetFishs() : nullptr;
    if (!fishs) return;
    const auto& screen = engine::Platform::current().screen;
    // A size of 0 or less becomes 1, which keeps the divisions in flat defined.
    const float w = float(screen.width() > 0 ? screen.width() : 1), h = float(screen.height() > 0 ? screen.height() : 1);
    const engine::Camera* cam = sceneObject() ? sceneObject()->get<engine::Camera>() : nullptr;
    // Scales pixels to fractions of the screen: x = 960 on a width of 1920 gives 0.5.
    auto flat = [&](float x, float y) { return engine::Vector3{x / w, y / h, 0}; };
    const engine::Color red{1, 0, 0, 1}, black{0, 0, 0, 1};
    for (By_FishBase* f : *fishs) {
        if (!f || !f->IsNormalStatus()) continue;
        const auto& pts = f->m_lisCollisionPoint;
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            // The modulo closes the outline: with four points, the last one joins point 0.
            const auto& b = pts[(i + 1) % pts.size()];
            engine::ImmediateLines::draw(flat(float(a.x), float(a.y)), flat(float(b.x), float(b.y)), red, cam);
        }
        const engine::Vector3 s = f->GetSpeakPos();
        engine::ImmediateLines::draw(flat(s.x, s.y), flat(s.x + kMarkLength, s.y), black, cam);
    }
}
