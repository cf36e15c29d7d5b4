/*
 * Builds a pay table panel in code, calls the setters of pk5_GameUI on it and reads the result
 * back from labels, parents and the bar's fill. The fixture puts the rows in place before it adds
 * the component, then assigns the bar to its field by hand. The rows are indexed 0 to 9, and each
 * test gets a panel of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game_Logic/Pk5/pk5_GameUI.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// The panel's rows, bar and the highlight effect as a scene would give them.
class Pk5PayTable : public ::testing::Test {
protected:
    Pk5PayTable() {
        panel = engine::SceneObject::create("pk5");
        for (int i = 0; i < 10; ++i) {
            path("root/rule/info/name" + std::to_string(i))->add<engine::Label>();
            path("root/rule/info/my" + std::to_string(i))->add<engine::Label>();
            path("root/rule/scrollrect/bg_layout/bg_item" + std::to_string(i));
        }
        bar = path("root/jindu")->add<engine::Image>();
        effect = engine::SceneObject::create("eff", panel->transform());
        effect->transform()->setLocalPosition({3, 4, 0});
        ui = panel->add<pk5_GameUI>();
        ui->m_imgJindu = bar;
    }

    // Walks a slash-separated path down from the panel and creates a node where none is found, so
    // paths with a common start share their parents. For "root/jindu" the first pass takes
    // characters 0 to 3, the second starts at 5 and runs to the end of the string.
    engine::SceneObject* path(const std::string& p) {
        engine::Transform* at = panel->transform();
        size_t start = 0;
        while (start <= p.size()) {
            size_t end = p.find('/', start);
            if (end == std::string::npos) end = p.size();
            std::string name = p.substr(start, end - start);
            engine::Transform* next = at->find(name);
            at = next ? next : engine::SceneObject::create(name, at)->transform();
            start = end + 1;
        }
        return at->sceneObject();
    }
    std::string my(int row) { return ui->m_texMy[row]->text(); }

    // Constructed before the constructor body runs, so the host exists when the first scene object
    // is created.
    engine::EngineHost host;
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* effect = nullptr;
    engine::Image* bar = nullptr;
    pk5_GameUI* ui = nullptr;
};

TEST_F(Pk5PayTable, RowsShowNamesAndGroupedPayouts) {
    ui->SetRewardName(0, "Five of a kind");
    ui->SetRewardMy(0, 0);
    ui->SetRewardMy(1, 1234567);
    ui->SetRewardMy(2, 999);
    EXPECT_EQ(ui->m_texName[0]->text(), "Five of a kind");
    EXPECT_EQ(ui->m_sName[0], "Five of a kind");
    // A payout of 0 leaves the label empty instead of showing "0".
    EXPECT_EQ(my(0), "");
    EXPECT_EQ(my(1), "1,234,567");
    EXPECT_EQ(my(2), "999");
    EXPECT_EQ(ui->m_iMy[1], 1234567);
    ui->SetRewardMy(10, 5);  // no such row: ignored
    ui->SetRewardName(-1, "x");
    // Row 9 is the last one; an index of 10 clamped into range would show up here as "5".
    EXPECT_EQ(my(9), "");
}

TEST_F(Pk5PayTable, HighlightMovesToTheRowOfAClass) {
    ui->SetMarkByType(effect, 9);  // straight flush: third row
    EXPECT_EQ(effect->transform()->parent()->sceneObject()->name(), "bg_item2");
    // The local offset given in the fixture survives the change of parent.
    EXPECT_EQ(effect->transform()->localPosition(), (engine::Vector3{3, 4, 0}));
    EXPECT_TRUE(effect->activeSelf());

    ui->SetMarkByType(effect, 1);  // no paying hand: no row
    EXPECT_EQ(effect->transform()->parent()->sceneObject()->name(), "bg_item2");
    // Row 5 exists, so it is the false argument that keeps the effect where it was.
    ui->SetMark(effect, 5, false);
    EXPECT_EQ(effect->transform()->parent()->sceneObject()->name(), "bg_item2");
    ui->SetMark(effect, 9, true);
    EXPECT_EQ(effect->transform()->parent()->sceneObject()->name(), "bg_item9");
}

TEST_F(Pk5PayTable, ProgressFillsByRatio) {
    ui->SetProgress(3, 4);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(ui->m_iProgressN, 3);
    EXPECT_FLOAT_EQ(ui->m_iProgressM, 4);
    ui->SetProgress(3, 0);  // no maximum: empty bar
    // The bar stood at 0.75, so this also shows that the fill is written and not left alone.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
}

}  // namespace
