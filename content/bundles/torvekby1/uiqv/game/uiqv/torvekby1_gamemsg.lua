-- The table's messages that no native handler takes, and the loading
-- progress of the table, counted for the run's report.
torvekby1_gamemsg = { table = 0, main = 0, lastTable = -1, lastMain = -1 }
local m = torvekby1_gamemsg

function m.handleMsg(id, bytes)
    m.table = m.table + 1
    m.lastTable = id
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
