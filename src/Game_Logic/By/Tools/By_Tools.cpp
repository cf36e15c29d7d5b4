/*
 * Turns profile texts into strings and numbers and offers small helpers for clips and transforms.
 * The parsing functions build on each other: splitStrToIntArr cuts with splitStr and converts
 * pieces with str2int, which relies on readInt and turns its failures into a logged 0. The
 * functions keep no state between calls.
 */
#include "Game_Logic/By/Tools/By_Tools.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

// Returns a view into the caller's text, which must outlive it. The unsigned char casts matter
// because isspace is undefined for negative values.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Picks one of three readings: hexadecimal after a 0x prefix, a plain integer when there is no
// point, otherwise a real. Each failure comes back as nullopt, so str2int logs in one place.
std::optional<int32_t> readInt(const std::string& text) {
    std::string_view s = trim(text);
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        uint32_t v = 0;
        // from_chars doesn't accept the prefix, hence the skip of two. "0xFFFFFFFF" becomes -1; a
        // value beyond 32 bits is refused.
        auto [end, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), v, 16);
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        return static_cast<int32_t>(v);  // eight digits read as a 32-bit pattern
    }
    if (s.find('.') == std::string_view::npos) {
        try {
            return Bs_Tools::parseInt(s);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // from_chars rejects a leading plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    // The whole text must be used up, so "3.5a" is refused instead of read as 3.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d)) return std::nullopt;
    // Cutting the fraction before the range test lets "2147483647.5" pass as 2147483647; "-2.9"
    // becomes -2.
    d = std::trunc(d);
    if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(d);
}

}  // namespace

By_Tools::StrArr By_Tools::splitStr(const std::string& source, const std::string& separator, bool zeroToNull) {
    // zeroToNull looks at the whole source only; a "0" among other pieces is kept.
    if (source.empty() || (zeroToNull && source == "0")) return std::nullopt;
    std::vector<std::string> pieces;
    if (separator.size() == 1) {
        pieces = Bs_Tools::splitText(source, separator[0]);
    } else if (separator.empty()) {
        pieces.push_back(source);  // nothing to split at
    } else {
        // The separator counts as one unit here: "a||b||" cut at "||" gives "a" and "b", and the
        // loop ends when pos reaches the size.
        for (size_t pos = 0; pos < source.size();) {
            size_t at = source.find(separator, pos);
            if (at == std::string::npos) {
                pieces.push_back(source.substr(pos));
                break;
            }
            pieces.push_back(source.substr(pos, at - pos));
            pos = at + separator.size();
        }
    }
    std::erase_if(pieces, [](const std::string& p) { return p.empty(); });
    if (pieces.empty()) return std::nullopt;
    return pieces;
}

By_Tools::IntArr By_Tools::splitStrToIntArr(const std::string& source, const std::string& separator, bool zeroToNull) {
    if (source.empty() || (zeroToNull && source == "0")) return std::nullopt;
    StrArr pieces = splitStr(source, separator, false);
    if (!pieces) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(pieces->size());
    // A piece that can't be read becomes 0 and keeps its place, but empty pieces are already gone:
    // "5,,7" cut at "," gives two numbers.
    for (const auto& p : *pieces) out.push_back(str2int(p));
    return out;
}

int32_t By_Tools::str2int(const std::string& text) {
    if (text.empty()) return 0;
    if (auto v = readInt(text)) return *v;
    LogManager::getInst()->LogError("转换" + text + "为int失败");
    return 0;
}

// Unlike splitStr, a line made up only of separators gives an empty vector, not null.
By_Tools::StrArr By_Tools::SplitToStrArr(const std::string& line, const std::string& separators) {
    if (line.empty()) return std::nullopt;
    std::vector<std::string> out;
    std::string piece;
    auto flush = [&] {
        if (piece.empty()) return;
        std::string fixed;
        for (size_t i = 0; i < piece.size(); ++i) {
            // Matches the two characters backslash and n. Escapes are replaced after the cut, so a
            // resulting line break can't act as a separator.
            if (piece[i] == '\\' && i + 1 < piece.size() && piece[i + 1] == 'n') {
                fixed += '\n';
                ++i;
            } else {
                fixed += piece[i];
            }
        }
        out.push_back(std::move(fixed));
        piece.clear();
    };
    for (char c : line) {
        if (separators.find(c) != std::string::npos)
            flush();
        else
            piece += c;
    }
    // The last piece has no separator behind it to trigger the flush.
    flush();
    return out;
}

void By_Tools::PlayAni(engine::ClipPlayer* animation, const std::string& clipName, float speed, bool forward) {
    engine::ClipState* state = animation ? animation->state(clipName) : nullptr;
    if (!state) return;
    if ((forward && speed <= 0) || (!forward && speed >= 0)) {
        LogManager::getInst()->LogError("Play Ani Error! strClipName:" + clipName);
        return;
    }
    state->time = forward ? 0.0f : state->length();
    state->speed = speed;
    animation->play(clipName);
}

// Tests descendants only, not the starting transform itself.
engine::Transform* By_Tools::GetBone(const std::string& name, engine::Transform* transform) {
    if (!transform || transform->childCount() == 0) return nullptr;
    for (engine::Transform* c : transform->children())
        if (c->sceneObject()->name() == name) return c;
    for (engine::Transform* c : transform->children())
        if (engine::Transform* found = GetBone(name, c)) return found;
    return nullptr;
}

void By_Tools::SetLayer(engine::Transform* transform, int32_t layer) { Bs_Tools::SetLayer(transform, layer); }

engine::SceneObject* By_Tools::AddChild(engine::SceneObject* parent, const engine::SceneObject* original) {
    engine::Transform* p = parent ? parent->transform() : nullptr;
    engine::SceneObject* obj =
        original ? engine::instantiate(*original, p, false) : engine::SceneObject::create("New Object", p);
    if (!obj) return nullptr;
    engine::Transform* t = obj->transform();
    // Replaces the local placement the template's root brought along.
    t->setLocalPosition({0, 0, 0});
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale({1, 1, 1});
    return obj;
}
