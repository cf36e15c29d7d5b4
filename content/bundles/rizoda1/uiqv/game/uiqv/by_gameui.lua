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

-- The unlock button beside the skills: a touch asks the table for the seat's
-- next bet level while the bet profiles list one; each ask counted in
-- unlockAsks, each granted level's award (its coins then fly to the gun)
-- in unlockInfos.
ui.unlockAsks = 0
ui.unlockInfos = 0

function ui.unlockBet()
  local self = RiZoda1_TableItem.g_pSelfNode
  if not self then return end
  if not RiZoda1_BetProfiles.GetUnlockBetInfo(self.maxBetIndex + 1) then return end
  self:UnlockBet()
  ui.unlockAsks = ui.unlockAsks + 1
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
  local unlock = root:Find('root/right/skills/unlock')
  if unlock then unlock.sceneObject:GetComponent("Button").onClick:AddListener(ui.unlockBet) end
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
                       "CancelAuto", "SelfCancelAuto", "UtBetValue", "PlayDebugFunc", "OnHippoDead", "OnSpecialFishDead",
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

-- A special fish's own round (the hippo, the mermaid, the turtles): they drop
-- no coins; the seat's win rolls onto the round's digit wheels, one wheel a
-- decimal digit (digit0 the ones), and is paid to the seat once the last
-- wheel has stopped. The hippo's win comes with its death; the others' is
-- their coin multiple at the seat's bet. Rounds play one after another; each
-- played round is kept as { type, win, shown } (shown: the wheels' figure),
-- counted in roundsPlayed; a round whose wheels showed another figure than
-- its win is counted in roundsMisshown and described in roundMisshown;
-- roundsPending counts the rounds queued or rolling.
local ROUND_DIGITS = 6
ui.rounds = {}
ui.roundsPlayed = 0
ui.roundsMisshown = 0
ui.roundMisshown = nil
ui.roundsPending = 0
ui.roundQueue = {}
ui.roundsPaid = 0
ui.roundPlaying = nil
local nextRandomDigit = 0

local function roundFish(type) return type >= 293 and type <= 298 end

local function roundWheels()
  local wheels = {}
  for i = 0, ROUND_DIGITS - 1 do
    local t = ui.root and ui.root:Find('root/round/digit' .. i)
    local w = t and t.sceneObject:GetComponent("RiZoda1_SingleRoller")
    if not w then return nil end
    wheels[#wheels + 1] = w
  end
  return wheels
end

local function wheelDigit(w)
  local label = w:getGridFromTop(0):GetComponent("Label")
  return tonumber(label.text) or 0
end

local playNextRound

local function roundOver(round)
  local shown = 0
  for i = #round.wheels, 1, -1 do shown = shown * 10 + wheelDigit(round.wheels[i]) end
  local self = RiZoda1_TableItem.g_pSelfNode
  if self then
    self:AddGold(round.win)
    ui.UtMy(self)
  end
  ui.rounds[#ui.rounds + 1] = { type = round.type, win = round.win, shown = shown }
  ui.roundsPlayed = ui.roundsPlayed + 1
  ui.roundsPending = ui.roundsPending - 1
  if shown ~= round.win then
    ui.roundsMisshown = ui.roundsMisshown + 1
    ui.roundMisshown = string.format("fish %d won %d, its wheels showed %d", round.type, round.win, shown)
  end
  ui.roundsPaid = ui.roundsPaid + round.win
  ui.roundPlaying = nil
  playNextRound()
end

playNextRound = function()
  if ui.roundPlaying or #ui.roundQueue == 0 then return end
  local round = table.remove(ui.roundQueue, 1)
  round.wheels = roundWheels()
  if not round.wheels or round.win >= 10 ^ ROUND_DIGITS then
    -- No wheels to show it on: the seat is still paid, the round shows nothing.
    round.wheels = {}
    roundOver(round)
    return
  end
  ui.roundPlaying = round
  local stopped = 0
  for i, w in ipairs(round.wheels) do
    local digit = (round.win // (10 ^ (i - 1))) % 10
    w.onSetItemData = function(grid, id)
      grid:GetComponent("Label").text = id >= 0 and tostring(id) or ""
    end
    w.onRandItemData = function()
      nextRandomDigit = (nextRandomDigit + 7) % 10
      return nextRandomDigit
    end
    w.onOneRollOver = function()
      stopped = stopped + 1
      if stopped == #round.wheels then roundOver(round) end
    end
    w:init(nil)
    w:startRoll()
    w:stopRoll({ math.tointeger(digit) })
  end
end

-- The bet of the net the game is settling (the table item keeps it), else the seat's.
local function netBet(self)
  local main = RiZoda1_FishMainLogic.sharedInst
  local table = main and main:getTableItem()
  if table and table.m_iLastBetValue > 0 then return table.m_iLastBetValue end
  return self.curBetValue
end

-- The game names the shooter by his user id; the seat's own node takes its win.
-- The boss's own win comes after its death notice: it closes the counter.
function ui.OnFishDeadGetGold1(player, type, win)
  note("OnFishDeadGetGold1")
  local self = RiZoda1_TableItem.g_pSelfNode
  if roundFish(type) and self and self.iUserID == player then
    -- A round fish's win comes unsaid: its gold at the bet of the net that
    -- killed it (the seat's bet may have changed since that shot).
    if not win or win < 1 then win = RiZoda1_FishProfiles.GetFishGoldNum(type) * netBet(self) end
    ui.roundQueue[#ui.roundQueue + 1] = { type = type, win = win }
    ui.roundsPending = ui.roundsPending + 1
    playNextRound()
    return
  end
  if not bossStageFish(type) or not win or win < 1 then return end
  if type >= 124 and self and self.iUserID == player then
    self:AddGold(win)
    ui.UtMy(self)
  end
  if ui.bossCounter then ui.bossCounter.total = ui.bossCounter.total + win end
  if type >= 124 and ui.bossCounter then
    ui.bossTotals[#ui.bossTotals + 1] = ui.bossCounter.total
    ui.bossPaid = ui.bossPaid + ui.bossCounter.total
    -- The boss stage's win plays on the boss's prize dial at the seat that killed it.
    local fx = RiZoda1_EffectManager.Instance
    if fx and self and self.iUserID == player then
      fx:ShowDial(self, type, ui.bossCounter.total)
      ui.bossDials = ui.bossDials + 1
    end
    ui.bossCounter = nil
  end
end

ui.bossDials = 0
function ui.OnBossFishDead() note("OnBossFishDead") end

-- The stone boss attacks the player's gun whenever its effects go back to
-- their idle loop (show 6: its entrance or a show has ended): a volley of
-- each bullet the game can fly at a gun, and the game tells the table of each
-- hit (32). Each bullet fired is counted in bossShots; the volley's shot ids
-- by kind are kept in volley (plain, ice, ring, burst).
ui.bossShots = 0
ui.volley = {}
local BOSS_SHOT_DROP = 6  -- world units above the gun; 10 logic frames of flight
-- The fish world's gun points by seat, and the attack point in front of each
-- gun that an ice shot bursts on (it covers that gun alone).
local GUN_POINTS = { { -4.87, -103, -3 }, { -1.6, -103, -3 }, { 1.6, -103, -3 }, { 4.87, -103, -3 } }
local ICE_POINTS = { 1, 5, 9, 13 }
local ICE_X = { -4.67, -1.59, 1.49, 4.61 }
local SHOT = { plain = 0, ice = 3, ring = 7, burst = 9 }

local function fire(game, kind, seat, from, to, target)
  local shot = RiZoda1_FishShotGeneralInfo()
  ui.bossShots = ui.bossShots + 1
  shot.iShotID = ui.bossShots
  shot.iShotType = SHOT[kind]
  shot.iFishType = 124
  shot.iTarget = target or seat
  shot.position = from
  shot.targetPosition = to
  game:AddFishShotGeneralInfo(shot)
  ui.volley[kind] = shot.iShotID
end

function ui.playBossAttack(show, a, b)
  note("playBossAttack")
  local game = RiZoda1_GameContain.Instance
  local seat = RiZoda1_TableItem.g_iServerPos
  if show ~= 6 or not game or not seat or seat < 0 or seat > 3 then return end
  -- The ring's darts and the burst's bullets burst only at a seat the table keeps.
  if game.tableItem then game.tableItem:SetPlayerSIndex(seat, seat) end
  local gun = RiZoda1_FishParam.GetGunPos(seat)
  fire(game, "plain", seat, Vector3(gun.x, gun.y + BOSS_SHOT_DROP, gun.z), gun)
  local p = GUN_POINTS[seat + 1]
  local point = Vector3(p[1], p[2], p[3])
  -- The ice shot falls on the attack point before the gun.
  fire(game, "ice", seat, Vector3(ICE_X[seat + 1], -102 + BOSS_SHOT_DROP, -3), Vector3(ICE_X[seat + 1], -102, -3),
       ICE_POINTS[seat + 1])
  -- The poison ring opens 6 units up the board from the gun: the darts that
  -- head for it burst there, the others fly off the board.
  fire(game, "ring", seat, Vector3(p[1], p[2], p[3] + 5), point)
  -- The burst's nine bullets come down the board onto the gun in pairs.
  fire(game, "burst", seat, Vector3(p[1], p[2], p[3] + 8), point)
end

by_bullui = { shown = {}, count = 0 }
function by_bullui.showGameBull(text)
  by_bullui.shown[#by_bullui.shown + 1] = text
  by_bullui.count = by_bullui.count + 1
end

-- The bonus fish (91) hands its body to the interface as it is made; the
-- demo counts the bodies it was given.
ui.bonusBodies = 0
function ui.onSetFishInfo(body)
  if body then ui.bonusBodies = ui.bonusBodies + 1 end
end
