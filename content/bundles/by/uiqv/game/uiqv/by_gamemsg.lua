-- The table's messages as the script sees them first: it takes the boss's
-- coming (64) itself, to show its own banner, and leaves every other type to
-- the native handlers; the play server's messages no native handler takes
-- end here too. A fish's special status coming or going (55, 54) has no
-- native handler: the statuses the table's fish data does not keep (electric,
-- defence, violence) go to the fish themselves through the fish container,
-- the others (ice, freeze, show) to the table's fish data through the
-- notices' handlers. The loading steps are kept for the run's report. The table
-- reads the game's profiles (fish values, bets, skills) when it starts.
-- The statuses told and ended are counted by name, whether passed on or not.
by_gamemsg = { seen = 0, taken = 0, main = 0, lastMain = -1, boss = -1, freezeShots = 0,
               attacks = { told = 0, started = 0 }, supports = { taken = 0, thrown = 0 },
               told = { ice = 0, electric = 0, defence = 0, violence = 0, freeze = 0, show = 0 },
               ended = { ice = 0, electric = 0, defence = 0, violence = 0, freeze = 0, show = 0 } }
By_ConfigManager.loadConfig("by/game/profiles/by_persistdata")
-- The first read of the board's parameters takes the screen's size.
by_gamemsg.cameraRatio = By_FishParam.m_fCameraRatio
local m = by_gamemsg
local BOSS_COMING = 64
local STATUS_COMES, STATUS_GOES = 55, 54
-- A freeze shot the table fires from a seat (84) has no native handler either:
-- the script hands it to the game's skill handler, whose gun fires it.
local FREEZE_SHOT = 84
-- A fish's attack order (31) has none: the script tells the fish to attack.
local FISH_ATTACK = 31
-- Nor a seat's support weapon (40): the script has the gun container take it
-- up in place of the seat's gun, then throw it.
local SUPPORT = 40
local SEA_MINE = 365
local FISH_KEEPS = { [2] = true, [3] = true, [4] = true }  -- electric, defence, violence
local STATUS_NAMES = { [1] = "ice", [2] = "electric", [3] = "defence", [4] = "violence", [5] = "freeze", [6] = "show" }

local function count(into, status)
    local name = STATUS_NAMES[status]
    if name then into[name] = into[name] + 1 end
end

local function fishes()
    local game = By_GameContain.Instance
    return game and game.m_fishContain
end

-- [55][time][sub id][0][main id][extra: the status in bits 25-31] and
-- [54][status][sub id][0][main id], little-endian.
local function fishStatus(id, message)
    local bytes = type(message) == "string" and message or (message and message:tostring())
    if type(bytes) ~= "string" then return false end
    local fish = fishes()
    if id == STATUS_COMES and #bytes >= 12 then
        local _, _, sub, main, extra = string.unpack("<BBBxI4I4", bytes)
        local status = extra >> 25
        count(m.told, status)
        if not FISH_KEEPS[status] then return By_TollGateMsgHandler.handleFishStatusAppearNotice(bytes) end
        if not fish then return false end
        fish:AddSpeStatus(main, sub, status)
        return true
    elseif id == STATUS_GOES and #bytes >= 8 then
        local _, status, sub, main = string.unpack("<BBBxI4", bytes)
        count(m.ended, status)
        if not FISH_KEEPS[status] then return By_TollGateMsgHandler.handleFishStatusDisappearNotice(bytes) end
        if not fish then return false end
        fish:RemoveSpeStatus(main, sub, status)
        return true
    end
    return false
end

-- [31][target][shot id][shot type][main id][sub id], little-endian: the
-- target is a seat, or an octopus's attack point.
local function fishAttack(message)
    local bytes = type(message) == "string" and message or (message and message:tostring())
    if type(bytes) ~= "string" or #bytes < 12 then return false end
    local _, target, shot, shotType, main, sub = string.unpack("<BBBBI4I4", bytes)
    m.attacks.told = m.attacks.told + 1
    local fish = fishes()
    if fish and fish:Attack(main, sub, target, shot, shotType) then m.attacks.started = m.attacks.started + 1 end
    return true
