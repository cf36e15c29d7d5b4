// Picking, uploading and sharing pictures: a scripted Android side answers by
// object messages, pictures go to the loopback picture server, the lock bar
// and the stored digests are checked after every answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Utils/PermissionHelper.h"
#include "Game_Logic/Utils/SharePicture.h"
#include "Game_Logic/Utils/TakeCusPhotoHelper.h"
#include "Game_Logic/Utils/TakePhotoHelper.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/BagImageCache.h"
#include "PexaBase5/BundleDd/FileUploader.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/RawImageCache.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "src/Game_Logic/Base/HallFixture.h"
#include "operator/PictureServer.h"
#include "operator/Wait.h"

namespace {

namespace fs = std::filesystem;
using namespace localop;
using Utilities::KeySaver;
const std::string kApi = "com.plovik.base.AndroidApi";

struct Outcome {
    bool texture = false;
    int32_t code = -100;
};

class PhotoTest : public halltest::HallTest {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();
        side = engine::Platform::current().scripted();
        side->defineClass(kApi);
        side->setStaticResult(kApi, "checkHasPhotoPermission", true);
        side->setStaticResult(kApi, "GetSDExternalPath", sandbox.str());
        engine::appPrefs().deleteAll();
        KeySaver::store().unload();
        AppInfo::iUserId = 1234;
        AppInfo::strToken = "tok";
        FileUploader::iMaxSizeKb = 10;
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        fs::create_directories(sandbox.path() / "album");
        picture = writePicture("p1.png", 0xFF0000FF);
        other = writePicture("p2.png", 0x00FF00FF);
        makeLockbar();
        helper = engine::SceneObject::create("head_photo")->add<TakePhotoHelper>();
        helper->onResult = [this](std::shared_ptr<engine::Texture> t, int32_t code) {
            EXPECT_FALSE(lockShown()) << "the lock bar is freed before the result";
            results.push_back({t != nullptr, code});
        };
    }
    void TearDown() override {
        EXPECT_TRUE(FileUploader::waitIdle(5000));
        AppInfo::iUserId = 0;
        AppInfo::strToken.clear();
        FileUploader::iMaxSizeKb = 10;
        Bs_Lockbar::_instance.reset();
        engine::appPrefs().deleteAll();
        KeySaver::store().unload();
    }
    // An 8 x 8 picture of one colour, as PNG in the album folder.
    std::string writePicture(const std::string& name, uint32_t rgba) {
        engine::Texture tex("t", 8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) tex.setPixel(x, y, rgba);
        const auto png = tex.encodePng();
        const fs::path path = sandbox.path() / "album" / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        return path.string();
    }
    // A lock bar without its template: a root that shows and hides.
    void makeLockbar() {
        auto* obj = engine::SceneObject::create("lockBar");
        auto* root = engine::SceneObject::create("root");
        root->transform()->setParent(obj->transform(), false);
        Bs_Lockbar* bar = obj->add<Bs_Lockbar>();
        bar->rootObject = engine::Ref<engine::SceneObject>(root);
        root->setActive(false);
        Bs_Lockbar::_instance = engine::Ref<Bs_Lockbar>(bar);
        Bs_Lockbar::orientation = Bs_GlobalData::current()->gameInfo()->getScreenOrientation();
    }
    bool lockShown() {
        Bs_Lockbar* bar = Bs_Lockbar::_instance.get();
        return bar && bar->rootObject && bar->rootObject->activeSelf();
    }
    // The Android side answers the album with `path`; frames until one result.
    Outcome answer(const std::string& object, const std::string& path) {
        const size_t before = results.size();
        side->sendObjectMessage(object, "onTakePhotoResult", path);
        sawLock = false;
        EXPECT_TRUE(waitFor([&] {
            host.step(0.02);
            sawLock = sawLock || lockShown();
            return results.size() > before;
        }, Ms(5000)));
        host.step(0.02);
        EXPECT_EQ(results.size(), before + 1);
        return results.size() > before ? results[before] : Outcome{};
    }
    std::optional<std::string> headDigest() { return KeySaver::get("head_md5_1234"); }
    std::string digestOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return Bs_Tools::GetTextureMD5(engine::Texture::decode("x", b.data(), b.size(), nullptr));
    }

    engine::ScriptedPlatformSide* side = nullptr;
    std::string picture, other;
    TakePhotoHelper* helper = nullptr;
    std::vector<Outcome> results;
    bool sawLock = false;  // shown while an upload ran
};

TEST_F(PhotoTest, AlbumOpensWithTheSizesAndTheAnswerComesBack) {
    helper->TakePhoto();
    const auto cb = side->callsTo(kApi, "SetCallBack");
    ASSERT_EQ(cb.size(), 1u);
    EXPECT_EQ(cb[0].args, (std::vector<engine::DeviceValue>{std::string("head_photo"), std::string("onTakePhotoResult")}));
    const auto album = side->callsTo(kApi, "OpenAlbum");
    ASSERT_EQ(album.size(), 1u);
    EXPECT_EQ(album[0].args, (std::vector<engine::DeviceValue>{int32_t(128), int32_t(8)}));
    EXPECT_EQ(TakePhotoHelper::iMaxSize(), 10);
}

