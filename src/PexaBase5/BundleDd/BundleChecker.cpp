#include "PexaBase5/BundleDd/BundleChecker.h"

#include "PexaBase5/KeySaver/KeySaver.h"

using Utilities::KeySaver;

void BundleChecker::setFlagValue(const std::string& keyPrefix, int32_t gameId, int32_t value) {
    KeySaver::setI(keyPrefix + std::to_string(gameId), value);
    KeySaver::flush();
}

int32_t BundleChecker::getFlagValue(const std::string& keyPrefix, int32_t gameId) {
    return KeySaver::getI(keyPrefix + std::to_string(gameId));
}
