/*
 * Lays out text and turns it into one quad per visible glyph. TextLayout::build strips tags,
 * decodes UTF-8, breaks lines and places glyphs from a TextSettings, taking widths and line
 * heights from the process-wide ITextMetrics; the y axis points up. Label measures its preferred
 * size in canvas units, but builds its mesh from a layout in pixels that appendQuads scales back.
 * MeshLabel hooks in between layout and quads to hide glyphs and record counts.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Function-local storage is created on first use, so it works whatever order static objects are
// initialised in. The returned reference lets setTextMetrics replace the pointer.
std::shared_ptr<ITextMetrics>& metricsSlot() {
    static std::shared_ptr<ITextMetrics> m;
    return m;
}

const char* const kTags[] = {"b", "i", "color", "size", "material", "quad"};

// Length of a rich-text tag starting at `pos` ('<'), or 0 when it is not one.
size_t tagLength(const std::string& t, size_t pos) {
    // Measures up to the closing bracket, both brackets included: "<color=red>" gives 11. Without
    // a closing bracket the '<' is ordinary text.
    size_t close = t.find('>', pos);
    if (close == std::string::npos) return 0;
    std::string_view body(t.data() + pos + 1, close - pos - 1);
    if (!body.empty() && body[0] == '/') body.remove_prefix(1);
    for (const char* tag : kTags) {
        std::string_view name(tag);
        // The name must end, or be followed by '=' or a space, so "<b>" is a tag while "<bold>"
        // stays in the text. The comparison is case-sensitive.
        if (body.substr(0, name.size()) == name &&
            (body.size() == name.size() || body[name.size()] == '=' || body[name.size()] == ' '))
            return close - pos + 1;
    }
    return 0;
}

// These characters take up width but get no quad and do not count as visible.
bool isSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }
// Lines may break at a space, never at a no-break space.
bool isBreak(uint32_t c) { return isSpace(c) && c != 0xA0; }

}  // namespace

// Advances are stored per unit of font size. A font's own table wins, then its default for ASCII
// or for wider code points. With no font, size 20 gives 10 for ASCII and 20 for the rest.
float HeadlessTextMetrics::advance(uint32_t cp, float size, const Font* font) const {
    if (font) {
        auto it = font->advances().find(cp);
        if (it != font->advances().end()) return it->second * size;
        return (cp < 128 ? font->asciiAdvance() : font->wideAdvance()) * size;
    }
    return (cp < 128 ? 0.5f : 1.0f) * size;
}

float HeadlessTextMetrics::lineHeight(float size, float spacing, const Font* font) const {
    return (font ? font->lineHeight() : 1.2f) * size * spacing;
}

// Falls back to the built-in metrics while no others are set; passing null to setTextMetrics
// brings them back. Do not keep the reference across setTextMetrics, which drops the slot's hold
// on the old object.
ITextMetrics& textMetrics() {
    static HeadlessTextMetrics headless;
    return metricsSlot() ? *metricsSlot() : headless;
}

void setTextMetrics(std::shared_ptr<ITextMetrics> m) { metricsSlot() = std::move(m); }

// Removes the tags alone and keeps the text between them, without checking that they pair up.
// Walking by bytes is sound because '<' cannot occur inside a multi-byte UTF-8 sequence.
std::string TextLayout::stripTags(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<')
            if (size_t n = tagLength(text, i)) {
                i += n;
                continue;
            }
        out += text[i++];
    }
    return out;
}

int TextLayout::glyphCount(const std::string& raw, bool richText) {
    const std::string text = richText ? stripTags(raw) : raw;
    int n = 0;
    for (size_t pos = 0; pos < text.size();) {
        uint32_t c = decodeUtf8(text, pos);
        // The same characters that build marks visible, so the two counts agree as long as no line
        // is truncated.
        if (c != '\n' && c != '\r' && !isSpace(c)) ++n;
    }
    return n;
}

TextLayout TextLayout::build(const std::string& raw, const TextSettings& s) {
    TextLayout L;
    const std::string text = s.richText ? stripTags(raw) : raw;
    const ITextMetrics& m = textMetrics();
    const float size = s.fontSize;
    const float lineH = m.lineHeight(size, s.lineSpacing, s.font);
    const bool wrap = s.horizontalOverflow == HorizontalWrap::Wrap;
    const float maxW = s.extents.width;

    std::vector<uint32_t> cps;
    for (size_t pos = 0; pos < text.size();) cps.push_back(decodeUtf8(text, pos));

    // Break into lines of glyph indices.
    std::vector<std::vector<TextGlyph>> lines(1);
    float x = 0;
    auto newLine = [&] {
        lines.emplace_back();
        x = 0;
    };
    for (size_t i = 0; i < cps.size(); ++i) {
        uint32_t c = cps[i];
        if (c == '\n') {
            newLine();
            continue;
        }
        if (c == '\r') continue;
        float adv = m.advance(c, size, s.font);
        // Spaces never start a new line themselves; they hang past the edge. Requiring x > 0 lets
        // a glyph wider than the whole line stay on it instead of leaving an empty line behind.
        if (wrap && !isBreak(c) && x > 0) {
            // Width of the word starting here (a word only breaks when it alone overflows).
            bool wordStart = i == 0 || isBreak(cps[i - 1]) || cps[i - 1] == '\n';
            if (wordStart) {
                float w = 0;
                for (size_t j = i; j < cps.size() && !isBreak(cps[j]) && cps[j] != '\n'; ++j)
                    w += m.advance(cps[j], size, s.font);
                // Moves a whole word down when it does not fit here but would fit on a line of its
                // own. With width 100 and advances of 10, "hello " ends at 60 and a 90 wide word
                // wraps. The small tolerance keeps rounding from wrapping text that fits exactly.
                if (x + w > maxW + 1e-4f && w <= maxW + 1e-4f) newLine();
            }
            // Reached in the middle of words too long for one line: they break at the glyph that
            // would overflow.
            if (x + adv > maxW + 1e-4f) newLine();
        }
        if (wrap && isBreak(c) && x == 0 && !lines.back().empty()) continue;  // no leading space after a wrap
        TextGlyph g;
        g.codePoint = c;
        g.x = x;
        g.advance = adv;
        g.visible = !isSpace(c);
        lines.back().push_back(g);
        x += adv;
    }

    // Vertical placement.
    int lineCount = static_cast<int>(lines.size());
    float blockH = lineCount * lineH;
    const Rect& r = s.extents;
    // The anchor value encodes a 3 x 3 grid: the quotient is top, middle, bottom and the remainder
    // left, centre, right.
    int va = static_cast<int>(s.alignment) / 3, ha = static_cast<int>(s.alignment) % 3;
    float top = va == 0 ? r.yMax() : (va == 1 ? r.center().y + blockH / 2 : r.yMin() + blockH);
    for (int li = 0; li < lineCount; ++li) {
        auto& glyphs = lines[static_cast<size_t>(li)];
        float lineTop = top - li * lineH;
        // The first line is kept even when it does not fit. The break drops every later line as
        // well.
        if (s.verticalOverflow == VerticalWrap::Truncate && li > 0 && lineTop - lineH < r.yMin() - 1e-4f) break;
        // Width ends at the last visible glyph, so trailing spaces do not shift centred or
        // right-aligned lines.
        float w = 0;
        for (const auto& g : glyphs)
            if (g.visible) w = std::max(w, g.x + g.advance);
        float left = ha == 0 ? r.xMin() : (ha == 1 ? r.center().x - w / 2 : r.xMax() - w);
        // Centres a box of the font size in the line, with the baseline 0.8 of it below its top.
        // Size 20, line height 24, line top 100: 100 - 2 - 16 = 82.
        float baseline = lineTop - (lineH - size) / 2 - 0.8f * size;
        // The first glyph index is read before this line's glyphs are appended. An empty line has
        // a count of 0 but still takes up height.
        TextLine line{static_cast<int>(L.glyphs.size()), static_cast<int>(glyphs.size()), w, lineTop, lineH};
        for (auto g : glyphs) {
            g.line = li;
            g.x += left;
            g.baseline = baseline;
            if (g.visible) ++L.visibleCount;
            L.glyphs.push_back(g);
        }
        L.lines.push_back(line);
        L.width = std::max(L.width, w);
    }
    L.height = static_cast<float>(L.lines.size()) * lineH;
    return L;
}

void TextLayout::appendQuads(UiMeshBuilder& b, Color32 color, float fontSize, float scale, Vector2 offset) const {
    for (const TextGlyph& g : glyphs) {
        if (!g.visible) continue;
        float top = g.baseline + 0.8f * fontSize, bottom = g.baseline - 0.2f * fontSize;
        // An underscore becomes a thin bar just under the baseline, 2 high at size 20, instead of
        // a full glyph box.
        if (g.codePoint == '_') {
            top = g.baseline;
            bottom = g.baseline - 0.1f * fontSize;
        }
        float l = g.x, r = g.x + g.advance;
        // Scale applies first, so the offset must already be in the target units.
        auto at = [&](float x, float y) { return Vector3(x * scale + offset.x, y * scale + offset.y, 0); };
        UiVertex q[4] = {UiVertex::simple(at(l, top), color, {0, 1}), UiVertex::simple(at(r, top), color, {1, 1}),
                         UiVertex::simple(at(r, bottom), color, {1, 0}), UiVertex::simple(at(l, bottom), color, {0, 0})};
        b.addVertexQuad(q);
    }
}

void Label::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    setVerticesDirty();
    setLayoutDirty();
}

void Label::setFont(std::shared_ptr<Font> f) {
    font_ = std::move(f);
    setAllDirty();
}

void Label::setFontSize(int s) {
    if (s == fontSize_) return;
    fontSize_ = s;
    setVerticesDirty();
    setLayoutDirty();
}

void Label::setLineSpacing(float s) {
    lineSpacing_ = s;
    setVerticesDirty();
    setLayoutDirty();
}

// Alignment moves glyphs without changing the preferred size, so the layout stays clean.
void Label::setAlignment(TextAnchor a) {
    alignment_ = a;
    setVerticesDirty();
}

float Label::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

TextSettings Label::settings() const {
    TextSettings s;
    s.fontSize = static_cast<float>(fontSize_);
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText;
    s.alignment = alignment_;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    // A borrowed pointer: the settings must not outlive the label's hold on its font.
    s.font = font_.get();
    if (RectTransform* rt = rectTransform()) s.extents = rt->rect();
    return s;
}

TextLayout Label::layout() const { return TextLayout::build(layoutText(), settings()); }

float Label::preferredWidth() const {
    TextSettings s = settings();
    // With wrapping off, the result does not depend on the label's current width.
    s.horizontalOverflow = HorizontalWrap::Overflow;
    s.verticalOverflow = VerticalWrap::Overflow;
    return TextLayout::build(layoutText(), s).width;
}

// Horizontal wrapping stays as set, so the height depends on the current rect width: settle the
// width before reading it.
float Label::preferredHeight() const {
    TextSettings s = settings();
    s.verticalOverflow = VerticalWrap::Overflow;
    return TextLayout::build(layoutText(), s).height;
}

void Label::onPopulateMesh(UiMeshBuilder& b) {
    float ppu = pixelsPerUnit();
    TextSettings s = settings();
    // Laid out in pixels, then brought back to canvas units.
    s.fontSize *= ppu;
    s.extents = Rect(s.extents.x * ppu, s.extents.y * ppu, s.extents.width * ppu, s.extents.height * ppu);
    TextLayout L = TextLayout::build(layoutText(), s);
    // Must run before the quads are appended, since it may hide glyphs.
    onLayoutBuilt(L);
    Vector2 offset;
    if (rectTransform()) {
        int va = static_cast<int>(alignment_) / 3, ha = static_cast<int>(alignment_) % 3;
        // The point of the rect that the text is aligned to, in pixels. Rounding it puts the text
        // on whole pixels: 10.4 becomes 10, and at 2 pixels per unit the offset is -0.2 canvas
        // units.
        Vector2 ref(Rect::normalizedToPoint(s.extents, {ha * 0.5f, 1.0f - va * 0.5f}));
        Vector2 snapped(std::round(ref.x), std::round(ref.y));
        if (!(snapped - ref).equalsExactly(Vector2())) offset = (snapped - ref) / ppu;
    }
    L.appendQuads(b, Color32::fromColor(color_), s.fontSize, 1.0f / ppu, offset);
}

Event<Font*>& Label::fontRebuilt() {
    static Event<Font*> ev;
    return ev;
}

void Label::rebuildForFont(const Font* font) {
    // Listeners hear of the change before the labels are marked dirty. The cast is needed because
    // the event carries a non-const pointer.
    fontRebuilt().invoke(const_cast<Font*>(font));
    markFontChanged(font);
}

// Compares by pointer, so null selects the labels that have no font.
void Label::markFontChanged(const Font* font) {
    for (Label* l : findAll<Label>())
        if (l->font_.get() == font) l->setVerticesDirty();
}

// ---- MeshLabel ----

void MeshLabel::setMaxVisibleCharacters(int n) {
    // Every negative value becomes -1, meaning no limit, so switching between negatives causes no
    // rebuild.
    n = n < 0 ? -1 : n;
    if (n == maxVisible_) return;
    maxVisible_ = n;
    setVerticesDirty();
}

// The limit counts glyphs, spaces included: "ab cd" with a limit of 3 shows "ab". Hidden glyphs
// stay in the list, so indices and the character count do not change; the visible count drops from
// 4 to 2.
void MeshLabel::onLayoutBuilt(TextLayout& L) {
    if (maxVisible_ >= 0)
        for (size_t i = static_cast<size_t>(maxVisible_); i < L.glyphs.size(); ++i)
            if (L.glyphs[i].visible) {
                L.glyphs[i].visible = false;
                --L.visibleCount;
            }
    chars_ = static_cast<int>(L.glyphs.size());
    visible_ = L.visibleCount;
    lines_ = static_cast<int>(L.lines.size());
}

int MeshLabel::characterIndexAt(Vector2 p) const {
    TextLayout L = layout();
    if (L.glyphs.empty()) return 0;
    // The line under the point (the nearest one above or below the text).
    size_t line = 0;
    for (size_t i = 0; i < L.lines.size(); ++i)
        if (p.y <= L.lines[i].top) line = i;
    const TextLine& ln = L.lines[line];
    for (int i = ln.firstGlyph; i < ln.firstGlyph + ln.glyphCount; ++i) {
        const TextGlyph& g = L.glyphs[static_cast<size_t>(i)];
        // The left half of a glyph gives its own index, the right half the next: with x 10 and
        // advance 10, 14 gives i and 15 gives i + 1. Indices count laid-out glyphs, without tags
        // and newlines, and past the last glyph the result equals the glyph count.
        if (p.x < g.x + g.advance * 0.5f) return i;
    }
    return ln.firstGlyph + ln.glyphCount;
}

}  // namespace engine
