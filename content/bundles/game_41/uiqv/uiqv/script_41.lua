-- A demo slot title against the play server: five reels of three rows and
-- twenty lines. Each spin starts the reels, asks the server for the result,
-- stops the reels on it (every fifth spin fast), evaluates the board, shows
-- each winning line, and compares its win and the balance with the
-- server's; every second spin shows its win line by line instead, on the
-- newer show whose effects come from its own pool: every pay line of the
-- board's prize list drawn in turn, then each lit alone until all were; a sequencer chains the reels and the win of one spin, then the
-- next spin starts, until `spins` spins are played. A winning spin's coin
-- flies from the reels to the balance, which then counts up to the server's
-- balance; a spin without a win shows the balance at once. Every third spin from the second
-- the middle reel, at rest, slides up two cells with two chosen symbols
-- entering at its bottom, and the board must show them where they entered.
-- On the spins the server turns the bonus lamp wheel (every third from the
-- second), its head runs once round the ring and on to the lamp the server
-- drew, where it must rest alone lit; the lamp pays its multiple of the whole
-- bet by the title's lamp table, and only then does the balance show it. Every fourth spin
-- from the second, the line-by-line show takes its effects from the app's
-- shared effect pool instead of its own, and gives them all back when put out. On the spins the
-- server lands a box on a cell (every fourth from the first), its silver or gold effect shows on
-- that cell as its reel stops, and the box pays its multiple of the whole bet by the title's box
-- table with the win. After the first spin the
-- player reads the rules pages, whose paytable shows what each symbol's
-- lines pay at the bet per line. A spin that has not
-- ended in SPIN_SECONDS of game time ends the play with what it was waiting for.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   111 result round i32, 15 symbols u8 (column by column, row 0 at the
--              top), 1 spare, 15 wild multiples u8, 1 spare, win i32,
--              balance i64 (after the lamp and the box), lamp i8 (-1: none),
--              box u8 (0: none, 1 silver, 2 gold), box cell u8, 1 spare,
--              lamp prize i64
slot_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, agreed = 0, mismatches = 0, logged = 0, log = {},
              allLineShows = 0, singleWins = 0, wildsLit = 0, pictures = 0, slides = 0,
              lampTurns = 0, lampStops = 0, lampPaid = 0, sharedShows = 0, sharedBack = 0, boxes = 0, boxPaid = 0 }
local m = slot_demo
local T = require('slot_title')
local t = T.base(m, 'slot title', 'script_41')
local show, fail, note, listOf = t.show, t.fail, t.note, t.listOf

local RESULT = 111
local HEAD, PER_LINE, LINES, CELLS, SYMBOLS, REELS, ROWS = 8, 5, 20, 15, 8, 5, 3
local FAST_EVERY, SHOW_SECONDS, SPIN_SECONDS = 5, 0.3, 8
local PATH = 'game_41'
local FIRST = { 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2 }
-- The rules pages' paytable: what five, four and three of each paying symbol pay at the bet per line.
local rules = T.rulesPages(m, t, {
    component = 'Slot_ExplainHelper', showType = 2, unitBet = PER_LINE, items = 8, marks = { 1, 1, 1, 1, 1, 1, 1, 0 },
    texts = {
        item0 = '5:  500\n4:  100\n3:  25', item1 = '5:  375\n4:  75\n3:  25', item2 = '5:  250\n4:  50\n3:  20',
        item3 = '5:  200\n4:  40\n3:  15', item4 = '5:  125\n4:  25\n3:  10', item5 = '5:  100\n4:  25\n3:  10',
        item6 = '5:  1,250\n4:  250\n3:  50',
    },
})

