#pragma once
// Pieces every network binding file shares: byte buffers for plug-in results
// and the packer surface scripts drive with plain buffers.
#include <optional>
#include <tuple>
#include <utility>

#include "PexaBase5/NetTypes.h"
#include "engine/lua/Bind.h"

namespace netbind {

inline engine::Bytes toBytes(std::optional<NetBytes> b) { return b ? engine::Bytes(std::move(*b)) : engine::Bytes(); }

template <class P>
void bindPacker(engine::reg::Class<P>& cls) {
    cls.method("Reset", [](P& p) { p.Reset(); })
        .method("Pack", [](P& p, const engine::Bytes& data, int32_t type) { return toBytes(p.Pack(data.vec(), type)); })
        .method("UnPack", [](P& p, const engine::Bytes& data, int32_t len) {
            int32_t type = 0;
            auto out = p.UnPack(data.vec(), len, type);
            return std::make_tuple(toBytes(std::move(out)), type);
        });
}

// EnCrypt/DeCrypt over buffers and the switch (DeCrypt of a whole buffer, plain flag).
template <class C>
void bindCryptor(engine::reg::Class<C>& cls) {
    cls.method("EnCrypt", [](C& c, const engine::Bytes& d) { return toBytes(c.EnCrypt(d.vec())); })
        .method("DeCrypt", [](C& c, const engine::Bytes& d) { return toBytes(c.DeCrypt(d.vec(), int32_t(d.size()), 0)); })
        .method("IsCryptEnable", &C::IsCryptEnable)
        .method("EnableCrypt", &C::EnableCrypt);
}

}  // namespace netbind
