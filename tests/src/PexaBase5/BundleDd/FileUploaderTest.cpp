/*
 * Uploads pictures over a raw connection and data over an HTTP post, each to a local server that
 * records what arrives. For pictures, a text head and then the bytes are sent, and the server's
 * short reply is turned into a success flag and a code for the callback. The upload works apart
 * from the frame loop while its callback arrives on the main thread, so tests must step the host
 * to receive it. User, token, size limit and time-out are static and set before each fixture test.
 * The last test builds its own hosts to see what happens when one ends during an upload.
 */
#include "PexaBase5/BundleDd/FileUploader.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

#include "PexaBase5/AppInfo.h"
#include "engine/assets/Asset.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "operator/HttpServer.h"
#include "operator/PictureServer.h"
#include "operator/TestCertificates.h"
#include "operator/Wait.h"

namespace {

using namespace localop;

struct Outcome {
    bool ok = false;
    // -1 is not among the codes the tests expect, so an upload that never calls back cannot pass
    // for a real outcome.
    int32_t code = -1;
};

class FileUploaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();  // log lines are asserted
        AppInfo::iUserId = 1234;
        AppInfo::strToken = "secret-token";
        // The limit is in units of 1024 bytes: 10 allows 10240 bytes and refuses 10241.
        FileUploader::iMaxSizeKb = 10;
        FileUploader::iSocketTimeOut = 10000;
    }
    void TearDown() override {
        // Uploads still running must end before the user, token and time-out below are changed
        // under them.
        EXPECT_TRUE(FileUploader::waitIdle(5000));
        AppInfo::iUserId = 0;
        AppInfo::strToken.clear();
        FileUploader::iSocketTimeOut = 10000;
        engine::net::HttpClient::setExtraCaFile("");
    }
    // Uploads and pumps frames until the callback has run once.
    Outcome upload(const std::string& url, const std::string& name, size_t size, Ms limit = Ms(4000)) {
        std::optional<Outcome> out;
        int calls = 0;
        FileUploader::uploadTextureByBytes(url, name, std::vector<uint8_t>(size, 0xAB), [&](bool ok, int32_t code) {
            EXPECT_TRUE(engine::MainThread::isMainThread());
            ++calls;
            out = Outcome{ok, code};
        });
        EXPECT_TRUE(waitFor([&] {
            host.step(0.02);
            return out.has_value();
        }, limit));
        // One more frame after the first call gives a wrongly repeated callback the chance to show
        // up in the count.
        host.step(0.02);
        EXPECT_EQ(calls, 1);
        return out.value_or(Outcome{});
    }
    engine::EngineHost host;
};

TEST_F(FileUploaderTest, HeadThenBytesAndTheServersCodeComesBack) {
    struct Case {
        std::string reply;
        bool ok;
        int32_t code;
    };
    // The number before the colon is the code, and 0 alone means success; the text after it is
    // ignored. A reply with no readable number, such as "ok" or "-:", becomes code 4.
    for (const Case& c : {Case{"0", true, 0}, Case{"0:saved as 17.jpg", true, 0}, Case{"5:x", false, 5},
                          Case{"", false, 4}, Case{"ok", false, 4}, Case{"-:", false, 4}}) {
        SCOPED_TRACE(c.reply);
        PictureServer server(c.reply);
        Outcome out = upload(server.url(), "head_1234.jpg", 10 * 1024);  // exactly the limit is sent
        EXPECT_EQ(out.ok, c.ok);
        EXPECT_EQ(out.code, c.code);
        ASSERT_EQ(server.heads().size(), 1u);
        // The head runs from @ to ; with the name, user id, token and byte count split by |. The
        // count must match the body that follows, here 10 * 1024 = 10240.
        EXPECT_EQ(server.heads()[0], "@head_1234.jpg|1234|secret-token|10240;");
        EXPECT_EQ(server.bodies()[0], Bytes(10240, 0xAB));
    }
}

TEST_F(FileUploaderTest, RefusedBeforeAnyConnection) {
    PictureServer server("0");
    engine::log::LogCapture log;
    // One byte over the limit gives code 1, whereas the names below give code 6.
    Outcome big = upload(server.url(), "a.jpg", 10 * 1024 + 1);
    EXPECT_FALSE(big.ok);
    EXPECT_EQ(big.code, 1);
    EXPECT_TRUE(log.contains("FileUploader.uploadTextureByBytes: 10241"));
    // | and ; are the head's own separators, so a name holding one would shift its fields. Control
    // characters are refused in the same way.
    for (const char* name : {"a|b.jpg", "a;b.jpg", "a\nb.jpg", "a\x01.jpg"}) {
        Outcome bad = upload(server.url(), name, 10);
        EXPECT_EQ(bad.code, 6) << name;
    }
    // Covers the large upload and the four names together: both checks come before the connection
    // is opened.
    EXPECT_EQ(server.acceptedCount(), 0u);
    EXPECT_FALSE(log.contains("secret-token"));  // the head is never logged
}