-- The server's result as its layout says, or why it cannot be shown.
local function readResult(s)
    if #s < HEAD + 60 then return nil, 'a result of ' .. #s .. ' bytes' end
    local r = { symbols = {}, wilds = {} }
    r.round = string.unpack('<i4', s, HEAD + 1)
    for k = 0, CELLS - 1 do
        r.symbols[k] = string.byte(s, HEAD + 5 + k)
        r.wilds[k] = string.byte(s, HEAD + 21 + k)
        if r.symbols[k] >= SYMBOLS then return nil, 'symbol ' .. r.symbols[k] .. ' at cell ' .. k .. ' is no symbol' end
    end
    r.win, r.balance = string.unpack('<i4i8', s, HEAD + 37)
    r.lamp, r.lampPrize = string.unpack('<i1', s, HEAD + 49), string.unpack('<i8', s, HEAD + 53)
    if r.lamp < -1 or r.lamp >= 26 then return nil, 'lamp ' .. r.lamp .. ' is off the ring' end
    r.box, r.boxCell = string.byte(s, HEAD + 50), string.byte(s, HEAD + 51)
    if r.box > 2 then return nil, 'box ' .. r.box .. ' is no box' end
    if r.box > 0 and r.boxCell >= CELLS then return nil, 'the box lands on cell ' .. r.boxCell .. ', off the board' end
    return r
end

-- Every icon of every reel at its resting place.
local function iconsOnGrid()
    for c = 0, REELS - 1 do
        local roller = m.slot:GetSlotRoller(c, 0)
        for k, icon in ipairs(roller.icons) do
            local want = roller.gridInterval * (k - 2)
            if math.abs(icon.rectTransform.anchoredPosition.y - want) > 0.001 then return false end
        end
    end
    return true
end

local function shownGrid() return t.newerGrid(REELS, ROWS) end
local stopper = t.newerStopper(CELLS, FAST_EVERY)

-- A box pays its multiple of the whole bet: silver 2, gold 5.
local BOX_TIMES, BOX_NAMES = { [0] = 0, 2, 5 }, { 'silver_box', 'gold_box' }
local function boxPrize(r) return BOX_TIMES[r.box] * PER_LINE * LINES end

