-- The table's screen without a screen: it starts play and, once the table
-- login is answered, plays the player as a person would, on game time: auto
-- fire at once, the lock skill two seconds later (granted, the gun locks
-- on a fish), one bet change a second later, the god lamp at one and a half
-- seconds (granted, the table summons a fish for his seat), the freeze skill
-- at four seconds (granted, the table and its fish hold still), the sea mine
-- at six seconds and the nuclear bomb at ten (granted, each stands in for
-- his gun until he throws it at a fish; the table settles its blast). The notices,
-- summons, occupation shows and result panels it is asked to show are counted.
torvekby1_gameui = { awake = 0, logins = 0, bulls = 0, results = 0, betChanged = 0, locks = 0, freezes = 0,
                     lamps = 0, summons = 0, lastSummon = '', kindLocks = 0, ldNotices = 0, zlShows = 0,
                     otherZlShows = 0, propsAsked = 0, specialGuns = 0, throws = 0, blastsSent = 0 }
local ui = torvekby1_gameui

local LOCK_AFTER = 2.0
local BET_AFTER = 1.0
local LOCK_SKILL = 102
local FREEZE_AFTER = 4.0
local FREEZE_SKILL = 101
local COST_PROP = 2
local LAMP_AFTER = 1.5
local LAMP_SKILL = 108
local USE_PROP_MSG = 24
local BLAST_MSG = 39
local MINE_PROP, MINE_AFTER = 365, 6.0
local NUKE_PROP, NUKE_AFTER = 368, 10.0

-- The player's own seat, wherever the table put him.
local function me()
    local main = QARV_FishMainLogic.sharedInst()
    if not main then return nil end
    for seat = 0, 3 do
        local node = main:getPlayerNodeByServerIndex(seat)
        if node and node.IsSelf then return node end
    end
    return nil
end

local function later(seconds, fn)
    Utilities.TimerHelper.addCallback2(function()
        local ok, err = pcall(fn)
        if not ok then LogManager.getInst():LogError('torvekby1_gameui: ' .. tostring(err), 'torvekby1_gameui', 0) end
    end, seconds)
end

function ui.Awake(root)
    ui.awake = ui.awake + 1
    -- The table's tuning the real screen sets: at most 20 shots of a seat in the air.
    QARV_FishParam.m_globalParam.m_iShotMaxNum = 20
    QARV_GlobalMethod.SetFishGameState(1)
    -- The kinds a lock may pick, from the hall's configuration.
    QARV_GlobalMethod.InitFishLockPanel()
    -- A performance's pay in shares of 100 over its bursts, even ones with the last taking what
    -- is left; the bomb panels read split 0, the perform panels split 3.
    QARV_FishParam.ResetFishPerformScoreList()
    for count = 1, 10 do
        local shares, even = {}, 100 // count
        for i = 1, 10 do shares[i] = i < count and even or i == count and 100 - even * (count - 1) or 0 end
        for _, split in ipairs({ 0, 3 }) do QARV_FishParam.AddFishPerformScore(count, split, shares) end
    end
    -- The game's profiles and fish table, once per run.
    local ok, err = pcall(QARV_ConfigManager.loadConfig, 'torvekby1/game/profiles/qarv_persistdata', '')
    if not ok then LogManager.getInst():LogError('torvekby1_gameui: ' .. tostring(err), 'torvekby1_gameui', 0) end
end

-- His seat asks for a skill, paid with its prop, `seconds` from now; `counter` (when named) counts the asks.
local function useSkillLater(seconds, skill, counter)
    later(seconds, function()
        local node = me()
        if node then
            node:UseSkillReq(skill, COST_PROP)
            if counter then ui[counter] = ui[counter] + 1 end
        end
    end)
end

local function sendTable(id, bytes)
    local main = QARV_FishMainLogic.sharedInst()
    local udp = main and main:getUdpLogic()
    if not udp then return -2 end
    return udp:SendMsgFromLua(id, bytes)
