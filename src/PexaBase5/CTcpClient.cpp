/*
 * Installs the default cryptor and both packers on the base client, and adds a send that joins
 * several records behind one head before the bytes reach SendRaw.
 */
#include "PexaBase5/CTcpClient.h"

#include "PexaBase5/CTcpDefCryptor.h"
#include "PexaBase5/CTcpLowerPacker.h"
#include "PexaBase5/CTcpUpperPacker.h"
#include "PexaBase5/DebugTools.h"

CTcpClient::CTcpClient() {
    SetCryptor(std::make_shared<CTcpDefCryptor>());
    SetUpperPacker(std::make_shared<CTcpUpperPacker>());
    SetLowerPacker(std::make_shared<CTcpLowerPacker>());
}

int32_t CTcpClient::Send(int32_t iType, const PackInput& obj, const std::vector<XRecordRef>* objs) {
    // An empty objs list passes this test and sends obj alone; a null pointer returns 0.
    if (std::holds_alternative<std::monostate>(obj) || !objs || !m_pUpperPacker || !m_pCryptor || !m_pLowerPacker)
        return 0;
    auto packed = m_pUpperPacker->Pack(obj, iType);
    if (!packed) return -2;
    for (const auto& rec : *objs) {
        auto more = rec.ToByte();
        if (!more) {
            DebugTools::LogError("GameClient.SendCliMsg, exp: " + more.error());
            return -2;
        }
        packed->insert(packed->end(), more->begin(), more->end());
    }
    return SendRaw(iType, *packed);
}
