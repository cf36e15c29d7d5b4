-- The animal party against the play server: each round stakes on every bet
-- area, lets the server decide, turns the table as the server says, and once
-- the result shows reads what the stage stopped on (the plate under the
-- pointer, its animal, the lamp's colour) and pays by the round's odds row,
-- to compare with the server's result and payout.
-- Request and reply, little-endian behind the 8-byte head:
--   100 bet    round i32, 12 stakes i32 (bet areas 0-11)
--   101 result round i32, result i32, odds row i32, pointer slot i32, ring
--              offset i32, pointer steps i32, ring steps i32, payout i32,
--              24 lamp colours u8
animal_demo = { rounds = 0, shown = 0, agreed = 0, mismatches = 0, logged = 0, log = {} }
local m = animal_demo

local BET, RESULT = 100, 101
local HEAD, ROUNDS, CHIP, SLOTS, AREAS, HISTORY = 8, 3, 10, 24, 12, 10
local NORMAL_WAIT, TURN_TABLE, RT_SHOW_FADE = 3, 4, 0
local WAIT_BET, WAIT_RESULT = 1, 3
-- Seconds the result stays on show, and between looks at an idle stage.
local SHOW_SECONDS, LOOK_SECONDS = 1, 0.1

local function show(text)
    m.logged = m.logged + 1
    m.log[m.logged] = text
end
function m.shownAt(n) return m.log[n] end

local function fail(text) m.failure = 'round ' .. (m.round or 0) .. ': ' .. text end

-- Runs `fn` once the stage is back to waiting (the way back and the lamps' change are done).
local function whenIdle(fn)
    if m.failure or m.leaving then return end
    if m.stage:getGameShowStatus() == NORMAL_WAIT then return fn() end
    Tweens.DelayedCall(LOOK_SECONDS, function() whenIdle(fn) end)
end

local function bet()
    m.round = m.rounds + 1
    m.server, m.reading, m.slowed = nil, nil, 0
    m.stage:ResetSence(false)
    m.info:ResetGameInfo()
    -- One to three chips on each area, the pattern moving on each round.
    m.stakes = {}
    local body = string.pack('<i4', m.round)
    for a = 0, AREAS - 1 do
        m.stakes[a] = CHIP * (1 + (m.round + a) % 3)
        m.info.m_iNowChipInfo[a] = m.stakes[a]
        body = body .. string.pack('<i4', m.stakes[a])
    end
    m.stage:setGameState(WAIT_BET)
    m.session:SendMsgFromLua(BET, body)
end

-- The server's round as its layout says, or why it cannot be played.
local function readResult(s)
    if #s < HEAD + 56 then return nil, 'a result of ' .. #s .. ' bytes' end
    local r = {}
    r.round, r.result, r.row, r.pointer, r.ring, r.ptSteps, r.anSteps, r.payout =
        string.unpack('<i4i4i4i4i4i4i4i4', s, HEAD + 1)
    if r.result < 0 or r.result >= AREAS then return nil, 'result ' .. r.result .. ' is not one bet area' end
    if r.row < 0 or r.row > 2 then return nil, 'odds row ' .. r.row .. ' is outside 0-2' end
    if r.pointer < 0 or r.pointer >= SLOTS then return nil, 'pointer slot ' .. r.pointer .. ' is outside 0-23' end
    if r.ring < 0 or r.ring >= SLOTS then return nil, 'ring offset ' .. r.ring .. ' is outside 0-23' end
    if r.ptSteps < 0 or r.ptSteps >= SLOTS or r.anSteps < 0 or r.anSteps >= SLOTS then
        return nil, 'turn steps ' .. r.ptSteps .. ', ' .. r.anSteps .. ' are outside 0-23'
    end
    r.colours = {}
    for k = 0, SLOTS - 1 do
        local c = string.byte(s, HEAD + 33 + k)
        if c > 2 then return nil, 'lamp ' .. k .. ' has colour ' .. c end
        r.colours[k] = c
    end
    return r
end

local function onResult(s)
    local r, why = readResult(s)
    if not r then return fail(why) end
    if r.round ~= m.round then return fail('a result for round ' .. r.round) end
    m.server = r
    local info = m.info
    for k = 0, SLOTS - 1 do
        info.m_iColorTableIndex[k] = r.colours[k]
        info.m_iStartColorIndex[k] = r.colours[k]
    end
    m.stage:SetBetStartInfo(true, r.pointer, r.ring)
    local h = info.m_cLastResult
    for k = 0, HISTORY - 2 do h[k] = h[k + 1] end
    h[HISTORY - 1] = r.result
    info.m_iBetIndex = r.row
    info.m_iRtTurnNum = 1
    info.m_iRtPtTurnGap[0] = r.ptSteps
    info.m_iRtAnTurnGap[0] = r.anSteps
    m.stage:setGameState(WAIT_RESULT)
    m.stage:setGameShowStatus(TURN_TABLE)
    m.stage:setShowTurntable(r.ptSteps, r.anSteps, 0)
end

local function slotOf(t) return math.floor(t.eulerAngles.y / 15 + 0.5) % SLOTS end

-- What the stage stopped on, read from the driver and the scene.
local function readStage()
    local st = m.stage
    local pointer, ring = st:GetNowPointerIndex(), st:GetNowAnimalIndex()
    local plate = DMOQ_GameLogicRunner.GetPointedAnimalIndex(ring, pointer)
    local animal = DMOQ_GameInfo.g_iAnimalTable[plate]
    local colour = st:GetPtColor(pointer)
    local seen = {}
    -- The pointer plane and the won plate stand where the indices say.
    if slotOf(st.m_objPtPlane.transform) ~= pointer then seen[#seen + 1] = 'the pointer stands elsewhere' end
    if slotOf(st.m_objSmallPlane[plate].transform) ~= (plate + ring) % SLOTS then
        seen[#seen + 1] = 'the plate stands elsewhere'
    end
    if not st.m_objXiaoWuTai[plate].transform:Find('stagelight' .. (plate + 1)) then
        seen[#seen + 1] = 'the plate has no light'
    end
    if st.m_pGameSpeEff.m_iFlyAnimalIndex ~= plate then seen[#seen + 1] = 'another animal rode up' end
    return { pointer = pointer, ring = ring, plate = plate, animal = animal, colour = colour,
             result = colour * 4 + animal, wrong = table.concat(seen, ', ') }
end

local function fade()
    if m.failure or m.leaving then return end
    m.stage:ResetSence(true)
    m.stage:setGameState(WAIT_BET)
    m.stage:setGameShowStatus(RT_SHOW_FADE)
end

local function onShown(visible)
    if not visible or m.failure or m.leaving then return end
    if not m.server then return fail('a result shown before the server gave one') end
    m.reading = readStage()
    m.shown = m.shown + 1
    Tweens.DelayedCall(SHOW_SECONDS, fade)
end

-- The show fades: the round is over.
local function onOver()
    if m.failure or m.leaving then return end
    local srv, got = m.server, m.reading
    if not got then return fail('the result faded before it was shown') end
    local pay = m.stakes[got.result] * DMOQ_GameInfo.g_iBetTable[srv.row][got.result]
    m.rounds = m.rounds + 1
    if got.result == srv.result and pay == srv.payout and got.wrong == '' then
        m.agreed = m.agreed + 1
    else
        m.mismatches = m.mismatches + 1
    end
    local names = DMOQ_GameInfo.m_strAnimal
    show(string.format('round %d: pointer %d ring %d, plate %d %s %s, result %d payout %d, slowed %d%s ' ..
                       '(server: result %d payout %d, odds row %d)', m.round, got.pointer, got.ring,
                       got.plate, DMOQ_GameInfo.m_strColor[got.colour], names[got.animal], got.result, pay,
                       m.slowed, got.wrong == '' and '' or ', ' .. got.wrong, srv.result, srv.payout, srv.row))
    if m.rounds < ROUNDS then whenIdle(bet) else whenIdle(function() m.done = true end) end
end

local function setUpStage()
    local camera = SceneObject.Find('camera3d')
    local stage = camera and camera:GetComponent('DMOQ_GameLogicRunner')
    if not stage then return nil, 'no stage driver in the scene' end
    if not stage:SetSenceInfo() then return nil, 'the stage is incomplete' end
    local panel = SceneObject.Find('result'):GetComponent('DMOQ_ResultPanel')
    local top = SceneObject.Find('top'):GetComponent('DMOQ_TopPanel')
    local ui = DMOQ_ForestGameUI.instance
    ui.resultPanel, ui.topPanel = panel, top
    panel.onShowResultStart = onShown
    top.onPointerSpeedDown = function() m.slowed = m.slowed + 1 end
    stage.onShowResultOver = onOver
    m.info = stage.m_forestGameInfo
    m.info.m_iHistoryResultCount = HISTORY
    m.info:Init()
    return stage
end

function main_34(runner, session)
    m.runner, m.session = runner, session
    local why
    m.stage, why = setUpStage()
    if not m.stage then
        m.failure = why
        return
    end
    session.authenHandler = function(ok)
        if ok then session:SendSitdownReq(1) end
        return true
    end
    session.sitDownHandler = function(ok)
        if ok then bet() end
        return ok
    end
    session.globalNetHandler = function(id, len, bytes, len2)
        if m.failure or m.leaving then return true end
        if bytes[1] == RESULT then
            local ok, err = pcall(onResult, bytes:tostring())
            if not ok then fail(tostring(err)) end
        end
        return true
    end
    if runner:getServerInfo() then
        m.centre = runner.sIP .. ':' .. runner.iPort
        session:CentServerStart(runner.sIP, runner.iPort)
    end
    m.started = true
end

function m.leave()
    m.leaving = true
    m.stage.bExitGame = true
    DMOQ_GameInfo.desctory()
    DMOQ_ForestGameUI.destroy()
    m.runner:returnToLobby()
end
