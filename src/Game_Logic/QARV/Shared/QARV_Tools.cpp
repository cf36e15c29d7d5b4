/*
 * Splits text, parses numbers and helps with clips and scene objects. splitStr cuts at a whole
 * separator string, while SplitToStrArr cuts at any single character of a set. splitStrToIntArr
 * feeds the pieces of splitStr to str2int one by one, so an unreadable piece stays in the result
 * as 0.
 */
#include "Game_Logic/QARV/Shared/QARV_Tools.h"

#include <cmath>

#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberFormat.h"

std::optional<std::vector<std::string>> QARV_Tools::splitStr(std::string_view source, std::string_view separator,
                                                             bool zeroToNull) {
    if (source.empty() || (zeroToNull && source == "0")) return std::nullopt;
    std::vector<std::string> pieces;
    // An empty separator would match at the same position forever, so the source is returned
    // whole.
    if (separator.empty()) {
        pieces.emplace_back(source);
        return pieces;
    }
    size_t start = 0;
    for (;;) {
        const size_t at = source.find(separator, start);
        const std::string_view piece = source.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        // Dropped pieces shift the later ones: "a,,b" cut at "," gives "a" and "b", with "b" at
        // index 1.
        if (!piece.empty()) pieces.emplace_back(piece);
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    if (pieces.empty()) return std::nullopt;
    return pieces;
}

std::optional<std::vector<int32_t>> QARV_Tools::splitStrToIntArr(std::string_view source, std::string_view separator,
                                                                 bool zeroToNull) {
    auto pieces = splitStr(source, separator, zeroToNull);
    if (!pieces) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(pieces->size());
    for (const auto& p : *pieces) out.push_back(str2int(p));
    return out;
}

namespace {

// Up to eight hex digits, read as the 32 bits of a two's complement number.
std::optional<int32_t> parseHex32(std::string_view digits) {
    // Eight digits fill 32 bits; a ninth would push the top digit out.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : digits) {
        const int d = engine::hexDigitValue(c);
        if (d < 0) return std::nullopt;
        // Each digit moves the earlier ones up by four bits: "1F" gives 1, then 16 + 15 = 31.
        v = (v << 4) | uint32_t(d);
    }
    // The top bit becomes the sign, so "FFFFFFFF" reads as -1.
    return static_cast<int32_t>(v);
}

}  // namespace

int32_t QARV_Tools::str2int(std::string_view text) {
    // Empty text gives 0 without a log line, unlike text that fails to parse.
    if (text.empty()) return 0;
    std::optional<int32_t> v;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // A bare "0x" leaves no digits and ends as a logged 0.
        v = parseHex32(text.substr(2));
    } else if (text.find('.') == std::string_view::npos) {
        v = engine::parseInt32(text);
    } else if (auto d = engine::parseDouble(text, false); d && std::isfinite(*d)) {
        // "2.9" gives 2 and "-2.9" gives -2.
        v = engine::truncToInt32(*d);
    }
    if (!v) {
        LogManager::getInst()->LogError("转换" + std::string(text) + "为int失败");
        return 0;
    }
    return *v;
}

std::optional<std::vector<std::string>> QARV_Tools::SplitToStrArr(std::string_view line, std::string_view separators) {
    if (line.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    std::string piece;
    // Finishes one piece. Line breaks are decoded only after cutting, so a decoded break never
    // splits a piece, while a separator set holding a backslash or "n" cuts the pair apart first.
    // A backslash before another character stays as it is.
    auto flush = [&] {
        if (piece.empty()) return;
        std::string out;
        for (size_t i = 0; i < piece.size(); ++i) {
            if (piece[i] == '\\' && i + 1 < piece.size() && piece[i + 1] == 'n') {
                out += '\n';
                ++i;
            } else {
                out += piece[i];
            }
        }
        pieces.push_back(std::move(out));
        piece.clear();
    };
    for (char c : line) {
        if (separators.find(c) != std::string_view::npos) {
            flush();
        } else {
            piece += c;
        }
    }
    // The last piece has no separator after it, so it is flushed here.
    flush();
    // A line of separators alone gives an empty list here, where splitStr gives no value.
    return pieces;
}

void QARV_Tools::PlayAni(engine::ClipPlayer* ani, const std::string& strClipName, float speed, bool forward) {
    if (!ani) return;
    engine::ClipState* state = ani->state(strClipName);
    // The sign of the speed must agree with the direction, so a speed of 0 is refused both ways,
    // as is an unknown clip.
    if ((forward && speed <= 0) || (!forward && speed >= 0) || !state) {
        LogManager::getInst()->LogError("Play Ani Error! strClipName:" + strClipName);
        return;
    }
    state->time = forward ? 0.0f : state->length();
    state->speed = speed;
    ani->play(strClipName);
}

engine::Transform* QARV_Tools::GetBone(std::string_view name, engine::Transform* trans) {
    if (!trans || trans->childCount() == 0) return nullptr;
    // All direct children are compared before the search goes deeper, so a near match wins over a
    // deeper one in an earlier sibling. The starting transform itself is not compared.
    for (engine::Transform* child : trans->children()) {
        if (child->sceneObject()->name() == name) return child;
    }
    for (engine::Transform* child : trans->children()) {
        if (engine::Transform* found = GetBone(name, child)) return found;
    }
    return nullptr;
}

void QARV_Tools::SetLayer(engine::Transform* trans, int32_t layer) {
    if (trans) trans->sceneObject()->setLayerRecursively(layer);
}

engine::SceneObject* QARV_Tools::AddChild(engine::SceneObject* parent, const engine::SceneObject* prefab) {
    engine::Transform* under = parent ? parent->transform() : nullptr;
    engine::SceneObject* obj = prefab ? engine::instantiate(*prefab, under) : engine::SceneObject::create("", under);
    // The local pose is reset after creation, so an offset, rotation or scale stored in the
    // template does not carry over.
    obj->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    obj->transform()->setLocalRotation(engine::Quaternion::identity());
    obj->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    return obj;
}

bool QARV_Tools::IsThePointInsideTheScreen(engine::Transform* trans, engine::Camera* camera) {
    if (!trans || !camera) return false;
    const engine::Vector3 p = camera->worldToScreenPoint(trans->position());
    // The edges count as inside: with a width of 1920, x = 1920 passes and 1920.5 does not. Depth
    // is not compared.
    return p.x >= 0 && p.x <= float(camera->pixelWidth()) && p.y >= 0 && p.y <= float(camera->pixelHeight());
}