TEST_F(PhotoTest, UploadCodesWithTheTextureOnlyOnSuccess) {
    struct Case {
        std::string reply;
        PictureServer::Mode mode;
        Outcome want;
    };
    for (const Case& c : {Case{"0:ok", PictureServer::Mode::Answer, {true, 0}},
                          Case{"3:x", PictureServer::Mode::Answer, {false, 3}},
                          Case{"junk", PictureServer::Mode::Answer, {false, 4}},
                          Case{"0", PictureServer::Mode::Drop, {false, 6}}}) {
        SCOPED_TRACE(c.reply);
        KeySaver::delete_("head_md5_1234");
        const std::string cached = Utilities::RawImageCache::getInst()->localPath + "1234.jpg";
        fs::remove(cached);
        PictureServer server(c.reply, nullptr, c.mode);
        Bs_GlobalData::current()->UploadHeadUrl = server.url();
        const Outcome out = answer("head_photo", picture);
        EXPECT_EQ(out.texture, c.want.texture);
        EXPECT_EQ(out.code, c.want.code);
        EXPECT_TRUE(sawLock);
        ASSERT_EQ(server.heads().size(), 1u);
        EXPECT_EQ(server.heads()[0], "@1234.jpg|1234|tok|" + std::to_string(fs::file_size(picture)) + ";");
        EXPECT_EQ(headDigest().value_or(""), c.want.code == 0 ? digestOf(picture) : "");
        EXPECT_EQ(fs::exists(cached), c.want.code == 0);
    }
}

TEST_F(PhotoTest, SamePictureTwiceUploadsOnceAndAFailureKeepsTheStoredDigest) {
    {
        PictureServer refusing("5:full");
        Bs_GlobalData::current()->UploadHeadUrl = refusing.url();
        EXPECT_EQ(answer("head_photo", picture).code, 5);
        EXPECT_FALSE(headDigest().has_value());
    }
    PictureServer server("0");
    Bs_GlobalData::current()->UploadHeadUrl = server.url();
    const Outcome first = answer("head_photo", picture);
    EXPECT_EQ(first.code, 0);
    const Outcome again = answer("head_photo", picture);
    EXPECT_TRUE(again.texture);
    EXPECT_EQ(again.code, 9);
    EXPECT_EQ(server.heads().size(), 1u);
    const Outcome changed = answer("head_photo", other);
    EXPECT_EQ(changed.code, 0);
    EXPECT_EQ(server.heads().size(), 2u);
    EXPECT_EQ(headDigest().value_or(""), digestOf(other));
}

TEST_F(PhotoTest, AnswersThatEndBeforeAnyUpload) {
    PictureServer server("0");
    Bs_GlobalData::current()->UploadHeadUrl = server.url();
    {
        std::ofstream big(sandbox.path() / "album" / "big.png", std::ios::binary);
        big << std::string(10 * 1024 + 1, 'x');
        std::ofstream(sandbox.path() / "album" / "text.png") << "no picture";
    }
    fs::create_directories(sandbox.path() / "album" / "dir.png");
    const std::string album = (sandbox.path() / "album").string();
    struct Case {
        std::string path;
        int32_t code;
    };
    for (const Case& c : {Case{"", 7}, Case{"cancel", -1}, Case{album + "/big.png", 1}, Case{album + "/text.png", 8},
                          Case{album + "/dir.png", 8}, Case{album + "/missing.png", 8}, Case{"/etc/hostname", 8}}) {
        SCOPED_TRACE(c.path);
        const Outcome out = answer("head_photo", c.path);
        EXPECT_FALSE(out.texture);
        EXPECT_EQ(out.code, c.code);
    }
    EXPECT_EQ(server.acceptedCount(), 0u);
}

TEST_F(PhotoTest, WithoutAResultCallbackTheLockBarIsStillFreed) {
    helper->onResult = nullptr;
    side->sendObjectMessage("head_photo", "onTakePhotoResult", "cancel");
    host.step(0.02);
    host.step(0.02);
    EXPECT_FALSE(lockShown());
    EXPECT_TRUE(results.empty());
}

