#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/net/HttpClient.h"
#include "support/LoopbackOperator.h"

namespace {

namespace fs = std::filesystem;
using namespace testsupport;

TEST(LoopbackOperatorTest, ServesFilesOnlyFromBelowItsRoot) {
    fs::path root = fs::temp_directory_path() / ("operator-" + std::to_string(::getpid()));
    fs::create_directories(root / "bundles");
    std::ofstream(root / "bundles" / "a.ab") << "bundle bytes";
    std::ofstream(root.parent_path() / ("secret-" + std::to_string(::getpid()))) << "keep out";
    {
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
        EXPECT_FALSE(readBelow(root.string(), "/etc/passwd").has_value());
    }
    fs::remove_all(root);
    fs::remove(root.parent_path() / ("secret-" + std::to_string(::getpid())));
}

}  // namespace
