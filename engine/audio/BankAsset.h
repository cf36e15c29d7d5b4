#pragma once
// Bank fixtures as assets: an ".asset.json" file with "type": "Bank" holds a
// bank description (EventAudio.h); its "name" defaults to the asset's name.
// The kind is registered with the asset decoders by registerBankKind() (the
// audio bindings call it), so bundles and built-in resources hand out banks.
#include <span>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class BankAsset : public Asset {
public:
    BankAsset(std::string name, std::string json) : Asset(std::move(name)), json_(std::move(json)) {}
    std::string_view typeName() const override { return "Bank"; }
    const std::string& json() const { return json_; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(json_.data()), json_.size()};
    }

private:
    std::string json_;
};

// Idempotent.
void registerBankKind();

}  // namespace engine
