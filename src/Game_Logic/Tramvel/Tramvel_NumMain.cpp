/*
 * Feeds the shared jackpot odometer with Tramvel's spacing, speeds and digit sprites, and passes
 * script values on to the counters. RefreshJpData stores five values and RollJp hands them out by
 * list position, while ResetJpData sets a single counter from the stored values. The counters
 * reach back through Tramvel_NumKinds, whose sprite lookup goes through the manager instance.
 */
#include "Game_Logic/Tramvel/Tramvel_NumMain.h"

#include <stdexcept>
#include <string>

#include "Game_Logic/Utils/JackpotManagers.h"
#include "engine/core/Numeric.h"

engine::Ref<Tramvel_NumMain> Tramvel_NumMain::_instance;
float Tramvel_NumMain::gridInterval = 50;
engine::Array<float> Tramvel_NumMain::rollSpeed{200, 200, 200, 200, 200};

float Tramvel_NumKinds::interval(const Jp*) { return Tramvel_NumMain::gridInterval; }
float Tramvel_NumKinds::speed(const Jp* jp) { return jackpot::tierSpeed(Tramvel_NumMain::rollSpeed, jp); }
std::shared_ptr<engine::Sprite> Tramvel_NumKinds::sprite(const Jp*, int32_t digit) {
    return Tramvel_NumMain::getInstance()->getNumSprite(digit);
}

Tramvel_NumMain* Tramvel_NumMain::getInstance() { return jackpot::instanceOf(_instance, "Tramvel_NumMain", true); }

void Tramvel_NumMain::onCreate() {
    // A new manager puts the static spacing back to 50, whatever a script had set; rollSpeed keeps
    // its value.
    gridInterval = 50;
    m_pNumIcons = odometer::loadAtlas(kAtlasPath);
}

void Tramvel_NumMain::onDestroy() {
    // Compares first, so destroying another manager leaves the current instance in place.
    if (_instance.get() == this) _instance = nullptr;
}

void Tramvel_NumMain::AddJp(Tramvel_NumJp* jp, int32_t ijpIdx) { jackpot::addSorted(m_lstNumJp, jp, ijpIdx); }

int32_t Tramvel_NumMain::SortJp(const Tramvel_NumJp* a, const Tramvel_NumJp* b) { return jackpot::byTier(a, b); }

void Tramvel_NumMain::RefreshJpData(double grand, double superNum, double majorNum, double minorNum, double miniNum) {
    if (m_iJpdata.empty()) m_iJpdata.assign(5, 0);
    // The order fixes the indices: grand is 0, superNum 1, majorNum 2, minorNum 3 and miniNum 4.
    const double v[] = {grand, superNum, majorNum, minorNum, miniNum};
    for (size_t i = 0; i < 5; ++i) m_iJpdata[i] = engine::truncToInt32(v[i]);
    RollJp();
}

void Tramvel_NumMain::RollJp() {
    for (size_t i = 0; i < m_lstNumJp.size(); ++i) {
        // Values go by list position, so the pairing rests on the list being sorted by tier: the
        // counter at position 2 gets majorNum.
        const int32_t value = jackpot::stored(m_iJpdata, i, "Tramvel_NumMain.RollJp");
        if (Tramvel_NumJp* jp = m_lstNumJp[i].get()) {
            // Init hands over the new value before the roll begins.
            jp->Init(value);
            jp->StartRoll();
        }
    }
}

void Tramvel_NumMain::ResetJpData(int32_t ijpIdx) {
    Tramvel_NumJp* jp = jackpot::at(m_lstNumJp, ijpIdx, "Tramvel_NumMain.ResetJpData");
    // Before the first refresh there is no stored value: the counter resets to 0.
    const int32_t value = m_iJpdata.empty() ? 0 : jackpot::stored(m_iJpdata, static_cast<size_t>(ijpIdx), "Tramvel_NumMain.ResetJpData");
    // The slot can hold a null reference, for instance after its counter is destroyed.
    if (jp) jp->Reset(value);
}

std::shared_ptr<engine::Sprite> Tramvel_NumMain::getNumSprite(int32_t num) {
    // Loads on demand, which also covers a null atlas passed to LoadNumIcon. Sprites are looked up
    // by the number's text, so 7 asks for "7".
    if (!m_pNumIcons) m_pNumIcons = odometer::loadAtlas(kAtlasPath);
    return odometer::spriteNamed(m_pNumIcons.get(), std::to_string(num));
}
