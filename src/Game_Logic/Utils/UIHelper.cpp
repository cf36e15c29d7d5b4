/*
 * Instantiates UI templates, binds canvases to cameras, splits the screen width between two
 * cameras and converts 64-bit values to and from bytes. AddCanvasChild and AddChild cast the asset
 * to a template first and return null, with a logged error, when the cast fails. The two viewport
 * methods and, for the desktop agent, setCanvasScaler get the main area's share from
 * MainCameraWidth, so a change of that value in the global data affects all three at their next
 * call. readInt64 and readDouble go through one bounds check and one byte assembler, and getBytes
 * is the inverse of readInt64.
 */
#include "Game_Logic/Utils/UIHelper.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Utils/URPCamera.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/text/Utf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenScaler.h"

#include <bit>
#include <cstring>

engine::SceneObject* UIHelper::AddCanvasChild(engine::Camera* camera, const engine::AssetPtr& asset) {
    // A null asset also casts to null, so one test covers both a missing asset and one of another
    // type.
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(asset);
    if (!tmpl) {
        ENGINE_LOG_ERROR("UIHelper.AddCanvasChild: no UI asset");
        return nullptr;
    }
    // Stays null for a null camera, and the template is then instantiated without a parent.
    engine::Transform* parent = nullptr;
    if (camera) {
        for (auto* canvas : engine::findAll<engine::Canvas>()) {
            // The first canvas that names this camera wins; further canvases on the same camera
            // are ignored.
            if (canvas->worldCamera() == camera) {
                parent = canvas->transform();
                break;
            }
        }
        if (!parent) parent = camera->transform();
    }
    return engine::instantiateTemplate(*tmpl, parent);
}

void UIHelperForLua::setCanvasNew(engine::SceneObject* obj, engine::Camera* camera) {
    if (!obj) return;
    // The object becomes a sibling of the camera, not its child. A camera at the top level leaves
    // the object where it is.
    if (camera && camera->transform()->parent()) obj->transform()->setParent(camera->transform()->parent());
    auto* canvas = obj->get<engine::Canvas>();
    // An existing canvas is reused, so repeated calls do not stack components; its render mode and
    // camera are overwritten below.
    if (!canvas) canvas = obj->add<engine::Canvas>();
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(camera);
}

float UIHelper::MainCameraWidth(bool landscape) {
    Bs_GlobalData* data = Bs_GlobalData::current();
    return landscape ? data->mainCameraWidth_h : data->mainCameraWidth;
}

void UIHelper::ProcessLeftCamera(engine::Camera* camera, bool landscape) {
    if (!camera) return;
    camera->rect = {0, 0, MainCameraWidth(landscape), 1};
}

void UIHelper::ProcessRightCamera(engine::Camera* camera, bool landscape) {
    if (!camera) return;
    float w = MainCameraWidth(landscape);
    // Starts where the left viewport ends: a share of 0.6 gives x 0.6 and width 0.4, so the two
    // fill the width without overlap.
    camera->rect = {w, 0, 1 - w, 1};
}

void UIHelper::SetCanvasResolution(engine::SceneObject* ui, float x, float y) {
    if (!ui) return;
    if (auto* scaler = ui->get<engine::ScreenScaler>()) scaler->referenceResolution = {x, y};
}

void UIHelperForLua::setCanvasScaler(engine::SceneObject* ui, float low, float high) {
    if (!ui) return;
    auto* scaler = ui->get<engine::ScreenScaler>();
    // The reference width is the divisor of r below, so an unset one leaves the match factor
    // unchanged.
    if (!scaler || scaler->referenceResolution.x == 0) return;
    const auto& screen = engine::Platform::current().screen;
    float share = 1.0f;
    // For this agent the canvas is compared with the main area only, so the screen width is scaled
    // by the share; elsewhere it stays 1.
    if (Bs_AgentConf::isWinAgent()) {
        bool landscape = Bs_GlobalData::current()->gameInfo()->getScreenOrientation() != 0;
        share = UIHelper::MainCameraWidth(landscape);
        // A share set to 0 by the scripts would divide by zero.
        if (share == 0) {
            LogManager::getInst()->LogWarning("UIHelperForLua.setCanvasScaler: main camera share 0, taken as 1",
                                              __FILE__, __LINE__);
            share = 1.0f;
        }
    }
    // Both aspects are height over width. A 1080 x 1920 reference gives r = 1.78; a 1080 x 2400
    // screen at share 1 gives s = 2.22, so `high` is taken. A 1920 x 1080 screen at share 0.5
    // gives 1080 / 960 = 1.125, so `low` is taken, as it is for equal aspects.
    float r = scaler->referenceResolution.y / scaler->referenceResolution.x;
    float s = static_cast<float>(screen.height()) / (share * static_cast<float>(screen.width()));
    scaler->matchWidthOrHeight = s > r ? high : low;
}

void UIHelperForLua::SetCanvas(engine::SceneObject* obj, engine::Camera* camera) {
    setCanvasNew(obj, camera);
    // Here `low` is 1 and `high` is 0, so a screen taller in proportion than the reference gets 0.
    setCanvasScaler(obj, 1, 0);
}

void UIHelperForLua::setCanvasMode(engine::SceneObject* obj, engine::Camera* camera) { SetCanvas(obj, camera); }

