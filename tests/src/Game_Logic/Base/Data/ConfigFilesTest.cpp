/*
 * Checks the configuration read from text: server addresses picked by build type, the agent id
 * loaded from a file by a task, and the lookup and order of adverts. The address and agent
 * configurations are singletons that keep what they first read. A case therefore resets them, sets
 * flags or writes the file, and only then asks for the instance.
 */
#include "DataFixture.h"

#include "Game_Logic/Base/Bs_AdConfig.h"
#include "engine/core/SceneObject.h"
#include "operator/Wait.h"

using namespace halldatatest;

namespace {

// An empty component that exists to give the loading task something to run on.
class Runner : public engine::Component {};

// The sections differ on purpose: the test section has all the keys, while the other two lack
// some, so a fallback across sections would show.
const char* kAddresses =
    "[server_conf_test]\nhttp_url=http://test/1\nhttp_url2=http://test/2\nbull_url=b\nrank_url=r\n"
    "maskword_url=http://test/mask\nmain_url=http://test/main\n"
    "[server_conf_develop]\nhttp_url=http://dev/1\n"
    "[server_conf_release]\nhttp_url=https://rel/1\nhttp_url2=https://rel/2\n";

}  // namespace

class ConfigFilesTest : public DataTest {
protected:
    ConfigFilesTest() { scripts[Bs_MainConf::kResourcePath] = kAddresses; }

    // Loads "agent.txt" from the streaming-assets folder as the login does.
    void loadAgent() {
        auto* runner = engine::SceneObject::create("runner")->add<Runner>();
        engine::TaskHandle h = runner->startTask(Bs_AgentConf::getInst()->asyncLoad());
        // The task advances with the stepped frames, so the wait itself steps them, for at most 5
        // s. A fatal check in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(localop::waitFor(
            [&] {
                host.step(0.02);
                return !runner->isTaskRunning(h);
            },
            localop::Ms(5000)));
    }
};

TEST_F(ConfigFilesTest, AddressSectionFollowsTheBuild) {
    struct Case {
        bool editor, debug;
        const char* section;
        const char* http;
    };
    const Case cases[] = {{true, false, "server_conf_develop", "http://dev/1"},
                          {false, true, "server_conf_test", "http://test/1"},
                          {false, false, "server_conf_release", "https://rel/1"}};
    for (const Case& c : cases) {
        // The section is chosen when the instance is built, so changing the flags without a reset
        // would have no effect.
        Bs_MainConf::reset();
        engine::Platform::current().app.isEditor = c.editor;
        Bs_Tools::isDebugBuild = c.debug;
        Bs_MainConf* conf = Bs_MainConf::getInst();
        EXPECT_EQ(conf->getSectionName(), c.section);
        EXPECT_EQ(conf->getHttpUrl(), c.http);
    }
    engine::Platform::current().app.isEditor = false;
    // Keys a section lacks read as empty; the instance is built once.
    Bs_MainConf* conf = Bs_MainConf::getInst();
    // The last case built the release section, which has no bull_url.
    EXPECT_EQ(conf->m_strBullUrl, "");
    EXPECT_EQ(Bs_MainConf::getInst(), conf);
    Bs_MainConf::reset();
    Bs_Tools::isDebugBuild = true;
    conf = Bs_MainConf::getInst();
    EXPECT_EQ(conf->MaskWordUrl, "http://test/mask");
    EXPECT_EQ(Bs_GlobalData::current()->sMainUrl(), "http://test/main");
    EXPECT_EQ(Bs_GlobalData::current()->sBullUrl(), "b");
}

