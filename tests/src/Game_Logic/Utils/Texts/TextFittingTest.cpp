/*
 * Drives four text helpers through a headless UI: shrinking a label to its box, centring an icon
 * together with a text, sizing a background to a text, and swapping spaces for no-break ones. Each
 * test builds its labels under the fixture, attaches the component and compares positions and
 * sizes with glyph metrics worked out by hand. The shrinking component gets one frame after it is
 * added; every other result has to hold right after the setter returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Utils/TextAutoScale.h"
#include "Game_Logic/Utils/TextBindings.h"
#include "Game_Logic/Utils/UICenterText.h"
#include "Game_Logic/Utils/UILoginText.h"
#include "Game_Logic/Utils/UINonBreakingSpaceText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "support/ScriptHost.h"

namespace {

// Headless metrics at size 20: 10 per ASCII glyph, 24 per line.
class TextFittingTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerTextBindings();
    }
    // The label gets its own rectangle, so box size and text width are independent: five letters
    // measure 50 whatever the size passed in.
    engine::Label* label(const char* name, engine::Vector2 size, const std::string& text,
                         engine::Transform* parent = nullptr) {
        auto* l = rect(name, size, parent)->sceneObject()->add<engine::Label>();
        l->setFontSize(20);
        l->setText(text);
        return l;
    }
};

TEST_F(TextFittingTest, AutoScaleShrinksWideTextsAndWidensTheirBox) {
    struct Case {
        float baseScale;
        std::string text;
        float scale, width;
    };
    // The expected scale is the visible box width over the text width, capped at the base scale,
    // and the box widens to match. Twenty glyphs are 200 wide: in a box of 100 they get 100 / 200
    // = 0.5, and 200 x 0.5 still covers 100 on screen.
    const std::vector<Case> cases = {
        {1, "abcde", 1, 100},                 // fits
        {1, std::string(20, 'x'), 0.5f, 200},  // twice too wide
        {2, std::string(20, 'x'), 1, 200},     // the visible width stays the box's 2 x 100
        {1, std::string(10, 'x'), 1, 100},     // exactly the box
    };
    for (const Case& c : cases) {
        engine::Label* l = label("t", {100, 30}, c.text);
        // Set before the component is added, because the scale it finds becomes fBaseTextScale,
        // the upper limit of the fit.
        l->transform()->setLocalScale({c.baseScale, c.baseScale, c.baseScale});
        auto* fit = l->sceneObject()->add<TextAutoScale>();
        frame();
        EXPECT_FLOAT_EQ(fit->fBaseTextScale, c.baseScale);
        EXPECT_FLOAT_EQ(l->transform()->localScale().x, c.scale) << c.text;
        EXPECT_FLOAT_EQ(l->transform()->localScale().z, c.scale) << c.text;
        EXPECT_FLOAT_EQ(l->rectTransform()->rect().width, c.width) << c.text;
        EXPECT_FLOAT_EQ(l->rectTransform()->rect().height, 30);
        engine::destroyNow(l->sceneObject());
    }
}

TEST_F(TextFittingTest, AutoScaleRefitsOnTextChangesAndANewBaseWidth) {
    engine::Label* l = label("t", {100, 30}, "abc");
    auto* fit = l->sceneObject()->add<TextAutoScale>();
    frame();
    l->setText(std::string(40, 'x'));  // no call: the layout change refits
    EXPECT_FLOAT_EQ(l->transform()->localScale().x, 0.25f);
    EXPECT_FLOAT_EQ(l->rectTransform()->rect().width, 400);
    // Fitting starts from the base values, not from the current 0.25, so a short text gets its
    // full scale back.
    l->setText("abc");
    EXPECT_FLOAT_EQ(l->transform()->localScale().x, 1);
    testsupport::ScriptHost script;
    script.set("fit", engine::Value(static_cast<engine::Object*>(fit)));
    ASSERT_TRUE(script.run("fit:setBaseWidth(150)"));
    EXPECT_FLOAT_EQ(l->rectTransform()->rect().width, 150);
    EXPECT_EQ(fit->m_iTextLength, 3);
    // Without refresh, a text of the same length is not measured again.
    fit->bAlwaysRefresh = false;
    l->setFontSize(80);  // "abc" is now 120 wide, more than the start width 100
    EXPECT_FLOAT_EQ(l->transform()->localScale().x, 1);
    l->setText("abcd");
    // Four glyphs of 40 make 160; the ratio uses the start width 100, not the 150 set by the
    // script.
    EXPECT_FLOAT_EQ(l->transform()->localScale().x, 100.0f / 160);
}

TEST_F(TextFittingTest, CenterTextCentresIconAndTextWithAGap) {
    auto* root = rect("pair", {300, 40});
    auto* icon = rect("icon", {40, 40}, root)->sceneObject()->add<engine::Image>();
    icon->rectTransform()->setAnchoredPosition({0, 3});
    engine::Label* text = label("text", {200, 30}, "", root);
    text->rectTransform()->setAnchoredPosition({0, -2});
    auto* c = root->sceneObject()->add<UICenterText>();
    c->setText("ten glyphs");  // no icon yet: nothing happens
    EXPECT_EQ(c->text(), "");
    EXPECT_EQ(text->text(), "");
    c->left = engine::Ref<engine::Image>(icon);
    c->right = engine::Ref<engine::Label>(text);
    c->setText("ten glyphs");  // 100 wide
    EXPECT_EQ(c->text(), "ten glyphs");
    // Icon 40, gap 10 and text 100 make 150, so the pair runs from -75 to 75: icon centre -75 + 20
    // = -55, text centre 75 - 50 = 25. The y values stay as placed.
    EXPECT_EQ(icon->rectTransform()->anchoredPosition(), (engine::Vector2{-55, 3}));
    EXPECT_EQ(text->rectTransform()->anchoredPosition(), (engine::Vector2{25, -2}));
    // Scales count: the icon drawn at half size is 20 wide.
    icon->transform()->setLocalScale({0.5f, 0.5f, 1});
    c->setText("ten glyphs");
    EXPECT_EQ(icon->rectTransform()->anchoredPosition(), (engine::Vector2{-55, 3}));
    // Now 20 + 10 + 100 = 130, from -65 to 65: the text centre is 65 - 50 = 15, while the icon
    // centre -65 + 10 happens to stay at -55.
    EXPECT_EQ(text->rectTransform()->anchoredPosition(), (engine::Vector2{15, -2}));
}

TEST_F(TextFittingTest, LoginTextSizesItsBackgroundAndHidesItWhenEmpty) {
    auto* root = rect("login", {300, 40});
    auto* bg = rect("bg", {10, 10}, root);
    auto* t = root->sceneObject()->add<UILoginText>();
    t->txt = engine::Ref<engine::Label>(label("txt", {300, 40}, "", root));
    t->setText("abcd");  // no background: only the text
    EXPECT_EQ(t->text(), "abcd");
    t->background = engine::Ref<engine::RectTransform>(bg);
    t->edge_x = 20;
    t->edge_y = 10;
    t->setText("abcd");
    EXPECT_TRUE(bg->sceneObject()->activeSelf());
    // Text of 40 x 24 plus the edges 20 and 10, each added once and not per side.
    EXPECT_EQ(bg->sizeDelta(), (engine::Vector2{60, 34}));
    t->setText("");
    EXPECT_FALSE(bg->sceneObject()->activeSelf());
    EXPECT_EQ(t->text(), "");
}

TEST_F(TextFittingTest, NonBreakingSpacesAreNoWrapPoints) {
    // 55 wide: "ab cde" breaks before "cde" at the space; joined (the no-break
    // space is 20 wide, as every non-ASCII glyph), only where "d" overflows.
    engine::Label* plain = label("plain", {55, 100}, "ab cde");
    ASSERT_EQ(plain->layout().lines.size(), 2u);
    EXPECT_EQ(plain->layout().lines[0].glyphCount, 3);
    engine::Label* l = label("nb", {55, 100}, "ab cde");
    auto* nb = l->sceneObject()->add<UINonBreakingSpaceText>();
    EXPECT_EQ(nb->txtInfo.get(), l);
    // The literal is split because a hex escape takes in every hex digit that follows, and c, d
    // and e are hex digits.
    EXPECT_EQ(l->text(), "ab\xC2\xA0" "cde");
    ASSERT_EQ(l->layout().lines.size(), 2u);
    EXPECT_EQ(l->layout().lines[0].glyphCount, 4);
    EXPECT_EQ(l->layout().visibleCount, 5);  // the no-break space draws nothing
    l->setText("x y z");  // converted again on the change
    EXPECT_EQ(l->text(), "x\xC2\xA0y\xC2\xA0z");
    l->setText("none");
    EXPECT_EQ(l->text(), "none");
}

}  // namespace
