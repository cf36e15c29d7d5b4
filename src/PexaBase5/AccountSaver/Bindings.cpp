/*
 * Exposes AccountSaver's functions to scripts under the same class name, with delete_ appearing as
 * delete, a name C++ reserves.
 */
#include "PexaBase5/AccountSaver/Bindings.h"

#include "PexaBase5/AccountSaver/AccountSaver.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerAccountSaverBindings() {
    reg::runOnce("AccountSaver", [] {
        reg::Class<AccountSaver>("AccountSaver")
            .constant("SEC", engine::Value(AccountSaver::SEC))
            .staticMethod("get",
                          [](const std::string& k) {
                              // When get finds nothing the script receives a default
                              // engine::Value, which keeps an absent record distinct from a stored
                              // empty string.
                              auto v = AccountSaver::get(k);
                              return v ? engine::Value(*v) : engine::Value();
                          })
            .staticMethod("getI", &AccountSaver::getI)
            .staticMethod("set", &AccountSaver::set)
            .staticMethod("setI", &AccountSaver::setI)
            .staticMethod("delete", &AccountSaver::delete_)
            .staticMethod("deleteAll", &AccountSaver::deleteAll)
            .staticMethod("flush", &AccountSaver::flush);
    });
}
