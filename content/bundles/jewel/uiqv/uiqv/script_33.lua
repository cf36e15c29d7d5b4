-- The jewel board against the play server: each round asks for a play at the
-- board's level, hands the server's round whole to the board, and counts what
-- the board eliminated and paid until its end, to compare with what the
-- server's round holds. The wall above the board starts at its last brick:
-- the first drill clears the level, which plays its clean show before the
-- next round asks for the bigger board of the next level.
-- Request and reply, little-endian behind the 8-byte head:
--   60 play  round i32, bet i32, level i32
--   61 round ext i32, exp i32, drills u16, box u16, element groups u16,
--            eliminations u16; 4 types per group; per elimination value i32,
--            step u16, cells u16; the cells (row << 4 | column), padded to
--            four; with ext: remove groups u16, eliminations u16, the remove
--            groups, the eliminations and their cells as above.
jewel_demo = {}
local m = jewel_demo
local tables = require('table_session')
local show, fail = tables.rounds(m)

local PLAY, ROUND = 60, 61
local HEAD, ROUNDS, BET, BRICKS = 8, 3, 10, 1



-- Eliminations from `at`: their count, steps, value and cells, or why not.
local function eliminations(s, at, count, columns, rows)
    local list, cells = {}, 0
    for k = 1, count do
        local value, step, n = string.unpack('<i4I2I2', s, at)
        at = at + 8
        if n == 0 then return nil, 'elimination ' .. k .. ' names no cell' end
        list[k] = { value = value, step = step, n = n }
        cells = cells + n
    end
    local out = { count = count, win = 0, steps = 0, cells = cells }
    for k, e in ipairs(list) do
        for _ = 1, e.n do
            local b = string.byte(s, at)
            if not b then return nil, 'the cells of elimination ' .. k .. ' are cut short' end
            local row, column = b >> 4, b & 0x0F
            if column >= columns or row >= rows then
                return nil, string.format('cell (%d, %d) of elimination %d is outside the %d x %d board', row, column,
                                          k, rows, columns)
            end
            at = at + 1
        end
        out.win = out.win + e.value
        out.steps = math.max(out.steps, e.step + 1)
    end
    return out, at + (-cells % 4)
end

-- The server's round as its layout says, checked against the board it builds.
local function readRound(s, level)
    local ext, exp, drills, box, groups, count = string.unpack('<i4i4I2I2I2I2', s, HEAD + 1)
    local columns = level == 1 and 4 or level == 2 and 5 or 6
    if groups * 4 < columns * columns then return nil, 'the elements do not fill the board' end
    local rows = (groups * 4 + columns - 1) // columns + drills
    local r = { ext = ext ~= 0, exp = exp, drills = drills, box = box, attacks = 0 }
    local main, at = eliminations(s, HEAD + 17 + groups * 4, count, columns, rows)
    if not main then return nil, at end
    r.count, r.win, r.steps = main.count, main.win, main.steps
    if r.ext then
        local removes, extCount = string.unpack('<I2I2', s, at)
        for k = 0, removes * 4 - 1 do
            if string.byte(s, at + 4 + k) ~= 0 then r.attacks = r.attacks + 1 end
        end
        local more, why = eliminations(s, at + 4 + removes * 4, extCount, columns, rows)
        if not more then return nil, why end
        r.count, r.win = r.count + more.count, r.win + more.win
    end
    return r
end

local function play()
    m.round = m.rounds + 1
    m.level = m.slot:GetLevel()
    m.server, m.why, m.begun, m.count, m.win, m.total = nil, nil, false, 0, 0, nil
    m.session:SendMsgFromLua(PLAY, string.pack('<i4i4i4', m.round, BET, m.level))
end

local function onRound(bytes)
    local s = bytes:tostring()
    if #s < HEAD + 16 then return fail('a round of ' .. #s .. ' bytes') end
    local ok, got, why = pcall(readRound, s, m.level)
    if not ok then got, why = nil, 'the round is cut short' end
    m.server, m.why = got, why
    m.slot:RoundBegin(bytes, BET)
end

local function onEnd()
    if m.failure or m.leaving then return end
    if not m.begun then return fail('the board turned the round down: ' .. (m.why or 'it gave no reason')) end
    if not m.server then return fail('the board played a round it should have turned down: ' .. m.why) end
    local srv = m.server
    m.rounds = m.rounds + 1
    m.shown = m.shown + 1
    if m.count == srv.count and m.win == srv.win and m.total == srv.win then
        m.agreed = m.agreed + 1
    else
        m.mismatches = m.mismatches + 1
    end
    show(string.format('round %d level %d: %d eliminations, win %d, total %s (server: %d eliminations in %d steps, ' ..
                       'win %d, %d drills, box %d, %d attacks)', m.round, m.level, m.count, m.win, tostring(m.total),
                       srv.count, srv.steps, srv.win, srv.drills, srv.box, srv.attacks))
    -- A cleared level's show ends before the next round.
    if m.cleaning then m.waiting = true elseif m.rounds < ROUNDS then play() else m.done = true end
end

local function onCleanShowOver()
    m.cleaning = false
    m.cleaned = (m.cleaned or 0) + 1
    if not m.waiting then return end
    m.waiting = false
    if m.rounds < ROUNDS then play() else m.done = true end
end

local function setUpBoard()
    local view = SceneObject.Find('jewel')
    local slot = view and view:GetComponent('Jewel_Slot')
    if not slot then return nil end
    local conf = Jewel_GameConfig.ParseGameConfig('jewel/config/jewel_game')
    slot:Init(conf, 'jewel/atlas', 'jewel/elem_normal', 'jewel/elem_drill', 'jewel/elem_bg', 'jewel/brick',
              'jewel/eli_once')
    slot:InitLevel(1, BRICKS)
    slot.m_onStart = function() m.begun = true end
    slot.m_onEliOnce = function(cells, kind, value)
        m.count = m.count + 1
        m.win = m.win + value
    end
    slot.m_onEliTotal = function(win) m.total = win end
    slot.m_onLevelClean = function()
        m.cleaning = true
        slot:PlayLevelCleanAni()
    end
    slot.m_onCleanAniOver = onCleanShowOver
    slot.m_onEnd = onEnd
    return slot
end

function main_33(runner, session)
    tables.open(m, runner, session, {
        setUp = function()
            m.slot = setUpBoard()
            if not m.slot then return 'no jewel board in the scene' end
        end,
        seated = play,
        message = function(kind, bytes)
            if kind == ROUND then onRound(bytes) end
        end,
    })
end
