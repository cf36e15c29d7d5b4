#pragma once
// The script surface of the table tuning values that the fishing games' global
// data share by name, one line per value, in two runs so that each game keeps
// its own values between them where it has them. Included by the games'
// binding files alone.

namespace fish_binding {

// The god lamp, prop limit, win tips and dead-fish delays.
template <class C, class V>
C& bindDelayTuning(C& cls, V& v) {
    return cls
        .staticField("iGodLampLimitLeftTime", &v.iGodLampLimitLeftTime)
        .staticField("iGodLampMaxCount", &v.iGodLampMaxCount)
        .staticField("iPropMaxNum", &v.iPropMaxNum)
        .staticField("iLightDelayClearTime", &v.iLightDelayClearTime)
        .staticField("iElectricDelayDeadFrame", &v.iElectricDelayDeadFrame)
        .staticField("iLightFishNum", &v.iLightFishNum)
        .staticField("iMinGoldNum", &v.iMinGoldNum)
        .staticField("iDialOffsetY", &v.iDialOffsetY)
        .staticField("iObjDialScale", &v.iObjDialScale)
        .staticField("iElectricExtraWinTipsDelayFrame", &v.iElectricExtraWinTipsDelayFrame)
        .staticField("iObjExtraWinTipsScaleScale", &v.iObjExtraWinTipsScaleScale)
        .staticField("iExtraWinTipsOffsetY", &v.iExtraWinTipsOffsetY)
        .staticField("iExtraWinTipsTopOffsetY", &v.iExtraWinTipsTopOffsetY)
        .staticField("iExtraWinTipsShowTime", &v.iExtraWinTipsShowTime)
        .staticField("iThroughShotDelayDeadFrame", &v.iThroughShotDelayDeadFrame)
        .staticField("m_fThroughShotMoveSpeed", &v.m_fThroughShotMoveSpeed)
        .staticField("m_iThroughNetGapTicks", &v.m_iThroughNetGapTicks)
        .staticField("m_iThroughNetGapFishGold", &v.m_iThroughNetGapFishGold)
        .staticField("iWheelFishDelayDeadFrame", &v.iWheelFishDelayDeadFrame)
        .staticField("iBonusFishDelayDeadFrame", &v.iBonusFishDelayDeadFrame);
}

// The bonus fish, screen orientation, seat and depth values.
template <class C, class V>
C& bindPlaceTuning(C& cls, V& v) {
    return cls
        .staticField("iBonusFishEWTopOffsetY", &v.iBonusFishEWTopOffsetY)
        .staticField("iBonusFishDialShowTime", &v.iBonusFishDialShowTime)
        .staticField("fBonusFishOtherPlayerRotationY", &v.fBonusFishOtherPlayerRotationY)
        .staticField("fBonusFishDepth", &v.fBonusFishDepth)
        .staticField("iBonusFishExtraGold", &v.iBonusFishExtraGold)
        .staticField("iWhaleFishExtraGold", &v.iWhaleFishExtraGold)
        .staticField("fGoldOctopussOtherPlayerRotationY", &v.fGoldOctopussOtherPlayerRotationY)
        .staticField("screenOrientation", &v.screenOrientation)
        .staticField("screenLandscapeLeft", &v.screenLandscapeLeft)
        .staticField("screenLandscapeRight", &v.screenLandscapeRight)
        .staticField("screenPortrait", &v.screenPortrait)
        .staticField("screenPortraitUpsideDown", &v.screenPortraitUpsideDown)
        .staticField("fLeftX", &v.fLeftX)
        .staticField("fNoumenonX", &v.fNoumenonX)
        .staticField("iTableId", &v.iTableId)
        .staticField("iSitId", &v.iSitId)
        .staticField("bUseControlDepth", &v.bUseControlDepth)
        .staticField("fMinDis", &v.fMinDis)
        .staticField("iDisPara", &v.iDisPara)
        .staticField("fMinDiffDepth", &v.fMinDiffDepth);
}

}  // namespace fish_binding