TEST_F(ConfigFilesTest, AgentIdFromTheShippedFile) {
    struct Case {
        const char* text;
        int32_t agent;
        bool dog, win;
    };
    // An id of 10002 counts as dog and 10006 as win. In the last case the id sits in another
    // section: the file still loads, but the id stays 0 and neither flag is set.
    const Case cases[] = {{"[agent_info]\nagent_id=10002\n", 10002, true, false},
                          {"[agent_info]\nagent_id=10006\n", 10006, false, true},
                          {"[other]\nagent_id=10006\n", 0, false, false}};
    for (const Case& c : cases) {
        Bs_AgentConf::reset();
        writeFile(streaming() / "agent.txt", c.text);
        loadAgent();
        EXPECT_TRUE(Bs_AgentConf::getInst()->IfLoadBytesOK()) << c.text;
        EXPECT_EQ(Bs_AgentConf::getInst()->getChannelId(), c.agent);
        EXPECT_EQ(Bs_AgentConf::isDogAgent(), c.dog);
        EXPECT_EQ(Bs_AgentConf::isWinAgent(), c.win);
        EXPECT_FALSE(Bs_AgentConf::isChannelBuild());
        EXPECT_EQ(Bs_AgentConf::getInst()->getIlType(), 0);
    }
}

// No agent.txt is written here. The load logs an error and leaves the id at 0, and reads return
// the caller's default, here 7.
TEST_F(ConfigFilesTest, MissingAgentFileStaysUnloaded) {
    engine::log::LogCapture logs;
    loadAgent();
    EXPECT_FALSE(Bs_AgentConf::getInst()->IfLoadBytesOK());
    EXPECT_EQ(Bs_AgentConf::getInst()->m_iAgentID, 0);
    EXPECT_TRUE(logs.contains("agent.txt error!"));
    EXPECT_EQ(Bs_AgentConf::getInst()->GetInt("agent_info", "agent_id", 7), 7);
}

// Setters are visible to later reads, for new sections too, but even after FlushConf the file on
// disk keeps its old text.
TEST_F(ConfigFilesTest, ReadOnlySettersChangeTheCopyInMemoryOnly) {
    writeFile(streaming() / "agent.txt", "[agent_info]\nagent_id=1\n");
    loadAgent();
    Bs_AgentConf& conf = *Bs_AgentConf::getInst();
    conf.SetInt("agent_info", "agent_id", 5);
    conf.SetString("s", "k", "v");
    conf.FlushConf();
    EXPECT_EQ(conf.GetInt("agent_info", "agent_id", 0), 5);
    EXPECT_EQ(conf.GetString("s", "k", ""), "v");
    EXPECT_EQ(readFile(streaming() / "agent.txt"), "[agent_info]\nagent_id=1\n");
}

TEST_F(ConfigFilesTest, AdvertLookupAndOrder) {
    Bs_AdConfig& ads = *Bs_AdConfig::current();
    EXPECT_EQ(ads.getItemBySpriteName("a"), nullptr);
    auto make = [](int32_t order, const char* sprite) {
        auto item = std::make_shared<Bs_AdConfigItem>();
        item->iDisplayOrder = order;
        item->sSpriteName = sprite;
        return item;
    };
    // Two adverts share the sprite name. The lookup returns the first in list order, although the
    // second has the lower display order.
    auto first = make(2, "a");
    ads.m_listAdConfig.push_back(first);
    ads.m_listAdConfig.push_back(make(1, "a"));
    EXPECT_EQ(ads.getItemBySpriteName("a"), first);
    Bs_AdConfig::Bsx_AdConfigItemSorter sorter;
    EXPECT_LT(sorter.Compare(*make(1, "x"), *make(2, "y")), 0);
    EXPECT_EQ(sorter.Compare(*make(3, "x"), *make(3, "y")), 0);
    // Subtracting these two in 32 bits would wrap to -1 and turn the order round, so the sorter
    // has to compare without overflow.
    EXPECT_GT(sorter.Compare(*make(INT32_MAX, "x"), *make(INT32_MIN, "y")), 0);
    // The fixture's reset does not cover the advert configuration, so the test clears it itself.
    Bs_AdConfig::setCurrent(nullptr);
}
