#pragma once
// A label whose text may hold links "<a href=TARGET>TEXT<#a>": each link shows
// its text, underlined in the text's own colour, and a click on it calls the
// running game's script GALinkManager.onTextLinkClick(TARGET). The target
// reaches the scripts as written, so texts from servers or chat need a
// script-side allow-list of targets.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"

namespace UIExt {

class UIRichText : public engine::Label, public engine::IPointerClickHandler {
public:
    struct HrefInfo {
        int32_t startIndex = 0;  // first vertex of the link's first glyph
        int32_t endIndex = 0;    // last vertex of its last glyph
        std::string name;        // the target
        std::vector<engine::Rect> boxes;  // one per line, local space
        engine::Color color;
    };
    using RichTextClickEvent = std::function<void(const std::string& target)>;

    std::string m_OutputText;
    float underlinecull = 0;
    std::vector<HrefInfo> m_HrefInfos;
    RichTextClickEvent onRichTextClick;

    void setVerticesDirty() override;
    // Rebuilds the output text and the links from the text.
    void UtQuadImage();
    void GetOutputText();

    void onPointerClick(engine::PointerEvent& e) override;
    // The click at a point in local space (what a pointer click resolves to).
    void clickAt(engine::Vector2 local);

    static void registerType();

protected:
    const std::string& layoutText() const override { return m_OutputText; }
    void onPopulateMesh(engine::UiMeshBuilder& b) override;

private:
    void buildBoxes(const engine::UiMeshBuilder& b);
    void addUnderlines(engine::UiMeshBuilder& b);
};

}  // namespace UIExt
