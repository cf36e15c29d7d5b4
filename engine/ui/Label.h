#pragma once
// Label: text drawn with a headless font model.
//
// ITextMetrics gives advances and line heights; the headless one (and a Font
// asset's overrides) uses: advance 0.5 x size for ASCII, 1.0 x size otherwise,
// line height 1.2 x size x lineSpacing. Layout: words wrap at spaces (a word
// wider than the line breaks between characters), "\n" breaks, rich-text tags
// (<b>, <i>, <color=..>, <size=..>, <material=..> and their ends) emit no
// glyphs; a no-break space (U+00A0) has no quad and is no wrap point. Each visible glyph is one quad, vertices top-left, top-right,
// bottom-right, bottom-left, from 0.8 x size above the baseline to 0.2 x size
// below; "_" is a quad 0.1 x size tall just below the baseline; white space has
// none. Vertices are scaled by 1 / pixelsPerUnit and shifted by the
// pixel-snapping offset of the anchor reference point.
#include <memory>
#include <string>
#include <vector>

#include "engine/lua/Callback.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Font;

class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    virtual float advance(uint32_t codePoint, float size, const Font* font) const = 0;
    virtual float lineHeight(float size, float lineSpacing, const Font* font) const = 0;
};

class HeadlessTextMetrics : public ITextMetrics {
public:
    float advance(uint32_t codePoint, float size, const Font* font) const override;
    float lineHeight(float size, float lineSpacing, const Font* font) const override;
};

// The metrics in use (the headless one unless replaced; null restores it).
ITextMetrics& textMetrics();
void setTextMetrics(std::shared_ptr<ITextMetrics> metrics);

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class FontStyle { Normal = 0, Bold, Italic, BoldAndItalic };
enum class HorizontalWrap { Wrap = 0, Overflow = 1 };
enum class VerticalWrap { Truncate = 0, Overflow = 1 };

struct TextSettings {
    float fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    const Font* font = nullptr;
    Rect extents;  // where the text is placed
};

struct TextGlyph {
    uint32_t codePoint = 0;
    int line = 0;
    float x = 0;         // left edge
    float baseline = 0;  // y of the baseline
    float advance = 0;
    bool visible = false;
};

struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;
    float top = 0;
    float height = 0;
};

// One laid-out text.
struct TextLayout {
    std::vector<TextGlyph> glyphs;  // every character drawn or spaced (tags excluded)
    std::vector<TextLine> lines;
    int visibleCount = 0;           // glyphs with a quad
    float width = 0;                // widest line
    float height = 0;               // lines x line height

    static TextLayout build(const std::string& text, const TextSettings& s);
    // Text without rich-text tags.
    static std::string stripTags(const std::string& text);
    // The quads `text` lays out when no line is cut off (tags excluded when `richText`).
    static int glyphCount(const std::string& text, bool richText);
    // 4 vertices per visible glyph, as the header comment says (not scaled).
    void appendQuads(UiMeshBuilder& b, Color32 color, float fontSize, float scale, Vector2 offset) const;
};

class Label : public ClippableGraphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t);
    std::shared_ptr<Font> font() const { return font_; }
    void setFont(std::shared_ptr<Font> f);
    int fontSize() const { return fontSize_; }
    void setFontSize(int s);
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a);
    bool supportRichText = true;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;

    // Width of the text unwrapped; height wrapped at the current width.
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Layout in the current rect (as drawn at the last rebuild when one ran).
    TextLayout layout() const;
    // The label's generation settings with the text placed in `extents`.
    TextSettings generationSettings(Rect extents) const {
        TextSettings s = settings();
        s.extents = extents;
        return s;
    }
    // Canvas scale factor (1 without a canvas).
    float pixelsPerUnit() const;

    // Fired when a font asset is rebuilt; labels using it rebuild.
    static Event<Font*>& fontRebuilt();
    static void rebuildForFont(const Font* font);
    // Marks the labels of that font for a glyph rebuild without raising the notice.
    static void markFontChanged(const Font* font);

protected:
    void onPopulateMesh(UiMeshBuilder& b) override;
    // Called with the layout of each mesh rebuild (in pixels) before quads are made.
    virtual void onLayoutBuilt(TextLayout&) {}
    TextSettings settings() const;
    // What is laid out and drawn (the text as set unless a subclass rewrites it).
    virtual const std::string& layoutText() const { return text_; }

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// The second text kind: a label that reports what its last mesh rebuild laid
// out (characters with tags excluded, visible ones, lines), can show only its
// first maxVisibleCharacters characters (-1 = all), and maps local points to
// character indexes for carets.
class MeshLabel : public Label {
public:
    int maxVisibleCharacters() const { return maxVisible_; }
    void setMaxVisibleCharacters(int n);
    int characterCount() const { return chars_; }
    int visibleCharacterCount() const { return visible_; }
    int lineCount() const { return lines_; }
    // Rebuilds now so the counts are current.
    void forceMeshUpdate() { rebuildMeshNow(); }
    // The caret index nearest to a point in the rect's local space (0..characterCount).
    int characterIndexAt(Vector2 localPoint) const;

protected:
    void onLayoutBuilt(TextLayout& layout) override;

private:
    int maxVisible_ = -1;
    int chars_ = 0, visible_ = 0, lines_ = 0;
};

}  // namespace engine
