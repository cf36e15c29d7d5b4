/*
 * Checks how localized texts are parsed, loaded and cached, and how components put texts and
 * pictures into labels and images. Each test writes its own resource files into a temp folder that
 * serves as the resource root. Language, root and the loaded text table are global state, so
 * set-up fixes them and tear-down puts them back. Components do their work when a frame runs, so
 * their fields are filled in before frame() and results are checked after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Game_Logic/Utils/LocalizationImage.h"
#include "Game_Logic/Utils/LocalizationText.h"
#include "Game_Logic/Utils/LocalizationTextHelper.h"
#include "Game_Logic/Utils/TextBindings.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/Asset.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "support/TempDir.h"

namespace {

class LocalizationTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerTextBindings();
        oldRoot = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(dir.str());
        AssetCache::Instance();
        AssetCache::setUseAssetBundle(false);
        // English is language 2 here: its texts come from localizationtext_2, its pictures use the
        // suffix "en".
        LocalizationHelper::Language = LocalizationHelper::English;
        // Drops any table loaded earlier, so the first GetText of a test reads that test's own
        // file.
        LocalizationTextHelper::reset();
    }
    void TearDown() override {
        LocalizationTextHelper::reset();
        LocalizationHelper::Language = 0;
        // The root is shared by the whole process and would otherwise still point at this test's
        // temp folder.
        engine::BuiltinResources::main().setRoot(oldRoot);
        UiFixture::TearDown();
    }
    // Binary mode keeps line ends exactly as given. Files must be written before the first lookup
    // that needs them.
    void write(const std::string& relative, const std::string& content) {
        const auto file = dir.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    testsupport::TempDir dir{"localization_test"};
    std::string oldRoot;
};

TEST_F(LocalizationTest, LinesAreTrimmedSplitAtTheFirstEqualsAndCommentsSkipped) {
    LocalizationTextHelper h;
    testsupport::LogCapture log;
    // A lone \r ends a line just as \n does, which is what makes the spaces-only line a line of
    // its own. Truly empty lines, such as the one between \r and \n, are passed over without a log
    // message.
    h.parse("  a.b = hello world \r\n"
            "#skipped=1\n"
            " #kept = 2\r"
            "   \n"
            "\n"
            "url=http://x/?a=1\n"
            "dup=first\n"
            "dup=second");
    EXPECT_EQ(h._getValue("a.b"), "hello world");
    EXPECT_EQ(h._getValue("#skipped"), "");
    EXPECT_EQ(h._getValue("#kept"), "2");  // "#" only counts before trimming
    EXPECT_EQ(h._getValue("url"), "http://x/?a=1");
    EXPECT_EQ(h._getValue("dup"), "second");
    EXPECT_EQ(h._getValue("missing"), "");
    // The four keys are a.b, #kept, url and dup. A repeated key overwrites its value, and looking
    // up an unknown key adds no entry.
    EXPECT_EQ(h.m_pDicts.size(), 4u);
    EXPECT_EQ(log.count("localizationtext conf in bad format: "), 1);  // the spaces-only line
}

TEST_F(LocalizationTest, TheLanguagesFileIsReadOnceAndMayBeMirrored) {
    // "title = Hall\n# note\nbye=Good bye", nibbles swapped, in Base64.
    write("lobby/internal/config/localizationtext_2.txt", "MIRRORR5ZHxlYC0wKEFsbGoDIC5vZHVqAml1bTdPb2RgIml1Y=");
    // A second language's file with a different title, so the checks below can tell which file was
    // read.
    write("lobby/internal/config/localizationtext_0.txt", "title=Cn\n");
    EXPECT_EQ(LocalizationTextHelper::assetPath(2), "lobby/internal/config/localizationtext_2");
    EXPECT_EQ(LocalizationTextHelper::GetText("title"), "Hall");
    EXPECT_EQ(LocalizationTextHelper::GetText("bye"), "Good bye");
    // Changing the language alone has no effect on a loaded table; code that switches language
    // must also call reset() to see the new texts.
    LocalizationHelper::Language = 0;
    EXPECT_EQ(LocalizationTextHelper::GetText("title"), "Hall");  // no reload
    LocalizationTextHelper::reset();
    EXPECT_EQ(LocalizationTextHelper::GetText("title"), "Cn");
}

TEST_F(LocalizationTest, AMissingOrBrokenFileAnswersEmptyTexts) {
    EXPECT_EQ(LocalizationTextHelper::GetText("title"), "");
    // Makes the next GetText load again, this time finding the broken file.
    LocalizationTextHelper::reset();
    write("lobby/internal/config/localizationtext_2.txt", "MIRROR!!not base64");
    // Capturing starts only here, so the one expected message belongs to the broken file and not
    // to the missing one.
    testsupport::LogCapture log;
    EXPECT_EQ(LocalizationTextHelper::GetText("title"), "");
    EXPECT_EQ(log.count("localizationtext: "), 1);
}

TEST_F(LocalizationTest, LocalizationTextFillsItsLabelAtStart) {
    write("lobby/internal/config/localizationtext_2.txt", "title=Hall\n");
    auto* o = rect("title", {100, 20})->sceneObject();
    auto* label = o->add<engine::Label>();
    label->setText("placeholder");
    auto* lt = o->add<LocalizationText>();
    // The key has to be set before the frame, because the label is filled when the component
    // starts.
    lt->key = "title";
    auto* other = rect("none", {100, 20})->sceneObject();
    other->add<engine::Label>()->setText("as set");
    auto* empty = other->add<LocalizationText>();
    frame();
    EXPECT_EQ(label->text(), "Hall");
    EXPECT_EQ(lt->text.get(), label);
    EXPECT_EQ(other->get<engine::Label>()->text(), "as set");  // no key: untouched
    // Without a key the component doesn't even look up its label, so the reference stays empty.
    EXPECT_FALSE(empty->text);
}

TEST_F(LocalizationTest, LocalizationImagePicksTheLanguagesPicture) {
    write("ui/flagtex.texture.json", R"({"width": 128, "height": 64})");
    write("ui/flagen_atlas.atlas.json",
          R"({"texture": "flagtex", "sprites": [{"name": "flag", "rect": [0, 0, 32, 16]}]})");
    write("ui/flags.atlas.json",
          R"({"texture": "flagtex", "sprites": [{"name": "flag_en", "rect": [0, 0, 40, 20]}]})");
    write("ui/banner_en.texture.json", R"({"width": 64, "height": 24})");
    using T = LocalizationImageType;
    struct Case {
        T type;
        std::string sourcePath, fileName, asked;
        engine::Vector2 size;  // after start; {-1, -1}: the image keeps its sprite
    };
    // The type decides where the suffix "en" goes. MultipleAtlas has one atlas per language:
    // "ui/flag" + "en" + "_atlas", with the sprite named by fileName alone. SingleAtlas keeps one
    // atlas and puts the suffix on the sprite: "flag_" + "en". MultipleSprite loads a texture of
    // its own: "ui/" + "banner_" + "en". None asks for nothing.
    const std::vector<Case> cases = {
        {T::MultipleAtlas, "ui/flag", "flag", "ui/flagen_atlas", {32, 16}},
        {T::SingleAtlas, "ui/flags", "flag_", "ui/flags", {40, 20}},
        {T::MultipleSprite, "ui/", "banner_", "ui/banner_en", {64, 24}},
        {T::MultipleAtlas, "ui/missing", "flag", "ui/missingen_atlas", {-1, -1}},
        {T::None, "ui/flag", "flag", "", {-1, -1}},
    };
    // One sprite shared by all cases, so comparing pointers shows whether an image was left alone.
    auto keep = std::make_shared<engine::Sprite>("old", nullptr, engine::AssetRect{0, 0, 8, 8});
    for (const Case& c : cases) {
        auto* o = rect("img", {10, 10})->sceneObject();
        auto* img = o->add<engine::Image>();
        img->setSprite(keep);
        auto* li = o->add<LocalizationImage>();
        li->type = c.type;
        li->sourcePath = c.sourcePath;
        li->fileName = c.fileName;
        EXPECT_EQ(li->assetPath(LocalizationHelper::LanSuffix()), c.asked);
        frame();
        EXPECT_EQ(li->image.get(), img);
        // A negative width marks the cases where nothing could be loaded: a missing atlas leaves
        // the old sprite in place. Otherwise the rect must have grown from 10 x 10 to the sprite's
        // size.
        if (c.size.x < 0) {
            EXPECT_EQ(img->sprite(), keep) << c.asked;
        } else {
            ASSERT_TRUE(img->sprite()) << c.asked;
            EXPECT_EQ(img->rectTransform()->sizeDelta(), c.size) << c.asked;
        }
        engine::destroyNow(o);
    }
    // A texture becomes a sprite over all of it, pivot at the lower-left corner.
    auto* o = rect("banner", {10, 10})->sceneObject();
    auto* img = o->add<engine::Image>();
    auto* li = o->add<LocalizationImage>();
    li->type = T::MultipleSprite;
    li->sourcePath = "ui/";
    li->fileName = "banner_";
    frame();
    ASSERT_TRUE(img->sprite());
    EXPECT_EQ(img->sprite()->rect(), (engine::AssetRect{0, 0, 64, 24}));
    EXPECT_EQ(img->sprite()->pivotX(), 0);
    EXPECT_EQ(img->sprite()->pivotY(), 0);
    // An atlas without the sprite empties the image.
    li = rect("flag", {10, 10})->sceneObject()->add<LocalizationImage>();
    // The image is added after the component this time, which works because it is looked up at
    // start, not when the component is added.
    img = li->sceneObject()->add<engine::Image>();
    img->setSprite(keep);
    li->type = T::MultipleAtlas;
    li->sourcePath = "ui/flag";
    li->fileName = "nope";
    frame();
    // Unlike a missing atlas, which keeps the old sprite, ui/flagen_atlas does load here but has
    // no "nope", so the old sprite is cleared.
    EXPECT_FALSE(img->sprite());
}

TEST_F(LocalizationTest, ScriptsReachTheTextsAndSetUpTheComponents) {
    write("lobby/internal/config/localizationtext_2.txt", "title=Hall\n");
    write("ui/flagtex.texture.json", R"({"width": 128, "height": 64})");
    write("ui/flagen_atlas.atlas.json",
          R"({"texture": "flagtex", "sprites": [{"name": "flag", "rect": [0, 0, 32, 16]}]})");
    auto* o = rect("flag", {10, 10})->sceneObject();
    auto* img = o->add<engine::Image>();
    auto* label = o->add<engine::Label>();
    auto* li = o->add<LocalizationImage>();
    auto* lt = o->add<LocalizationText>();
    testsupport::ScriptHost script;
    // Both components are passed as engine::Object pointers, yet the script still reaches the
    // fields of their own classes.
    script.set("li", engine::Value(static_cast<engine::Object*>(li)));
    script.set("lt", engine::Value(static_cast<engine::Object*>(lt)));
    // A failed Lua assert makes run() return false, so the checks inside the chunk count as test
    // checks. The fields are set here, before the frame that starts the components.
    ASSERT_TRUE(script.run(R"(
        assert(LocalizationTextHelper.GetText('title') == 'Hall')
        assert(LocalizationTextHelper.getInstance():_getValue('none') == '')
        li.type = LocalizationImageType.MultipleAtlas
        li.sourcePath, li.fileName = 'ui/flag', 'flag'
        lt.key = 'title'
        assert(li.type == LocalizationImageType.MultipleAtlas and lt.key == 'title')
    )"));
    frame();
    EXPECT_EQ(label->text(), "Hall");
    ASSERT_TRUE(img->sprite());
    // Only after the frame are image and text linked, so this chunk has to run separately from the
    // first.
    ASSERT_TRUE(script.run("assert(li.image ~= nil and lt.text.text == 'Hall')"));
}

}  // namespace
