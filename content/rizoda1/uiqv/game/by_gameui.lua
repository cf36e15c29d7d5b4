-- The second fishing game's interface script (demo). The game tells it what
-- happened by function name; this demo keeps the last gold and prop counts
-- it was told about and counts the other notices.
by_gameui = { root = nil, notices = {}, gold = 0, props = 0 }

local function note(name)
  by_gameui.notices[name] = (by_gameui.notices[name] or 0) + 1
end

function by_gameui.Awake(root)
  by_gameui.root = root
end

function by_gameui.UtMy(userId)
  note("UtMy")
end

function by_gameui.UtPropNum(n)
  by_gameui.props = n or 0
end

function by_gameui.OnFishDeadGetGold1(...)
  note("OnFishDeadGetGold1")
end

function by_gameui.PlayDebugFunc()
  note("PlayDebugFunc")
end

function by_gameui.onBtnCreateFish(fish, n)
  note("onBtnCreateFish")
end

function by_gameui.onBtnAddFish(fish, n)
  note("onBtnAddFish")
end

-- Asked by the unlock notice: where the award coins fly to.
function by_gameui.getUnlockAwardPos()
  return Vector3(0, 0, 0)
end

for _, name in ipairs({"OnLoginRes", "UtUnlockBet", "UtLry", "ShowBossComeBgm", "showUnlockUI",
                       "OnUdpPlayerLeave", "ShowGunInfo", "setBuffVisible", "OnThroughShotOver1", "onDisconnect",
                       "onExecExit", "OnShotReq", "ShowFishWinTips", "UtDiamond", "ShowCDMask", "useSkillFaild",
                       "ChangeBg", "ShowBossCome", "SetBossDisapTime", "ShowUnlockInfo", "showFishExplain",
                       "CancelAuto", "SelfCancelAuto", "UtBetValue"}) do
  by_gameui[name] = function() note(name) end
end
