#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"

#include <algorithm>
#include <string>

#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"

void Lb_HttpMsgId::GetWebKeyBytes() {
    if (s_bKeyBuilt) return;
    const std::string key = Bs_HttpCryptor::SignKey();
    m_szWebMd5Key.fill(0);
    std::copy_n(key.begin(), std::min(key.size(), kWebKeyLength), m_szWebMd5Key.begin());
    s_bKeyBuilt = true;
}
