#pragma once
// The debug drawing of the fish collision outlines in screen space, on the UI
// camera's object. Headless: each pass keeps the lines it would draw.
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Color.h"

namespace engine {
class Material;
}

class QARV_DrawLines : public FishBehaviour {
public:
    struct Line {
        QARV_CollisionPoint from, to;
        engine::Color color;
    };

    std::shared_ptr<engine::Material> mat;
    bool drawInfo = false;
    // What the last pass drew.
    std::vector<Line> m_lastLines;

    // On the object of the UI main camera (made there on first use); nothing,
    // logged, without that camera.
    static void DrawCollision(bool draw);
    void ShowCollision(bool show);
    // One pass over the live fish of the running table.
    void onPostRender() override;

    // The closed outline through the points sorted by their angle around the
    // centre; none for fewer than two points.
    static std::vector<Line> OutlineLines(const QARV_Outline& points);
};
