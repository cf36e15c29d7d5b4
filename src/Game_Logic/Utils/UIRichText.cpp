#include "Game_Logic/Utils/UIRichText.h"

#include <algorithm>

#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "engine/core/Value.h"
#include "engine/text/Regex.h"
#include "engine/ui/RectTransform.h"

namespace UIExt {

namespace {

const engine::Regex& linkPattern() {
    // "(?s)": the link text may run over line breaks.
    static const engine::Regex re = *engine::Regex::compile("(?s)<a href=([^>\\n\\s]+)>(.*?)(<#a>)");
    return re;
}

// Vertex indexes count the quads the label lays out, so formatting tags and
// white space before a link do not shift it.
int32_t quadVertices(const std::string& text, bool richText) {
    return 4 * engine::TextLayout::glyphCount(text, richText);
}

struct Box {
    float xMin, yMin, xMax, yMax;
    explicit Box(engine::Vector3 p) : xMin(p.x), yMin(p.y), xMax(p.x), yMax(p.y) {}
    void grow(engine::Vector3 p) {
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    engine::Rect rect() const { return engine::Rect::minMaxRect(xMin, yMin, xMax, yMax); }
};

}  // namespace

void UIRichText::setVerticesDirty() {
    engine::Label::setVerticesDirty();
    UtQuadImage();
}

void UIRichText::UtQuadImage() { GetOutputText(); }

void UIRichText::GetOutputText() {
    m_HrefInfos.clear();
    const std::string& src = text();
    if (src.find("<a href=") == std::string::npos) {
        m_OutputText = src;
        return;
    }
    std::string out;
    size_t pos = 0;
    for (const engine::RegexMatch& m : linkPattern().searchAll(src)) {
        out.append(src, pos, m.offset - pos);
        HrefInfo link;
        link.startIndex = quadVertices(out, supportRichText);
        link.endIndex = quadVertices(out + m.groups[2], supportRichText) - 1;
        link.name = m.groups[1];
        m_HrefInfos.push_back(std::move(link));
        out += m.groups[2];
        pos = m.offset + m.length;
    }
    out.append(src, pos, std::string::npos);
    if (!m_HrefInfos.empty()) out += "_";
    m_OutputText = std::move(out);
}

void UIRichText::onPopulateMesh(engine::UiMeshBuilder& b) {
    engine::Label::onPopulateMesh(b);
    buildBoxes(b);
    addUnderlines(b);
}

void UIRichText::buildBoxes(const engine::UiMeshBuilder& b) {
    const auto& verts = b.vertices();
    const int32_t count = static_cast<int32_t>(verts.size());
    for (HrefInfo& link : m_HrefInfos) {
        if (link.startIndex >= count) continue;
        link.boxes.clear();
        const auto at = [&](int32_t i) { return verts[static_cast<size_t>(i)]; };
        Box box(at(link.startIndex).position);
        link.color = at(link.startIndex).color.toColor();
        for (int32_t i = link.startIndex; i < link.endIndex && i < count; ++i) {
            const engine::UiVertex& v = at(i);
            // A glyph left of the box, or one whose top is at or below its
            // bottom, has wrapped onto the next line (the second test catches
            // a link that starts at the left edge of its line).
            const bool glyphStart = i > link.startIndex && (i - link.startIndex) % 4 == 0;
            if (v.position.x < box.xMin || (glyphStart && v.position.y <= box.yMin)) {
                link.boxes.push_back(box.rect());
                box = Box(v.position);
            } else {
                box.grow(v.position);
            }
            link.color = v.color.toColor();
        }
        link.boxes.push_back(box.rect());
    }
}

void UIRichText::addUnderlines(engine::UiMeshBuilder& b) {
    const int32_t count = b.currentVertCount();
    if (m_HrefInfos.empty() || count < 4) return;
    // Cut off with the last line, the "_" is absent and the last quad is text.
    if (count != quadVertices(m_OutputText, supportRichText)) return;
    // The trailing "_" is the underline's template and is not drawn itself.
    engine::UiVertex tpl[4];
    for (int i = 0; i < 4; ++i) {
        b.populateUiVertex(tpl[i], count - 4 + i);
        b.setUiVertex(engine::UiVertex{}, count - 4 + i);
    }
    const float t = (tpl[0].uv0.x - tpl[3].uv0.x) * underlinecull;
    const float w = (tpl[0].uv0.y - tpl[1].uv0.y) * underlinecull;
    tpl[0].uv0.x -= t, tpl[1].uv0.x -= t, tpl[2].uv0.x += t, tpl[3].uv0.x += t;
    tpl[0].uv0.y -= w, tpl[1].uv0.y += w, tpl[2].uv0.y += w, tpl[3].uv0.y -= w;
    const float g = 0.8f * (tpl[0].position.y - tpl[2].position.y);
    for (const HrefInfo& link : m_HrefInfos) {
        if (link.startIndex >= count) continue;
        const engine::Color32 c = engine::Color32::fromColor(link.color);
        for (const engine::Rect& r : link.boxes) {
            const float bottom = r.yMin();
            const engine::Vector3 corners[4] = {
                {r.xMin(), bottom, 0}, {r.xMax(), bottom, 0}, {r.xMax(), bottom - g, 0}, {r.xMin(), bottom - g, 0}};
            engine::UiVertex quad[4];
            for (int i = 0; i < 4; ++i) {
                quad[i] = tpl[i];
                quad[i].position = corners[i];
                quad[i].color = c;
            }
            b.addVertexQuad(quad);
        }
    }
}

void UIRichText::onPointerClick(engine::PointerEvent& e) {
    engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    engine::Vector2 local;
    if (engine::RectUtil::screenPointToLocalPointInRectangle(*rt, e.position, e.pressEventCamera.get(), local)) {
        clickAt(local);
    } else if (onRichTextClick) {
        onRichTextClick("");  // the ray misses the text's plane: no link is hit
    }
}

void UIRichText::clickAt(engine::Vector2 local) {
    for (const HrefInfo& link : m_HrefInfos) {
        for (const engine::Rect& r : link.boxes) {
            if (!r.contains(local)) continue;
            const std::string target = link.name;  // the script may change the text
            engine::ValueArray args;
            args.push_back(engine::Value(target));
            Bs_LuaCall::Call(Bs_Tools::getLuaSvr(), "GALinkManager", "onTextLinkClick", args);
            if (onRichTextClick) onRichTextClick(target);
            return;
        }
    }
    if (onRichTextClick) onRichTextClick("");
}

}  // namespace UIExt
