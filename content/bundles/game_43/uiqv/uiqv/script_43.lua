-- The jackpot slot title against the play server: five Brak reels of three
-- rows, twenty lines, and five jackpot counters the server's pool pushes
-- feed. Each spin starts the reels, asks for the result, stops the reels one
-- after another on it, reads the board the reels came to rest on, prices it
-- with the title's prize table and compares the win, the jackpot and the
-- balance with the server's. A board that wins a jackpot enters the jackpot
-- feature: the tier's counter squashes, grows back from its pool's new seed,
-- and the feature finishes once it stands again. The first disagreement ends
-- the play naming its spin; so does a feature of the run that did not start
-- or finish, and a spin that has not ended in SPIN_SECONDS of game time.
-- Request and replies, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   116 result round i32, 15 symbols u8 (column by column, row 0 at the
--              top), 1 spare, 15 wild multiples u8, 1 spare, win i32,
--              balance i64, jackpot tier i8 (-1 none), 3 spare, jackpot i64
--   117 pools  5 pools i64, grand first
jackpot_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, agreed = 0, mismatches = 0, logged = 0, log = {},
                 pushes = 0, jackpots = 0, finished = 0, jackpotPaid = 0, balance = 0 }
local m = jackpot_demo

local SPIN, RESULT, POOLS = 110, 116, 117
local HEAD, PER_LINE, LINES, CELLS, SYMBOLS, REELS, ROWS, TIERS = 8, 5, 20, 15, 8, 5, 3, 5
local STOP_AFTER, STOP_STEP, SPIN_SECONDS, JACKPOT_SECONDS = 0.1, 0.05, 8, 0.7
local FIRST_JACKPOT_SPIN, SCATTER = 2, 7
-- How often each symbol passes by while a reel spins.
local DRAW_WEIGHTS = { 14, 14, 14, 14, 14, 14, 8, 8 }
local PATH = 'game_43'
local TIER_NAMES = { [0] = 'grand', 'super', 'major', 'minor', 'mini' }

local function show(text)
    m.logged = m.logged + 1
    m.log[m.logged] = text
end
function m.shownAt(n) return m.log[n] end

local function fail(text)
    if m.failure then return end
    m.failure = 'spin ' .. (m.round or 0) .. ': ' .. text
    LogManager.getInst():LogError('jackpot slot title: ' .. m.failure, 'script_43', 0)
end

