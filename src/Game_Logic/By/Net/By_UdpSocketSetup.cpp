#include "Game_Logic/By/Net/By_UdpSocketSetup.h"

#include <memory>
#include <string>

#include "Game_Logic/By/Net/By_CUdpDefCryptor.h"
#include "Game_Logic/By/Net/By_CUdpLowerPacker.h"
#include "Game_Logic/By/Net/By_CUdpUpperPacker.h"
#include "PexaBase5/LogManager.h"

void By_UdpSocketSetup::Install(CTcpBaseClient& client, bool bEncrypt) {
    client.SetUpperPacker(std::make_shared<By_CUdpUpperPacker>());
    auto cryptor = std::make_shared<By_CUdpDefCryptor>();
    cryptor->EnableCrypt(bEncrypt);
    client.SetCryptor(cryptor);
    client.SetLowerPacker(std::make_shared<By_CUdpLowerPacker>());
    client.SetShortestPayload(1);
}

int32_t By_UdpSocketSetup::SendRecords(INetClient& client, int32_t iType, const std::vector<XRecordRef>& records) {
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
