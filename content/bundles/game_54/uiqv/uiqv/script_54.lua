-- The respin board title against the play server: title 41's symbols (0-5
-- pay, 6 the wild, 7 the scatter), twenty lines and prize table on a board of
-- five columns of three cells, each cell a little reel of its own. Each spin
-- starts the board, asks for the result, stops the cells on it, reads the
-- board the cells came to rest on, prices it and compares the win and the
-- balance with the server's; its wins are then shown entry by entry, the
-- entry's lines drawn and its cells lit over the greyed board, until the
-- final display. A paid board showing the scatter in three or more columns
-- starts the respin round: three respins that cost nothing, on which every
-- scatter cell holds (the board locks it) while the others spin again; the
-- round's scatters are lit one by one on their own cells as it starts. Its
-- last respin turns the lamp turntable to the server's plate, which pays its
-- multiple of the whole bet by the title's table. The
-- host's skeleton shows the round in and out, each show back to its idle loop. The
-- first disagreement ends the play naming its spin; so does a feature of the
-- run that did not start or finish, and a spin that has not ended in
-- SPIN_SECONDS of game time.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   129 result round i32, 15 symbols u8 (column by column, row 0 at the top),
--              1 spare, 15 wild multiples u8, 1 spare, win i32, balance i64,
--              respins left u8, respin u8 (1: cost nothing), scatter cells
--              held u8, turntable plate u8 (0: none, 1-8), turntable prize i64
respin_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, agreed = 0, mismatches = 0, rejected = 0, logged = 0,
                log = {}, paidSpins = 0, respins = 0, roundsEntered = 0, roundsDone = 0, held = 0, balance = 0,
                winShows = 0, entries = 0, cellsLit = 0, scatterFx = 0, scatterFxDone = 0, hostShows = 0,
                hostDone = 0, hostIdle = 0, turns = 0, turnsDone = 0, turnPaid = 0 }
local m = respin_demo
local T = require('slot_title')
local t = T.base(m, 'respin board title', 'script_54')
local show, fail, note, listOf = t.show, t.fail, t.note, t.listOf

local RESULT = 129
local HEAD, PER_LINE, LINES, CELLS, SYMBOLS, COLS, ROWS = 8, 5, 20, 15, 8, 5, 3
local SCATTER, RESPINS, FIRST_ROUND_SPIN = 7, 3, 3
local SHOW_SECONDS, SPIN_SECONDS = 0.1, 8
local PATH = 'game_54'
local FIRST = { 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2 }
-- The turntable's plates, each a multiple of the whole bet.
local TURN_TIMES = { 2, 5, 3, 10, 2, 4, 20, 3 }
local sb = T.specialBoard(m, t, SYMBOLS, FIRST, 'symbols')

-- The server's result as its layout says, or why it cannot be shown.
local function readResult(s)
    local r, why, round = T.readBoard(s, 60, SYMBOLS)
    if not r then return nil, why, round end
    r.respinsLeft, r.respin, r.held, r.plate = string.byte(s, HEAD + 49, HEAD + 52)
    r.turned = string.unpack('<i8', s, HEAD + 53)
    if r.plate > #TURN_TIMES then return nil, 'turntable plate ' .. r.plate, r.round end
    return r
end

local function waitingFor()
    if m.server == nil and m.rejectedWhy == nil then return 'no result from the play server' end
    if m.settled ~= m.round then return 'the board did not stop' end
    if m.hosting then return "the host's " .. m.hosting .. ' show did not finish' end
    if m.turning then return 'its turntable did not stop' end
    return 'its win did not end'
end