-- The board the reels came to rest on, evaluated and compared with the server's.
local function settle()
    local r = m.server
    local grid = shownGrid()
    m.settled = m.round
    local res = t.price(m.prize, grid, r.wilds, CELLS)
    local win = PER_LINE * (res.iItemPrize + res.iScatterMultiple * LINES)
    local items = t.prizeItems(res)
    local box = boxPrize(r)
    local expected = (m.balance or (r.balance - r.win - r.lampPrize - box + PER_LINE * LINES)) - PER_LINE * LINES + win
        + r.lampPrize + box
    local wrong = {}
    if listOf(grid, 0, CELLS - 1) ~= listOf(r.symbols, 0, CELLS - 1) then wrong[#wrong + 1] = 'the reels show another board' end
    local offStrip = m.offStrip()
    if offStrip then wrong[#wrong + 1] = offStrip end
    if not iconsOnGrid() then wrong[#wrong + 1] = 'an icon is off the grid' end
    if r.box > 0 and m.boxLanded ~= m.round then wrong[#wrong + 1] = 'the box did not land' end
    if win ~= r.win then wrong[#wrong + 1] = 'the win differs' end
    if expected ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    m.balance = r.balance
    m.lastWin, m.boxWin = win, box
    if box > 0 then m.boxPaid = m.boxPaid + box end
    m.last = grid
    m.rounds = m.rounds + 1
    if win > 0 then m.wins, m.paid = m.wins + 1, m.paid + win end
    if #wrong == 0 then m.agreed = m.agreed + 1 else m.mismatches = m.mismatches + 1 end
    m.spinText = string.format('spin %d%s: grid %s wilds %s, %s, win %d%s (server: win %d balance %d)%s', m.round,
                               m.round % FAST_EVERY == 0 and ' fast' or '', listOf(grid, 0, CELLS - 1),
                               listOf(r.wilds, 0, CELLS - 1), #items > 0 and table.concat(items, '; ') or 'no prize',
                               win, r.box > 0 and string.format(', %s at cell %d pays %d', BOX_NAMES[r.box], r.boxCell, box) or '',
                               r.win, r.balance, #wrong > 0 and ' ' .. table.concat(wrong, ', ') or '')
    return win
end

-- The win flies from the reels to the balance along a curve, landing on it,
-- and the balance counts up from before the win to the server's, short of
-- the lamp's prize, which shows once the lamp wheel stopped.
local FLY_HANDLE, COUNT_SECONDS = Vector3(0, 240, 0), 0.3
local function flyWin()
    local to = m.balance - m.server.lampPrize
    if m.lastWin <= 0 then
        m.balanceText.text = tostring(to)
        return ''
    end
    local from, start = to - m.lastWin - m.boxWin, m.slotObj.transform.position
    local target = m.balanceText.transform.position
    m.flying = true
    m.flyer.particle.transform.position = start
    m.flyer:SetPos(start, FLY_HANDLE, FLY_HANDLE, target)
    m.flyer:reset()
    m.flyer.onOneFinish = function(flyer)
        local at = flyer.particle.transform.position
        if Vector3.Distance(at, target) > 1 then
            return fail(string.format('the win landed at %.0f,%.0f, not on the balance', at.x, at.y))
        end
        m.counter.iStartNum, m.counter.iEndNum = from, to
        m.counter:Play()
        Utilities.TimerHelper.addCallback2(function()
            if m.failure or m.leaving then return end
            if m.balanceText.text ~= tostring(to) then
                return fail('the balance counted to ' .. m.balanceText.text .. ', the server says ' .. to)
            end
            m.flying = false
            m.flights = m.flights + 1
            note('coin landed')
            m.seq:SetTrigger('coin')
        end, COUNT_SECONDS + 0.1)
    end
    m.flyer:play()
    return 'coin'
end

-- What a spin still waits for when its time is up.
local function waitingFor()
    if m.server == nil then return 'no result from the play server' end
    if m.settled ~= m.round then return 'the reels did not stop' end
    if m.flying then return 'its win did not reach the balance' end
    if m.sliding then return 'the reel slide did not end' end
    if m.lampTurning then return 'the lamp wheel did not stop' end
    return rules.waiting() or 'its win did not end'
end

-- The win of every second spin, line by line.
local function byLines() return m.round % 2 == 0 end

local function showWin()
    if not byLines() then return m.fx:startPlay(SHOW_SECONDS, true) end
    m.cycled = false
    m.lineFx:startPlayAllLine()
end

-- After a line-by-line win, the board's wilds are lit on their own cells,
-- their icons hidden under them, and put out again; then every winning cell
-- shows its effect at once.
local WILD = 6
-- The app's shared effect pool: the show's effects are in use while it
-- shows and all back on the idle list once it is put out.
local POOL = Slot_EffectManager.GetInst()
local function sharedShow() return m.round % 4 == 2 end
local function poolBack()
    if not m.sharedOut then return end
    m.sharedOut = false
    if #POOL.listNodeEffItem > 0 then
        return fail(#POOL.listNodeEffItem .. ' effects of the shared pool stay in use after the show')
    end
    if #POOL.listNodeEffItemIdle == 0 then return fail('the show gave no effect back to the shared pool') end
    m.sharedBack = m.sharedBack + 1
end

local function lightWilds()
    if not byLines() or m.lastWin <= 0 or m.failure then return '' end
    -- Only line prizes are shown line by line: a win of scatters alone has its picture only.
    local shared = m.lineFx.isPoolGenerate
    if shared and m.prize.m_pSlotPrizeResult.iItemPrizeCount > 0 then
        if #POOL.listNodeEffItem == 0 then return fail('the show took no effect from the shared pool') end
        m.sharedOut = true
        note(#POOL.listNodeEffItem .. ' shared effects')
    end
    local wilds = 0
    for p = 0, CELLS - 1 do if m.last[p] == WILD then wilds = wilds + 1 end end
    local fx = m.lineFx
    if wilds > 0 then
        local tmpl = AssetCache.Instance:GetAssetSync(PATH .. '/effects@icon_' .. WILD)
        for c = 0, REELS - 1 do fx:playItemSmartEffect(c, WILD, tmpl, nil, true, false) end
        local lit = 0
        for c = 0, REELS - 1 do
            local recs = fx:getEffItemByiCol(c)
            for i = 0, #recs - 1 do
                local rec = recs[i]
                if rec.goIcon.activeSelf and not rec.grid.sceneObject.activeSelf and m.last[rec.iPos] == WILD then lit = lit + 1 end
            end
        end
        if lit ~= wilds then return fail(lit .. ' wild effects lit over ' .. wilds .. ' wilds') end
        fx:removeSmartEffect()
        for p = 0, CELLS - 1 do
            if m.last[p] == WILD and not m.slot:getItem(p).sceneObject.activeSelf then
                return fail('cell ' .. p .. ' stays hidden after its wild effect')
            end
        end
        m.wildsLit = m.wildsLit + lit
        note(lit .. ' wilds lit')
    end
    fx:showAllPrizePosEffect(true, true, true, true, true, true, false)
    local res, hidden, won = m.prize.m_pSlotPrizeResult, 0, 0
    for p = 0, CELLS - 1 do
        if res.iPosFlags[p] == 1 then
            won = won + 1
            if not m.slot:getItem(p).sceneObject.activeSelf then hidden = hidden + 1 end
        end
    end
    if hidden ~= won then return fail('the winning cells\' picture covers ' .. hidden .. ' of ' .. won .. ' cells') end
    -- The picture's effects come from the shared pool too, one at least for each winning cell.
    if shared then
        if #POOL.listNodeEffItem < won then
            return fail('the picture took ' .. #POOL.listNodeEffItem .. ' effects of the shared pool for ' .. won .. ' winning cells')
        end
        m.sharedOut = true
        m.sharedShows = m.sharedShows + 1
    end
    m.pictures = m.pictures + 1
    note('picture ' .. won)
    return ''
end

-- The middle reel slides up a cell at a time at rest: its bottom row rises to
-- the top and the chosen symbols enter below it, the result records following.
local SLIDE_EVERY, SLIDE_REEL, SLIDE_IDS, SLIDE_SECONDS = 3, 2, { 7, 3 }, 0.2
local function slideReel()
    if m.round % SLIDE_EVERY ~= 2 or m.failure then return '' end
    local roller = m.slot:GetSlotRoller(SLIDE_REEL, 0)
    local base = SLIDE_REEL * ROWS
    local want = { m.last[base + ROWS - 1], SLIDE_IDS[1], SLIDE_IDS[2] }
    m.sliding = true
    m.slid = function(r)
        m.slid, m.sliding = nil, false
        if m.failure or m.leaving then return end
        if r.colIndex ~= SLIDE_REEL then return fail('reel ' .. r.colIndex .. ' ended a slide of reel ' .. SLIDE_REEL) end
        local grid = shownGrid()
        local got = { grid[base], grid[base + 1], grid[base + 2] }
        if listOf(got, 1, ROWS) ~= listOf(want, 1, ROWS) then
            return fail('the slid reel shows ' .. listOf(got, 1, ROWS) .. ', not ' .. listOf(want, 1, ROWS))
        end
        if not iconsOnGrid() then return fail('an icon is off the grid after the slide') end
        for k = 0, CELLS - 1 do m.last[k] = grid[k] end
        m.slides = m.slides + 1
        note('slid')
        m.seq:SetTrigger('slide')
    end
    roller:setSlideData(1, 2, SLIDE_IDS, SLIDE_SECONDS)
    roller:startCommonRoll()
    return 'slide'
end

-- The lamp wheel: the head slows from a lamp each fixed step to a lamp each
-- 0.03 s over its run and stops on the server's lamp, which pays its
-- multiple of the whole bet.
local LAMPS, LAMP_TURNS = 26, 1
local LAMP_TIMES = { [0] = 2, 1, 3, 1, 5, 1, 2, 1, 3, 1, 10, 1, 2, 1, 3, 1, 5, 1, 2, 1, 3, 1, 20, 1, 2, 1 }
local function turnLamps()
    if m.server.lamp < 0 then
        if m.server.lampPrize ~= 0 then return fail('no lamp turned, the server paid ' .. m.server.lampPrize .. ' for one') end
        return ''
    end
    if m.failure then return '' end
    local target = m.server.lamp
    m.lampTarget, m.lampTurning = target, true
    m.lampTurns = m.lampTurns + 1
    m.lamps:Enter_Turn(target, 0, m.lamps.m_iStartIndex, LAMP_TURNS)
    return 'lamps'
end
local function lampsStopped()
    if not m.lampTurning then return fail('the lamp wheel stopped with no run started') end
    m.lampTurning = false
    if m.failure or m.leaving then return end
    local head = m.lamps.m_iStartIndex
    if head ~= m.lampTarget then return fail('the lamp wheel stopped on lamp ' .. head .. ', the board names ' .. m.lampTarget) end
    for k = 0, LAMPS - 1 do
        if T.lampLit(m.lamps, k) ~= (k == head) then
            return fail('lamp ' .. k .. (k == head and ' is dark under the head' or ' stays lit beside the head'))
        end
    end
    local prize = LAMP_TIMES[head] * PER_LINE * LINES
    if m.server.lampPrize ~= prize then
        return fail('lamp ' .. head .. ' pays ' .. prize .. ', the server paid ' .. m.server.lampPrize)
    end
    m.balanceText.text = tostring(m.balance)
    m.lampStops = m.lampStops + 1
    m.lampPaid = m.lampPaid + prize
    note('lamp ' .. head .. ' pays ' .. prize)
    m.seq:SetTrigger('lamps')
end

local function spin()
    t.sequencedSpin({
        seconds = SPIN_SECONDS, waiting = waitingFor, perLine = PER_LINE, lines = LINES,
        reset = function()
            m.fx:stopEffect()
            m.lineFx:stopEffect()
            poolBack()
            m.lineFx.isPoolGenerate = sharedShow()
        end,
        start = function() m.slot:start() end, started = 'reels',
        settle = settle, showWin = showWin, shown = 'win',
        steps = { lightWilds, flyWin, turnLamps, slideReel, rules.step },
        after = function()
            m.shown = m.shown + 1
            show(m.spinText .. ' [' .. table.concat(m.events, ' ') .. ']')
            if m.rounds < (m.spins or 20) then spin() else
                t.dropWatch()
                m.lineFx:stopEffect()
                poolBack()
                if m.failure then return end
                local why = rules.finished()
                if why then return fail(why) end
                m.done = true
            end
        end,
    })
end

-- The server's box lands with its reel: its effect shows on its cell, placed
-- as the board's cells are, under the win show's remind effects.
local function landBox(col)
    local r = m.server
    if not r or r.box == 0 or m.failure or r.boxCell // ROWS ~= col or m.boxLanded == m.round then return end
    local node = m.fx.goRemindEffect.transform
    local before = node.childCount
    m.fx:playBoxEffect(col, r.box, r.boxCell)
    if node.childCount ~= before + 1 then
        return fail((node.childCount - before) .. ' box effects on reel ' .. col .. ' for the box at cell ' .. r.boxCell)
    end
    local rt = node:GetChild(before)
    local at, want = rt.anchoredPosition, T.cellOrigin(m.slot, ROWS, col, r.boxCell % ROWS)
    if rt.sceneObject.name ~= BOX_NAMES[r.box] or Vector2.Distance(at, want) > 0.5 then
        return fail(string.format('the %s of cell %d shows as %s at %.0f,%.0f, its cell at %.0f,%.0f', BOX_NAMES[r.box],
                                  r.boxCell, rt.sceneObject.name, at.x, at.y, want.x, want.y))
    end
    m.boxLanded = m.round
    m.boxes = m.boxes + 1
    note(BOX_NAMES[r.box] .. ' ' .. r.boxCell)
end

local onResult = t.resultTaker(readResult, stopper)

local function setUp()
    local machine, missing = T.newerMachine(PATH)
    if not machine then return missing end
    local slotObj, slot, prize, view, fx = machine.obj, machine.slot, machine.prize, machine.view, machine.fx
    missing = rules.setUp(prize)
    if missing then return missing end
    local atlas
    atlas, missing = T.newerBoard(m, t, machine,
                                  { reels = REELS, symbols = SYMBOLS, first = FIRST, path = PATH,
                                    atlas = PATH .. '/atlas' })
    if not atlas then return missing end

    -- The line-by-line show: the drawn lines are the pay lines the board's prize list names.
    local lineView = SceneObject.Find('slot_lines')
    local lineFx = lineView and lineView:GetComponent('Slot_EffectMainNew')
    if not lineFx then return 'no line-by-line win show in the scene' end
    -- Its effects come from its own pool and go back to it, at most eight kept.
    T.lineByLine(m, t, { fx = lineFx, slot = slot, prize = prize, lines = lineView.transform:Find('lines').sceneObject,
                         count = LINES, icons = PATH .. '/effects@icon_', remind = PATH .. '/effects@remind',
                         bg = lineView.transform:Find('bg').sceneObject,
                         before = function(fx) fx.isPoolGenerate2, fx.m_iPoolLimitNum = true, 8 end })
    m.lineFx = lineFx

    slot.onRollBaseTime = stopper.baseTime
    slot.onOneRollStop = function(r)
        note('stop ' .. r.colIndex)
        landBox(r.colIndex)
    end
    slot.onBackRollOver = function(r)
        if not m.slid then return fail('reel ' .. r.colIndex .. ' ended a slide nobody started') end
        m.slid(r)
    end
    slot.onAllRollOver = function()
        note('over')
        if m.failure then return end
        m.seq:SetTrigger('reels')
    end
    local flyObj, balanceObj = SceneObject.Find('win_fly'), SceneObject.Find('balance')
    m.flyer = flyObj and flyObj:GetComponent('Slot_GetBoxUi')
    m.counter = balanceObj and balanceObj:GetComponent('UINumberChange')
    if not (m.flyer and m.counter) then return 'no flying win or counting balance in the scene' end
    m.flyer.pointCount, m.flyer.moveInterval1, m.flyer.moveInterval2 = 20, 0.05, 0.35
    m.flyer.scaleStartValue, m.flyer.scaleEndValue = 1, 0.6
    m.flyer:init()
    m.flyer.image.texture = atlas:GetSprite('sym_6').texture
    m.balanceText = balanceObj:GetComponent('Label')
    m.counter.text, m.counter.fDuration = m.balanceText, COUNT_SECONDS
    m.flights = 0
    m.lamps, missing = T.lampRing('BonusTurn', LAMPS, 'lamp wheel', lampsStopped)
    if not m.lamps then return missing end
    POOL:createPools()
    -- The shared pool outlives the title: it lets go of the scene's effects when the title is left.
    t.leaving(function() POOL:clearPool() end)
    fx.effectSilverBox = AssetCache.Instance:GetAssetSync(PATH .. '/effects@silver_box')
    fx.effectGoldBox = AssetCache.Instance:GetAssetSync(PATH .. '/effects@gold_box')
    if not (fx.effectSilverBox and fx.effectGoldBox) then return 'no box effects in the bundle' end
    m.slotObj, m.slot, m.prize, m.fx = slotObj, slot, prize, fx
    m.seq = Slot_Sequencer.Get(slotObj)
end

function main_41(runner, session) t.play(runner, session, setUp, spin, { [RESULT] = onResult }) end
