#pragma once
// One Olvo jackpot counter; its tier record gives step height, speed, sprites.
#include <memory>

#include "Game_Logic/Olvo/Olvo_JpNumInfo.h"
#include "Game_Logic/Olvo/Olvo_NumRoller.h"

class Olvo_NumJp : public JpNumJpT<Olvo_NumKinds> {
public:
    std::shared_ptr<Olvo_JpNumInfo> pInfo;

    // Takes the tier record and collects the places.
    void initFirst(std::shared_ptr<Olvo_JpNumInfo> info) {
        pInfo = std::move(info);
        collectPlaces();
    }
};

inline void Olvo_NumRoller::initFirst(Olvo_NumJp* jp, int32_t iDigit) {
    pNumJp = jp;
    m_iDigit = iDigit;
}
