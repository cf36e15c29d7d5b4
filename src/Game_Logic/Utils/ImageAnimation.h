#pragma once
// Copies animatable values into the material of a UI image every frame, so an
// animation that drives these fields drives the material.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

class ImageAnimation : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Material> material;
    std::string MainTex = "_MainTex";
    engine::Vector2 Tiling{1, 1};
    engine::Vector2 Offset{0, 0};
    std::string Tex2;  // empty: no second texture
    engine::Vector2 Tex2_Tiling{1, 1};
    engine::Vector2 Tex2_Offset{0, 0};
    std::string Properties_Name_1, Properties_Name_2, Properties_Name_3;
    float Properties_Set_1 = 0, Properties_Set_2 = 0, Properties_Set_3 = 0;

    void onStart() override;
    void onUpdate() override;
};
