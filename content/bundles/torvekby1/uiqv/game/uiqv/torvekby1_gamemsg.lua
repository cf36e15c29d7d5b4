-- The table's messages that no native handler takes, and the loading
-- progress of the table, counted for the run's report. A fish's attack
-- order (31) goes to the fish it names; a granted prop (24) to the screen;
-- a fish status's start (55) and end (54) go to the table's fish statuses.
torvekby1_gamemsg = { table = 0, main = 0, lastTable = -1, lastMain = -1, attacks = 0, statuses = 0 }
local m = torvekby1_gamemsg
local FISH_ATTACK = 31
local USE_PROP = 24
local FISH_STATUS_DISAPPEAR = 54
local FISH_STATUS_APPEAR = 55

-- [31][seat attacked][fish shot id][skill][main id][fish type], little-endian.
local function fishAttack(message)
    local bytes = type(message) == "string" and message or (message and message:tostring())
    if type(bytes) ~= "string" or #bytes < 10 then return false end
    local _, seat, shot, skill, main, fishType = string.unpack("<BBBBI4I2", bytes)
    local fishes = QARV_FishContain.m_instance
    local fish = fishes and fishes:GetFishByMainIDAndType(main, fishType)
    if not fish then return false end
    fish:Attack(seat, shot, skill)
    m.attacks = m.attacks + 1
    return true
end

function m.handleMsg(id, bytes)
    m.table = m.table + 1
    m.lastTable = id
    if id == FISH_ATTACK then return fishAttack(bytes) end
    if id == USE_PROP then
        local raw = type(bytes) == 'string' and bytes or (bytes and bytes:tostring())
        return type(raw) == 'string' and torvekby1_gameui.OnUsePropRes(raw)
    end
    if id == FISH_STATUS_APPEAR then
        QARV_TollGateMsgHandler.handleFishStatusAppearNotice(bytes)
        m.statuses = m.statuses + 1
        return true
    end
    if id == FISH_STATUS_DISAPPEAR then
        QARV_TollGateMsgHandler.handleFishStatusDisappearNotice(bytes)
        m.statuses = m.statuses + 1
        return true
    end
end

function m.handleMainMsg(id, bytes)
    m.main = m.main + 1
    m.lastMain = id
end

loading_progress = { last = 0, steps = 0 }
function loading_progress.utProgress(i, n)
    loading_progress.last = i
    loading_progress.steps = loading_progress.steps + 1
end
