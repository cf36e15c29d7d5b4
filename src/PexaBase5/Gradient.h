#pragma once
// A UI mesh effect: a vertical two-colour gradient over a text or image,
// bottom colour at the lowest vertex, top colour at the highest, replacing the
// vertex colours. Shown as disabled it switches to dimmer colours: derived
// from the enabled pair by `ratio` (useRatio), or the two disabled colours.
// A mesh whose vertices all lie at one height takes the bottom colour.
#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"

class Gradient : public engine::MeshEffect {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};
    engine::Color32 disabletopColor{128, 128, 128, 128};
    engine::Color32 disablebottomColor{0, 0, 0, 255};
    engine::Color32 currentTopColor;
    engine::Color32 currentBottomColor;
    float ratio = 0.5f;
    bool useRatio = true;
    bool enablestatus = true;
    bool inited = false;

    engine::Color32 TopColor() const { return topColor; }
    void setTopColor(engine::Color32 c) { topColor = c; }
    engine::Color32 BottomColor() const { return bottomColor; }
    void setBottomColor(engine::Color32 c) { bottomColor = c; }
    engine::Color32 DisableTopColor() const { return disabletopColor; }
    void setDisableTopColor(engine::Color32 c) { disabletopColor = c; }
    engine::Color32 DisableBottomColor() const { return disablebottomColor; }
    void setDisableBottomColor(engine::Color32 c) { disablebottomColor = c; }
    engine::Color32 CurrentTopColor();
    engine::Color32 CurrentBottomColor();

    void SetEnableStatus(bool enable);

    using engine::MeshEffect::modifyMesh;
    void modifyMesh(engine::UiMeshBuilder& builder) override;
    void modifyMesh(engine::Mesh& mesh) override;

private:
    void updateColors();
    template <class GetY, class SetColor>
    void paint(size_t count, GetY y, SetColor set);
};
