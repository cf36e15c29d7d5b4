#include "PexaBase5/LogRedaction.h"

#include "engine/text/Codec.h"

std::string redactSecret(const std::string& secret) {
    if (secret.empty()) return "<empty>";
    return "<" + std::to_string(secret.size()) + " chars #" + engine::sha256Hex(secret).substr(0, 8) + ">";
}
