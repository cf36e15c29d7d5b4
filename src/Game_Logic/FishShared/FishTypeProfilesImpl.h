#pragma once
// The members of FishTypeProfiles that read profile texts; included by the
// one file of each game that instantiates it (the traits must be complete).
#include <exception>
#include <string>

#include "Game_Logic/FishShared/FishTypeProfiles.h"

template <class Game>
engine::Result<void> FishTypeProfiles<Game>::LoadConfig(ConfFileReader& reader, PersistData& data) {
    using Text = typename Game::ProfileText;
    if (auto loaded = Text::Load(reader, "fish.conf"); !loaded) return loaded;
    for (int32_t i = 1; i <= 2000; ++i) {
        const std::string row = Text::Row(reader, i);
        if (row.empty()) continue;
        auto fish = std::make_shared<Attribute>();
        try {
            fish->InitByConfig(Game::Tools::SplitToStrArr(row, "\t"));
        } catch (const std::exception& e) {
            return engine::makeError("fish.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_lisFishConfData.push_back(std::move(fish));
    }
    return {};
}
