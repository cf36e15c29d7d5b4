#pragma once
// A maskable UI graphic that hands the first clip rectangle of its enclosing
// mask to the material of the renderer on its object, as "_ClipRect"
// (x min, y min, x max, y max), so that the renderer's shader clips to the mask.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Material;
}

class UIClipTool : public engine::ClippableGraphic {
public:
    std::shared_ptr<engine::Material> mat;

    void setClipRect(engine::Rect clipRect, bool valid) override;
};
