-- A title's use of the reel controller: lay out five reels of three rows,
-- set them up, spin, stop on the server's result and start the next spin
-- from onAllRollOver. The host sets `slot` (a Slot_Main on a scene object),
-- `prize` (the evaluator), `rollerRes` and `gridRes` (the templates), and
-- steps the frames.

trace = {}
local function note(text) trace[#trace + 1] = text end
local function col(r) return r and tostring(r.colIndex) or "none" end

slot.rollerCol = 5
slot.rollerRow = 1
slot.rollerShowGridCount = {3, 3, 3, 3, 3}
slot.gridSize = {1, 1, 1, 1, 1}
slot.rollerPos = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 13, 14}}
slot.gridInterval = 100
slot.iItemIdPools = {{0, 1, 2, 3, 5, 4}, {0, 1, 2, 3, 5, 4}, {0, 1, 2, 3, 5, 4}, {0, 1, 2, 3, 5, 4}, {0, 1, 2, 3, 5, 4}}
slot.rollStartSpd = 600
slot.rollMoveSpd = 3000
slot.rollSpdUp = 600
slot.rollStopSpd = 3000
slot.rollBounceDistance = 0.3
slot.rollBounceSpd = 300
slot.rollBaseTime = 1.0
slot.rollStartInterval = {0.1, 0.1, 0.1, 0.1}
slot.rollStopInterval = {0.1, 0.1, 0.1, 0.1}
slot.fPreRollStopInterval = 0.2
slot.rollerDelayAfterStop = 0.3

slot:init(prize, rollerRes, gridRes)
for c = 0, 4 do slot:SetRollerParams(slot:GetSlotRoller(c, 0), c, 0) end
slot:initPos()
slot:initGridId({})

slot.onSetLastRoller = function() note("SetLastRoller") end
slot.onSingleRollStart = function(r) note("SingleStart " .. col(r)) end
slot.onOneRollStart = function(r) note("OneStart " .. col(r)) end
slot.onAllRollStart = function(s) note("AllStart " .. tostring(s:getSlotMainStatus())) end
slot.onAllRollRealStart = function() note("AllRealStart") end
slot.onRollBaseTime = function() note("BaseTime " .. slot.natureStopState) end
slot.onPreOneRollStop = function(r) note("PreOneStop " .. col(r)) end
slot.onSingleRollStop = function(r) note("SingleStop " .. col(r)) end
slot.onOneRollStop = function(r) note("OneStop " .. col(r)) end
slot.onAllRollStop = function(r) note("AllStop " .. col(r)) end
slot.onStartOutBound = function(r) note("OutBound " .. col(r)) end
slot.onOneRollReBound = function(r) note("ReBound " .. col(r)) end
slot.onOneRollOver = function(r) note("Over " .. col(r)) end

spins = 0
slot.onAllRollOver = function(s)
    note("AllOver " .. tostring(s:getSlotMainStatus()))
    spins = spins + 1
    if spins == 1 then s:start() end
end

local result = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2}

function spin() slot:start() end
function onBaseTime() if slot.natureStopState == 1 then slot:stop(result, false) end end
function topRow(c)
    local r = slot:GetSlotRoller(c, 0)
    return r:getGridFromTop(0):getGridId() .. "," .. r:getGridFromTop(1):getGridId() .. "," .. r:getGridFromTop(2):getGridId()
end
