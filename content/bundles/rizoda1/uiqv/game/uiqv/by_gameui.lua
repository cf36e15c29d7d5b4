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

-- The skill bar: a button a skill of the seat's props. A touch asks the
-- game whether the seat may use it now and, when it may, asks the table for
-- it; the code the skill last met is kept as skill<id> (0: asked), each ask
-- counted in skillAsks.
ui.SKILLS = {102, 104, 105, 106, 108}
ui.skillAsks = 0

function ui.useSkill(skill)
  local self = RiZoda1_TableItem.g_pSelfNode
  if not self then return -1 end
  local code, cost = self:JudgeUseSkill(skill, 0)
  ui['skill' .. skill] = code
  if code == 0 then
    self:UseSkillReq(skill, cost)
    ui.skillAsks = ui.skillAsks + 1
  end
  return code
end

-- The seats' gun anchors sit on the screen's edges.
function ui.Awake(root)
  ui.root = root
  for seat = 0, 3 do
    local anchor = root:Find('root/guns/gun' .. seat)
    if anchor then RiZoda1_FishParam.SetGunPos(seat, anchor) end
  end
  for _, skill in ipairs(ui.SKILLS) do
    ui['skill' .. skill] = nil
    local button = root:Find('root/right/skills/skill_' .. skill)
    if button then
      button.sceneObject:GetComponent("Button").onClick:AddListener(function() ui.useSkill(skill) end)
    end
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
                       "CancelAuto", "SelfCancelAuto", "UtBetValue", "PlayDebugFunc",
                       "onBtnCreateFish", "onBtnAddFish", "OnPlayerEnter", "UtSkill", "OnUseSkill"}) do
  ui[name] = function() note(name) end
end

-- The stone boss drops no coins of its own: the boss stage's counter,
-- opened as the boss comes, pays its win to the seat as it dies. The
-- spirits' coins fly to the seat as any big drop's; the counter only adds
-- them to the stage's total, shown when the boss dies.
local function bossStageFish(type)
  return (type >= 8 and type <= 11) or (type >= 124 and type <= 127)
end

ui.bossCounter = nil
ui.bossTotals = {}
ui.bossPaid = 0

function ui.ShowNewBonusCounterStart(type)
  note("ShowNewBonusCounterStart")
  ui.bossCounter = { type = type, total = 0 }
end

-- The game names the shooter by his user id; the seat's own node takes its win.
-- The boss's own win comes after its death notice: it closes the counter.
function ui.OnFishDeadGetGold1(player, type, win)
  note("OnFishDeadGetGold1")
  if not bossStageFish(type) or not win or win < 1 then return end
  local self = RiZoda1_TableItem.g_pSelfNode
  if type >= 124 and self and self.iUserID == player then
    self:AddGold(win)
    ui.UtMy(self)
  end
  if ui.bossCounter then ui.bossCounter.total = ui.bossCounter.total + win end
  if type >= 124 and ui.bossCounter then
    ui.bossTotals[#ui.bossTotals + 1] = ui.bossCounter.total
    ui.bossPaid = ui.bossPaid + ui.bossCounter.total
    ui.bossCounter = nil
  end
end

function ui.OnBossFishDead() note("OnBossFishDead") end

by_bullui = { shown = {}, count = 0 }
function by_bullui.showGameBull(text)
  by_bullui.shown[#by_bullui.shown + 1] = text
  by_bullui.count = by_bullui.count + 1
end
