/*
 * Wires a button click to a coin flight, re-reading the target and both positions at every click.
 */
#include "PexaBase5/AnimationPlay/TestNewCoinFly.h"

#include "engine/ui/Controls.h"

namespace Utilities {

void TestNewCoinFly::onCreate() {
    if (!sButton) return;
    engine::Ref<TestNewCoinFly> self(this);
    sButton->onClick.add([self] {
        if (self && self->sNewCoinFly) self->sNewCoinFly->InitFly(self->sStartPos, self->sEndPos);
    });
}

}  // namespace Utilities
