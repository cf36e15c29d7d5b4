/*
 * Copies a clip rectangle into a renderer's material once, then leaves every call to the base
 * class as well.
 */
#include "Game_Logic/Utils/UIClipTool.h"

#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/NumberFormat.h"

namespace {
std::string rectText(engine::Rect r) {
    return "(x:" + engine::formatNumber(r.x, "F2") + ", y:" + engine::formatNumber(r.y, "F2") +
           ", width:" + engine::formatNumber(r.width, "F2") + ", height:" + engine::formatNumber(r.height, "F2") + ")";
}
}  // namespace

void UIClipTool::setClipRect(engine::Rect clipRect, bool valid) {
    // While no material is found, each call searches and logs again; once mat is set, later
    // rectangles no longer reach it. A mat assigned beforehand skips the block altogether.
    if (!mat) {
        if (auto* renderer = sceneObject()->get<engine::Renderer>()) mat = renderer->sharedMaterial();
        // The shader value holds corners, not a size: x 10, y 20, width 100, height 50 becomes
        // (10, 20, 110, 70).
        if (mat)
            mat->setVector(engine::propertyId("_ClipRect"),
                           {clipRect.x, clipRect.y, clipRect.x + clipRect.width, clipRect.y + clipRect.height});
        LogManager::getInst()->Log(std::string("UIClipTool: SetClipRect") + (mat ? "mat!=null" : "mat=null") +
                                   "clipRect = " + rectText(clipRect));
    }
    ClippableGraphic::setClipRect(clipRect, valid);
}
