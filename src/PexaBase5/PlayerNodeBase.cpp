#include "PexaBase5/PlayerNodeBase.h"

PlayerNodeBase& PlayerNodeBase::operator=(const PlayerNodeBase& other) {
    if (this == &other) return *this;
    iUserID = other.iUserID;
    szUserName = other.szUserName;
    szNickName = other.szNickName;
    iMy = other.iMy;
    iTableNum = other.iTableNum;
    cTableNumExtra = other.cTableNumExtra;
    cDisconnectType = other.cDisconnectType;
    cIconNum = other.cIconNum;
    cLoginType = other.cLoginType;
    lWinNum = other.lWinNum;
    iLoseNum = other.iLoseNum;
    iDisNum = other.iDisNum;
    iLastResult = other.iLastResult;
    iHistoryResult = other.iHistoryResult;
    iIntegral = other.iIntegral;
    iNowExp = other.iNowExp;
    iBuffA0 = other.iBuffA0;
    iBuffA1 = other.iBuffA1;
    iBuffA2 = other.iBuffA2;
    iBuffB0 = other.iBuffB0;
    iBuffB1 = other.iBuffB1;
    iBuffB2 = other.iBuffB2;
    szOpenName = other.szOpenName;
    iVipPnt = other.iVipPnt;
    iSilverBox = other.iSilverBox;
    iGoldBox = other.iGoldBox;
    iSilverMy = other.iSilverMy;
    iTotalExp = other.iTotalExp;
    iLevel = other.iLevel;
    return *this;
}

void PlayerNodeBase::Clear() {
    iUserID = 0;
    szNickName.clear();
    iMy = 0;
    iTableNum = 0;
    cTableNumExtra = -1;
    cDisconnectType = 0;
    cIconNum = 0;
    cLoginType = 0;
    lWinNum = 0;
    iLoseNum = 0;
    iDisNum = 0;
    iLastResult = 0;
    iHistoryResult = 0;
    iIntegral = 0;
    iNowExp = 0;
    iBuffA0 = iBuffA1 = iBuffA2 = 0;
    iBuffB0 = iBuffB1 = iBuffB2 = 0;
    szOpenName.clear();
    iVipPnt = 0;
    iSilverBox = 0;
    iGoldBox = 0;
    iSilverMy = 0;
    iTotalExp = 0;
    iLevel = 0;
}

void PlayerNodeBase::CopyFrom(const CTcpBaseMsg::PlayerInfoResExtraDef& info) {
    iUserID = info.iUserID;
    iMy = info.iMy;
    lWinNum = info.lWinNum;
    iLoseNum = info.iLostNum;
    iTableNum = info.cTableNum;
    cTableNumExtra = info.cTableNumExtra;
    cIconNum = info.cIconNum;
    szUserName = info.szUserName.text();
    szNickName = info.szNickName.text();
    cDisconnectType = info.cDisconnectType;
    iIntegral = info.iIntegral;
    iNowExp = info.iNowExp;
    iBuffA0 = info.iBuffA0;
    iBuffA1 = info.iBuffA1;
    iBuffA2 = info.iBuffA2;
    iBuffB0 = info.iBuffB0;
    iBuffB1 = info.iBuffB1;
    iBuffB2 = info.iBuffB2;
    cLoginType = info.cLoginType;
    // The open name is taken as received, NULs included.
    szOpenName = info.szOpenName.str();
    iVipPnt = info.iVipPnt;
    iSilverBox = info.iSilverBox;
    iGoldBox = info.iGoldBox;
    iSilverMy = info.iSilverMy;
    iTotalExp = info.iTotalExp;
    iLevel = info.iLevel;
}
