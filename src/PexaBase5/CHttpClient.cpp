#include "PexaBase5/CHttpClient.h"

#include "PexaBase5/CHttpDefCryptor.h"
#include "PexaBase5/CHttpLowerPacker.h"
#include "PexaBase5/CHttpUpperPacker.h"

CHttpClient::CHttpClient() {
    SetUpperPacker(std::make_shared<CHttpUpperPacker>());
    SetLowerPacker(std::make_shared<CHttpLowerPacker>());
    SetCryptor(std::make_shared<CHttpDefCryptor>());
}

std::shared_ptr<CHttpDefCryptor> CHttpClient::DefCryptor() const {
    return std::dynamic_pointer_cast<CHttpDefCryptor>(GetCryptor());
}
