#pragma once
// The HTTP client with the default plug-ins installed: CHttpUpperPacker,
// CHttpDefCryptor (signing off until enabled) and CHttpLowerPacker.
#include "PexaBase5/CHttpBaseClient.h"

class CHttpDefCryptor;

class CHttpClient : public CHttpBaseClient {
public:
    CHttpClient();
    // The installed cryptor (for its game id and switch).
    std::shared_ptr<CHttpDefCryptor> DefCryptor() const;
};
