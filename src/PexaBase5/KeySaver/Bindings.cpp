#include "PexaBase5/KeySaver/Bindings.h"

#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/SimpleSecurity.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;
using Utilities::KeySaver;

namespace {
// A missing key reads as nil.
engine::Value orNil(const std::optional<std::string>& v) { return v ? engine::Value(*v) : engine::Value(); }
}  // namespace

void registerKeySaverBindings() {
    reg::runOnce("KeySaver", [] {
        reg::Class<KeySaver>("Utilities.KeySaver")
            .constant("SEC", engine::Value(KeySaver::SEC))
            .staticMethod("get", [](const std::string& k) { return orNil(KeySaver::get(k)); })
            .staticMethod("getI", &KeySaver::getI)
            .staticMethod("getF", &KeySaver::getF)
            .staticMethod("getK", [](const std::string& k) { return orNil(KeySaver::getK(k)); })
            .staticMethod("set", &KeySaver::set)
            .staticMethod("setI", &KeySaver::setI)
            .staticMethod("setF", &KeySaver::setF)
            .staticMethod("setK", &KeySaver::setK)
            .staticMethod("delete", &KeySaver::delete_)
            .staticMethod("deleteAll", &KeySaver::deleteAll)
            .staticMethod("flush", &KeySaver::flush);
        // The bytes change in place; a nil or empty key takes the default key setting.
        reg::Class<SimpleSecurity>("SimpleSecurity").staticMethod("XorCrypt", [](engine::Bytes bytes, const engine::Value& key) {
            return SimpleSecurity::XorCrypt(bytes.vec(), key.isString() ? std::optional(key.asString()) : std::nullopt);
        });
    });
}