end

-- [40][seat][prop id][phase: 0 taken up, 1 thrown][0], little-endian.
local function support(message)
    local bytes = type(message) == "string" and message or (message and message:tostring())
    if type(bytes) ~= "string" or #bytes < 6 then return false end
    local _, seat, prop, phase = string.unpack("<BBI2B", bytes)
    local game = By_GameContain.Instance
    local guns = game and game.m_gunContain
    if not guns then return false end
    if phase == 0 then
        local own = seat == By_TableItem.g_iServerPos
        local player = own and By_TableItem.g_pSelfNode or nil
        guns:ChangeToSpeGun(player and player.curBetValue or 0, own, seat, seat, prop)
        m.supports.taken = m.supports.taken + 1
    else
        if prop == SEA_MINE then guns:ThrowMine(seat) else guns:ThrowNuclear(seat) end
        m.supports.thrown = m.supports.thrown + 1
    end
    return true
end

-- The table's per-seat index marks the seats that hold a player: a fish's
-- bullet bursts only at a taken seat's gun. The own seat once the table knows
-- it, a seat whose player's state comes (19: seat at 4, user id at 16) until
-- he leaves (10: user id at 4); the native handlers take both messages too.
local PLAYER_STATE, PLAYER_LEAVES = 19, 10
local seatOf = {}  -- by user id

local function markSeat(seat, index)
    local game = By_GameContain.Instance
    local item = game and game.tableItem
    return item ~= nil and seat >= 0 and seat < 4 and item:SetPlayerSIndex(seat, index)
end

local function noteSeats(id, bytes)
    local own = By_TableItem.g_iServerPos
    if own ~= m.ownSeat and markSeat(own, own) then m.ownSeat = own end
    local b = type(bytes) == "string" and bytes or (bytes and bytes:tostring())
    if type(b) ~= "string" then return end
    if id == PLAYER_STATE and #b >= 20 then
        local seat, user = string.unpack("<I2", b, 5), string.unpack("<i4", b, 17)
        if markSeat(seat, seat) then seatOf[user] = seat end
    elseif id == PLAYER_LEAVES and #b >= 8 then
        local user = string.unpack("<i4", b, 5)
        if seatOf[user] and seatOf[user] ~= own then markSeat(seatOf[user], -1) end
        seatOf[user] = nil
    end
end

function m.handleMsg(id, bytes, length)
    m.seen = m.seen + 1
    noteSeats(id, bytes)
    if id == FISH_ATTACK then return fishAttack(bytes) end
    if id == SUPPORT then return support(bytes) end
    if id == STATUS_COMES or id == STATUS_GOES then
        return fishStatus(id, bytes)
    end
    if id == FREEZE_SHOT then
        m.freezeShots = m.freezeShots + 1
        local b = type(bytes) == "string" and bytes or (bytes and bytes:tostring())
        return type(b) == "string" and By_SkillMsgHandler.handleUdpFreezeReq(b)
    end
    if id ~= BOSS_COMING then return false end
    m.taken = m.taken + 1
    m.boss = type(bytes) == "string" and (string.byte(bytes, 2) or -1) or -1
    return true
end

function m.handleMainMsg(id, bytes)
    m.main = m.main + 1
    m.lastMain = id
    return true
end

loading_progress = { last = 0, steps = 0 }
function loading_progress.utProgress(i, n)
    if i > loading_progress.last then loading_progress.last = i end
    loading_progress.steps = loading_progress.steps + 1
end

-- What the table's screens were told, for the run's report.
function m.report()
    local ui = by_gameui and by_gameui.calls and #by_gameui.calls or 0
    local hooks = 0
    for _, n in pairs(by_effectui and by_effectui.counts or {}) do hooks = hooks + n end
    return string.format("%d game UI calls, %d effect hook calls", ui, hooks)
end
