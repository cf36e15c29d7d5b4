-- The collector title against the play server: five reels of three rows and
-- three lines on the older grid, a jackpot bar the server's pool pushes feed,
-- a collector the bonus pieces fly to and a swan that lays an egg for each.
-- Each spin starts the reels, asks the server for the result, stops the reels
-- on it (every third spin fast), evaluates the board, shows its prize lines
-- and compares its line and scatter prizes and its win with the server's.
-- Every bonus cell (5) then sends a piece flying from its cell to the
-- collector, which counts it in ("collected/goal"); the spin whose pieces
-- fill the collector wins the pool whole, checked against the server's
-- collection, pool and balance, and the collector starts again; the swan's
-- golden egg then flies to the jackpot bar, which shows the pool won once the
-- egg is there. The bar's own sequencer runs a spin's pieces and egg and, at
-- their end, tells the bar's notifier the spin. A sequencer chains the reels,
-- the win and the collection of one spin, then the next spin
-- starts, until `spins` spins are played. A result that cannot be a board is
-- logged and its spin is not evaluated. The first disagreement ends the play
-- naming its spin; so does a collection of the run's scenario that did not
-- fill, and a spin that has not ended in 10 s of game time.
-- Request and replies, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   122 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, collected u8, goal u8 (1:
--              reached), 2 spare, pool paid i64
--   117 pool   pool i64
collector_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
                   logged = 0, log = {}, pushes = 0, barShown = 0, flown = 0, arrived = 0, eggs = 0, filled = 0, poolPaid = 0, eggsFlown = 0, eggsLanded = 0,
                   shines = 0, told = 0, balance = 0 }
local m = collector_demo

local HEAD, CELLS, BONUS, GOAL, FIRST_FULL_SPIN, EGGS = 8, 15, 5, 6, 3, 6
local t
local note = function(text) t.note(text) end
local fail = function(text) t.fail(text) end

