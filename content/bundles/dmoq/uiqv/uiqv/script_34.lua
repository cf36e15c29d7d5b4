-- The animal party against the play server: each round stakes on every bet
-- area, lets the server decide, turns the table as the server says (a special
-- result through its own show: the lift of all four animals, the cup of one
-- colour, the counter of extra turns), and once the result shows reads what
-- the stage stopped on (the plate under the pointer, its animal, the lamp's
-- colour, every stop of extra turns) and what the show put up, and pays every
-- area it won by the round's odds row, to compare with the server's result
-- and payout.
-- Request and reply, little-endian behind the 8-byte head:
--   100 bet    round i32, 12 stakes i32 (bet areas 0-11)
--   101 result round i32, result i32, odds row i32, pointer slot i32, ring
--              offset i32, pointer steps i32, ring steps i32, payout i32,
--              24 lamp colours u8, turns i32, then per further turn pointer
--              steps i32, ring steps i32
animal_demo = { animalAll = 0, colourAll = 0, extraTurns = 0, specials = 0, specialsAgreed = 0 }
local m = animal_demo
local tables = require('table_session')
local show, fail = tables.rounds(m)

local BET, RESULT = 100, 101
local HEAD, ROUNDS, CHIP, SLOTS, AREAS, HISTORY, MAX_TURNS = 8, 4, 10, 24, 12, 10, 12
local ANIMAL_ALL, COLOUR_ALL, EXTRA_TURNS = 12, 16, 19
-- Wall lighting while a special turns.
local WALL_FOR_MORE, WALL_ANIMAL_ALL = 4, 6
local NORMAL_WAIT, TURN_TABLE, RT_SHOW_FADE = 3, 4, 0
local WAIT_BET, WAIT_RESULT = 1, 3
-- Seconds the result stays on show, and between looks at an idle stage.
local SHOW_SECONDS, LOOK_SECONDS = 1, 0.1



