/*
 * Checks how the layout of a game's loading screen is read from JSON kept as a localized text, one
 * key per game id. The fixture writes such texts, and the loader looks one up, parses it whole and
 * caches either the item or the failure. That cache is static, so the fixture empties it around
 * each test, and a changed text shows only after clearing or under a new id.
 */
#include "DataFixture.h"

#include "Game_Logic/Base/Bs_GameLoadingInfo.h"
#include "PexaBase5/LocalizationHelper.h"

using namespace halldatatest;

namespace {

// A complete layout that the tests copy and then spoil in one place. The offsets list holds three
// entries although spotCount is 2, and one anchor is a number written as text.
engine::Json layout() {
    return engine::Json::parse(R"({"gameNamePos": [1, 2], "anchorMinAndMax": [0, 0.5, 1, "0.75"],
        "anchoredPos": [3.5, -4], "fontSize": 24, "lineSpacing": 1.2, "color": "#FF000080", "showOutline": false,
        "colorOutline": "blue", "spotCount": 2, "spotAnchoredPos": [5, 6], "spotOffsetY": [7, 8, 9], "bgOffsetX": 10})");
}

}  // namespace

class LoadingTipsTest : public DataTest {
protected:
    // The cache is dropped before the text is set, so no item or remembered failure from another
    // test can answer for these ids.
    LoadingTipsTest() {
        Bs_GameLoadingInfo::m_sGameInfo.reset();
        setLayout(501, layout());
    }
    ~LoadingTipsTest() override { Bs_GameLoadingInfo::m_sGameInfo.reset(); }
    // Adds a line and hands over the whole collected text again, so layouts set earlier are still
    // in it. A repeated id adds a second line and does not remove the first.
    void setLayout(int id, const engine::Json& json) {
        texts += "loading.game.item.config." + std::to_string(id) + "=" + engine::dumpJson(json) + "\n";
        LocalizationHelper::SetData("loading_tips_test", texts);
    }
    std::string texts = "[0]\n";
};

TEST_F(LoadingTipsTest, LayoutIsReadFromTheLocalizedText) {
    auto item = Bs_GameLoadingInfo::GetInst()->GetGameLoadingItem(501);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->g_vecGameNamePosition.y, 2.0f);
    // The four anchors are minimum x and y, then maximum x and y, so the second is the minimum's y
    // and the fourth the maximum's y.
    EXPECT_FLOAT_EQ(item->g_vecAnchorMin.y, 0.5f);
    EXPECT_FLOAT_EQ(item->g_vecAnchorMax.y, 0.75f);  // a number given as text
    EXPECT_FLOAT_EQ(item->g_vecAnchoredPosition.x, 3.5f);
    EXPECT_EQ(item->g_iFontSize, 24);
    EXPECT_FLOAT_EQ(item->g_fLineSpacing, 1.2f);
    EXPECT_FLOAT_EQ(item->g_colorTips.r, 1.0f);
    // The last two digits of "#FF000080" are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(item->g_colorTips.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(item->g_bShowOutline);
    EXPECT_FLOAT_EQ(item->g_colorTipsOutline.b, 1.0f);
    EXPECT_EQ(item->g_lstSpotOffsetY, (std::vector<float>{7, 8}));  // the first spotCount entries
    EXPECT_FLOAT_EQ(item->g_fBgOffsetX, 10.0f);
    EXPECT_EQ(Bs_GameLoadingInfo::GetInst()->GetGameLoadingItem(501), item);  // cached
    EXPECT_EQ(Bs_GameLoadingInfo::GetInst()->GetGameLoadingItem(0), nullptr);
}

// The first lookup finds no text and records the failure. Later lookups stop at that record with a
// different message, so adding the text is not enough and ClearGameInfo has to be called too.
TEST_F(LoadingTipsTest, FailureIsRememberedUntilCleared) {
    engine::log::LogCapture logs;
    Bs_GameLoadingInfo& info = *Bs_GameLoadingInfo::GetInst();
    EXPECT_EQ(info.GetGameLoadingItem(777), nullptr);
    EXPECT_TRUE(logs.contains("loading.game.item.config.777 not found!!!"));
    EXPECT_EQ(info.GetGameLoadingItem(777), nullptr);
    EXPECT_TRUE(logs.contains("777 not loaded success!!!"));
    setLayout(777, layout());
    EXPECT_EQ(info.GetGameLoadingItem(777), nullptr);  // not tried again
    info.ClearGameInfo();
    EXPECT_NE(info.GetGameLoadingItem(777), nullptr);
}

// One bad or missing entry yields no item at all, not a partly filled one. Colours are the
// exception: an unreadable one keeps its default and the rest is still applied.
TEST_F(LoadingTipsTest, BadLayoutsFailWhole) {
    struct Case {
        const char* key;
        engine::Json value;
        const char* message;
    };
    // The first case asks for four offsets where the list has three.
    const Case cases[] = {
        {"spotCount", 4, "\"spotOffsetY\" has too few elements"},
        {"gameNamePos", engine::Json::array({true, 1}), "unsupported json type: Boolean"},
        {"lineSpacing", "wide", "can not parse string 'wide' to float"},
        {"fontSize", 2.5, "\"fontSize\" is not an integer"},
    };
    int id = 600;
    for (const Case& c : cases) {
        engine::Json doc = layout();
        doc[c.key] = c.value;
        // Each case takes a new id, 601 onward, because a failed id would not be read again.
        setLayout(++id, doc);
        engine::log::LogCapture logs;
        EXPECT_EQ(Bs_GameLoadingInfo::GetInst()->GetGameLoadingItem(id), nullptr) << c.key;
        EXPECT_TRUE(logs.contains(c.message)) << c.key;
    }
    engine::Json missing = layout();
    missing.erase("bgOffsetX");
    setLayout(700, missing);
    EXPECT_EQ(Bs_GameLoadingInfo::GetInst()->GetGameLoadingItem(700), nullptr);
    engine::Json oddColour = layout();
    oddColour["color"] = "no colour";
    setLayout(701, oddColour);
    auto kept = Bs_GameLoadingInfo::GetInst()->GetGameLoadingItem(701);
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->g_colorTips.g, 1.0f);  // keeps its white
}

// Whole numbers, reals and numeric texts are accepted, other kinds throw. An integer wider than 32
// bits loses its upper part: 2^32 + 7 becomes 7.
TEST(LoadingFloatTest, NumbersOfEveryKind) {
    EXPECT_FLOAT_EQ(Bs_GameLoadingInfo::ConvertJsonToFloat(engine::Json(2)), 2.0f);
    EXPECT_FLOAT_EQ(Bs_GameLoadingInfo::ConvertJsonToFloat(engine::Json(-1.25)), -1.25f);
    EXPECT_FLOAT_EQ(Bs_GameLoadingInfo::ConvertJsonToFloat(engine::Json("1.5")), 1.5f);
    EXPECT_FLOAT_EQ(Bs_GameLoadingInfo::ConvertJsonToFloat(engine::Json(int64_t(1) << 32 | 7)), 7.0f);  // low 32 bits
    EXPECT_THROW(Bs_GameLoadingInfo::ConvertJsonToFloat(engine::Json::object()), std::runtime_error);
}
