/*
 * Holds stateless helpers for scene objects and for reading text from tables. The text helpers
 * build on each other: splitStrToIntArr cuts with splitStr and converts each piece with str2int,
 * which picks one of two local readers or the engine's integer parser by the look of the text. Bad
 * numbers end as a logged 0, not as an exception.
 */
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"

#include <charconv>
#include <cmath>

#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"

engine::SceneObject* RiZoda1_Tools::AddChild(engine::SceneObject* parent, const engine::SceneObject* prefab) {
    engine::Transform* under = parent ? parent->transform() : nullptr;
    engine::SceneObject* obj = prefab ? engine::instantiate(*prefab, under, false) : engine::SceneObject::create("New Object", under);
    if (!obj) return nullptr;
    engine::Transform* t = obj->transform();
    // Set explicitly, so the template's own offset, rotation and scale do not carry over.
    t->setLocalPosition({0, 0, 0});
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale({1, 1, 1});
    return obj;
}

// The start node itself is never compared. If child A holds a nested X and its later sibling is
// also named X, the sibling is returned, because all direct children are checked before any
// subtree.
engine::Transform* RiZoda1_Tools::GetBone(const std::string& name, engine::Transform* tr) {
    if (!tr || tr->childCount() == 0) return nullptr;
    const int n = tr->childCount();
    for (int i = 0; i < n; ++i)
        if (engine::Transform* child = tr->getChild(i); child->sceneObject()->name() == name) return child;
    for (int i = 0; i < n; ++i)
        if (engine::Transform* found = GetBone(name, tr->getChild(i))) return found;
    return nullptr;
}

void RiZoda1_Tools::SetLayer(engine::Transform* tr, int32_t layer) {
    if (tr) tr->sceneObject()->setLayerRecursively(layer);
}

void RiZoda1_Tools::PlayAni(engine::ClipPlayer* ani, const std::string& strClipName, float fSpeed, bool bForward) {
    if (!ani) return;
    engine::ClipState* state = ani->state(strClipName);
    if (!state) return;
    if (bForward && fSpeed > 0) {
        state->time = 0;
    } else if (!bForward && fSpeed < 0) {
        state->time = state->length();
    } else {
        // A speed of 0 fits neither direction, so it also ends here, with the clip's time and
        // speed untouched.
        LogManager::getInst()->LogError("Play Ani Error! strClipName:" + strClipName);
        return;
    }
    state->speed = fSpeed;
    ani->play(strClipName);
}

namespace {

std::optional<int32_t> readHex(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    // The whole text must be consumed, so "12G" fails instead of giving 0x12. "FFFFFFFF" gives -1.
    if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
    return static_cast<int32_t>(v);  // 8 digits wrap to negative: such values keep their 32 bits
}

std::optional<int32_t> readTruncated(std::string_view text) {
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    // The bounds apply before truncation: 2147483647.9 still passes and gives 2147483647, while
    // 2147483648.0 is refused.
    if (v >= 2147483648.0 || v <= -2147483649.0) return std::nullopt;
    return engine::truncToInt32(v);
}

}  // namespace

// The prefix is tested first, so a bare "0x" goes to readHex and fails. "-1.5" contains a dot and
// gives -1. Empty text gives 0 without a log entry.
int32_t RiZoda1_Tools::str2int(std::string_view str) {
    if (str.empty()) return 0;
    std::optional<int32_t> v;
    if (str.size() >= 2 && str[0] == '0' && (str[1] == 'x' || str[1] == 'X'))
        v = readHex(str.substr(2));
    else if (str.find('.') == std::string_view::npos)
        v = engine::parseInt32(str);
    else
        v = readTruncated(str);
    if (!v) {
        LogManager::getInst()->LogError("转换" + std::string(str) + "为int失败");
        return 0;
    }
    return *v;
}

// `sep` is matched as one whole string. Empty pieces are dropped, so "1,,2" gives two pieces and
// "," alone gives an empty optional. An empty separator returns the whole text as one piece.
std::optional<std::vector<std::string>> RiZoda1_Tools::splitStr(std::string_view source, std::string_view sep,
                                                                bool zeroToNull) {
    if (source.empty() || (zeroToNull && source == "0")) return std::nullopt;
    std::vector<std::string> out;
    if (sep.empty()) {
        out.emplace_back(source);
        return out;
    }
    size_t from = 0;
    for (;;) {
        size_t at = source.find(sep, from);
        std::string_view piece = source.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (!piece.empty()) out.emplace_back(piece);
        if (at == std::string_view::npos) break;
        from = at + sep.size();
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<std::vector<int32_t>> RiZoda1_Tools::splitStrToIntArr(std::string_view source, std::string_view sep,
                                                                    bool zeroToNull) {
    if (source.empty() || (zeroToNull && source == "0")) return std::nullopt;
    // The zero rule was already applied above, hence false here.
    auto pieces = splitStr(source, sep, false);
    if (!pieces) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(pieces->size());
    // An unreadable piece becomes 0 and keeps its place: "1,x,3" gives 1, 0, 3.
    for (const auto& p : *pieces) out.push_back(str2int(p));
    return out;
}

std::optional<std::vector<std::string>> RiZoda1_Tools::SplitToStrArr(std::string_view strLine,
                                                                     std::string_view splitChar) {
    if (strLine.empty()) return std::nullopt;
    std::vector<std::string> out;
    std::string piece;
    // Ends the current piece and replaces its line-break marks; an empty piece adds nothing. Text
    // made only of separators therefore returns an empty list, where splitStr returns no list.
    auto flush = [&] {
        if (piece.empty()) return;
        std::string text;
        for (size_t i = 0; i < piece.size(); ++i) {
            if (piece[i] == '\\' && i + 1 < piece.size() && piece[i + 1] == 'n') {
                text += '\n';
                ++i;
            } else {
                text += piece[i];
            }
        }
        out.push_back(std::move(text));
        piece.clear();
    };
    for (char c : strLine) {
        if (splitChar.find(c) != std::string_view::npos)
            flush();
        else
            piece += c;
    }
    // The last piece has no separator after it and would be lost without this call.
    flush();
    return out;
}