-- Runs `fn` once the stage is back to waiting (the way back and the lamps' change are done).
local function whenIdle(fn)
    if m.failure or m.leaving then return end
    if m.stage:getGameShowStatus() == NORMAL_WAIT then return fn() end
    Tweens.DelayedCall(LOOK_SECONDS, function() whenIdle(fn) end)
end

local function bet()
    m.round = m.rounds + 1
    m.server, m.reading, m.slowed, m.stops = nil, nil, 0, {}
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
    if #s < HEAD + 60 then return nil, 'a result of ' .. #s .. ' bytes' end
    local r = {}
    r.round, r.result, r.row, r.pointer, r.ring, r.ptSteps, r.anSteps, r.payout =
        string.unpack('<i4i4i4i4i4i4i4i4', s, HEAD + 1)
    r.turns = string.unpack('<i4', s, HEAD + 57)
    if r.turns < 1 or r.turns > MAX_TURNS then return nil, r.turns .. ' turns are outside 1-' .. MAX_TURNS end
    if #s < HEAD + 60 + 8 * (r.turns - 1) then return nil, 'a result of ' .. #s .. ' bytes for ' .. r.turns .. ' turns' end
    if r.result < 0 or r.result > EXTRA_TURNS + MAX_TURNS then return nil, 'result ' .. r.result .. ' is no result' end
    if (r.result >= EXTRA_TURNS) ~= (r.turns > 1) or (r.result >= EXTRA_TURNS and r.result - EXTRA_TURNS ~= r.turns) then
        return nil, 'result ' .. r.result .. ' does not take ' .. r.turns .. ' turns'
    end
    r.steps = { { r.ptSteps, r.anSteps } }
    for t = 2, r.turns do r.steps[t] = { string.unpack('<i4i4', s, HEAD + 61 + 8 * (t - 2)) } end
    if r.row < 0 or r.row > 2 then return nil, 'odds row ' .. r.row .. ' is outside 0-2' end
    if r.pointer < 0 or r.pointer >= SLOTS then return nil, 'pointer slot ' .. r.pointer .. ' is outside 0-23' end
    if r.ring < 0 or r.ring >= SLOTS then return nil, 'ring offset ' .. r.ring .. ' is outside 0-23' end
    for t, st in ipairs(r.steps) do
        if st[1] < 0 or st[1] >= SLOTS or st[2] < 0 or st[2] >= SLOTS then
            return nil, 'turn ' .. t .. ' steps ' .. st[1] .. ', ' .. st[2] .. ' are outside 0-23'
        end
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
    info.m_iRtTurnNum = r.turns
    for t, st in ipairs(r.steps) do
        info.m_iRtPtTurnGap[t - 1] = st[1]
        info.m_iRtAnTurnGap[t - 1] = st[2]
    end
    m.stage:setGameState(WAIT_RESULT)
    m.stage:setGameShowStatus(TURN_TABLE)
    -- A special result runs its own show, which turns the table itself.
    local eff = m.stage.m_pGameSpeEff
    if r.result < ANIMAL_ALL then
        m.stage:setShowTurntable(r.ptSteps, r.anSteps, 0)
    elseif r.result < COLOUR_ALL then
        m.stage:setRtShowWallColor(WALL_ANIMAL_ALL)
        eff:ShowAnimalAllEff(r.result - ANIMAL_ALL, r.anSteps, r.ptSteps)
    elseif r.result < EXTRA_TURNS then
        eff:ShowColorAllEff(r.anSteps, r.ptSteps)
    else
        m.stage:setRtShowWallColor(WALL_FOR_MORE)
        eff:ShowCounterEff(r.turns, r.anSteps, r.ptSteps)
    end
end

-- The colour of the lamp the pointer stopped over, at every stop of the round.
local function onPointerOver()
    if not m.server or m.failure or m.leaving then return end
    local eff = m.stage.m_pGameSpeEff
    m.stops[#m.stops + 1] = m.stage:GetPtColor(eff.m_iPtColorIndex)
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
    local eff = st.m_pGameSpeEff
    local got = { pointer = pointer, ring = ring, plate = plate, animal = animal, colour = colour,
                  areas = { colour * 4 + animal } }
    local kind = m.server.result
    if kind < ANIMAL_ALL then
        got.result, got.kind = colour * 4 + animal, 'ordinary'
        if eff.m_iFlyAnimalIndex ~= plate then seen[#seen + 1] = 'another animal rode up' end
    elseif kind < COLOUR_ALL then
        -- Every plate of the animal wins, in all three colours; the lift shows that animal alone.
        got.result, got.kind, got.areas = ANIMAL_ALL + animal, 'all of one animal', { animal, 4 + animal, 8 + animal }
        local lift = eff.m_objLift
        local shown = lift and lift.transform:Find('aniAll' .. animal)
        if eff.m_iNowShowAnimal ~= animal or not shown or not shown.sceneObject.activeSelf then
            seen[#seen + 1] = 'the lift shows another animal'
        end
        for a = 0, 3 do
            local other = a ~= animal and lift and lift.transform:Find('aniAll' .. a)
            if other and other.sceneObject.activeSelf then seen[#seen + 1] = 'the lift shows two animals' end
        end
    elseif kind < EXTRA_TURNS then
        -- Every animal of the colour wins; the cup stands and the wall takes the colour.
        got.result, got.kind, got.areas = COLOUR_ALL + colour, 'all of one colour', {}
        for a = 0, 3 do got.areas[a + 1] = colour * 4 + a end
        local cup = eff.m_objCup
        if not cup then seen[#seen + 1] = 'no cup' end
        -- The cup takes its tiles and its animals' dances from its own bundle.
        local tiles = cup and cup:GetComponent('MeshRenderer')
        tiles = tiles and tiles.sharedMaterial
        if cup and not (tiles and string.find(tiles.name, 'cup_tiles', 1, true) == 1) then
            seen[#seen + 1] = 'the cup has no tiles'
        end
        for _, name in ipairs(cup and { 'lion', 'panda', 'monkey', 'rabbit' } or {}) do
            local place = cup.transform:Find(name .. '/' .. name .. '_cup')
            local dance = place and place.sceneObject:GetComponent('ClipPlayer')
            if not (dance and dance:IsPlaying(name .. '_cup')) then seen[#seen + 1] = 'the ' .. name .. ' does not dance in the cup' end
        end
        if m.info.m_iRtWallColor ~= colour + 1 then seen[#seen + 1] = 'the wall shows another colour' end
    else
        -- Each stop wins its own colour and animal; each won plate is lit and the counter stands.
        local turns = #m.stops
        got.result, got.kind, got.areas = EXTRA_TURNS + turns, 'extra turns', {}
        for t = 0, turns - 1 do
            local p = m.info.m_cLastMoreAnIndex[t]
            if p < 0 or p >= SLOTS then
                seen[#seen + 1] = 'stop ' .. (t + 1) .. ' has no plate'
            else
                got.areas[t + 1] = m.stops[t + 1] * 4 + DMOQ_GameInfo.g_iAnimalTable[p]
                if not st.m_objXiaoWuTai[p].transform:Find('stagelight' .. (p + 1)) then
                    seen[#seen + 1] = 'stop ' .. (t + 1) .. ' is not lit'
                end
            end
        end
        if not eff.m_objCounter then seen[#seen + 1] = 'no counter' end
        if eff.m_iNowCounterNum ~= turns - 1 then
            seen[#seen + 1] = 'the counter shows ' .. eff.m_iNowCounterNum .. ' after ' .. turns .. ' turns'
        end
    end
    if #m.stops == 0 or m.stops[#m.stops] ~= colour then seen[#seen + 1] = 'the pointer stopped on another colour' end
    got.wrong = table.concat(seen, ', ')
    return got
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
    local pay = 0
    for _, a in ipairs(got.areas) do pay = pay + m.stakes[a] * DMOQ_GameInfo.g_iBetTable[srv.row][a] end
    m.rounds = m.rounds + 1
    local special = got.result >= ANIMAL_ALL
    if special then m.specials = m.specials + 1 end
    if got.kind == 'all of one animal' then m.animalAll = m.animalAll + 1 end
    if got.kind == 'all of one colour' then m.colourAll = m.colourAll + 1 end
    if got.kind == 'extra turns' then m.extraTurns = m.extraTurns + 1 end
    local agreed = got.result == srv.result and pay == srv.payout and got.wrong == ''
    if agreed then
        m.agreed = m.agreed + 1
        if special then m.specialsAgreed = m.specialsAgreed + 1 end
    else
        m.mismatches = m.mismatches + 1
    end
    local names = DMOQ_GameInfo.m_strAnimal
    show(string.format('round %d: %s, pointer %d ring %d, plate %d %s %s, %d stops, result %d payout %d, ' ..
                       'slowed %d%s (server: result %d payout %d, odds row %d)', m.round, got.kind, got.pointer,
                       got.ring, got.plate, DMOQ_GameInfo.m_strColor[got.colour], names[got.animal], #m.stops,
                       got.result, pay, m.slowed, got.wrong == '' and '' or ', ' .. got.wrong, srv.result,
                       srv.payout, srv.row))
    if not agreed then
        return fail(string.format('%s: the stage shows result %d paying %d%s, the server result %d paying %d',
                                  got.kind, got.result, pay, got.wrong == '' and '' or ' (' .. got.wrong .. ')',
                                  srv.result, srv.payout))
    end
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
    top.onPointerOver = onPointerOver
    stage.onShowResultOver = onOver
    m.info = stage.m_forestGameInfo
    m.info.m_iHistoryResultCount = HISTORY
    m.info:Init()
    return stage
end

function main_34(runner, session)
    tables.open(m, runner, session, {
        setUp = function()
            local why
            m.stage, why = setUpStage()
            if not m.stage then return why end
        end,
        seated = bet,
        message = function(kind, bytes)
            if kind == RESULT then onResult(bytes:tostring()) end
        end,
        leaving = function()
            m.stage.bExitGame = true
            DMOQ_GameInfo.desctory()
            DMOQ_ForestGameUI.destroy()
        end,
    })
end
