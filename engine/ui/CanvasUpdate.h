#pragma once
// The canvas update, run in the frame's canvas phase (after late update, before
// the cameras), in this order:
//   1. scalers set their canvases' scale factors; root canvases place their rects
//   2. layout queue, stages PreLayout, Layout, PostLayout (parents first), then
//      each element's layoutComplete
//   3. clipping: every enabled clipper's performClipping
//   4. graphic queue, stages PreRender, LatePreRender, then graphicUpdateComplete
//   5. Canvas::willRenderCanvases
// Elements queued while a queue is being rebuilt are refused with a log line
// (as the layout loop would never end otherwise) except for graphics queued
// during layout, which are rebuilt in the same update.
#include <cstdint>
#include <vector>

namespace engine {

class Object;
class Transform;

enum class CanvasStage { PreLayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

class CanvasElement {
public:
    virtual ~CanvasElement();
    virtual void rebuild(CanvasStage stage) = 0;
    virtual void layoutComplete() {}
    virtual void graphicUpdateComplete() {}
    // The transform that orders the element (parents first); null = skip it.
    virtual Transform* elementTransform() const = 0;
};

class Clipper {
public:
    virtual ~Clipper();
    virtual void performClipping() = 0;
};

class CanvasUpdate {
public:
    // False (logged) when refused; queuing twice keeps one entry.
    static bool registerLayoutRebuild(CanvasElement* element);
    static bool registerGraphicRebuild(CanvasElement* element);
    static void unregister(CanvasElement* element);
    static bool isRebuildingLayout();
    static bool isRebuildingGraphics();

    static void addClipper(Clipper* clipper);
    static void removeClipper(Clipper* clipper);

    // One whole update (what the canvas phase runs; also Canvas::forceUpdateCanvases).
    static void perform();
    // Attaches perform() to the frame's canvas phase (idempotent).
    static void attachToHost();
};

}  // namespace engine
