/*
 * Starts the whole local operator on a temporary folder and talks to it through the engine's own
 * HTTP client. The first test checks which paths under the root are served. The second walks the
 * hall's hex-coded message endpoint and then the bundle server's configuration and version list.
 * The hall keeps its flag, its update offer and its message log between requests, so the order of
 * the calls in that test matters to the counts and indexes it checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/net/HttpClient.h"
#include "operator/Layouts.h"
#include "operator/LoopbackOperator.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using namespace localop;

TEST(LoopbackOperatorTest, ServesFilesOnlyFromBelowItsRoot) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    fs::path root = fs::temp_directory_path() / ("operator-" + std::to_string(::getpid()));
    fs::create_directories(root / "bundles");
    std::ofstream(root / "bundles" / "a.ab") << "bundle bytes";
    // This file lies beside the root and really exists, so the 404 expected for it below can't be
    // put down to a missing file.
    std::ofstream(root.parent_path() / ("secret-" + std::to_string(::getpid()))) << "keep out";
    {
        // The inner block ends the operator's life before the folder it serves is removed. The
        // checks in this test are EXPECTs, which don't return early, so a failed one still reaches
        // the cleanup.
        LoopbackOperator op(root.string());
        EXPECT_NE(op.describe().find("\"chat\":" + std::to_string(op.chat().port())), std::string::npos);
        struct Case {
            std::string path;
            long status;
            std::string body;
        } cases[] = {
            {"/files/bundles/a.ab", 200, "bundle bytes"},
            {"/files/bundles/none.ab", 404, ""},
            {"/files/../secret-" + std::to_string(::getpid()), 404, ""},
            {"/files/bundles", 404, ""},
        };
        for (const auto& c : cases) {
            engine::net::HttpRequest req;
            req.url = op.http().url(c.path);
            auto r = engine::net::HttpClient::fetch(req, Ms(3000));
            EXPECT_EQ(r.status, c.status) << c.path;
            EXPECT_EQ(r.body, c.body) << c.path;
        }
        // Joining an absolute path to a root with std::filesystem drops the root, so this form
        // needs its own check besides the one with "..".
        EXPECT_FALSE(readBelow(root.string(), "/etc/passwd").has_value());
    }
    fs::remove_all(root);
    fs::remove(root.parent_path() / ("secret-" + std::to_string(::getpid())));
}

// The hall's message endpoint takes hex text after "d=": a 16-byte head whose
// second field is the type (little-endian), then the body.
std::string hallQuery(uint32_t type, const std::string& body) {
    // The head starts as 16 zero bytes and only the type is filled in, at bytes 4 to 7. For 0xA003
    // they become 03 A0 00 00. The address from messageUrl() already ends in "?d=", so the result
    // is simply appended to it.
    std::string bytes(16, '\0');
    for (int i = 0; i < 4; ++i) bytes[4 + size_t(i)] = char((type >> (8 * i)) & 0xff);
    return hex(bytesOf(bytes + body));
}

// Replies are hex as well but have no 16-byte head, so the decoded text is JSON from its first
// character.
std::string unhexText(const std::string& text) { return textOf(unhex(text)); }

engine::net::HttpResponse get(const std::string& url) {
    engine::net::HttpRequest req;
    req.url = url;
    return engine::net::HttpClient::fetch(req, Ms(3000));
}

TEST(LoopbackOperatorTest, TheHallNamesTheOtherServersAndTakesEvents) {
    TempDir root("operator_hall");
    // Works on a copy of the bundles, so nothing is written to the source tree. The version list
    // expected at the end depends on the game folders found there.
    fs::copy(std::string(HALL_SOURCE_DIR) + "/content/bundles", root / "bundles", fs::copy_options::recursive);
    fs::create_directories(root / "operator");
    std::ofstream(root / "operator" / "config103.lan") << "{\"exp\": []}";
    LoopbackOperator op(root.str());
    // The 3 comes back below as the game_ver_num of the lobby and the games. A failure stops the
    // test here, because later lines go through the bundles() pointer.
    ASSERT_TRUE(op.publishBundles([](std::string_view) { return std::vector<uint8_t>{}; }, 3));
    const std::string hall = op.hall().messageUrl();
    EXPECT_EQ(hall, op.http().url("/hall?d="));

    // 40963 (0xA003): the version check.
    auto check = get(hall + hallQuery(0xA003, "{\"mac\":\"m\"}"));
    ASSERT_EQ(check.status, 200);
    const auto reply = nlohmann::json::parse(unhexText(check.body));
    EXPECT_EQ(reply["assets_url"], op.bundles()->assetsUrl());
    EXPECT_EQ(reply["flag"], 0);
    EXPECT_EQ(reply["chat_url"], "http://127.0.0.1:" + std::to_string(op.chat().port()) + "/");
    EXPECT_EQ(reply["chat_port"], op.chat().port());
    // Only the presence of these keys is checked, not their values.
    for (const char* key : {"server_time", "service_cg", "gt_my_min", "gt_my_keep", "gt_my_level"})
        EXPECT_TRUE(reply.contains(key)) << key;
    // The flag stays set for later version checks, until the update offer below replaces it with
    // flag 2 and its own message.
    op.hall().setFlag(1, "down for maintenance");
    const auto down = nlohmann::json::parse(unhexText(get(hall + hallQuery(0xA003, "{}")).body));
    EXPECT_EQ(down["flag"], 1);
    EXPECT_EQ(down["message"], "down for maintenance");
    // An optional update: its address, text and the promised coins as a string of digits.
    op.hall().offerUpdate({"https://example.invalid/app.apk", "1.01 is out", 25000});
    const auto offer = nlohmann::json::parse(unhexText(get(hall + hallQuery(0xA003, "{}")).body));
    EXPECT_EQ(offer["flag"], 2);
    EXPECT_EQ(offer["message"], "1.01 is out");
    EXPECT_EQ(offer["ut_url"], "https://example.invalid/app.apk");
    // The number 25000 goes in, but the reply carries it as a string.
    EXPECT_EQ(offer["ut_award"], "25000");

    // 40982 (0xA016): a device event, answered with an empty object and counted.
    auto event = get(hall + hallQuery(0xA016, "{\"event_type\":0}"));
    EXPECT_EQ(unhexText(event.body), "{}");
    EXPECT_EQ(op.hall().countOf(0xA016), 1u);
    // Three version checks have been made so far: the plain one, the one with flag 1 and the one
    // with the offer.
    EXPECT_EQ(op.hall().countOf(0xA003), 3u);
    // The log holds messages of all types in order of arrival, so after three version checks the
    // event is at index 3.
    EXPECT_EQ(op.hall().messages().messages().at(3).body, "{\"event_type\":0}");
    // 41540 (0xA244): an install's ad-campaign report, confirmed.
    EXPECT_EQ(unhexText(get(hall + hallQuery(0xA244, "{\"compaignInfo\":\"{}\"}")).body), "{\"ret\":0}");

    // The configuration sits where the client looks for it: three folders up
    // from the asset address; the version list names the lobby and every game folder.
    auto config = get(op.bundles()->assetsUrl() + "/../../../config/config103.lan");
    EXPECT_EQ(config.status, 200);
    // The lobby's web socket address is the operator's web socket server.
    const auto configJson = nlohmann::json::parse(config.body);
    // The "exp" entry comes from the file written at the start. The "ws_url" entry is not in that
    // file: the operator adds it when serving.
    EXPECT_EQ(configJson.at("exp"), nlohmann::json::array());
    // rfind with position 0 tests for a prefix. The port is left out of the comparison.
    EXPECT_EQ(configJson.at("ws_url").get<std::string>().rfind("ws://127.0.0.1:", 0), 0u) << config.body;
    // Both sides are parsed first, so spacing and key order don't matter, but the order of the
    // array does: the lobby as 0, then the games by rising id. The ids are numbers while the
    // versions are strings.
    EXPECT_EQ(nlohmann::json::parse(get(op.bundles()->assetsUrl() + "/game_vers.txt").body),
              nlohmann::json::parse(
                  R"([{"game_id":0,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":41,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":42,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":43,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":44,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":45,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":46,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":47,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":48,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":49,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":50,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":52,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":53,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":54,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":55,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":58,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
                  R"({"game_id":901,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"}])"));
    // The same file was served a moment ago. The 404 shows that the folder is looked at on each
    // request, and that the added "ws_url" doesn't keep a removed file alive.
    fs::remove(root / "operator" / "config103.lan");
    EXPECT_EQ(get(op.bundles()->http().url("/config/config103.lan")).status, 404);
}

}  // namespace