-- The board the cells came to rest on, evaluated and compared with the server's.
local function settle()
    local grid, r = sb.settled()
    if not r then return 0 end
    local res = t.price(m.prize, grid, r.wilds, CELLS)
    local win = PER_LINE * (res.iItemPrize + res.iScatterMultiple * LINES)
    local items = t.prizeItems(res)
    local wrong = {}
    if listOf(grid, 0, CELLS - 1) ~= listOf(r.symbols, 0, CELLS - 1) then wrong[#wrong + 1] = 'the board shows another result' end
    local offStrip = m.offStrip()
    if offStrip then wrong[#wrong + 1] = offStrip end
    if win ~= r.win then wrong[#wrong + 1] = 'the board pays ' .. win .. ', the server paid ' .. r.win end
    local respin = m.respinsLeft > 0
    if (r.respin == 1) ~= respin then wrong[#wrong + 1] = 'the server ' .. (respin and 'charged a respin' or 'gave a free spin') end
    local feature = ''
    if respin then
        m.respins = m.respins + 1
        m.respinsLeft = m.respinsLeft - 1
        sb.checkHeld(grid, SCATTER, 'scatter', wrong)
        feature = string.format(', respin %d of %d, %d scatter cells', RESPINS - m.respinsLeft, RESPINS, sb.cellsWith(grid, SCATTER))
        if m.respinsLeft == 0 then
            m.roundsDone = m.roundsDone + 1
            m.hostShow = 'round_out'
            m.turnTo = r.plate
            feature = feature .. ', round over, turntable plate ' .. r.plate
        end
    else
        m.paidSpins = m.paidSpins + 1
        local columns = t.columnsWith(grid, COLS, ROWS, SCATTER)
        if columns >= 3 then
            m.respinsLeft = RESPINS
            m.roundsEntered = m.roundsEntered + 1
            m.entering = true
            m.hostShow = 'round_in'
            feature = string.format(', scatter in %d columns: respin round', columns)
        end
    end
    if r.respinsLeft ~= m.respinsLeft then wrong[#wrong + 1] = r.respinsLeft .. ' respins left by the server, ' .. m.respinsLeft .. ' here' end
    if r.held ~= sb.cellsWith(grid, SCATTER) then wrong[#wrong + 1] = 'the server holds ' .. r.held .. ' scatter cells' end
    if (r.plate > 0) ~= (m.turnTo ~= nil) then wrong[#wrong + 1] = 'the server turned the turntable to ' .. r.plate end
    local turned = 0
    if m.turnTo and r.plate > 0 then
        turned = TURN_TIMES[r.plate] * PER_LINE * LINES
        if turned ~= r.turned then wrong[#wrong + 1] = 'the turntable pays ' .. turned .. ', the server paid ' .. r.turned end
        m.turnPaid = m.turnPaid + r.turned
    end
    local balance = m.balance + win + turned - (respin and 0 or PER_LINE * LINES)
    if m.balanced and balance ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    m.balance, m.balanced = r.balance, true
    if win > 0 then m.wins, m.paid = m.wins + 1, m.paid + win end
    if #wrong == 0 then m.agreed = m.agreed + 1 else
        m.mismatches = m.mismatches + 1
        fail(table.concat(wrong, ', '))
    end
    m.spinText = string.format('spin %d%s: board %s wilds %s, %s, win %d%s (server: win %d balance %d)%s', m.round,
                               respin and ' respin' or '', listOf(grid, 0, CELLS - 1), listOf(r.wilds, 0, CELLS - 1),
                               #items > 0 and table.concat(items, '; ') or 'no prize', win, feature, r.win, r.balance,
                               #wrong > 0 and ' ' .. table.concat(wrong, ', ') or '')
    return win
end

-- One entry of the win show: its cells stand lit over the greyed board.
local function entryShown(i, line)
    local lit = 0
    for p = 0, CELLS - 1 do if not m.board:getItem(p).gray then lit = lit + 1 end end
    if lit == 0 then return fail('entry ' .. i .. ' of the win show lit no cell') end
    m.entries, m.cellsLit = m.entries + 1, m.cellsLit + lit
    note('entry ' .. line .. ' ' .. lit)
end

-- The round's scatters lit on their own cells, the cells' icons hidden under
-- them, then put out and the icons shown again.
local function lightScatters()
    if not m.entering or m.failure then return '' end
    m.entering = false
    local cells = {}
    for p = 0, CELLS - 1 do
        if m.last[p] == SCATTER then
            cells[#cells + 1] = p
            m.fx:playEffectPlus(p, '', 1, true, PATH .. '/effects@remind', 1, SCATTER)
        end
    end
    local playing = 0
    m.fx:foreachItemEffect(function(obj, pos, id)
        if obj and id == SCATTER and obj.activeSelf and not m.board:getItem(pos).visible then playing = playing + 1 end
    end)
    if playing ~= #cells then return fail(playing .. ' scatter effects play over ' .. #cells .. ' scatter cells') end
    m.scatterFx = m.scatterFx + playing
    for _, p in ipairs(cells) do
        m.fx:stopEffectByIpos(p, true)
        if m.board:getItem(p).visible then m.scatterFxDone = m.scatterFxDone + 1 end
    end
    note(playing .. ' scatters lit')
    return ''
end

-- The host shows the round in (its entry and its win in turn) and out, then loops its idle.
local function hostShow()
    local name = m.hostShow
    m.hostShow = nil
    if not name or m.failure then return '' end
    m.hostShows = m.hostShows + 1
    m.hosting = name
    if name == 'round_in' then m.host:PlayAnimationList({ 'bonus_in', 'bonus_win' }, true) else m.host:PlayAnimation('bonus_win', true) end
    note(name)
    return 'host'
end

-- After its show the host's track loops the idle it went back to.
local function hostBackToIdle()
    if not m.hostEnded then return end
    m.hostEnded = false
    local now = m.host.skeletonAnimation:GetCurrent(0)
    if now and now.animation == 'idle' and now.loop then m.hostIdle = m.hostIdle + 1 end
end

-- The round's last respin turns the turntable: its lit plate runs round the
-- ring and lands on the server's plate.
local function turnTable()
    local plate = m.turnTo
    m.turnTo = nil
    if not plate or plate == 0 or m.failure then return '' end
    m.turns = m.turns + 1
    m.turning = plate
    m.turn:startRun()
    m.turn:setResultByIndex(plate - 1)
    note('turn')
    return 'turn'
end

local function finishRun()
    if m.turnsDone ~= m.roundsDone then return fail(m.roundsDone - m.turnsDone .. ' turntables did not stop') end
    hostBackToIdle()
    if m.hostShows ~= 2 * m.roundsEntered then return fail(m.hostShows .. ' host shows for ' .. m.roundsEntered .. ' respin rounds') end
    if m.hostIdle ~= m.hostDone or m.hostDone ~= m.hostShows then
        return fail(m.hostShows - m.hostIdle .. ' host shows did not end back in its idle loop')
    end
    t.dropWatch()
    if m.paidSpins >= FIRST_ROUND_SPIN and m.roundsEntered == 0 then return fail('no respin round was entered') end
    if m.roundsDone ~= m.roundsEntered then return fail(m.roundsEntered - m.roundsDone .. ' respin rounds did not finish') end
    if m.wins > 0 and m.winShows == 0 then return fail('no win was shown') end
    if m.scatterFxDone ~= m.scatterFx then return fail(m.scatterFx - m.scatterFxDone .. ' scatter effects did not stop') end
    m.done = true
end

local afterSpin = sb.afterSpin(SCATTER, 8, finishRun)

function m.spin()
    hostBackToIdle()
    t.sequencedSpin({
        seconds = SPIN_SECONDS, waiting = waitingFor, perLine = PER_LINE, lines = LINES,
        reset = function()
            m.rejectedWhy = nil
            m.fx:stopEffect()
            sb.noteHeld()
        end,
        start = function() m.board:start() end, started = 'board',
        settle = settle, quiet = function() return m.failure end, shown = 'win',
        showWin = function() m.fx:startPlay(SHOW_SECONDS, true) end,
        steps = { lightScatters, turnTable, hostShow },
        after = afterSpin,
    })
end

local onResult = sb.onResult(readResult)

local function setUp()
    local boardObj, prizeObj, view = SceneObject.Find('board'), SceneObject.Find('prize'), SceneObject.Find('sp_effect')
    local board = boardObj and boardObj:GetComponent('Slot_SpMain')
    local prize = prizeObj and prizeObj:GetComponent('Slot_PrizeMain')
    local fx = view and view:GetComponent('Slot_SpEffectMain')
    if not (board and prize and fx) then return 'no special board, prize table or win show in the scene' end
    local config = Slot_GameConfig.parseGameConfig(PATH .. '/config/config@' .. PATH)
    prize:init(config)
    local atlas = AssetCache.Instance:GetAssetSync(PATH .. '/art@atlas')
    if not atlas then return 'no atlas ' .. PATH .. '/art@atlas' end
    board.newGrayType = 1
    sb.setUp(board, atlas, { 1000, 2000, 250, 2000 })
    board:initNew(SceneObject.Find('cell_res'), SceneObject.Find('grid_res'), prize)
    -- Each column's cells draw the symbols of that column's strip in turn.
    local missing = T.spinStrips(m, board, config, sb.COLS, false)
    if missing then return missing end
    sb.start(board)

    fx:initPos(board, prize)
    fx:initLine(view.transform:Find('lines').sceneObject)
    fx:initBgIcon(view.transform:Find('bg').sceneObject)
    fx:initRes(PATH .. '/effects@icon_', SYMBOLS, PATH .. '/effects@remind')
    fx.effectMarks = { 0, 0, 0, 0, 0, 0, 0, 1 }
    fx.lastInterval = SHOW_SECONDS
    fx:showRealLine(-1)
    fx.onOneComplete = entryShown
    fx.onAllComplete = function()
        if m.failure then return end
        note('win shown')
        m.winShows = m.winShows + 1
        m.seq:SetTrigger('win')
    end

    local hostObj = SceneObject.Find('qz_host')
    local host = hostObj and hostObj:GetComponent('QZ_Animation')
    if not host then return 'no host in the scene' end
    host:Init()
    if not host.skeletonAnimation then return 'the host has no skeleton' end
    host:PlayIdleAnimation()
    host.skeletonAnimation.completed:AddListener(function(track, name)
        if name ~= 'bonus_win' or not m.hosting then return end
        note(m.hosting .. ' done')
        m.hosting = nil
        m.hostDone, m.hostEnded = m.hostDone + 1, true
        m.seq:SetTrigger('host')
    end)
    m.host = host

    local turnObj = SceneObject.Find('turntable')
    local turn = turnObj and turnObj:GetComponent('Slot_TurnTable')
    if not turn then return 'no turntable in the scene' end
    turn.itemIds = { 0, 1, 2, 3, 4, 5, 6, 7 }
    turn.iconName, turn.markNames = 'icon', { 'mark' }
    turn.begins, turn.ends = { 4, 3, 2 }, { 2, 3, 4, 5 }
    turn.baseTurnNum, turn.delayAfterStop = 1, 0.1
    turn:init()
    for k = 0, #TURN_TIMES - 1 do
        local item = turn.turnItems[k]
        if not item then return 'no turntable plate ' .. k end
        item:setMark(false)
    end
    -- Only the plate it landed on stays lit.
    turn.onAllOver = function(_, item)
        local want = m.turning
        if not item or item.gridIndex ~= want - 1 then
            return fail('the turntable stopped on plate ' .. (item and item.gridIndex + 1 or 0) .. ', the server turned ' .. want)
        end
        for k = 0, #TURN_TIMES - 1 do
            local lamps = turn.turnItems[k].goMarks
            if #lamps == 0 then return fail('turntable plate ' .. (k + 1) .. ' has no lamp') end
            local lit = lamps[0].activeSelf
            if lit ~= (k == want - 1) then return fail('turntable plate ' .. (k + 1) .. (lit and ' is lit' or ' is not lit')) end
        end
        m.turning = nil
        m.turnsDone = m.turnsDone + 1
        note('turned ' .. want)
        m.seq:SetTrigger('turn')
    end
    m.turn = turn
    m.board, m.prize, m.fx, m.respinsLeft = board, prize, fx, 0
    m.seq = Slot_Sequencer.Get(boardObj)
end

function main_54(runner, session) t.play(runner, session, setUp, m.spin, { [RESULT] = onResult }) end