TEST_F(FileUploaderTest, NetworkFailuresAreCodeSix) {
    FileUploader::iSocketTimeOut = 300;
    // The server takes the connection and never replies, so the upload can end only by its 300 ms
    // time-out.
    PictureServer silent("0", nullptr, PictureServer::Mode::Silent);
    const auto start = std::chrono::steady_clock::now();
    Outcome stalled = upload(silent.url(), "a.jpg", 100);
    // Well under the helper's limit of 4000 ms, so an upload that merely ran into that limit would
    // fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, Ms(2500));
    EXPECT_EQ(stalled.code, 6);

    uint16_t closedPort = 0;
    {
        // The server exists just long enough to learn a port number; once it is destroyed, nothing
        // of the test listens there.
        PictureServer gone("0");
        closedPort = gone.port();
    }
    engine::log::LogCapture log;
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(closedPort) + "/", std::string("ftp://127.0.0.1/"),
                                   std::string("http:///no-host")}) {
        Outcome out = upload(url, "a.jpg", 100);
        EXPECT_FALSE(out.ok) << url;
        EXPECT_EQ(out.code, 6) << url;
    }
    // One line for each of the three addresses. The capture starts after the stalled upload, whose
    // error is therefore not counted.
    EXPECT_EQ(log.count("upload tex error: "), 3u);
}

TEST_F(FileUploaderTest, HttpsAddressSpeaksTlsWithTheCertificateChecked) {
    TestCertificates certs;
    PictureServer server("0", &certs);
    // The test's certificate authority is not known yet, so the handshake has to fail. The empty
    // list of heads shows that the token was not sent before that.
    Outcome untrusted = upload(server.url("https"), "a.jpg", 50);
    EXPECT_EQ(untrusted.code, 6);
    EXPECT_TRUE(server.heads().empty());

    // The server and its certificate stay the same; trusting the authority is the one thing that
    // changes between the two uploads.
    engine::net::HttpClient::setExtraCaFile(certs.caFile());
    Outcome out = upload(server.url("https"), "a.jpg", 50);
    EXPECT_TRUE(out.ok);
    ASSERT_EQ(server.heads().size(), 1u);
    EXPECT_EQ(server.heads()[0], "@a.jpg|1234|secret-token|50;");
}

TEST_F(FileUploaderTest, TextureGoesAsJpeg) {
    PictureServer server("0");
    // Raises the limit of 10 from SetUp to 64 so that the size of the encoded picture plays no
    // part in this test.
    FileUploader::iMaxSizeKb = 64;
    engine::Texture tex("t", 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex.setPixel(x, y, 0xFF0000FF);
    std::optional<Outcome> out;
    FileUploader::uploadTexture(server.url(), "t.jpg", tex, [&](bool ok, int32_t code) { out = Outcome{ok, code}; });
    ASSERT_TRUE(waitFor([&] {
        host.step(0.02);
        return out.has_value();
    }));
    EXPECT_TRUE(out->ok);
    ASSERT_EQ(server.bodies().size(), 1u);
    const Bytes body = server.bodies()[0];
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[0], 0xFF);
    EXPECT_EQ(body[1], 0xD8);  // JPEG start of image
}

TEST_F(FileUploaderTest, DataPostReportsProgressAndOutcome) {
    HttpServer http;
    http.route("/data", HttpReply::text("whatever"));
    http.route("/broken", HttpReply::withStatus(500));
    // The uploader is itself a component on a scene object, so it can run its own tasks.
    FileUploader* uploader = FileUploader::Instance();
    EXPECT_EQ(uploader->sceneObject()->name(), "FileUploader");
    struct Case {
        const char* path;
        bool ok;
    };
    for (const Case& c : {Case{"/data", true}, Case{"/broken", false}}) {
        SCOPED_TRACE(c.path);
        std::optional<bool> result;
        int64_t lastTotal = -1;
        uploader->startTask(uploader->startUploadDataAsync(http.url(c.path), std::vector<uint8_t>(3000, 7),
                                                           [&](bool ok) { result = ok; },
                                                           [&](int64_t, int64_t total, int64_t percent) {
                                                               lastTotal = total;
                                                               EXPECT_GE(percent, 0);
                                                               EXPECT_LE(percent, 100);
                                                           }));
        ASSERT_TRUE(waitFor([&] {
            host.step(0.02);
            return result.has_value();
        }));
        EXPECT_EQ(*result, c.ok);
        // The total is the size of the body sent, so it is 3000 for the broken route too; the 500
        // affects the outcome alone.
        EXPECT_EQ(lastTotal, 3000);
        EXPECT_EQ(http.requests().back().body, std::string(3000, '\x07'));
    }
}

// The client ends while an upload waits for its reply: the end waits for the
// upload's own time-out, and the callback of a client already gone never runs,
// not even in the next one.
TEST(FileUploaderShutdownTest, UploadInFlightAtTheEndCallsNothingBack) {
    // No fixture here, since its host would live until the test is over, and this test has to
    // destroy one halfway.
    FileUploader::iSocketTimeOut = 300;
    PictureServer silent("0", nullptr, PictureServer::Mode::Silent);
    int calls = 0;
    {
        engine::EngineHost host;
        FileUploader::uploadTextureByBytes(silent.url(), "a.jpg", std::vector<uint8_t>(100, 1),
                                           [&](bool, int32_t) { ++calls; });
        // The head has arrived, so the upload is surely under way when the block ends and the host
        // is destroyed.
        ASSERT_TRUE(waitFor([&] { return silent.heads().size() == 1; }));
    }
    // With no time to wait, this holds only if destroying the host already waited for the upload.
    EXPECT_TRUE(FileUploader::waitIdle(0));
    engine::EngineHost next;
    // Frames of the new host would run a callback left queued from the old one.
    next.stepFrames(3, 0.02);
    EXPECT_EQ(calls, 0);
    FileUploader::iSocketTimeOut = 10000;
}

}  // namespace
