-- The table's messages, offered here before the game's own handlers: this
-- demo takes the refused shots itself (the game's handler never sees them)
-- and leaves every other message to the game. It also takes the play
-- server's messages the game has no handler for, and counts the loading
-- steps of the table.
by_gamemsg = { offered = 0, claimed = 0, refused = 0, main = 0, lastMain = -1 }
local m = by_gamemsg

local SHOT_FAILED = 4

function m.handleMsg(id, bytes, len)
    m.offered = m.offered + 1
    if id == SHOT_FAILED then
        m.claimed = m.claimed + 1
        m.refused = m.refused + 1
        return true
    end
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
