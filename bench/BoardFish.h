#pragma once
// Light stand-ins for the largest fishing game's board in the benchmarks:
// 1,000 fish with 80 x 40 outlines spread over the left 1000 x 700 of the
// board, each keeping its outline's box as a real fish does, and a fish
// container that only lists them (its update counts a step per fish).
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"

namespace bench {

struct BoardFish : IQARV_TableFish {
    explicit BoardFish(int i) : id(i) {
        const int32_t x = (i * 37) % 920, y = (i * 53) % 660;
        outline = {{x, y}, {x + 80, y + 5}, {x + 78, y + 40}, {x + 2, y + 36}};
        KeepCollisionBox(QARV_CollisionBox::Of(outline));
    }
    const QARV_Outline& GetCollision() override { return outline; }
    int32_t GetFishType() override { return 5; }
    int32_t GetFishMainID() override { return id; }
    int32_t GetFishSubID() override { return 0; }
    int32_t GetFishStatus() override { return 0; }
    void Dead(bool, int32_t, int32_t) override {}
    void SetDeadPos(int32_t) override {}
    void Frozen(int32_t) override {}
    void Step() { ++frames; }
    int id;
    int frames = 0;
    QARV_Outline outline;
};

struct BoardFishContain : IQARV_FishContain {
    explicit BoardFishContain(int count) {
        for (int i = 0; i < count; ++i) fish.push_back(std::make_unique<BoardFish>(i));
        for (auto& f : fish) live.push_back(f.get());
    }
    void Update() override {
        for (auto& f : fish) f->Step();
    }
    void ResetAllOneFrameLock() override {}
    void FastUpdate() override {}
    const std::vector<IQARV_TableFish*>* GetFishs() override { return &live; }
    IQARV_TableFish* FindNewLockFish() override { return nullptr; }
    std::vector<std::unique_ptr<BoardFish>> fish;
    std::vector<IQARV_TableFish*> live;
};

}  // namespace bench
