#include "PexaBase5/KeychainReader.h"

void KeychainReader::keychainSave(std::string_view, std::string_view) {}

void KeychainReader::keychainDelete(std::string_view) {}

std::optional<std::string> KeychainReader::keychainGet(std::string_view) { return std::nullopt; }
