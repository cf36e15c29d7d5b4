/*
 * Feeds tab-separated lines to the profile record classes and checks the fields they fill. The
 * lines are split by the game's own tool, so the tests cover splitting and column reading
 * together. Beyond plain values they pin down how "0" stands for an empty text or list, what an
 * optional column changes, and which exception a short or malformed row raises.
 */
#include "Game_Logic/QARV/Global/PersistData/QARV_ProfileRecords.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Game_Logic/QARV/Shared/QARV_Tools.h"

namespace {

// QARV_ProfileRow can also be empty, as the std::nullopt case below shows; splitting a line here
// gives the filled form.
QARV_ProfileRow row(const std::string& line) { return QARV_Tools::SplitToStrArr(line, "\t"); }

// A fish row of `n` columns (n >= 19); list columns hold `list`.
std::string fishLine(size_t n, const std::string& list = "0") {
    std::vector<std::string> c = {"12", "30", "a||b", list, list, "0", list, "2", list, list,
                                  list, list, list, list, list, list, "3", "77", "0", "1.25", "-4.5"};
    // The list above has 21 columns. A smaller `n` cuts columns from the end, a larger one pads
    // with "9".
    c.resize(n, "9");
    std::string line;
    for (size_t i = 0; i < c.size(); ++i) line += (i ? "\t" : "") + c[i];
    return line;
}

TEST(ProfileRecords, FishRowOf20Or21Columns) {
    QARV_FishAttribute twenty;
    twenty.InitByConfig(row(fishLine(20)));
    EXPECT_EQ(twenty.m_iFishType, 12);
    EXPECT_EQ(twenty.m_iGoldNum, 30);
    EXPECT_EQ(twenty.m_listFishName, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(twenty.m_iMusicDead, std::nullopt);
    EXPECT_TRUE(twenty.m_listShot.empty());
    EXPECT_EQ(twenty.m_iLayer, 2);
    EXPECT_EQ(twenty.rotation, 3);
    EXPECT_EQ(twenty.m_iFishNameStrNum, "77");
    EXPECT_EQ(twenty.m_headCode, "");
    // The 20-column row does contain "1.25" in its last column, yet the scale stays at 1. Scale
    // and offset are taken when the 21st column is present too, as in the wide row below.
    EXPECT_EQ(twenty.chuansong_Scale, 1.0f);
    EXPECT_EQ(twenty.chuansong_OffX, 0.0f);

    QARV_FishAttribute wide;
    wide.InitByConfig(row(fishLine(21, "4|x|5")));
    EXPECT_EQ(wide.chuansong_Scale, 1.25f);
    EXPECT_EQ(wide.chuansong_OffX, -4.5f);
    EXPECT_EQ(wide.m_listShot, (std::vector<int32_t>{4, 0, 5}));  // a piece that is no number reads 0
    EXPECT_EQ(wide.m_NotHitSpeakInfo, (std::vector<std::string>{"4", "x", "5"}));
    // Lists are appended to and not cleared, so three pieces read twice make six. A record that is
    // to be filled again has to start as a new object.
    wide.InitByConfig(row(fishLine(21, "4|x|5")));
    EXPECT_EQ(wide.m_listShot.size(), 6u);  // read twice: doubled
}

TEST(ProfileRecords, BadOrShortRowsThrowAndEmptyRowsChangeNothing) {
    QARV_FishAttribute fish;
    // With 18 columns, reading runs past the end and throws. Fields are stored while reading, so
    // the first column has already arrived and nothing is rolled back.
    EXPECT_THROW(fish.InitByConfig(row(fishLine(18))), std::out_of_range);
    EXPECT_EQ(fish.m_iFishType, 12);  // what was read before stays
    std::string bad = fishLine(20);
    // The first "30" in the line is the gold column. A number column with trailing text throws,
    // unlike a list piece, which turns into 0.
    bad.replace(bad.find("30"), 2, "3x");
    EXPECT_THROW(QARV_FishAttribute().InitByConfig(row(bad)), std::invalid_argument);

    QARV_SysBuyAttribute article;
    article.m_iGoodsID = 5;
    article.InitByConfig(std::nullopt);
    article.InitByConfig(std::vector<std::string>{});
    EXPECT_EQ(article.m_iGoodsID, 5);
    EXPECT_THROW(article.InitByConfig(row("1\t2")), std::out_of_range);
}

TEST(ProfileRecords, PropRow) {
    QARV_PropDescription prop;
    // The use time is given as 3 and stored as 3000. A "0" in a note column becomes an empty text,
    // so GetAllNote() joins just the first and third notes.
    prop.InitByConfig(row("600\t4\t99\t1\t0\t1\t3\t5\tx\tx\tx\tx\tx\tx\ticon\t宝箱\t0\t第三行\t0\t0\t首次"));
    EXPECT_EQ(prop.iPropID, 600);
    EXPECT_EQ(prop.iPropType, QARV_PropType::Type_MatchTicket);
    EXPECT_EQ(prop.iUseCDTime, 3000);
    EXPECT_EQ(prop.iUseLevelLimit, 5);
    EXPECT_EQ(prop.iconName, "icon");
    EXPECT_EQ(prop.GetPropName(), "宝箱");
    EXPECT_EQ(prop.GetNoteByIndex(1), "");
    EXPECT_EQ(prop.GetNoteByIndex(2), "第三行");
    EXPECT_EQ(prop.GetNoteByIndex(5), "");
    EXPECT_EQ(prop.GetAllNote(), "宝箱第三行");
    EXPECT_EQ(prop.GetNote_FirstGet(), "首次");

    QARV_PropDescription blank;
    blank.InitByConfig(row("1\t0\t0\t0\t0\t0\t0\t0\tx\tx\tx\tx\tx\tx\t0\t0\t0\t0\t0\t0\t0"));
    EXPECT_EQ(blank.GetAllNote(), "");
    EXPECT_EQ(blank.strPropPrompt, "");
    EXPECT_EQ(blank.iconName, "");
}

TEST(ProfileRecords, ItemAndTaxRows) {
    QARV_ConfInfoMy item;
    // The second and third columns are not read, hence the text in them. GetName() appends the
    // amount in the sixth column to the name, giving "金币10".
    item.Init(row("7\tskip\tskip\t3\t60\t10\t2\ticon7\tcom.pid\t金币"));
    EXPECT_EQ(item.id, 7);
    EXPECT_EQ(item.typeBuy, QARV_ConfInfoMy::Type_Buy::Type_3);
    EXPECT_EQ(item.price, 60);
    EXPECT_EQ(item.count_Ex, 2);
    EXPECT_EQ(item.pId, "com.pid");
    EXPECT_EQ(item.GetName(), "金币10");
    EXPECT_EQ(item.times_Buy, 0);
    // The same layout with 300 as purchase type: the value is refused with an exception.
    EXPECT_THROW(QARV_ConfInfoMy().Init(row("7\ta\tb\t300\t1\t1\t1\ti\tp\tn")), std::invalid_argument);

    QARV_TaxRedFishPercentData tax;
    tax.Init(row("20\t15"));
    EXPECT_EQ(tax.fishNum, 20);
    EXPECT_EQ(tax.per, 15);
}

}  // namespace
