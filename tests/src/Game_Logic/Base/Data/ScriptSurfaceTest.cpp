#include "DataFixture.h"

#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_MaskWord.h"

using namespace halldatatest;

class ScriptSurfaceTest : public DataTest {
protected:
    bool run(const std::string& code) {
        auto* L = hallState();
        if (!L) return false;
        error.clear();
        L->setErrorHook([this](const std::string& t) { error += t; });
        return L->doString(code, "surface");
    }
    std::string error;
};

TEST_F(ScriptSurfaceTest, TablesAndOutValues) {
    Bs_LevelConfig::initFromConfig(engine::Json::parse(R"(["0,100,200,300,400,500,600,700,800,900"])"));
    Bs_VipConfig::getInst()->initFromConfig(engine::Json::parse(
        R"({"names": "a,b,c,d,e,f", "basic": "1,2,3", "count": "0,0,0,0,0,0",
            "detail": ["0,100,300,600,1000,2000", "0,0,0,0,0,0", "0,0,0,0,0,0", "0,0,0,0,0,0", "0,0,0,0,0,0", "0,0,0,0,0,0"]})"));
    ASSERT_TRUE(run(R"(
        local level, exp, up, ratio = Bs_LevelConfig.getLevelByExp2(150)
        assert(level == 2 and exp == 50 and up == 200 and math.abs(ratio - 0.25) < 1e-6, "level")
        assert(Bs_LevelConfig.maxLevel == 10)
        local vip = Bs_VipConfig.getInst()
        local l, cur, step, r = vip:getVipByPoint2(150)
        assert(l == 1 and cur == 50 and step == 200, "vip")
        assert(vip:getVipName(2) == "c")
        assert(vip:getByVipLevel(6) == nil)
        local arr = Bs_Tools.parseIntAry("1, 2,3", ",")
        assert(arr.Length == 3 and arr[2] == 3, "ints")
        assert(Bs_Tools.GetFileSize(1024) == "1.00K")
        assert(Bs_Tools.AesDecrypt(Bs_Tools.AesEncrypt("hi")) == "hi")
        assert(Bs_ExtensionFunc.sum({1, 2, 3}) == 6)
        assert(Bs_ExtensionFunc.Convert2String({1, 2}) == " 1 2")
    )")) << error;
}

TEST_F(ScriptSurfaceTest, MaskWordAndGameList) {
    Bs_MaskWord::reset();
    Bs_MaskWord::addPatterns({"bad"});
    Bs_GlobalData::current()->gameInfo()->parseGameList(
        "ver:1\nx\t9\tg9\t1\t0\t1\t0\tscene\t1\t1\t0\t1\t0\n", 0, false);
    ASSERT_TRUE(run(R"(
        local r = Bs_MaskWord.ReplaceMaskWord("so bad", false)
        assert(r[0] == "so **" and r[1] == "存在敏感字", "mask")
        local c = Bs_MaskWord.CheckMaskWord("fine")
        assert(c[0] == "fine" and c[1] == "", "check")
        local none = Bs_MaskWord.ReplaceMaskWord("", true)
        assert(none[1] == nil)
        local games = Bs_GlobalData.current.gameInfo
        local list = games:getGameListByVenue(1)
        assert(list.Length == 1 and list[0].sGameEntryScene == "scene", "venue")
        assert(list[0]:GetItemOrder(1).iDisplayOrder == 1)
        assert(games:getById(9).sIconName == "game_9")
        assert(games:CheckByGame(550))
        local ad = Bs_AdConfigItem()
        ad.sSpriteName = "s"
        assert(Bs_AdConfig.current:getItemBySpriteName("s") == nil)
        local s = Bs_ScratchData()
        s:set("k", 5)
        assert(s:get("k") == 5 and s.m_currScratchData.m_iSessionId == 1)
        Bs_TimeChecker.reset()
        assert(Bs_TimeChecker.interval() >= 0)
    )")) << error;
    Bs_MaskWord::reset();
}
