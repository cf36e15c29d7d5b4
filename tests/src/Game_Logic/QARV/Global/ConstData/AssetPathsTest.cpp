/*
 * Compares path and layer constants with literals, so that a changed folder, file name or layer
 * number fails here and not at load time. Nothing is loaded from disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Game_Logic/QARV/Global/ConstData/QARV_EditorPath.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GameAssetPath.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_Layers.h"

namespace {

using A = QARV_GameAssetPath;

TEST(QARVAssetPaths, SharedValuesAndFolders) {
    EXPECT_EQ(A::s_eff_item_tixing, A::s_eff_prop_glow);
    EXPECT_EQ(A::s_gameMusic, "Main/Engineer/sound/game/");
    EXPECT_EQ(A::s_new_gun_texture, "Main/Engineer/texture/newGun/");
    EXPECT_EQ(A::s_mask_word, "Main/Config/maskword");
    EXPECT_EQ(A::s_eff_Bomb_dead, "Main/Engineer/prefab/game/effect/fish/eff_dead_29");
    EXPECT_EQ(A::s_eff_hudun_ct, "Main/Engineer/prefab/game/effect/worldBoss/eff_hudun_ct");
    // Unlike the paths above, this one starts with a slash and has no "Main/" in front.
    EXPECT_EQ(A::EFF_JINBI_BAOCHU_DEAD_BOSS, "/game/effect/newcoin/eff_jinbi_baochu_boss_01");
}

TEST(QARVAssetPaths, FlatAndDeepDataFilesDifferInFolderAndSuffix) {
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {A::s_lineup_QMZ, A::s_lineup},       {A::s_rand_swatch_QMZ, A::s_rand_swatch}, {A::s_script_QMZ, A::s_script},
        {A::s_toll_gate_QMZ, A::s_toll_gate}, {A::s_track_QMZ, A::s_track},
    };
    for (const auto& [flat, deep] : pairs) {
        std::string expected(flat);
        // The 8 is the length of "/speUse/". If a flat path lacked that folder, find would return
        // npos and replace would throw, failing the test. A path ".../speUse/x" must pair with
        // ".../3d_speUse/x3d".
        expected.replace(expected.find("/speUse/"), 8, "/3d_speUse/");
        EXPECT_EQ(std::string(deep), expected + "3d");
    }
}

TEST(QARVAssetPaths, LoadPathsAndLayers) {
    // The constant ends in a slash, so a file name can be appended directly.
    EXPECT_EQ(std::string(QARV_EditorPath::FISH_SCRIPT_LOAD) + "track", "torvekby1/game/fish_script/track");
    EXPECT_EQ(QARV_EditorPath::GOLD_MODEL_PATH, "torvekby1/game/gold/gold_");
    EXPECT_EQ(QARV_Layers::Layer_Fish4, 20);
    EXPECT_EQ(QARV_Layers::Layer_Loading, 30);
}

}  // namespace
