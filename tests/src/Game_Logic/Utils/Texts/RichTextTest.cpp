#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Utils/TextBindings.h"
#include "Game_Logic/Utils/UIRichText.h"
#include "PexaBase5/AppInfo.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

using UIExt::UIRichText;

namespace {

// Headless metrics at size 20: every ASCII glyph 10 wide, lines 24 high, glyphs
// from 28 to 48 on the first line of a rect whose top is at y = 50.
class RichTextTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerTextBindings();
    }
    UIRichText* richText(const std::string& text, engine::Vector2 size = {400, 100}) {
        auto* t = rect("rich", size)->sceneObject()->add<UIRichText>();
        t->setFontSize(20);
        t->setText(text);
        t->rebuildMeshNow();
        return t;
    }
    static std::vector<engine::UiVertex> mesh(UIRichText* t) { return t->renderState()->vertices; }
};

TEST_F(RichTextTest, LinkTagsBecomeTheirTextWithVertexRangesOfTheGlyphs) {
    struct Link {
        std::string name;
        int start, end;
    };
    struct Case {
        std::string text, output;
        std::vector<Link> links;
    };
    const std::vector<Case> cases = {
        {"Go <a href=shop>Shop now<#a>!", "Go Shop now!_", {{"shop", 8, 35}}},
        {"no links here", "no links here", {}},
        {"<a href=x>wrong end</a>", "<a href=x>wrong end</a>", {}},
        // Formatting tags make no glyphs, so they shift nothing.
        {"<color=red>Go </color><a href=shop>Shop<#a>", "<color=red>Go </color>Shop_", {{"shop", 8, 23}}},
        {"<a href=a>A<#a> and <a href=b><b>B</b> b<#a>", "A and <b>B</b> b_", {{"a", 0, 3}, {"b", 16, 23}}},
        {"<a href=m>x\ny<#a>", "x\ny_", {{"m", 0, 7}}},  // the link text may span lines
        {"<a href=t a>no target with a space<#a>", "<a href=t a>no target with a space<#a>", {}},
    };
    for (const Case& c : cases) {
        UIRichText* t = richText(c.text);
        EXPECT_EQ(t->m_OutputText, c.output) << c.text;
        ASSERT_EQ(t->m_HrefInfos.size(), c.links.size()) << c.text;
        for (size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(t->m_HrefInfos[i].name, c.links[i].name) << c.text;
            EXPECT_EQ(t->m_HrefInfos[i].startIndex, c.links[i].start) << c.text;
            EXPECT_EQ(t->m_HrefInfos[i].endIndex, c.links[i].end) << c.text;
        }
        engine::destroyNow(t->sceneObject());
    }
}

TEST_F(RichTextTest, ALinkIsBoxedAndUnderlinedInItsColourAndTheUnderscoreIsHidden) {
    UIRichText* plain = richText("Go Shop now!");
    EXPECT_EQ(plain->renderState()->vertexCount(), 6 * 10);  // two triangles per glyph, no underline

    UIRichText* t = richText("Go <a href=shop>Shop now<#a>!");
    t->setColor({1, 0, 0, 1});
    t->rebuildMeshNow();
    ASSERT_EQ(t->m_HrefInfos.size(), 1u);
    const auto& link = t->m_HrefInfos[0];
    ASSERT_EQ(link.boxes.size(), 1u);
    EXPECT_EQ(link.boxes[0], engine::Rect::minMaxRect(-170, 28, -90, 48));  // "Shop now", after "Go "
    EXPECT_TRUE(link.color.equalsExactly({1, 0, 0, 1}));

    // 11 glyph quads (the "_" collapsed to nothing) and one underline below the box.
    const auto v = mesh(t);
    ASSERT_EQ(v.size(), 6u * 12);
    for (size_t i = 6 * 10; i < 6 * 11; ++i) EXPECT_EQ(v[i].position, (engine::Vector3{0, 0, 0}));
    // The "_" is 2 high, so the underline is 1.6 thick.
    const engine::Vector3 corners[] = {{-170, 28, 0}, {-90, 28, 0}, {-90, 26.4f, 0}, {-170, 26.4f, 0}};
    const int quadOrder[] = {0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[6 * 11 + static_cast<size_t>(i)].position, corners[quadOrder[i]]) << i;
        EXPECT_EQ(v[6 * 11 + static_cast<size_t>(i)].color, (engine::Color32{255, 0, 0, 255}));
    }
}

