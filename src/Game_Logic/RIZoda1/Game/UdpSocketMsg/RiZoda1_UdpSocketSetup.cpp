#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketSetup.h"

#include <memory>
#include <string>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpDefCryptor.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpLowerPacker.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpUpperPacker.h"
#include "PexaBase5/LogManager.h"

void RiZoda1_UdpSocketSetup::Install(CTcpBaseClient& client, bool bEncrypt) {
    client.SetUpperPacker(std::make_shared<RiZoda1_CUdpUpperPacker>());
    auto cryptor = std::make_shared<RiZoda1_CUdpDefCryptor>();
    cryptor->EnableCrypt(bEncrypt);
    client.SetCryptor(cryptor);
    client.SetLowerPacker(std::make_shared<RiZoda1_CUdpLowerPacker>());
    client.SetShortestPayload(1);
}

int32_t RiZoda1_UdpSocketSetup::SendRecords(INetClient& client, int32_t iType, const std::vector<XRecordRef>& records) {
    XConvert::Bytes bytes;
    for (const auto& rec : records) {
        std::string err;
        if (!XConvert::AppendBytes(rec.get(), rec.info(), bytes, err)) {
            LogManager::getInst()->LogError("udp message " + std::to_string(iType) + " not sent: " + err);
            return -2;
        }
    }
    if (bytes.size() > size_t(CTcpLowerPacker::MAX_PAYLOAD)) {
        LogManager::getInst()->LogError("udp message " + std::to_string(iType) + " of " + std::to_string(bytes.size()) +
                                        " bytes is too long for one frame, not sent");
        return -2;
    }
    return client.SendRaw(iType, bytes);
}
