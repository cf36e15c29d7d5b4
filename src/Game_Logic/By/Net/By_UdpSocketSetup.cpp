/*
 * Equips a table socket with this game's packers and cipher, and forwards multi-record sends to
 * the shared type-byte packer.
 */
#include "Game_Logic/By/Net/By_UdpSocketSetup.h"

#include <memory>

#include "Game_Logic/By/Net/By_CUdpDefCryptor.h"
#include "Game_Logic/By/Net/By_CUdpLowerPacker.h"
#include "Game_Logic/By/Net/By_CUdpUpperPacker.h"

void By_UdpSocketSetup::Install(CTcpBaseClient& client, bool bEncrypt) {
    client.SetUpperPacker(std::make_shared<By_CUdpUpperPacker>());
    auto cryptor = std::make_shared<By_CUdpDefCryptor>();
    // The cipher is installed even when bEncrypt is false; the flag only switches it.
    cryptor->EnableCrypt(bEncrypt);
    client.SetCryptor(cryptor);
    client.SetLowerPacker(std::make_shared<By_CUdpLowerPacker>());
    // One byte is enough, so a message of nothing but its type byte passes.
    client.SetShortestPayload(1);
}

int32_t By_UdpSocketSetup::SendRecords(INetClient& client, int32_t iType, const std::vector<XRecordRef>& records) {
    return CTypeByteUpperPacker::SendRecords(client, iType, records);
}