end

-- His seat asks for a prop `seconds` from now: [24][seat][prop id][extras], 12 bytes.
local function usePropLater(seconds, prop)
    later(seconds, function()
        local node = me()
        if not node then return end
        if sendTable(USE_PROP_MSG, string.pack('<BBI2i2i2i4', USE_PROP_MSG, node.cTableNumExtra, prop, 0, 0, 0)) >= 0 then
            ui.propsAsked = ui.propsAsked + 1
        end
    end)
end

-- The special gun standing on his seat: its seat, prop and bet; nil when none.
ui.standing = nil

-- A granted mine or bomb stands in for his gun at his bet.
function ui.OnUsePropRes(bytes)
    if #bytes < 12 then return false end
    local _, seat, prop = string.unpack('<BBI2', bytes)
    local node = me()
    local guns = QARV_GunContain.Current()
    if not node or not guns or seat ~= node.cTableNumExtra or ui.standing then return false end
    if prop ~= MINE_PROP and prop ~= NUKE_PROP then return false end
    guns:ChangeToSpeGun(node.curBetValue, true, seat, node.displayPos, prop)
    ui.standing = { seat = seat, prop = prop, bet = node.curBetValue }
    ui.specialGuns = ui.specialGuns + 1
    return true
end

-- He throws the special gun standing on his seat at the fish he picked: the
-- bomb launches first; the blast names the fish to the table.
function ui.ThrowProp(mainId, subId, fishType)
    local s = ui.standing
    local guns = QARV_GunContain.Current()
    if not s or not guns then return false end
    ui.standing = nil
    if s.prop == MINE_PROP then
        guns:ThrowMine(s.seat)
    else
        guns:ThrowNuclear(s.seat)
    end
    ui.throws = ui.throws + 1
    -- [39][seat | count << 4][prop][gold][shot id][kind][bet][main id], then the fish as a net packs them.
    local fish = (mainId << 46) | (subId << 36) | (fishType << 18)
    local head = string.pack('<BBI2I4BBI2I4', BLAST_MSG, s.seat | (1 << 4), s.prop, 0, 0, s.prop == MINE_PROP and 0 or 1,
        s.bet, mainId)
    if sendTable(BLAST_MSG, head .. string.pack('<I8', fish)) >= 0 then ui.blastsSent = ui.blastsSent + 1 end
    return true
end

function ui.OnLoginRes()
    ui.logins = ui.logins + 1
    local node = me()
    if node then ui.StartAutoFire(node) end
    useSkillLater(LOCK_AFTER, LOCK_SKILL)
    useSkillLater(FREEZE_AFTER, FREEZE_SKILL, 'freezes')
    useSkillLater(LAMP_AFTER, LAMP_SKILL, 'lamps')
    usePropLater(MINE_AFTER, MINE_PROP)
    usePropLater(NUKE_AFTER, NUKE_PROP)
    later(BET_AFTER, function()
        local node = me()
        if node then
            node:ChangeBetReq(node.NextBetValue)
            ui.betChanged = ui.betChanged + 1
        end
    end)
end

-- A summoned fish comes with a tip naming the seat that summoned it: "seat display-seat nick fish-type".
function ui.ShowSummonTips(seat, displaySeat, nick, fishType)
    ui.summons = ui.summons + 1
    ui.lastSummon = string.format('%d %d %s %d', seat, displaySeat, tostring(nick), fishType)
end