-- A full collector sends the swan's golden egg to the jackpot bar, which shows it won once the egg is there.
local function flyEgg()
    m.eggsFlown = m.eggsFlown + 1
    m.barWon:SetActive(false)
    m.flyEgg.sceneObject:SetActive(true)
    m.flyEgg:Fly(0, nil)
    note('egg flies')
    local function watch()
        if m.failure or m.leaving then return end
        if not m.barWon.activeSelf then return Utilities.TimerHelper.addCallback2(watch, 0.1) end
        -- The mark's rainbow starts its shine each time the mark shows.
        if m.shine:GetCurrentAnimatorStateInfo(0):IsName('shine') then
            m.shines = m.shines + 1
        else
            m.wrong[#m.wrong + 1] = 'the jackpot bar showed the win without its shine'
        end
        m.eggsLanded = m.eggsLanded + 1
        m.pieceText = (m.pieceText or '') .. ', the golden egg reached the bar'
        note('egg landed')
        m.barSeq:SetTrigger('landed')
    end
    Utilities.TimerHelper.addCallback2(watch, 0.1)
end

-- A piece flies from each bonus cell; the swan lays an egg for each.
local function flyPieces()
    m.flying = #m.cells
    for _, p in ipairs(m.cells) do
        m.pieces[p]:SetActive(true)
        m.flown = m.flown + 1
    end
    m.swan:LayEggs(math.min(#m.cells, EGGS))
    m.eggs = m.eggs + math.min(#m.cells, EGGS)
    note(#m.cells .. ' pieces')
end

-- The spin's pieces, then the golden egg of a full collector, on the bar's
-- own sequencer; their end tells the bar's notifier the spin.
local function collect()
    local seq, round = m.barSeq, m.round
    seq:AddNewSequence(t.guarded(function()
        flyPieces()
        return 'pieces'
    end))
    if m.fills then
        seq:AddNewSequence(t.guarded(function()
            flyEgg()
            return 'landed'
        end))
    end
    seq:StartSequence(t.guarded(function()
        m.notify:TriggerEvent(round)
        if m.notified ~= round then return fail('the bar\'s notifier was told of spin ' .. tostring(m.notified)) end
        m.told = m.told + 1
        note('bar told')
        m.seq:SetTrigger('collected')
    end), function() fail('the collection was cancelled') end)
    return 'collected'
end

local function onPool(s)
    if #s < HEAD + 8 then return fail('a pool of ' .. #s .. ' bytes') end
    m.pool = string.unpack('<i8', s, HEAD + 1)
    m.pushes = m.pushes + 1
    m.bar:SetNumbers(m.pool, 0)
    -- The bar's digit texts, separators left out, read the pool pushed.
    local digits = {}
    for k = 1, #m.barDigits do
        local t = m.barDigits[k].text
        if t ~= ',' then digits[#digits + 1] = t end
    end
    local shown = table.concat(digits)
    if shown ~= tostring(m.pool) then return fail('the jackpot bar shows ' .. shown .. ' for a pool of ' .. m.pool) end
    m.barShown = m.barShown + 1
end

local function setUpCollector(slot, prize, fx, atlas, slotObj)
    local barObj, swanObj = SceneObject.Find('jpbar'), SceneObject.Find('swan')
    local bar = barObj and barObj:GetComponent('Crimb_JPBar_Number_Manager')
    local swan = swanObj and swanObj:GetComponent('Crimb_Swan_Animation')
    local count = SceneObject.Find('collector/count')
    local label = count and count:GetComponent('Label')
    if not (bar and swan and label) then return 'no slot machine, jackpot bar, swan or collector in the scene' end
    -- The bar's cells, each with its three stacked texts, and the swan's eggs.
    local cells = {}
    m.barDigits = {}
    for k = 0, 9 do
        local cellObj = barObj.transform:Find('cell_' .. k).sceneObject
        local cell = cellObj:GetComponent('Crimb_JPBar_Number')
        if not cell then return 'no jackpot bar cell ' .. k end
        local texts = {}
        for _, n in ipairs({ 'up', 'digit', 'down' }) do texts[#texts + 1] = cellObj.transform:Find(n).sceneObject end
        cell.gbNumbers = texts
        cells[k + 1] = cell
        m.barDigits[k + 1] = texts[2]:GetComponent('Label')
    end
    bar.crimb_JPBar_Number = cells
    local eggs = {}
    for k = 0, EGGS - 1 do eggs[k + 1] = swanObj.transform:Find('egg_' .. k).sceneObject end
    swan.eggs = eggs
    label.text = '0/' .. GOAL
    m.pieces = {}
    -- The pieces wait hidden under their root.
    local piecesRoot = SceneObject.Find('pieces')
    if not piecesRoot then return 'no pieces in the scene' end
    for p = 0, CELLS - 1 do
        local at = piecesRoot.transform:Find('piece_' .. p)
        local o = at and at.sceneObject
        local piece = o and o:GetComponent('Crimb_FlyCrimb')
        if not piece then return 'no piece ' .. p end
        piece.index = p
        -- Each arrival is counted in by the piece; the last of a spin reads the collector.
        piece.onComplete = function(kind, index)
            m.arrived = m.arrived + 1
            m.flying = m.flying - 1
            if m.flying > 0 then return end
            local r = m.server
            local shown = label.text
            local want = (m.collected + #m.cells) .. '/' .. GOAL
            if shown ~= want then m.wrong[#m.wrong + 1] = 'the collector shows ' .. shown .. ', not ' .. want end
            m.collected = m.collected + #m.cells
            m.pieceText = string.format(', %d pieces, collector %s', #m.cells, shown)
            if m.fills then
                local pays = r.poolBefore or 0
                if pays ~= r.poolPaid then m.wrong[#m.wrong + 1] = 'the pool pays ' .. pays .. ', the server paid ' .. r.poolPaid end
                if m.checkBalance and m.expect + pays ~= r.balance then m.wrong[#m.wrong + 1] = 'the balance differs' end
                m.filled = m.filled + 1
                m.poolPaid = m.poolPaid + r.poolPaid
                m.collected = 0
                label.text = '0/' .. GOAL
                m.pieceText = m.pieceText .. ', the pool pays ' .. pays
            end
            note('pieces in')
            m.barSeq:SetTrigger('pieces')
        end
        m.pieces[p] = o
    end
    local egg = SceneObject.Find('fly_egg')
    m.flyEgg = egg and egg:GetComponent('Crimb_FlyEgg')
    m.barWon = SceneObject.Find('bar_won')
    if not (m.flyEgg and m.barWon) then return 'no golden egg or its mark in the scene' end
    local shine = m.barWon.transform:Find('shine')
    m.shine = shine and shine.sceneObject:GetComponent('StateAnimator')
    if not m.shine then return 'the golden egg\'s mark has no shine' end
    if #m.flyEgg.targets ~= 1 then return 'the golden egg has no target' end
    m.barWon:SetActive(false)
    m.barSeq = barObj:GetComponent('Crimb_Sequencer')
    m.notify = barObj:GetComponent('Crimb_AnimationNotify')
    if not (m.barSeq and m.notify) then return 'the jackpot bar has no sequencer or notifier' end
    m.notify:SetEventCallback(function(fill) m.notified = fill end)
    m.collected, m.bar, m.swan, m.label = 0, bar, swan, label
end

t = require('slot_title').olderReels(m, {
    name = 'collector title', script = 'script_48', path = 'game_48', result = 122, spinSeconds = 10, extra = 12,
    read = function(r, s, at)
        r.collected, r.goal = string.byte(s, at, at + 1)
        r.poolPaid = string.unpack('<i8', s, at + 4)
    end,
    -- The pool is the one pushed before this spin with this spin's share: its own push follows the result.
    onResult = function(r) r.poolBefore = m.pool and m.pool + t.BET * 20 // 100 end,
    judge = function(r, grid, wrong)
        -- The bonus cells, each a piece for the collector up to its goal.
        m.cells = {}
        for p = 0, CELLS - 1 do
            if grid[p] == BONUS and m.collected + #m.cells < GOAL then m.cells[#m.cells + 1] = p end
        end
        local fills = m.collected + #m.cells >= GOAL
        if fills ~= (r.goal == 1) then wrong[#wrong + 1] = fills and 'the server did not fill the collector' or 'the server filled the collector' end
        if not fills and r.collected ~= m.collected + #m.cells then
            wrong[#wrong + 1] = 'the server collected ' .. r.collected .. ', here ' .. (m.collected + #m.cells)
        end
        m.fills = fills and r.goal == 1
        return m.fills
    end,
    features = {
        function()
            if #m.cells == 0 then return '' end
            return collect()
        end,
    },
    text = function() return m.pieceText end,
    reset = function() m.cells, m.fills, m.pieceText = {}, false, nil end,
    waiting = function() return m.flying and m.flying > 0 and m.flying .. ' pieces still flying' or nil end,
    -- The run's scenario: by its third spin the collector filled once.
    finished = function()
        if m.rounds >= FIRST_FULL_SPIN and m.filled == 0 then return 'the collector never filled' end
        if m.arrived ~= m.flown then return m.flown - m.arrived .. ' pieces did not arrive' end
        if m.eggsLanded ~= m.filled then return m.filled - m.eggsLanded .. ' golden eggs did not reach the bar' end
        if m.flown > 0 and m.told == 0 then return 'the bar\'s notifier was never told of a collection' end
    end,
    setUp = setUpCollector,
    handlers = { [117] = onPool },
})

function main_48(runner, session) t.main(runner, session) end
