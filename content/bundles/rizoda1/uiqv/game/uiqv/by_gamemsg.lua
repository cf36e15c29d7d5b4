-- The table's messages, offered here before the game's own handlers: this
-- demo takes the refused shots itself (the game's handler never sees them)
-- and leaves every other message to the game. It also takes the play
-- server's messages the game has no handler for, and counts the loading
-- steps of the table. A fish's special status coming or going (55, 54)
-- reaches only this script: it hands each to the game's notice handlers,
-- which keep it in the table's fish data, and counts them by status.
by_gamemsg = { offered = 0, claimed = 0, refused = 0, main = 0, lastMain = -1,
               told = { ice = 0, freeze = 0 }, ended = { ice = 0, freeze = 0 } }
local m = by_gamemsg

local SHOT_FAILED = 4
local STATUS_COMES, STATUS_GOES = 55, 54
local STATUS_NAMES = { [1] = "ice", [5] = "freeze" }

local function count(into, status)
    local name = STATUS_NAMES[status]
    if name then into[name] = into[name] + 1 end
end

-- [55][time][sub id][0][main id][extra: the status in bits 25-31] and
-- [54][status][sub id][0][main id], little-endian.
local function fishStatus(id, message)
    local bytes = type(message) == "string" and message or (message and message:tostring())
    if type(bytes) ~= "string" then return false end
    if id == STATUS_COMES and #bytes >= 12 then
        count(m.told, string.unpack("<I4", bytes, 9) >> 25)
        RiZoda1_TollGateMsgHandler.handleFishStatusAppearNotice(bytes)
    elseif id == STATUS_GOES and #bytes >= 8 then
        count(m.ended, string.byte(bytes, 2))
        RiZoda1_TollGateMsgHandler.handleFishStatusDisappearNotice(bytes)
    else
        return false
    end
    m.claimed = m.claimed + 1
    return true
end

function m.handleMsg(id, bytes, len)
    m.offered = m.offered + 1
    if id == SHOT_FAILED then
        m.claimed = m.claimed + 1
        m.refused = m.refused + 1
        return true
    end
    if id == STATUS_COMES or id == STATUS_GOES then return fishStatus(id, bytes) end
    return false
end

function m.handleMainMsg(id, bytes)
    m.main = m.main + 1
    m.lastMain = id
    return true
end

loading_progress = { last = 0, steps = 0 }
function loading_progress.utProgress(i, n)
    loading_progress.last = i
    loading_progress.steps = loading_progress.steps + 1
end
