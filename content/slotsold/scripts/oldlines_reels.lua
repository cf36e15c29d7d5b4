-- An older-framework title's use of the reel grid: set the layout up, answer
-- the reels' questions and order the spins. The host sets `grid` (a
-- Slot_Main_Old with its reel size set), `prize` (its evaluator), `rollerRes`
-- and `gridRes` (the reel and icon templates) before running it,
-- and moves the clock.

trace = {}
local function add(text) trace[#trace + 1] = text end

grid.gridInterval = 100
grid.rollStartInterval = 0
grid.rollStopInterval = {0.125, 0.125}
grid.rollerDelayAfterStop = 0.125
grid.rollBaseTime = 10
grid.rollStartSpd = 1600
grid.rollMoveSpd = 1600
grid.rollStopSpd = 1600
grid.rollBounceDistance = 0.5
grid.rollBounceSpd = 400
grid.iItemIdPools = {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}}
grid:init(prize, rollerRes, gridRes)
grid:initPos()
grid:initGridId({})

-- The icon above the window of every stopped reel is 8.
grid.onSetTopId = function(reel) return 8 end
grid.onOneRollStop = function(reel) add("stop " .. reel.rollIndex) end
grid.onOneRollOver = function(reel)
    add("over " .. reel.rollIndex)
    return 0.5
end
spins = 0
grid.onAllRollOver = function(g)
    spins = spins + 1
    add("all " .. g.slotStatus)
    -- The next spin starts from the end of this one.
    if spins == 1 then g:start() end
end

result = {1, 2, 0,  2, 2, 1,  0, 1, 2}
function spin() grid:start() end
function stopNow(fast) grid:stop(result, fast) end

function shown(col)
    local reel = grid.rollers[col + 1]  -- a table from 1
    local out = {}
    for row = -1, 2 do out[#out + 1] = reel:getGridFromTop(row):getGridId() end
    return table.concat(out, ",")
end
