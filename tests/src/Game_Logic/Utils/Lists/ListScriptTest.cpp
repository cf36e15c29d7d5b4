/*
 * Checks the recycled list and its loop scroll view as Lua scripts use them. The demo test loads a
 * template and a script from the content folder, lets the script fill the list, and then compares
 * the few live cells with the thousand rows they stand for. The other tests cover the static list
 * wrappers once their list is destroyed, and the property table that hands list components to
 * scripts. Objects are built under the fixture's canvas and reach Lua as globals.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/PrefabProperty.h"
#include "Game_Logic/Utils/UIExt/UIList.h"
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "support/ScriptHost.h"

using engine::SceneObject;
using engine::Value;
using UIExt::UIList;
using UIExt::UILoopScrollRect;

namespace {

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string
    // and no error here.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ListScriptTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerUtilsBindings();
        script = std::make_unique<testsupport::ScriptHost>();
    }
    void TearDown() override {
        // The Lua state is dropped while the scene objects its globals refer to still exist.
        script.reset();
        UiFixture::TearDown();
    }
    SceneObject* demo() {
        std::string json = readFile(std::string(HALL_SOURCE_DIR) + "/content/lists/list_demo.tpl.json");
        std::string error;
        auto t = engine::Template::parse("list_demo", {reinterpret_cast<const uint8_t*>(json.data()), json.size()}, error);
        EXPECT_TRUE(t) << error;
        // Returns null after recording a failure if the template does not parse, so callers assert
        // on the result before using it.
        return t ? engine::instantiateTemplate(*t, canvasObj->transform()) : nullptr;
    }
    // The index is the position among the live cells, not the row number: after scrolling, cell 0
    // can show any row.
    std::string rowShownBy(UIList* list, int i) {
        return list->GetItemByIndex(i)->transform()->find("Text")->sceneObject()->get<engine::Label>()->text();
    }
    std::unique_ptr<testsupport::ScriptHost> script;
};

TEST_F(ListScriptTest, DemoScriptFillsAThousandRowsThroughRecycledCells) {
    SceneObject* root = demo();
    ASSERT_NE(root, nullptr);
    auto* view = root->get<UILoopScrollRect>();
    auto* list = root->transform()->find("Content")->sceneObject()->get<UIList>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(view->uilist.get(), list);
    // Running the file only defines list_demo; the list is filled by the separate call below.
    ASSERT_TRUE(script->run(readFile(std::string(HALL_SOURCE_DIR) + "/content/lists/list_demo.lua")));
    script->set("demoList", Value(static_cast<engine::Object*>(list)));
    ASSERT_TRUE(script->run("list_demo.fill(demoList)"));
    // The view gets a few frames to create and place its cells before they are read.
    for (int i = 0; i < 3; ++i) frame(0.02);
    EXPECT_EQ(view->itemTypeStart, 0);
    EXPECT_EQ(rowShownBy(list, 0), "Row 1");
    // The point of recycling: at most eight cells exist for a thousand rows.
    EXPECT_LE(list->GetItemCount(), 8);

    ASSERT_TRUE(script->run("return demoList:SetListItemInMaskCenter(998)"));
    frame(0.02);
    // Rows count from 0 and the end is exclusive, so 1000 means that row 999, shown as "Row 1000",
    // is in the last cell.
    EXPECT_EQ(view->itemTypeEnd, 1000);
    EXPECT_EQ(rowShownBy(list, list->GetItemCount() - 1), "Row 1000");
    // The script sees the same totals as C++. The template name is recovered from a cell's name by
    // cutting the numbered suffix, so "Cell_1012" gives "Cell".
    ASSERT_TRUE(script->run(R"(
        assert(demoList:GetListLoopModeCount() == 1000)
        assert(demoList:GetListLoopEndIndex() == 1000)
        assert(demoList.IsLoopMode)
        local view = demoList.parentLoopScrollRect
        assert(view.totalCount == 1000 and view.vertical and not view.horizontal)
        assert(UIList.GetRecycledItemTemplateName("Cell_1012") == "Cell")
    )"));
}

TEST_F(ListScriptTest, WrappersGivenAListThatIsGoneReturnNothing) {
    auto* obj = rect("List", {10, 10})->sceneObject();
    auto* list = obj->add<UIList>();
    list->TemplateItem = rect("Cell", {100, 50})->sceneObject();
    script->set("list", Value(static_cast<engine::Object*>(list)));
    // The wrappers take the list as their first argument. A template name that does not exist adds
    // nothing, which is why the count is still 1 afterwards, and a nil list counts as empty.
    ASSERT_TRUE(script->run(R"(
        assert(UIList.AddListItem(list) ~= nil)
        assert(UIList.AddListMultiItem(list, "none") == nil)
        assert(UIList.GetListItemCount(list) == 1)
        assert(UIList.GetListItemByIndex(list, 0) ~= nil)
        assert(UIList.GetListItemCount(nil) == 0)
    )"));
    // Destroyed at once while the Lua global still refers to the list, which is the state the next
    // script needs.
    engine::destroyNow(obj);
    // Every wrapper must accept the dead list quietly, with nil or 0 where it returns something; a
    // raised error would make run fail.
    ASSERT_TRUE(script->run(R"(
        assert(UIList.AddListItem(list) == nil)
        assert(UIList.AddListItemFront(list) == nil)
        assert(UIList.TryAddListItem(list) == nil)
        assert(UIList.GetListItemByIndex(list, 0) == nil)
        assert(UIList.GetListItemCount(list) == 0)
        UIList.RemoveAllListItem(list)
        UIList.IdleAllListItem(list)
        UIList.EndTryAddListItem(list)
        UIList.RemoveListItemByIndex(list, 0)
    )"));
}

TEST_F(ListScriptTest, PropertyTableHandsOutTheListComponents) {
    SceneObject* root = demo();
    ASSERT_NE(root, nullptr);
    auto* list = root->transform()->find("Content")->sceneObject()->get<UIList>();
    auto* prop = root->add<Utilities::PrefabProperty>();
    using K = Utilities::PrefabProperty::PropertyType;
    // One entry holds a name, a flag and a list of type and object pairs, so a single name can
    // hand out several components.
    prop->setEntries(engine::ValueArray{Value(engine::ValueArray{
        Value("list"), Value(false),
        Value(engine::ValueArray{
            Value(engine::ValueArray{Value(static_cast<int>(K::UIList)), Value(static_cast<engine::Object*>(list))}),
            Value(engine::ValueArray{Value(static_cast<int>(K::UILoopScrollRect)),
                                     Value(static_cast<engine::Object*>(root->get<UILoopScrollRect>()))})})})});
    prop->m_bInited = false;  // entries set after creation, as a template would have them before
    script->set("prop", Value(static_cast<engine::Object*>(prop)));
    // The same name gives a different component for each requested type, and the view's uilist
    // compares equal to the list that was fetched separately. ClearCells must also work on a view
    // that was never filled.
    ASSERT_TRUE(script->run(R"(
        local list = prop:GetComponent("list", PrefabProperty.PropertyType.UIList)
        local view = prop:GetComponent("list", PrefabProperty.PropertyType.UILoopScrollRect)
        assert(list:GetItemCount() == 0)
        assert(view.uilist == list)
        view:ClearCells()
    )"));
}

}  // namespace