namespace {
bool eightBytesAt(const std::vector<uint8_t>& bytes, int32_t pos, const char* who) {
    // The sign is tested before the cast, since a negative position would turn into a huge
    // unsigned one and adding 8 could wrap it back into range. Adding in size_t also avoids
    // int32_t overflow. With 10 bytes, position 2 passes and position 3 fails.
    if (pos >= 0 && static_cast<size_t>(pos) + 8 <= bytes.size()) return true;
    LogManager::getInst()->LogError(std::string(who) + ": fewer than 8 bytes at " + std::to_string(pos) + " of " +
                                        std::to_string(bytes.size()),
                                    __FILE__, __LINE__);
    return false;
}

// Needs a position already accepted by eightBytesAt, as it does no check of its own.
uint64_t littleEndian(const std::vector<uint8_t>& bytes, int32_t pos) {
    uint64_t v = 0;
    // Goes from the last byte to the first so that the first ends up lowest: 01 02 followed by six
    // zeros gives 0x0201 = 513.
    for (int i = 7; i >= 0; --i) v = (v << 8) | bytes[static_cast<size_t>(pos) + static_cast<size_t>(i)];
    return v;
}
}  // namespace

int64_t UIHelperForLua::readInt64(const std::vector<uint8_t>& bytes, int32_t pos) {
    // The 0 returned here looks the same as a stored 0; only the log tells them apart.
    if (!eightBytesAt(bytes, pos, "UIHelperForLua.readInt64")) return 0;
    return std::bit_cast<int64_t>(littleEndian(bytes, pos));
}

double UIHelperForLua::readDouble(const std::vector<uint8_t>& bytes, int32_t pos) {
    if (!eightBytesAt(bytes, pos, "UIHelperForLua.readDouble")) return 0;
    // Reinterprets the bits and does no numeric conversion; the integer value of the eight bytes
    // is never rounded into a double.
    return std::bit_cast<double>(littleEndian(bytes, pos));
}

std::vector<uint8_t> UIHelperForLua::getBytes(int64_t value) {
    auto u = std::bit_cast<uint64_t>(value);
    std::vector<uint8_t> out(8);
    // Byte i takes bits 8i to 8i + 7, so 258 becomes 02 01 and six zeros on a host of any byte
    // order. The unsigned copy keeps the bits of negative values: -1 becomes eight 0xFF.
    for (size_t i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(u >> (8 * i));
    return out;
}

int64_t UIHelperForLua::rshiftForLua(int64_t value, int32_t bits) {
    // C++20 defines >> of a negative value as arithmetic.
    return value >> (static_cast<uint32_t>(bits) & 63u);
}

void UIHelperForLua::destroyChildrens(engine::SceneObject* obj) {
    if (!obj) return;
    engine::Transform* t = obj->transform();
    // Counting down keeps the remaining indices valid even if a child leaves the list as it is
    // destroyed.
    for (int i = t->childCount() - 1; i >= 0; --i)
        if (engine::Transform* c = t->getChild(i)) engine::destroy(c->sceneObject());
}

engine::SceneObject* UIHelper::AddChild(engine::SceneObject* parent, const engine::AssetPtr& asset) {
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(asset);
    if (!tmpl) {
        ENGINE_LOG_ERROR("UIHelper.AddChild: no template");
        return nullptr;
    }
    engine::SceneObject* obj = engine::instantiateTemplate(*tmpl, nullptr);
    // Without a parent the new object keeps the placement stored in its template; the reset below
    // applies only under a parent.
    if (obj && parent) {
        engine::Transform* t = obj->transform();
        t->setParent(parent->transform(), false);
        t->setLocalPosition({0, 0, 0});
        t->setLocalRotation(engine::Quaternion::identity());
        t->setLocalScale({1, 1, 1});
        obj->setLayer(parent->layer());
    }
    return obj;
}

engine::AssetPtr UIHelper::LoadGameObject(const std::string& path) { return AssetCache::Instance()->GetAssetSync(path); }

void UIHelper::RefreshURPCamera(engine::Camera* camera) {
    if (!camera || !camera->sceneObject()) return;
    if (auto* urp = camera->sceneObject()->get<URPCamera>()) urp->ForceRefreshConfig();
}

void UIHelper::SetTextWithEllipsis(engine::Label* text, engine::RectTransform* rect, const std::string* value) {
    if (!text || !value) return;
    // The rectangle only sets the area to measure against; the text still goes to the label.
    if (!rect) rect = text->rectTransform();
    engine::Rect area = rect ? rect->rect() : engine::Rect{};
    // Lays out the new value, not the text the label holds now, so the fit is known before
    // anything is set.
    auto layout = engine::TextLayout::build(*value, text->generationSettings(area));
    // Characters laid out inside the rectangle (truncated lines dropped).
    int shown = static_cast<int>(layout.glyphs.size());
    // Counted in UTF-16 units, the unit the cut below uses, because a byte count would be too
    // large for non-ASCII text.
    int length = static_cast<int>(engine::utf16Length(*value));
    LogManager::getInst()->Log("======SetTextWithEllipsis==========iShowCount, strValue.Length = " +
                                   std::to_string(shown) + ", " + std::to_string(length),
                               __FILE__, __LINE__);
    // One place is given up for the ellipsis: ten letters of which six are laid out become the
    // first five plus the ellipsis. When nothing is laid out the whole value is set, which also
    // keeps shown - 1 from going negative.
    if (shown > 0 && shown < length) {
        text->setText(std::string(engine::leftUtf16(*value, static_cast<size_t>(shown - 1))) + "\u2026");
    } else {
        text->setText(*value);
    }
}