local function listOf(t, first, last)
    local out = {}
    for i = first, last do out[#out + 1] = tostring(t[i]) end
    return table.concat(out, ',')
end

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
    r.tier = string.unpack('<i1', s, HEAD + 49)
    r.jackpot = string.unpack('<i8', s, HEAD + 53)
    if r.tier < -1 or r.tier >= TIERS then return nil, 'jackpot tier ' .. r.tier end
    return r
end

local function readPools(s)
    if #s < HEAD + 8 * TIERS then return nil, 'pools of ' .. #s .. ' bytes' end
    local p = {}
    for k = 0, TIERS - 1 do p[k] = string.unpack('<i8', s, HEAD + 1 + 8 * k) end
    return p
end

-- The board the reels rest on: what each reel last drew into its rows (by
-- its nodes' names).
local function shownGrid()
    local ids = {}
    for c = 0, REELS - 1 do
        local reel = m.reels[c]
        for r = 0, ROWS - 1 do ids[c * ROWS + r] = m.drawn[c][reel:getGridFromTop(r).name] end
    end
    return ids
end

local function dropWatch()
    if m.watch then Utilities.TimerHelper.dropCallback(m.watch) end
    m.watch = nil
end

local function waitingFor()
    if m.server == nil then return 'no result from the play server' end
    if m.stopped < REELS then return m.stopped .. ' of ' .. REELS .. ' reels stopped' end
    return 'its jackpot did not finish'
end

local function finishSpin()
    m.shown = m.shown + 1
    show(m.spinText)
    if m.failure then return end
    if m.rounds < (m.spins or 20) then return m.spin() end
    dropWatch()
    -- The run's scenario: from its second spin on, the jackpot.
    if m.rounds >= FIRST_JACKPOT_SPIN and m.jackpots == 0 then return fail('no jackpot was entered') end
    if m.finished ~= m.jackpots then return fail(m.jackpots - m.finished .. ' jackpots did not finish') end
    m.done = true
end

-- The jackpot's counter squashes and grows back from the pool's seed.
local function enterJackpot(r)
    m.jackpots = m.jackpots + 1
    m.jackpotPaid = m.jackpotPaid + r.jackpot
    local jp = m.counters[r.tier]
    m.num:ResetJpData(r.tier)
    Utilities.TimerHelper.addCallback2(function()
        if m.failure or m.leaving then return end
        if jp.transform.localScale.y < 0.999 then return fail('the ' .. TIER_NAMES[r.tier] .. ' counter did not stand again') end
        m.finished = m.finished + 1
        finishSpin()
    end, JACKPOT_SECONDS)
end

-- The tier the board wins: the scatter in three, four or five columns wins
-- the mini, minor or major pool; -1 for none.
local function tierOf(grid)
    local columns = 0
    for c = 0, REELS - 1 do
        for r = 0, ROWS - 1 do
            if grid[c * ROWS + r] == SCATTER then
                columns = columns + 1
                break
            end
        end
    end
    return columns >= 3 and TIERS - 1 - (columns - 3) or -1
end

local function settle()
    local r = m.server
    local grid = shownGrid()
    local ids = engine.array('int', CELLS)
    local wilds = engine.array('int', CELLS)
    for k = 0, CELLS - 1 do
        ids[k] = grid[k] or -1
        wilds[k] = r.wilds[k]
    end
    m.prize:setResult(ids, wilds)
    local res = m.prize.m_pSlotPrizeResult
    local win = PER_LINE * (res.iItemPrize + res.iScatterMultiple * LINES)
    local expected = (m.rounds == 0 and (r.balance - r.win - r.jackpot + PER_LINE * LINES) or m.balance)
        - PER_LINE * LINES + win + r.jackpot
    m.rounds = m.rounds + 1
    if win > 0 then m.wins, m.paid = m.wins + 1, m.paid + win end
    local wrong
    if listOf(grid, 0, CELLS - 1) ~= listOf(r.symbols, 0, CELLS - 1) then
        wrong = 'the reels show ' .. listOf(grid, 0, CELLS - 1) .. ', the server ' .. listOf(r.symbols, 0, CELLS - 1)
    elseif tierOf(grid) ~= r.tier then
        wrong = 'the board wins jackpot tier ' .. tierOf(grid) .. ', the server paid tier ' .. r.tier
    elseif r.tier >= 0 and r.poolBefore and r.jackpot < r.poolBefore then
        wrong = 'the ' .. TIER_NAMES[r.tier] .. ' jackpot paid ' .. r.jackpot .. ' of a pool of ' .. r.poolBefore
    elseif win ~= r.win then
        wrong = 'the board pays ' .. win .. ', the server paid ' .. r.win
    elseif expected ~= r.balance then
        wrong = 'the balance should be ' .. expected .. ', the server says ' .. r.balance
    end
    m.balance = r.balance
    m.spinText = string.format('spin %d: grid %s wilds %s, %d lines pay, scatter x%d, win %d, %s (server: win %d balance %d)',
                               m.round, listOf(grid, 0, CELLS - 1), listOf(r.wilds, 0, CELLS - 1),
                               res.iItemPrizeCount, res.iScatterMultiple, win,
                               r.tier >= 0 and (TIER_NAMES[r.tier] .. ' jackpot ' .. r.jackpot) or 'no jackpot',
                               r.win, r.balance)
    if wrong then
        m.mismatches = m.mismatches + 1
        m.spinText = m.spinText .. ' ' .. wrong
        fail(wrong)
        return finishSpin()
    end
    m.agreed = m.agreed + 1
    if r.tier >= 0 then return enterJackpot(r) end
    finishSpin()
end

local function stopReels()
    local r = m.server
    for c = 0, REELS - 1 do
        Utilities.TimerHelper.addCallback2(function()
            if m.failure or m.leaving then return end
            local column = {}
            for row = 0, ROWS - 1 do column[row + 1] = r.symbols[c * ROWS + row] end
            m.reels[c]:stopRoll(column)
        end, STOP_AFTER + STOP_STEP * c)
    end
end

function m.spin()
    m.round = m.rounds + 1
    dropWatch()
    m.watch = Utilities.TimerHelper.addCallback2(function()
        m.watch = nil
        if not (m.failure or m.done or m.leaving) then
            fail(string.format('it did not end in %d s: %s', SPIN_SECONDS, waitingFor()))
        end
    end, SPIN_SECONDS)
    m.server, m.stopped = nil, 0
    for c = 0, REELS - 1 do m.reels[c]:startRoll() end
    m.session:SendMsgFromLua(SPIN, string.pack('<i4i4i4', m.round, PER_LINE, LINES))
end

local function onResult(s)
    local r, why = readResult(s)
    if not r then return fail(why) end
    if r.round ~= m.round then return fail('a result for spin ' .. r.round) end
    -- The pool as last pushed, before this spin fed it.
    r.poolBefore = r.tier >= 0 and m.pools and m.pools[r.tier] or nil
    m.server = r
    stopReels()
end

local function onPools(s)
    local p, why = readPools(s)
    if not p then return fail(why) end
    m.pushes = m.pushes + 1
    m.pools = p
    m.num:RefreshJpData(p[0], p[1], p[2], p[3], p[4])
end

local function setUp()
    local prizeObj, jackpotObj = SceneObject.Find('prize'), SceneObject.Find('jackpot')
    local prize = prizeObj and prizeObj:GetComponent('Slot_PrizeMain')
    local num = jackpotObj and jackpotObj:GetComponent('Brak_NumMain')
    if not (prize and num) then return 'no prize table or jackpot counters in the scene' end
    prize:init(Slot_GameConfig.parseGameConfig(PATH .. '/config/config@' .. PATH))
    local atlas = AssetCache.Instance:GetAssetSync(PATH .. '/art@atlas')
    if not atlas then return 'no atlas ' .. PATH .. '/art@atlas' end
    m.sprites = {}
    for id = 0, SYMBOLS - 1 do m.sprites[id] = atlas:GetSprite('sym_' .. id) end
    m.drawn = {}
    m.reels = {}
    for c = 0, REELS - 1 do
        local o = SceneObject.Find('reels/reel_' .. c)
        local reel = o and o:GetComponent('Brak_LogicRoller')
        local drawn = {}
        m.drawn[c] = drawn
        if not reel then return 'no reel ' .. c end
        -- The ring's nodes, bottom to top.
        local items = {}
        for k = 0, reel.iGridCount - 1 do items[k + 1] = o.transform:Find('item_' .. k).sceneObject end
        reel.pItems = items
        reel.iRandIds = { 0, 1, 2, 3, 4, 5, 6, 7 }
        reel.iRandRates = DRAW_WEIGHTS
        reel.onRandItemData = function() return reel:getRandId() end
        reel.onSetItemData = function(item, id)
            drawn[item.name] = id >= 0 and id or nil
            item:GetComponent('Image').sprite = id >= 0 and m.sprites[id] or nil
        end
        reel.onStop = function()
            m.stopped = m.stopped + 1
            if m.stopped == REELS and not m.failure then settle() end
        end
        m.reels[c] = reel
    end
    num:LoadNumIcon(SpriteAtlasAsset.fromAtlas(atlas))
    m.counters = {}
    for k = 0, TIERS - 1 do
        local o = jackpotObj.transform:Find('jp_' .. k).sceneObject
        num:AddJp(o:GetComponent('Brak_NumJp'), k)
        m.counters[k] = o
    end
    num:InitComplete()
    m.num, m.prize = num, prize
end

function main_43(runner, session)
    m.runner, m.session = runner, session
    local ok, why = pcall(setUp)
    if not ok or why then
        m.failure = tostring(why)
        return
    end
    session.authenHandler = function(ok)
        if ok then session:SendSitdownReq(1) end
        return true
    end
    session.sitDownHandler = function(ok)
        if ok then m.spin() end
        return ok
    end
    session.globalNetHandler = function(id, len, bytes, len2)
        if m.failure or m.leaving then return true end
        local handler = bytes[1] == RESULT and onResult or bytes[1] == POOLS and onPools or nil
        if handler then
            local ok, err = pcall(handler, bytes:tostring())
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
    dropWatch()
    m.runner:returnToLobby()
end
