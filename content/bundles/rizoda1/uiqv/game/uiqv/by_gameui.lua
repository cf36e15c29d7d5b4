-- The second fishing game's interface script (demo). The game tells it what
-- happened by function name; this demo counts the notices, keeps the
-- player's last gold and prop counts, and shows the group channel's bulletins
-- by counting them.
by_gameui = { root = nil, notices = {}, props = 0, downs = 0, ups = 0 }
local ui = by_gameui

local function note(name)
  ui.notices[name] = (ui.notices[name] or 0) + 1
end

function ui.count(name) return ui.notices[name] or 0 end

-- The seats' gun anchors sit on the screen's edges.
function ui.Awake(root)
  ui.root = root
  for seat = 0, 3 do
    local anchor = root:Find('root/guns/gun' .. seat)
    if anchor then RiZoda1_FishParam.SetGunPos(seat, anchor) end
  end
end

function ui.UtPropNum(n)
  ui.props = n or 0
end

function ui.onMouseButtonDown() ui.downs = ui.downs + 1 end
function ui.onMouseButtonUp() ui.ups = ui.ups + 1 end

-- Asked by the unlock notice: where the award coins fly to.
function ui.getUnlockAwardPos()
  return Vector3(0, 0, 0)
end

for _, name in ipairs({"UtMy", "OnLoginRes", "UtUnlockBet", "UtLry", "ShowBossComeBgm", "showUnlockUI",
                       "OnUdpPlayerLeave", "ShowGunInfo", "setBuffVisible", "OnThroughShotOver1", "onDisconnect",
                       "onExecExit", "OnShotReq", "ShowFishWinTips", "UtDiamond", "ShowCDMask", "useSkillFaild",
                       "ChangeBg", "ShowBossCome", "SetBossDisapTime", "ShowUnlockInfo", "showFishExplain",
                       "CancelAuto", "SelfCancelAuto", "UtBetValue", "OnFishDeadGetGold1", "PlayDebugFunc",
                       "onBtnCreateFish", "onBtnAddFish", "OnPlayerEnter", "UtSkill", "OnUseSkill"}) do
  ui[name] = function() note(name) end
end

by_bullui = { shown = {}, count = 0 }
function by_bullui.showGameBull(text)
  by_bullui.shown[#by_bullui.shown + 1] = text
  by_bullui.count = by_bullui.count + 1
end
