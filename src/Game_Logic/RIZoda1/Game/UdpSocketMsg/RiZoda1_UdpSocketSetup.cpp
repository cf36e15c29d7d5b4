/*
 * Equips a socket client with this game's packers and cipher, and sends record lists through the
 * shared type-byte packer.
 */
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketSetup.h"

#include <memory>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpDefCryptor.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpLowerPacker.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpUpperPacker.h"

void RiZoda1_UdpSocketSetup::Install(CTcpBaseClient& client, bool bEncrypt) {
    client.SetUpperPacker(std::make_shared<RiZoda1_CUdpUpperPacker>());
    auto cryptor = std::make_shared<RiZoda1_CUdpDefCryptor>();
    // Set before the client receives the cryptor, so both directions start in the chosen mode.
    cryptor->EnableCrypt(bEncrypt);
    client.SetCryptor(cryptor);
    client.SetLowerPacker(std::make_shared<RiZoda1_CUdpLowerPacker>());
    // The one byte is the message type, matching MIN_FRAME in the lower packer.
    client.SetShortestPayload(1);
}

int32_t RiZoda1_UdpSocketSetup::SendRecords(INetClient& client, int32_t iType, const std::vector<XRecordRef>& records) {
    return CTypeByteUpperPacker::SendRecords(client, iType, records);
}
