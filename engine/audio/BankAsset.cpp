/*
 * Decodes bank fixtures into BankAsset objects: the payload is parsed as JSON, given a default
 * name, written out again as text and run through the event audio parser before it is handed on.
 */
#include "engine/audio/BankAsset.h"

#include "engine/assets/AssetKinds.h"
#include "engine/audio/EventAudio.h"
#include "engine/text/Json.h"

namespace engine {

void registerBankKind() {
    static bool done = false;
    if (done) return;
    done = true;
    assets::registerKind("Bank", [](const std::string& name, std::span<const uint8_t> payload,
                                    const assets::DecodeContext&, std::string& error) -> AssetPtr {
        auto parsed = parseJson(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()), 64);
        if (!parsed || !parsed->is_object()) {
            error = parsed ? "bank fixture must be an object" : parsed.error();
            return nullptr;
        }
        // The default goes into the JSON itself, since parseBank refuses data without a name; a
        // name that is present but empty is kept and refused below.
        if (!parsed->contains("name")) (*parsed)["name"] = name;
        std::string text = dumpJson(*parsed);
        auto asset = std::make_shared<BankAsset>(name, text);
        try {
            EventAudio::bankName(asset->bytes());  // refuse what a load would refuse
        } catch (const AudioError& e) {
            error = e.what();
            return nullptr;
        }
        return asset;
    });
}

}  // namespace engine
