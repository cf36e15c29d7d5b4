/*
 * Equips a socket client with the table's two packers and its cipher, and forwards multi-record
 * messages to the type-byte packer's static sender.
 */
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketSetup.h"

#include <memory>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpDefCryptor.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpLowerPacker.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpUpperPacker.h"

void QARV_UdpSocketSetup::Install(CTcpBaseClient& client, bool bEncrypt) {
    client.SetUpperPacker(std::make_shared<QARV_CUdpUpperPacker>());
    // Held by its concrete type so the flag is set, on or off, before the client gets the object.
    auto cryptor = std::make_shared<QARV_CUdpDefCryptor>();
    cryptor->EnableCrypt(bEncrypt);
    client.SetCryptor(cryptor);
    client.SetLowerPacker(std::make_shared<QARV_CUdpLowerPacker>());
    // Message 103 is its type byte alone.
    client.SetShortestPayload(1);
}

int32_t QARV_UdpSocketSetup::SendRecords(INetClient& client, int32_t iType, const std::vector<XRecordRef>& records) {
    return CTypeByteUpperPacker::SendRecords(client, iType, records);
}
