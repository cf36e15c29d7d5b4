#pragma once
// UiSkeletonGraphic: the UI graphic that draws the UiSkeletonPlayer on its
// object. Like the animation runtime's, it builds a mesh object of its own at
// each rebuild (mesh effects do not run on it), keeps it as its last mesh and
// hands the canvas its triangles. Headless, the mesh is `geometry` (the
// attachments in local units, submeshes kept) or, when unset, one quad over the
// rect, coloured by the graphic's colour times the player's tint. A step of the
// player (its mesh version moving) marks the graphic dirty.
#include <memory>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiSkeletonGraphic : public ClippableGraphic {
public:
    UiSkeletonPlayer* player() const;
    // A player with skeleton data is on the object.
    bool isValid() const;
    // The mesh of the last rebuild (null before the first one).
    const std::shared_ptr<Mesh>& lastMesh() const { return lastMesh_; }
    // Rebuilds the mesh now.
    void updateMesh();
    std::shared_ptr<Mesh> geometry;

    void rebuild(CanvasStage stage) override;
    void onLateUpdate() override;

private:
    std::shared_ptr<Mesh> lastMesh_;
    int seenVersion_ = -1;
};

}  // namespace engine