TEST_F(PhotoTest, NamedPictureUnderItsFolderAndRefusedNames) {
    PictureServer server("0");
    Bs_GlobalData::current()->UploadHeadUrl = server.url();
    auto* cus = engine::SceneObject::create("cus_photo")->add<TakeCusPhotoHelper>();
    cus->onResult = [this](std::shared_ptr<engine::Texture> t, int32_t code) { results.push_back({t != nullptr, code}); };
    cus->SetPhotoPath("avatars");
    cus->SetPhotoPath("");  // keeps the folder
    for (const char* bad : {"..", "a/b", "a\\b", "../x", "x y"}) cus->SetPhotoPath(bad);
    EXPECT_EQ(cus->strPhotoPath, "avatars");

    cus->TakePhoto("badge_7");
    EXPECT_EQ(cus->strPhotoName, "badge_7");
    EXPECT_EQ(side->callsTo(kApi, "OpenAlbum").back().args,
              (std::vector<engine::DeviceValue>{int32_t(128), int32_t(8)}));
    EXPECT_EQ(answer("cus_photo", picture).code, 0);
    ASSERT_EQ(server.heads().size(), 1u);
    EXPECT_EQ(server.heads()[0], "@../avatars/badge_7.png|1234|tok|" + std::to_string(fs::file_size(picture)) + ";");
    EXPECT_EQ(KeySaver::get("image_md5_badge_7").value_or(""), digestOf(picture));
    EXPECT_TRUE(fs::exists(Utilities::BagImageCache::getInst()->localPath + "badge_7.png"));

    const size_t albums = side->callsTo(kApi, "OpenAlbum").size();
    for (const char* bad : {"../../etc/x", "a/b", "", "a\\b"}) {
        SCOPED_TRACE(bad);
        cus->TakePhoto(bad);
        EXPECT_EQ(results.back().code, 6);
    }
    EXPECT_EQ(side->callsTo(kApi, "OpenAlbum").size(), albums);
    EXPECT_EQ(cus->strPhotoName, "badge_7");
}

TEST_F(PhotoTest, PermissionAnswersGateTheAlbumAndTheShareSheet) {
    side->setStaticResult(kApi, "checkHasPhotoPermission", false);
    LocalizationHelper::SetData("photo_test", "[0]\ngame.bigwin.record.permission=no photos\n");
    auto* share = engine::SceneObject::create("sharer")->add<SharePicture>();
    std::vector<int32_t> shared;
    share->onResult = [&](int32_t code) { shared.push_back(code); };
    struct Case {
        std::string answer;
        bool granted;
    };
    for (const Case& c : {Case{"x|0", false}, Case{"x|1", false}, Case{"nothing", false}, Case{"x|no", false},
                          Case{"x|2", true}, Case{"x|3|y", true}}) {
        SCOPED_TRACE(c.answer);
        side->clearCalls();
        box.shown.clear();
        helper->TakePhoto();
        share->Share("t", "c", "http://pic", "e");  // the last requester owns the answer
        const auto requests = side->callsTo(kApi, "requestPhonePermission");
        EXPECT_EQ(requests.size(), 2u);
        EXPECT_EQ(side->callsTo(kApi, "SetCallBack").back().args,
                  (std::vector<engine::DeviceValue>{std::string("PermissionHelper"), std::string("onRequestResult")}));
        side->sendObjectMessage("PermissionHelper", "onRequestResult", c.answer);
        host.step(0.02);
        EXPECT_TRUE(side->callsTo(kApi, "OpenAlbum").empty());
        EXPECT_EQ(side->callsTo(kApi, "GameShare").size(), c.granted ? 1u : 0u);
        EXPECT_EQ(box.messages(), c.granted ? std::vector<std::string>{} : std::vector<std::string>{"no photos"});
    }
    const auto sheet = side->callsTo(kApi, "GameShare").back();
    EXPECT_EQ(sheet.args, (std::vector<engine::DeviceValue>{std::string("4"), std::string("t"), std::string("c"),
                                                              std::string("http://pic"), std::string("e")}));
    EXPECT_EQ(side->callsTo(kApi, "SetCallBack").back().args,
              (std::vector<engine::DeviceValue>{std::string("sharer"), std::string("onShareResult")}));
    for (const char* answer : {"0", "7", "nope"}) side->sendObjectMessage("sharer", "onShareResult", answer);
    host.step(0.02);
    EXPECT_EQ(shared, (std::vector<int32_t>{0, 7, 1}));
}

TEST_F(PhotoTest, PermissionHelperIsOneObjectUntilTheSceneGoes) {
    PermissionHelper* first = PermissionHelper::Instance();
    EXPECT_EQ(first->sceneObject()->name(), "PermissionHelper");
    EXPECT_EQ(PermissionHelper::Instance(), first);
    engine::destroyNow(first->sceneObject());
    EXPECT_EQ(PermissionHelper::_self.get(), nullptr);
    EXPECT_NE(PermissionHelper::Instance(), nullptr);
    for (const auto& [text, code] : std::vector<std::pair<std::string, int32_t>>{{"a|2", 2}, {"|9|", 9}, {"", 0}, {"5", 0}})
        EXPECT_EQ(PermissionHelper::parseAnswer(text), code) << text;
}

TEST_F(PhotoTest, ScriptsSetTheCallbacksAndTheLimit) {
    auto* lua = hallState();
    ASSERT_TRUE(lua->doString(R"(
        TakePhotoHelper.iMaxSize = 20
        limit = TakePhotoHelper.iMaxSize .. "," .. TakePhotoHelper.iMaxHeadSize
    )"));
    EXPECT_EQ(lua->global("limit").toString(), "20,128");
    EXPECT_EQ(FileUploader::iMaxSizeKb.load(), 20);
}

}  // namespace