by_bullui = { shown = {} }
function by_bullui.showGameBull(text)
    by_bullui.shown[#by_bullui.shown + 1] = text
    ui.bulls = ui.bulls + 1
end

torvekby1_fish_result_panel = {}
function torvekby1_fish_result_panel.show(fishType, prize, bet) ui.results = ui.results + 1 end
function torvekby1_fish_result_panel.getTotalDuration() return 0 end

-- The lock panel's choice of one kind, then the lock skill's button: the
-- gun, once the skill is granted, locks on a fish of that kind, whatever
-- swims in front of it. Nothing is asked while no fish of the kind may be
-- locked (it is not on the panel, or none on the board allows it).
function ui.LockOnKind(fishType)
    local node = me()
    if not node then return false end
    if not QARV_GlobalMethod.refreshCanLockFishPool({ fishType }) then return false end
    if not QARV_GlobalMethod.checkHaveCanLockedFish() then return false end
    node:UseSkillReq(LOCK_SKILL, COST_PROP)
    ui.kindLocks = ui.kindLocks + 1
    return true
end

-- A touch on the board while his fire stands paused (a lock granted once
-- no fish of its kind was left) picks the fish under it, which lifts the pause.
function ui.OnMouseButtonDown()
    local node = me()
    local fish = QARV_FishContain.m_instance
    if node and fish and node.m_bIsPauseFire then
        fish:getFishUnderMouse()
    end
end

-- A granted lock skill of this seat locks the gun on a fish.
function ui.UseSkillSuceed(seat, result, skillType)
    local main = QARV_FishMainLogic.sharedInst()
    local node = main and main:getPlayerNodeByServerIndex(seat)
    if skillType ~= LOCK_SKILL or not node or not node.IsSelf then return end
    QARV_SkillMsgHandler.handleLockSkill(node)
    ui.locks = ui.locks + 1
end

-- The pagoda (192): it counts his bet from its coming, its board follows the
-- server's notices, and the occupation shows are the screen's to play.
local pagoda = nil

-- A screen without a screen has no occupation show to wait for.
local OCCUPY_SHOW_SECONDS = 0

function ui.LdFishAppear(fish)
    pagoda = fish
    fish:SetInBetLevel(true)
    fish:SetOccupyTime(0, 0, OCCUPY_SHOW_SECONDS)
end

-- The notice's occupant, tax and level go on the board of that level.
local function showLdInfo(notice)
    if not pagoda or pagoda.m_iFishType ~= notice.iFishType then return end
    local level = notice.iLevel
    if level < 1 or level > 3 then return end
    -- The record's arrays count from 0; its text runs to the first NUL.
    local name = string.match(notice.cNickName, '^[^%z]*')
    pagoda:RefreshInfo(notice.iUserId[0], notice.lTaxCoin[level - 1], name, nil, 1, level)
end

function ui.UpdateLdInfo(notice)
    ui.ldNotices = ui.ldNotices + 1
    showLdInfo(notice)
end

function ui.OnKillLdFish(notice)
    ui.ldNotices = ui.ldNotices + 1
    showLdInfo(notice)
end

function ui.PlayZlShow() ui.zlShows = ui.zlShows + 1 end
function ui.PlayOtherZlShow(notice, anis) ui.otherZlShows = ui.otherZlShows + 1 end

-- A prop his kill dropped reached his gun: he holds one more of it.
ui.propsHeld, ui.propsLanded = {}, 0
function ui.UtPropNumDrop(propId)
    ui.propsHeld[propId] = (ui.propsHeld[propId] or 0) + 1
    ui.propsLanded = ui.propsLanded + 1
end

-- His auto-fire panel: a few shots by count, and on after them until his
-- coins reach a hundred times what he holds, fall to one coin, or one win
-- reaches a thousand times a shot's cost. The count runs out first and the
-- win limits keep firing; his coins are held to the two coin limits
-- whenever they change.
local AUTO_COUNT, AUTO_MAX_TIMES, AUTO_MIN, AUTO_SHOT_TIMES = 5, 100, 1, 1000
ui.autoFire = { limits = false, counted = '', maxChecks = 0, minChecks = 0, overs = 0, cancels = 0 }

function ui.StartAutoFire(node)
    node:SetAutoFireTimes(AUTO_COUNT)
    node:SetAutoFireMaxWin(true, node.iMy * AUTO_MAX_TIMES)
    node:SetAutoFireMinWin(true, AUTO_MIN)
    node:SetAutoFireShotWin(true, AUTO_SHOT_TIMES)
    ui.autoFire.limits = true
end

function ui.OnAutoFireTimesUpdate(count)
    local a = ui.autoFire
    if #a.counted < 64 then a.counted = a.counted == '' and tostring(count) or a.counted .. ' ' .. count end
end

function ui.UtMy(node)
    local a = ui.autoFire
    if not a.limits or not node or not node.IsSelf then return end
    if node.m_bAutoFireMaxWinEnable then
        a.maxChecks = a.maxChecks + 1
        if node:CheckAutoFireMaxWin() then a.overs = a.overs + 1 end
    end
    if node.m_bAutoFireMinWinEnable then
        a.minChecks = a.minChecks + 1
        if node:CheckAutoFireMinWin() then a.overs = a.overs + 1 end
    end
end

function ui.CancelSkill(node)
    if node and node.IsSelf then ui.autoFire.cancels = ui.autoFire.cancels + 1 end
end

-- The screen offers the next bet level as the table login comes; he takes
-- the offer half a second later.
local UNLOCK_AFTER = 0.5
ui.unlocksAsked = 0
function ui.UtUnlockBet(node)
    later(UNLOCK_AFTER, function()
        local self = me()
        if not self then return end
        self:UnlockBet()
        ui.unlocksAsked = ui.unlocksAsked + 1
    end)
end
-- The settings' quality buttons: the level he picks goes to the game and is
-- kept ("QARV_QualitySet"), to be put back when the screen wakes next time.
local QUALITY_KEY = 'QARV_QualitySet'
ui.qualityPicks = 0
function ui.PickQuality(level)
    Utilities.KeySaver.setI(QUALITY_KEY, level)
    QARV_GlobalMethod.ChangeQualityLevel(level)
    ui.qualityPicks = ui.qualityPicks + 1
    return QARV_GlobalMethod.GetCurrentQuality() == level
end

local wakeWithoutQuality = ui.Awake
function ui.Awake(root)
    wakeWithoutQuality(root)
    QARV_GlobalMethod.ChangeQualityLevel(Utilities.KeySaver.getI(QUALITY_KEY))
end

-- What a kill won floats up over the killer's seat as a short number
-- ("3.05亿", "12万", "860"); his own kills' coins add up in a running total
-- shown grouped by threes ("1,234,567").
ui.goldShown, ui.lastGold, ui.lastGoldText = 0, 0, ''
ui.ownWon, ui.ownWonText = 0, '0'
function ui.OnFishDeadGetGold1(node, fishType, won)
    ui.goldShown = ui.goldShown + 1
    ui.lastGold, ui.lastGoldText = won, QARV_GlobalMethod.GetNumText(won)
    if node and node.IsSelf then
        ui.ownWon = ui.ownWon + won
        ui.ownWonText = QARV_GlobalMethod.GetGoldNumString(ui.ownWon, ',')
    end
end

-- The background's own shake, asked for with the table's screen shakes.
ui.bgShakes = 0
function ui.PlayBgShake() ui.bgShakes = ui.bgShakes + 1 end

-- His back button leaves the table: the runner drops the table's
-- connections, the effect layer is closed, and he goes back to the hall.
ui.tablesLeft = 0
function ui.LeaveTable()
    local runner = QARV_GlobalData.gameRunner
    if not runner then return false end
    runner:Disconnect()
    QARV_EffectManager.Close()
    QARV_Loader.ReturnToLobby()
    ui.tablesLeft = ui.tablesLeft + 1
    return true
end

-- The settings' toggle to skip other players' shows: the game then skips
-- each show another seat's kill brings, as soon as it starts.
ui.skipShowPicks = 0
function ui.PickSkipOthersShows(on)
    QARV_GlobalMethod.SetSkipAni(on and 1 or 0)
    ui.skipShowPicks = ui.skipShowPicks + 1
    return QARV_GlobalData.iSkipAni == (on and 1 or 0)
end