TEST_F(RichTextTest, AColourTagBeforeALinkLeavesItsBoxOnTheLinkText) {
    UIRichText* t = richText("<color=red>Go </color><a href=shop>Shop<#a>");
    ASSERT_EQ(t->m_HrefInfos.size(), 1u);
    ASSERT_EQ(t->m_HrefInfos[0].boxes.size(), 1u);
    EXPECT_EQ(t->m_HrefInfos[0].boxes[0], engine::Rect::minMaxRect(-170, 28, -130, 48));
}

TEST_F(RichTextTest, AWrappedLinkIsClickableOnBothLinesThroughTheScripts) {
    testsupport::ScriptHost script;
    ASSERT_TRUE(script.run(R"(
        GALinkManager = { got = {} }
        function GALinkManager.onTextLinkClick(target) table.insert(GALinkManager.got, target) end
    )"));
    AppInfo::iGameId = 550;
    Bs_Tools::setFishGameSvr(550, [&] { return script.lua.get(); });

    // 10 glyphs a line: "Hello big" on the first line, "sale now" on the second.
    UIRichText* t = richText("Hello <a href=shop>big sale<#a> now", {100, 100});
    std::vector<std::string> heard;
    t->onRichTextClick = [&](const std::string& target) { heard.push_back(target); };
    ASSERT_EQ(t->m_HrefInfos.size(), 1u);
    const auto& boxes = t->m_HrefInfos[0].boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], engine::Rect::minMaxRect(10, 28, 40, 48));   // "big"
    EXPECT_EQ(boxes[1], engine::Rect::minMaxRect(-50, 4, -10, 24));  // "sale"
    EXPECT_EQ(mesh(t).size(), 6u * (16 + 2));  // two underlines

    // Clicks through the UI input: the canvas centre is the screen's (400, 300).
    for (engine::Vector2 at : {engine::Vector2{425, 338}, engine::Vector2{370, 314}, engine::Vector2{360, 338}}) {
        mouseTo(at.x, at.y);
        frame();
        press();
        frame();
        release();
        frame();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"shop", "shop", ""}));  // "Hello" is no link
    ASSERT_TRUE(script.run("assert(#GALinkManager.got == 2 and GALinkManager.got[2] == 'shop')"));

    // A failing script is logged and the component's own listener still hears the click.
    ASSERT_TRUE(script.run("function GALinkManager.onTextLinkClick() error('broken') end"));
    testsupport::LogCapture log;
    t->clickAt({20, 38});
    EXPECT_EQ(heard.back(), "shop");
    bool logged = false;
    for (const auto& line : log.lines) logged |= line.text.find("Bs_LuaCall.Call: ") != std::string::npos;
    EXPECT_TRUE(logged);

    Bs_Tools::setFishGameSvr(550, nullptr);
    AppInfo::iGameId = 0;
}

TEST_F(RichTextTest, ALinkFromTheLeftEdgeGetsOneBoxPerLine) {
    // 5 glyphs a line: "aaaa" and "bbbb" both start at the rect's left edge.
    UIRichText* t = richText("<a href=all>aaaa bbbb<#a> cc", {50, 100});
    ASSERT_EQ(t->m_HrefInfos.size(), 1u);
    const auto& boxes = t->m_HrefInfos[0].boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], engine::Rect::minMaxRect(-25, 28, 15, 48));
    EXPECT_EQ(boxes[1], engine::Rect::minMaxRect(-25, 4, 15, 24));
}

TEST_F(RichTextTest, ALinkCutOffByTheRectHasNoBoxAndTheVisibleTextStaysWhole) {
    // The rect holds one line: the link and the trailing "_" on line two are cut off.
    UIRichText* t = richText("Hello\n<a href=x>gone<#a>", {400, 30});
    ASSERT_EQ(t->m_HrefInfos.size(), 1u);
    EXPECT_TRUE(t->m_HrefInfos[0].boxes.empty());
    const auto v = mesh(t);
    ASSERT_EQ(v.size(), 6u * 5);
    EXPECT_NE(v.back().position, (engine::Vector3{0, 0, 0}));  // the "o" is not taken for the underline
    std::vector<std::string> heard;
    t->onRichTextClick = [&](const std::string& target) { heard.push_back(target); };
    t->clickAt({-190, 0});
    EXPECT_EQ(heard, std::vector<std::string>{""});
}

TEST_F(RichTextTest, PreferredSizesMeasureTheOutputText) {
    UIRichText* t = richText("Go <a href=shop>Shop now<#a>!");
    EXPECT_FLOAT_EQ(t->preferredWidth(), 130);  // "Go Shop now!_"
    EXPECT_FLOAT_EQ(t->preferredHeight(), 24);
}

}  // namespace
