-- What the demo slot titles share: their log and failure, the spin's
-- watchdog, the session's way in (authenticate, sit down, take the play
-- server's messages) and, for the titles on the older reels, the whole spin:
-- reels started, the server's result read and shown, the board evaluated and
-- compared with the server's, the win shown, the title's own features in
-- turn, the next spin. A title loads it with require('slot_title') and keeps
-- only what is its own.
local T = {}

function T.listOf(t, first, last)
    local out = {}
    for i = first, last do out[#out + 1] = tostring(t[i]) end
    return table.concat(out, ',')
end

-- How many of the board's columns show the item (cells column by column).
function T.columnsWith(grid, reels, rows, id)
    local columns = 0
    for c = 0, reels - 1 do
        for r = 0, rows - 1 do
            if grid[c * rows + r] == id then
                columns = columns + 1
                break
            end
        end
    end
    return columns
end

-- The three-reel titles' five lines: the row each takes in each column.
local THREE_REEL_ROWS = { [0] = { 1, 1, 1 }, { 0, 0, 0 }, { 2, 2, 2 }, { 0, 1, 2 }, { 2, 1, 0 } }

-- The wild cells of three-reel line `rule` that stand at or past its break,
-- read from the left: the first item that is no wild leads, a wild stands in
-- for any lead but `cherry`, and the first other cell breaks the line. None
-- when the line runs through (or `rule` is no line).
function T.wildsPastBreak(grid, wilds, rule, cherry)
    local rows, lead, broken, cells = THREE_REEL_ROWS[rule], -1, false, {}
    if not rows then return cells end
    for c = 0, 2 do
        local pos = c * 3 + rows[c + 1]
        local wild = wilds[pos] > 0
        if not broken then
            if wild then
                broken = lead == cherry
            elseif lead < 0 or grid[pos] == lead then
                lead = grid[pos]
            else
                broken = true
            end
        end
        if broken and wild then cells[#cells + 1] = pos end
    end
    return cells
end

-- A three-reel title's paying line `it` whose wilds stand past its break
-- lights them as its board reads them: every line of the whole (kinds 1 to
-- 5) and every line of a board of line mode 6 count every wild on it, a
-- board of line mode 5 only those before the break. Gives what is wrong
-- (nil when nothing) and whether the line has such wilds.
function T.judgePastBreak(it, grid, wilds, lineMode, cherry)
    local cells = T.wildsPastBreak(grid, wilds, it.iRuleId, cherry)
    local counted = it.iMixGroup <= 5 or lineMode == 6
    for _, pos in ipairs(cells) do
        if (it.iPosFlags[pos] == 1) ~= counted then
            return string.format('line %d (line mode %d) %s its wild past the break at cell %d', it.iRuleId, lineMode,
                                 counted and 'leaves dark' or 'lights', pos), true
        end
    end
    return nil, #cells > 0
end

-- The helpers of one title over its state table `m` (the counts the hall
-- reads and the lines it copies): `name` heads its logged errors, `script`
-- names their source.
function T.base(m, name, script)
    local t = { listOf = T.listOf, columnsWith = T.columnsWith }
    function m.shownAt(n) return m.log[n] end

    function t.show(text)
        m.logged = m.logged + 1
        m.log[m.logged] = text
    end

    -- The first failure ends the play; it names its spin.
    function t.fail(text)
        if m.failure then return end
        m.failure = 'spin ' .. (m.round or 0) .. ': ' .. text
        LogManager.getInst():LogError(name .. ': ' .. m.failure, script, 0)
    end

    function t.logError(text) LogManager.getInst():LogError(name .. ': ' .. text, script, 0) end

    -- What the spin saw, in order, for its trace line.
    function t.note(text) m.events[#m.events + 1] = text end

    function t.dropWatch()
        if m.watch then Utilities.TimerHelper.dropCallback(m.watch) end
        m.watch = nil
    end

    -- A spin that has not ended in `seconds` of game time ends the play with
    -- what it still waits for.
    function t.watch(seconds, waitingFor)
        t.dropWatch()
        m.watch = Utilities.TimerHelper.addCallback2(function()
            m.watch = nil
            if not (m.failure or m.done or m.leaving) then
                t.fail(string.format('it did not end in %d s: %s', seconds, waitingFor()))
            end
        end, seconds)
    end

    -- The title's entry: its scene set up (a text says why it cannot be),
    -- then the centre, the play server and the seat; `seated` starts the
    -- play, `handlers` take the play server's messages by their type.
    function t.play(runner, session, setUp, seated, handlers)
        m.runner, m.session = runner, session
        local ok, why = pcall(setUp)
        if not ok or why then
            m.failure = tostring(why)
            t.logError(m.failure)
            return
        end
        session.authenHandler = function(ok)
            if ok then session:SendSitdownReq(1) end
            return true
        end
        session.sitDownHandler = function(ok)
            if ok then seated() end
            return ok
        end
        session.globalNetHandler = function(id, len, bytes, len2)
            if m.failure or m.leaving then return true end
            local handler = handlers[bytes[1]]
            if handler then
                local ok, err = pcall(handler, bytes:tostring())
                if not ok then t.fail(tostring(err)) end
            end
            return true
        end
        if runner:getServerInfo() then
            m.centre = runner.sIP .. ':' .. runner.iPort
            session:CentServerStart(runner.sIP, runner.iPort)
        end
        m.started = true
    end

    -- The spin asked of the play server: its round, the bet per line, the lines.
    function t.askSpin(perLine, lines)
        m.session:SendMsgFromLua(110, string.pack('<i4i4i4', m.round, perLine, lines))
    end

    -- A result that cannot be shown: logged and counted; the spin shows no feature.
    function t.rejected(why)
        t.logError('spin ' .. m.round .. ' rejected: ' .. why)
        m.rejected = m.rejected + 1
        m.rejectedWhy = why
        t.note('rejected')
    end

    -- The machine stops on the server's board once its base time is up:
    -- `stop(r)` stops it on r's board (false: on the board it showed before).
    -- With `waitsForStart` the stop also waits for the machine's last reel to
    -- start (its start callback calls `started`): such a machine drops a stop
    -- asked while it is still starting, which a slow frame can bring.
    function t.stopper(stop, waitsForStart)
        local s = {}
        local STARTING = 1
        function s.now()
            if waitsForStart and s.machine and s.machine.slotStatus == STARTING then
                s.due = true
                return
            end
            s.due = false
            local r = m.pending
            m.pending = nil
            stop(r)
        end
        function s.baseTime()
            t.note('base time')
            if m.pending ~= nil then s.now() end
        end
        function s.started()
            if s.due then s.now() end
        end
        -- A result (false: none to show) for the `machine` still spinning or already at base time.
        function s.result(r, machine)
            s.machine = machine
            m.pending = r
            if machine.natureStopState >= 1 then s.now() end
        end
        return s
    end

    -- The newer machine `m.slot`'s board of `reels` rollers of `rows` cells
    -- each, cell by cell (column by column from the top).
    function t.newerGrid(reels, rows)
        local ids = {}
        for c = 0, reels - 1 do
            local roller = m.slot:GetSlotRoller(c, 0)
            for r = 0, rows - 1 do ids[c * rows + r] = roller:getGridFromTop(r):getGridId() end
        end
        return ids
    end

    -- A stopper of the newer machine onto the `cells` of a result's symbols
    -- (of the board shown before when there is none), every `fastEvery`-th spin fast.
    function t.newerStopper(cells, fastEvery)
        return t.stopper(function(r)
            local ids = r and r.symbols or m.last
            local result = {}
            for k = 0, cells - 1 do result[k + 1] = ids[k] end
            m.slot:stop(result, m.round % fastEvery == 0)
        end)
    end

    -- The play server's results as `read` gives them (nil and why: it cannot
    -- be shown, the play fails and the machine comes to rest on the board it
    -- showed before), each of this spin given to the `stopper`.
    function t.resultTaker(read, stopper)
        return function(s)
            local r, why = read(s)
            if not r then
                t.fail(why)
                return stopper.result(false, m.slot)
            end
            if r.round ~= m.round then return t.fail('a result for spin ' .. r.round) end
            m.server = r
            t.note('result')
            stopper.result(r, m.slot)
        end
    end

    -- The board's first `cells` cells and their wilds priced by the prize table.
    function t.price(prize, grid, wilds, cells)
        local ids, w = engine.array('int', cells), engine.array('int', cells)
        for k = 0, cells - 1 do
            ids[k] = grid[k] or -1
            w[k] = wilds[k]
        end
        prize:setResult(ids, w)
        return prize.m_pSlotPrizeResult
    end

    -- What the priced board's lines and scatter pay, one text each.
    function t.prizeItems(res)
        local items = {}
        for i = 0, res.iItemPrizeCount - 1 do
            local it = res.items[i]
            items[#items + 1] = string.format('line %d %dx%d pays %d', it.iRuleId, it.iLineType, it.iItemId, it.iPrize)
        end
        if res.iScatterMultiple > 0 then items[#items + 1] = 'scatter x' .. res.iScatterMultiple end
        return items
    end

    -- One spin on the title's sequencer `m.seq`: `start()` starts the machine
    -- and the spin is asked for (the step waits for `started`), `settle()`
    -- prices the board it rests on and gives the win, shown by `showWin()`
    -- when lines pay (its trigger `shown`), then each of `steps`, and
    -- `after()` once all ran. `seconds` and `waiting` are the watchdog's;
    -- `reset()` clears the title's state of the spin before.
    -- A presentation step whose script fails ends the play, naming the
    -- script and the error; the sequencer then goes on at once.
    function t.guarded(step)
        return function()
            local ok, key = pcall(step)
            if ok then return key end
            t.fail(script .. ': a presentation step failed: ' .. tostring(key))
            return ''
        end
    end

    function t.sequencedSpin(def)
        m.round = m.rounds + 1
        t.watch(def.seconds, def.waiting)
        m.server, m.pending, m.events = nil, nil, {}
        if def.reset then def.reset() end
        local seq = m.seq
        seq:AddNewSequence(t.guarded(function()
            def.start()
            t.askSpin(def.perLine, def.lines)
            return def.started
        end))
        seq:AddNewSequence(t.guarded(function()
            local win = def.settle()
            if win > 0 and m.prize.m_pSlotPrizeResult.iItemPrizeCount > 0 and not (def.quiet and def.quiet()) then
                def.showWin()
                return def.shown
            end
            return ''
        end))
        for _, step in ipairs(def.steps or {}) do seq:AddNewSequence(t.guarded(step)) end
        seq:StartSequence(t.guarded(def.after), function() t.fail('its presentation was cancelled') end)
    end

    -- `before` runs first (a queue to clear, a feature to stop).
    function t.leaving(before)
        function m.leave()
            m.leaving = true
            if before then before() end
            t.dropWatch()
            m.runner:returnToLobby()
        end
    end
    t.leaving()
    return t
end

-- The scene's lamp ring "lamps", its `component` (the newer or the older
-- framework's) over `count` lamps "lamp_0" … each lit through its "bg": the
-- head slows from a lamp each fixed step to a lamp each 0.03 s over its run,
-- and `stopped()` runs once it came to rest; `what` names the ring. Gives the
-- ring, or nil and what is missing.
function T.lampRing(component, count, what, stopped)
    local obj = SceneObject.Find('lamps')
    local ring = obj and obj:GetComponent(component)
    if not ring then return nil, 'no ' .. what .. ' in the scene' end
    local lamps = {}
    for k = 0, count - 1 do
        local lamp = obj.transform:Find('lamp_' .. k)
        if not (lamp and lamp:Find('bg')) then return nil, 'the ' .. what .. ' has no lamp ' .. k end
        lamps[k + 1] = lamp.sceneObject
    end
    ring.m_objLamp = lamps
    ring.m_lampCurve = { Curve.Linear(0, 0, 1, 0.03) }
    ring.OnTurn_Exit = function() stopped() end
    return ring
end

-- Whether lamp k of a ring is lit.
function T.lampLit(ring, k)
    return ring.m_objLamp[k].transform:Find('bg').sceneObject:GetComponent('Image').color.r > 0.5
end

-- A single reel beside the reels (newer or older) whose four views show by
-- name (`nameOf`) the values 0 to `none` it draws in turn while it spins,
-- starting on `none`; `what` names it when a view has no name label.
function T.namedReel(reel, obj, none, nameOf, what)
    reel.fItemHeight, reel.iShowCount, reel.iGridCount = 60, 1, 4
    reel.fStartSpd, reel.fNormalSpd, reel.fStopSpd, reel.fRollSpdUp = 200, 1200, 900, 200
    reel.fRollBounceDistance, reel.fRollBounceSpd = 0.3, 300
    local drawn = 0
    reel.onRandItemData = function()
        drawn = (drawn + 1) % (none + 1)
        return drawn
    end
    reel.onSetItemData = function(item, v)
        local label = item.transform:Find('name')
        if label then label.sceneObject:GetComponent('Label').text = nameOf(v) end
    end
    -- One value for each view of the ring, top first: it starts on `none` everywhere.
    reel:init({ none, none, none, none })
    for k = 0, 3 do
        if not obj.transform:Find('item' .. k .. '/name') then return what .. ' has no name on item ' .. k end
    end
end

-- The newer frame's machine in the scene: its reels (`slot`, on the object
-- `obj`), prize table (`prize`, read from the title's config at `path`) and
-- win show (`fx`, on the object `view`); nil and why when one is missing.
function T.newerMachine(path)
    local slotObj, prizeObj = SceneObject.Find('slot'), SceneObject.Find('prize')
    local slot = slotObj and slotObj:GetComponent('Slot_Main')
    local prize = prizeObj and prizeObj:GetComponent('Slot_PrizeMain')
    local view = SceneObject.Find('slot_effect')
    local fx = view and view:GetComponent('Slot_EffectMain')
    if not (slot and prize and fx) then return nil, 'no slot machine in the scene' end
    local config = Slot_GameConfig.parseGameConfig(path .. '/config/config@' .. path)
    prize:init(config)
    return { obj = slotObj, slot = slot, prize = prize, fx = fx, view = view, config = config }
end

-- A follower of the reels' draws along their `strips` (0-based, one a
-- reel): m.stripDraws counts the draws, and m.offStrip() gives, once a spin,
-- the first draw out of its strip's order (nil when none) and starts
-- following afresh. `draw(col, id)` takes one draw of reel col.
function T.stripFollower(m, strips)
    local follow, off = {}, nil
    m.stripDraws = 0
    function m.offStrip()
        local why = off
        follow, off = {}, nil
        return why
    end
    -- Another board's strips are followed from the next draw on.
    function m.followStrips(other) strips, follow = other, {} end
    return function(col, id)
        local strip, at = strips[col], {}
        local before = follow[col]
        for i = 0, strip.Length - 1 do
            if strip[i] == id and (not before or before[(i - 1) % strip.Length]) then at[i] = true end
        end
        if not next(at) then
            off = off or string.format('reel %d drew %d out of its strip\'s order', col, id)
            for i = 0, strip.Length - 1 do if strip[i] == id then at[i] = true end end
        end
        follow[col] = at
        m.stripDraws = m.stripDraws + 1
    end
end

-- The reels spin the title's base strips (its reel file's first group): each
-- reel draws the symbols of its own strip one after another, every draw
-- followed along its strip (T.stripFollower). The newer reels ask for each
-- draw of a symbol above 0 twice over (`askedTwice`); their titles' strips
-- carry no such symbol twice in a row, so the two are one draw.
function T.spinStrips(m, slot, config, reels, askedTwice)
    local strips = config:getReelConfig(0, 0, 0, 0, 1, 0)
    for c = 0, reels - 1 do
        if strips[c].Length < 1 then return 'the reel file has no strip for reel ' .. c end
    end
    slot:setReelConfigs(strips)
    local draw, last = T.stripFollower(m, strips), {}
    slot.onRandGridId = function(col, id)
        if not (askedTwice and id > 0 and last[col] == id) then draw(col, id) end
        last[col] = id
        return id
    end
    local offStrip = m.offStrip
    function m.offStrip()
        last = {}
        return offStrip()
    end
end

-- The newer frame's reels as the demo titles lay them out: `reels` rollers
-- of three rows, one a column, each drawing from the `symbols` symbols while
-- it spins, and their motion; the machine's init follows.
function T.newerReels(slot, reels, symbols)
    local pool, shown, sizes, cells, pools, starts, stops = {}, {}, {}, {}, {}, {}, {}
    for id = 1, symbols do pool[id] = id - 1 end
    for c = 1, reels do
        shown[c], sizes[c], pools[c] = 3, 1, pool
        cells[c] = { 3 * c - 3, 3 * c - 2, 3 * c - 1 }
        if c < reels then starts[c], stops[c] = 0.1, 0.2 end
    end
    slot.rollerCol, slot.rollerRow = reels, 1
    slot.rollerShowGridCount, slot.gridSize, slot.rollerPos = shown, sizes, cells
    slot.gridInterval = 100
    slot.rollerSizeAndInterval = Rect(150, 0, 140, 300)
    slot.iItemIdPools = pools
    slot.rollStartSpd, slot.rollMoveSpd, slot.rollSpdUp, slot.rollStopSpd = 600, 3000, 600, 3000
    slot.rollBounceDistance, slot.rollBounceSpd, slot.rollBaseTime = 0.3, 300, 1.0
    slot.rollStartInterval, slot.rollStopInterval = starts, stops
    slot.fPreRollStopInterval, slot.rollerDelayAfterStop = 0.2, 0.3
end

-- The newer frame's board of `def.reels` reels and `def.symbols` symbols,
-- spinning the title's strips (T.spinStrips), laid out and shown on
-- `def.first` (one symbol a cell) with the sprites of the atlas `def.atlas`; its classic win show draws the scene's pay lines,
-- notes each line and, when all are shown, sets the sequencer's trigger
-- 'win'. The board shown is kept in m.last. Returns the atlas, or nil and
-- what is missing.
-- The player who stops a spin fast skips its classic win show (either
-- framework's): it must rest at once on its last picture, every winning cell
-- lit, the others dark, no pay line drawn. `report(text)` takes what is wrong.
function T.skipWinShow(m, fx, report)
    m.skipping = true
    fx:quickShowResult()
    if m.skipping then report('the skipped win show did not end at once') end
end

-- The show's end: after a skip, its picture is checked (T.skipWinShow).
function T.winShowEnded(m, t, fx, prize, cells, report)
    if not m.skipping then return end
    m.skipping = false
    m.skipped = (m.skipped or 0) + 1
    local flags = prize.m_pSlotPrizeResult.iPosFlags
    for k = 0, fx.lineObject.Length - 1 do
        local line = fx.lineObject[k]
        if line and line.activeSelf then return report('the skipped win still draws line ' .. k) end
    end
    local winning, shown = {}, {}
    for pos = 0, cells - 1 do
        local info = fx.effectInfos[pos]
        if flags[pos] == 1 then winning[#winning + 1] = pos end
        if info ~= nil and info.goRemind ~= nil and info.goRemind.activeSelf then shown[#shown + 1] = pos end
    end
    winning, shown = table.concat(winning, ','), table.concat(shown, ',')
    if winning ~= shown then
        return report('the skipped win lights cells ' .. (shown ~= '' and shown or 'none') .. ', its winning cells are ' .. winning)
    end
    t.note('skipped')
end

-- Where an effect a win show places itself stands on `slot` (either
-- framework's reels, `rows` rows): the lower left corner of its cell.
function T.cellOrigin(slot, rows, col, row)
    return Vector2(slot.rollerSizeAndInterval.x * col, slot.gridInterval * (rows - 1 - row))
end

-- The board's wild cells shown one by one by the win show `fx` under `node`,
-- each for its time, held while the next comes, and all put away at the end;
-- `grid` holds the reels (`slot`, `reels`, `rows`). The spin waits for
-- `trigger`, or for nothing ('') on a board without wilds; `report(text)`
-- takes what is wrong.
local WILD_SECONDS = 1.1
function T.showWilds(m, t, fx, grid, node, trigger, report)
    local r, cells = m.server, {}
    for c = 0, grid.reels - 1 do
        for row = 0, grid.rows - 1 do
            if r.wilds[c * grid.rows + row] > 0 then cells[#cells + 1] = { c, row } end
        end
    end
    if #cells == 0 then return '' end
    local tr = node.transform
    m.wildShowing, m.wildPaced = true, false
    m.wildShows, m.wildCellsShown = m.wildShows or 0, m.wildCellsShown or 0
    Utilities.TimerHelper.addCallback2(function()
        if m.failure or m.leaving or not m.wildShowing then return end
        local want = T.cellOrigin(grid.slot, grid.rows, cells[1][1], cells[1][2])
        if tr.childCount ~= 1 then
            report('the wild show holds ' .. tr.childCount .. ' effects at its first wild')
        elseif Vector2.Distance(tr:GetChild(0).anchoredPosition, want) > 0.5 then
            report(string.format('the first wild shows away from its cell at %.0f,%.0f', want.x, want.y))
        end
    end, WILD_SECONDS / 2)
    Utilities.TimerHelper.addCallback2(function() m.wildPaced = m.wildShowing end, WILD_SECONDS * #cells - 0.05)
    fx:playWildEffect(node, function()
        m.wildShowing = false
        if not m.wildPaced then report('the wild show ended before each of its ' .. #cells .. ' wilds had its time') end
        -- Its effects are gone by the next frame.
        Utilities.TimerHelper.addCallback2(function()
            if m.failure or m.leaving then return end
            if tr.childCount ~= 0 then report('the wild show left ' .. tr.childCount .. ' effects') end
            m.wildShows, m.wildCellsShown = m.wildShows + 1, m.wildCellsShown + #cells
            t.note('wilds shown')
            m.seq:SetTrigger(trigger)
        end, 0.05)
    end)
    t.note('wilds')
    return trigger
end

function T.newerBoard(m, t, machine, def)
    local slot, prize, view, fx = machine.slot, machine.prize, machine.view, machine.fx
    T.newerReels(slot, def.reels, def.symbols)
    slot:init(prize, SceneObject.Find('roller_res'), SceneObject.Find('grid_res'))
    local atlas = AssetCache.Instance:GetAssetSync(def.atlas)
    if not atlas then return nil, 'no atlas ' .. def.atlas end
    for id = 0, def.symbols - 1 do slot:setGridSprite(id, atlas:GetSprite('sym_' .. id)) end
    for c = 0, def.reels - 1 do slot:SetRollerParams(slot:GetSlotRoller(c, 0), c, 0) end
    local missing = T.spinStrips(m, slot, machine.config, def.reels, true)
    if missing then return nil, missing end
    slot:initPos()
    slot:initGridId(def.first)
    m.last = {}
    for k = 0, #def.first - 1 do m.last[k] = def.first[k + 1] end

    fx:initPos(slot, prize)
    -- The title's effects are assets of its bundle's effects folder.
    fx:initRes(def.path .. '/effects@icon_', def.symbols, def.path .. '/effects@remind')
    fx:initLine(view.transform:Find('lines').sceneObject)
    fx:showRealLine(-1)
    fx.onOneComplete = function(i, line) t.note('line ' .. line) end
    fx.onAllCompleteFinal = function()
        T.winShowEnded(m, t, fx, prize, #def.first, t.fail)
        t.note('win shown')
        m.seq:SetTrigger('win')
    end
    return atlas
end

-- The title's rules pages as the player reads them once, after the first
-- spin's win: the page opens over its backdrop, the player presses its right
-- button until every page has turned in and the first is back (the carousel
-- wraps), then its return button. The road presses the button the script
-- names (`pressPath`, one press each time `pressAsk` grows). Each paytable
-- text of the first page must read as the title's own table `def.texts`
-- (slot name -> text) and each page turned in must stand in the middle.
-- `def.component` is the page's class, `def.showType` its paytable kind
-- (1 multiples, 2 for `def.unitBet`), `def.items`, `def.groups`, `def.marks`
-- its symbols, mixed groups and the symbols it shows; with `def.rise` the
-- pages rise into place and must stand there once open.
function T.rulesPages(m, t, def)
    local r, PAGES, TABLE = {}, 3, 'root/item_all/item1/table/'
    local obj, pages, turns, open
    m.rulesRead, m.rulesTurned, m.pressAsk = 0, 0, 0
    local function press(button)
        m.pressPath = 'rules/root/btn/' .. button
        m.pressAsk = m.pressAsk + 1
    end
    local function pageAt(n) return obj.transform:Find('root/item_all/item' .. n) end

    -- What the scene lacks for the pages, or nothing.
    function r.setUp(prize)
        obj = SceneObject.Find('rules')
        pages = obj and obj:GetComponent(def.component)
        if not pages then return 'no rules pages in the scene' end
        pages.pageCount, pages.itemWidth = PAGES, 600
        pages.showDuration, pages.hideDuration, pages.moveDuration = 0.2, 0.2, 0.25
        -- With `def.rise` the pages rise from below the screen and sink back, else they zoom in and out.
        if def.rise then pages.showType = 1 end
        pages.iShowPrizeType, pages.iUnitBet, pages.iBetLine = def.showType, def.unitBet or 0, 1
        pages.iItemCount, pages.iMixGroupCount, pages.iShowPrizeMarks = def.items, def.groups or 0, def.marks
        pages.sItemTextName, pages.sMixGroupItemTextName = '', ''
        pages.pPrizeMain = prize
        pages:init()
        for n = 1, PAGES do
            if not pageAt(n) then return 'the rules pages have no page ' .. n end
        end
        for _, button in ipairs({ 'right', 'return' }) do
            if not obj.transform:Find('root/btn/' .. button) then return 'the rules pages have no ' .. button .. ' button' end
        end
        pages:initPrizeTexts(obj.transform, 'root/item_all/item1/table')
        pages:showPrizeInfo()
        pages.onShowComplete = function()
            local y = obj.transform:Find('root').anchoredPosition.y
            if def.rise and math.abs(y) > 0.5 then return t.fail(string.format('the rules pages rose to %.1f, not to 0', y)) end
            t.note('rules open')
            press('right')
        end
        pages.onMoveEnd = function()
            local n = pages.pageNum
            turns[#turns + 1] = n
            local x = pageAt(n).anchoredPosition.x
            if math.abs(x) > 0.5 then return t.fail(string.format('rules page %d stands at %.1f once turned in', n, x)) end
            if #turns < PAGES then press('right') else press('return') end
        end
        pages.onHideComplete = function()
            open = false
            m.rulesRead, m.rulesTurned = m.rulesRead + 1, #turns
            local want = {}
            for k = 1, PAGES do want[k] = k % PAGES + 1 end
            if T.listOf(turns, 1, #turns) ~= T.listOf(want, 1, PAGES) then
                return t.fail('the rules pages turned to ' .. T.listOf(turns, 1, #turns) .. ', not ' .. T.listOf(want, 1, PAGES))
            end
            t.note('rules closed')
            m.seq:SetTrigger('rules')
        end
    end

    -- The sequencer's step: after the first spin, the pages are read (trigger 'rules').
    function r.step()
        if m.rounds ~= 1 or m.rulesRead > 0 then return '' end
        for slot, want in pairs(def.texts) do
            local at = obj.transform:Find(TABLE .. slot)
            local label = at and at.sceneObject:GetComponent('Label')
            local got = label and label.text
            if got ~= want then
                local function lines(text) return "'" .. tostring(text):gsub('\n', ' / ') .. "'" end
                t.fail('the rules paytable ' .. slot .. ' reads ' .. lines(got) .. ', the title pays ' .. lines(want))
                return ''
            end
        end
        -- Each opening starts on the first page, from the closed pose.
        turns, open = {}, true
        pages.pageNum = 1
        pages:initPos()
        pages:show()
        return 'rules'
    end

    function r.waiting()
        if open then return 'its rules pages did not close (' .. #turns .. ' of ' .. PAGES .. ' turned)' end
    end

    -- Once the play is over: the pages were read when a spin was played.
    function r.finished()
        if m.rounds >= 1 and m.rulesRead == 0 then return 'the rules pages were never read' end
    end
    return r
end

-- A result of the older items' boards (15 cells, items 0 to 5), little-endian
-- behind the 8-byte head: round i32, cells u8 (n), n items u8 (column by
-- column, row 0 at the top), n wild multiples u8, line prize i32, scatter
-- multiple i32, win i32, balance i64, then `extra` bytes of the title's own,
-- read by `read(r, s, at)` (a text says why the result cannot be shown);
-- n is `cells` (15 unless given).
-- Gives the result, or nil, why and the round when it could be read.
function T.readOlderResult(s, extra, read, cells)
    local HEAD, CELLS, ITEMS = 8, cells or 15, 6
    if #s < HEAD + 5 then return nil, 'a result of ' .. #s .. ' bytes' end
    local r = { items = {}, wilds = {} }
    r.round = string.unpack('<i4', s, HEAD + 1)
    local n = string.byte(s, HEAD + 5)
    if n ~= CELLS then return nil, 'a result of ' .. n .. ' cells', r.round end
    if #s < HEAD + 5 + 2 * n + 20 + (extra or 0) then return nil, 'a result of ' .. #s .. ' bytes', r.round end
    for k = 0, n - 1 do
        r.items[k] = string.byte(s, HEAD + 6 + k)
        r.wilds[k] = string.byte(s, HEAD + 6 + n + k)
        if r.items[k] >= ITEMS then return nil, 'item ' .. r.items[k] .. ' at cell ' .. k .. ' is no item', r.round end
    end
    r.line, r.scatter, r.win, r.balance = string.unpack('<i4i4i4i8', s, HEAD + 6 + 2 * n)
    local why = read and read(r, s, HEAD + 6 + 2 * n + 20)
    if why then return nil, why, r.round end
    return r
end

-- What the five-reel titles' results start with, little-endian behind the
-- 8-byte head: round i32, 15 symbols u8 (column by column, row 0 at the top,
-- each below `symbols`), 1 spare, 15 wild multiples u8, 1 spare, win i32,
-- balance i64; `size` bytes in all. Gives the board, or nil, why and the round.
function T.readBoard(s, size, symbols)
    local HEAD, CELLS = 8, 15
    if #s < HEAD + size then return nil, 'a result of ' .. #s .. ' bytes' end
    local r = { symbols = {}, wilds = {} }
    r.round = string.unpack('<i4', s, HEAD + 1)
    for k = 0, CELLS - 1 do
        r.symbols[k] = string.byte(s, HEAD + 5 + k)
        r.wilds[k] = string.byte(s, HEAD + 21 + k)
        if r.symbols[k] >= symbols then return nil, 'symbol ' .. r.symbols[k] .. ' at cell ' .. k .. ' is no symbol', r.round end
    end
    r.win, r.balance = string.unpack('<i4i8', s, HEAD + 37)
    return r
end

-- A special board of five columns of three cells, each a little reel of its
-- own (the newer or the older framework's), whose held cells keep what they
-- show through a spin. `items` symbols, `first` the board shown before the
-- first spin; the cells stop on the result field `field` of the server's
-- result; `m.last` keeps the board the cells rest on.
function T.specialBoard(m, t, items, first, field)
    local sb = { COLS = 5, ROWS = 3, CELLS = 15 }
    local CELLS = sb.CELLS

    -- The board's cells, timings and symbols; `speeds` = start, move, speed-up and stop speeds.
    function sb.setUp(board, atlas, speeds)
        board.iCol, board.iRow = sb.COLS, sb.ROWS
        board.iGridWidth, board.iGridHeight, board.iGridHGap = 140, 100, 10
        board.rollStartInterval = 0.05
        board.rollStopInterval = { 0.1, 0.1, 0.1, 0.1, 0.1 }
        board.preRollStopInterval = 0.1
        board.rollerDelayAfterStop = 0.1
        board.rollBaseTime = 0.5
        board.rollStartSpd, board.rollMoveSpd, board.rollSpdUp, board.rollStopSpd = speeds[1], speeds[2], speeds[3], speeds[4]
        board.rollBounceDistance = 0.3
        board.rollBounceSpd = 400
        local pool, none = {}, {}
        for id = 0, items - 1 do pool[id + 1], none[id + 1] = id, 0 end
        board.iItemIdPools = { pool, pool, pool, pool, pool }
        board.iItemValids = none
        board.iRandSpSpriteRates = none
        for id = 0, items - 1 do
            local sprite = atlas:GetSprite('sym_' .. id)
            board:setGridSprite(id, sprite)
            board:setGridSpSprite(id, sprite)
        end
    end

    -- Once the board is built: the first board shown, and the cells' events.
    function sb.start(board)
        board:initPos()
        board.iCurrentResults = first
        board:initGridResult()
        m.last = {}
        for k = 0, CELLS - 1 do m.last[k] = first[k + 1] end
        board.onRollBaseTime = sb.stopper.baseTime
        board.onAllStart = function() sb.stopper.started() end
        board.onRollStop = function(cell) t.note('stop ' .. cell.colIndex) end
        board.onAllRollOver = function()
            t.note('over')
            if m.failure then return end
            m.seq:SetTrigger('board')
        end
        m.board = board
    end

    -- The item each cell shows, by the board's own cells.
    function sb.shownGrid()
        local ids = {}
        for p = 0, CELLS - 1 do ids[p] = m.board:getItem(p):getGridId() end
        return ids
    end

    function sb.cellsWith(grid, id)
        local n = 0
        for p = 0, CELLS - 1 do if grid[p] == id then n = n + 1 end end
        return n
    end

    -- The cells showing `id` hold while `on`: the board locks every cell whose item holds.
    function sb.hold(id, on)
        m.board.iItemValids[id] = on and 1 or 0
        for p = 0, CELLS - 1 do m.board.iGridValids[p] = (on and m.last[p] == id) and 1 or 0 end
    end

    -- At a spin's start: which cells hold (m.heldBefore), counted into m.held.
    function sb.noteHeld()
        m.heldBefore = {}
        local held = 0
        for p = 0, CELLS - 1 do
            m.heldBefore[p] = m.board.iGridValids[p] == 1
            if m.heldBefore[p] then held = held + 1 end
        end
        if held > 0 then
            m.held = m.held + held
            t.note(held .. ' held')
        end
    end

    -- The board the cells came to rest on, once they are all over: gives it
    -- with the server's result, or nothing for a rejected result (the spin's
    -- line then says so).
    function sb.settled()
        local grid = sb.shownGrid()
        m.last = grid
        m.settled = m.round
        m.rounds = m.rounds + 1
        if m.server then return grid, m.server end
        m.spinText = string.format('spin %d: rejected (%s), board on %s', m.round, m.rejectedWhy, T.listOf(grid, 0, CELLS - 1))
    end

    -- The cells held through this spin that no longer show `id`, one text each into `wrong`.
    function sb.checkHeld(grid, id, name, wrong)
        for p = 0, CELLS - 1 do
            if m.heldBefore[p] and grid[p] ~= id then wrong[#wrong + 1] = 'held cell ' .. p .. ' lost its ' .. name end
        end
    end

    -- The result handler: `read(s)` gives the result (or nil, why and its
    -- round); `before(r)` what the title notes of it. A result that cannot
    -- be shown is rejected and the cells come to rest on the board they showed.
    function sb.onResult(read, before)
        return function(s)
            local r, why, round = read(s)
            if (r and r.round or round) ~= m.round then return t.fail('a result for spin ' .. tostring(r and r.round or round)) end
            if not r then
                t.rejected(why)
            else
                if before then before(r) end
                m.server = r
                t.note('result')
            end
            sb.stopper.result(r or false, m.board)
        end
    end

    -- After a spin's last step: its line shown, the cells showing `id` held
    -- while respins are left (m.respinsLeft), then the next spin (m.spin) as
    -- long as paid spins (`spins` unless --spins says) or respins are left,
    -- else `finish()`.
    function sb.afterSpin(id, spins, finish)
        return function()
            m.shown = m.shown + 1
            t.show(m.spinText .. ' [' .. table.concat(m.events, ' ') .. ']')
            if m.failure then return end
            sb.hold(id, m.respinsLeft > 0)
            if m.paidSpins < (m.spins or spins) or m.respinsLeft > 0 then return m.spin() end
            finish()
        end
    end

    sb.stopper = t.stopper(function(r)
        local ids = r and r[field] or m.last
        -- A held cell does not spin: the board keeps what it shows.
        for p = 0, CELLS - 1 do if m.board.iGridValids[p] == 0 then m.board.iTargetResults[p] = ids[p] end end
        m.board:stop()
    end, true)
    return sb
end

-- A win shown line by line on the newer or the older line show `def.fx`
-- over the reels `def.slot` priced by `def.prize`: every pay line drawn in
-- turn over the greyed grid (the drawn lines, children of `def.lines`, must
-- be the `def.count` pay lines the board's prize list names), then each
-- single win lit in turn; the sequencer's 'win' goes once every single win
-- was lit (the cycle lights them again until the next spin; a spin clears
-- `m.cycled`). `def.icons` and `def.remind` name the effects, `def.bg` the
-- backdrop; `def.before(fx)` sets the show's own fields before it starts.
function T.lineByLine(m, t, def)
    local fx, prize, lines = def.fx, def.prize, def.lines
    fx.slotMain, fx.slotPrizeMain, fx.goLineNode, fx.linePrefix = def.slot, prize, lines, 'line_'
    fx.effectIconPath = def.icons
    fx.goEffectRemind = AssetCache.Instance:GetAssetSync(def.remind)
    fx.goIconBgNode = def.bg
    fx.showAllInterval, fx.lastAllInterval, fx.showOneInterval = 0.1, 0.2, 0.2
    fx.bGray, fx.bShowLine, fx.bShowRemindEffect = true, true, true
    if def.before then def.before(fx) end
    fx:init()
    -- `skipped`: the player skipped the drawing, every line came at once.
    fx.onAllLineOver = function(skipped)
        local want, drawn = {}, 0
        for i = 0, fx.m_iPrizeCount - 2 do
            local line = prize.iLineIndexs[i]
            if line >= 0 then want[line] = true end
        end
        for k = 1, def.count do
            local at = lines.transform:Find('line_' .. k)
            local on = at ~= nil and at.sceneObject.activeSelf
            if on ~= (want[k - 1] == true) then
                return t.fail('the win drew line ' .. (k - 1) .. (on and ', which pays nothing' or ' not, which pays'))
            end
            if on then drawn = drawn + 1 end
        end
        m.allLineShows = m.allLineShows + 1
        if skipped then
            m.skipped = m.skipped + 1
            t.note('skipped')
        end
        t.note('all lines ' .. drawn)
        fx:startPlayOneLine()
    end
    fx.onPlayOneLine = function(_, entry, line)
        if m.cycled then return end
        if entry == 0 and fx.m_iLoopCount >= 1 then
            m.cycled = true
            t.note('win shown')
            return m.seq:SetTrigger('win')
        end
        m.singleWins = m.singleWins + 1
        t.note('line ' .. line)
    end
end

-- A title on the older reels: five reels of three rows, three lines at 5 a
-- line, six items. Its result, little-endian behind the 8-byte head:
--   round i32, cells u8 (n), n items u8 (column by column, row 0 at the
--   top), n wild multiples u8, line prize i32, scatter multiple i32, win i32,
--   balance i64, then `def.extra` bytes of the title's own (`def.read`).
-- `def` names the title (`name`, `script`, `path`, `resources`: the app's
-- resources its reels draw with when not its path's, `result`: the result's
-- type, `spinSeconds`, `slot`: the reels' component, `strips`: the reels
-- spin the strips of the title's config), and holds its own steps:
--   read(r, s, at)     fills r from the title's bytes at `at`; a text says
--                      why the result cannot be shown
--   judge(r, grid, wrong)  the title's checks of the evaluated board; true
--                      when a feature of the spin settles the balance later
--   withWin(r)         what the title's own pays into the balance with the win
--   reelStopped(col)   reel col came to rest
--   features           the steps after the win, each a function giving the
--                      trigger it waits for ('' for none)
--   text()             what the features add to the spin's line
--   reset()            the features' state at the start of a spin
--   waiting()          what a feature still waits for, or nil
--   finished()         the run's scenario once the spins are played: a text
--                      says what did not happen
--   setUp(slot, prize, fx, atlas, slotObj)  the title's own scene pieces; a
--                      text says what is missing
--   onResult(r)        a result about to be shown
--   handlers           the title's other messages by their type
function T.olderReels(m, def)
    local t = T.base(m, def.name, def.script)
    local rules = def.rules and T.rulesPages(m, t, def.rules)
    -- With `def.lineByLine` the win shows line by line: every pay line drawn
    -- in turn over the greyed grid, then each single win lit in turn; the
    -- spin goes on once every single win was lit (the cycle lights them
    -- again until the next spin).
    local lineByLine = def.lineByLine
    m.allLineShows, m.singleWins, m.skipped = 0, 0, 0
    m.scatterLights, m.scatterCellsLit, m.wildShows, m.wildCellsShown = 0, 0, 0, 0
    -- Five reels and three lines unless `def.reels`, `def.lines` and the board shown first, `def.first`, say otherwise.
    local REELS, ROWS = def.reels or 5, 3
    local PER_LINE, LINES, CELLS, ITEMS = 5, def.lines or 3, REELS * ROWS, 6
    local FAST_EVERY, SHOW_SECONDS = 3, 0.3
    local FIRST = def.first or { 0, 1, 2, 2, 0, 1, 1, 2, 0, 0, 1, 2, 2, 0, 1 }
    local listOf, note, fail = T.listOf, t.note, t.fail
    t.PER_LINE, t.LINES, t.CELLS, t.REELS, t.ROWS, t.BET = PER_LINE, LINES, CELLS, REELS, ROWS, PER_LINE * LINES

    local function readResult(s) return T.readOlderResult(s, def.extra, def.read, CELLS) end

    -- With `def.tall(data, col, row)` the board is read from the reels' stop
    -- entries, which a tall item's rows share one icon of, and each entry of a
    -- tall item goes to `def.tall`.
    local function shownGrid()
        local ids = {}
        for c = 0, REELS - 1 do
            local roller = m.slot.rollers[c + 1]
            for r = 0, ROWS - 1 do
                if def.tall then
                    local data = roller:getGridByResultDatas(r)
                    ids[c * ROWS + r] = data.iItemId
                    if data.iType ~= 0 then def.tall(data, c, r) end
                else
                    ids[c * ROWS + r] = roller:getGridFromTop(r):getGridId()
                end
            end
        end
        return ids
    end

    local function fastSpin() return m.round % FAST_EVERY == 0 end

    local function cellOrigin(col, row) return T.cellOrigin(m.slot, ROWS, col, row) end

    -- The scatters of the board light on their own cells, column by column,
    -- each where its cell stands. Gives what is wrong, or nil.
    function t.lightScatters()
        local fx, res = m.fx, m.prize.m_pSlotPrizeResult
        local node = fx.goRemindEffect.transform
        local before, cells = node.childCount, {}
        for c = 0, REELS - 1 do
            if res.iScatterColFlags[c] == 1 then fx:playScatterEffect(c) end
            for r = 0, ROWS - 1 do
                if res.iScatterPosFlags[c * ROWS + r] == 1 then cells[#cells + 1] = { c, r } end
            end
        end
        local lit = node.childCount - before
        if lit ~= #cells then return lit .. ' scatter effects lit over ' .. #cells .. ' scatter cells' end
        for k, cell in ipairs(cells) do
            local rt = node:GetChild(before + k - 1)
            local at, want = rt.anchoredPosition, cellOrigin(cell[1], cell[2])
            if rt.sceneObject.name ~= 'scatter' or Vector2.Distance(at, want) > 0.5 then
                return string.format('scatter effect %s stands at %.0f,%.0f, its cell at %.0f,%.0f', rt.sceneObject.name,
                                     at.x, at.y, want.x, want.y)
            end
        end
        m.scatterLights, m.scatterCellsLit = m.scatterLights + 1, m.scatterCellsLit + #cells
        note('scatters lit')
    end

    function t.showWilds(node, trigger)
        return T.showWilds(m, t, m.fx, { slot = m.slot, reels = REELS, rows = ROWS }, node, trigger,
                           function(why) m.wrong[#m.wrong + 1] = why end)
    end

    local stopper = t.stopper(function(r)
        local ids = r and r.items or m.last
        local result = {}
        for k = 0, CELLS - 1 do result[k + 1] = ids[k] end
        -- What the reels lay from here on is the result, not their strips.
        m.stripWatch = false
        m.slot:stop(result, fastSpin())
    end, true)

    -- With `def.strips` the reels spin the strips of the title's config (its
    -- first loop-roll group): while a reel rolls, each icon it brings in
    -- shows the default item, then the strip's next symbol.
    local function spinStrips(slot, config)
        local groups = config.iLoopRollGroups
        if groups.Length < 1 then return 'the title\'s config has no reel strips' end
        slot:setLoopRollGroups(groups)
        local draw, DEFAULT, pending = T.stripFollower(m, groups[0]), 4, {}
        slot.onSetGridInfo = function(icon, id)
            local reel = icon.slotRoller
            if not (m.stripWatch and reel and reel.m_iRollerState == 2) then return end
            local col = reel.rollIndex
            if pending[col] == icon.gridIndex then
                pending[col] = nil
                draw(col, id)
            elseif id == DEFAULT then
                pending[col] = icon.gridIndex
            end
        end
    end

    -- The board the reels came to rest on, evaluated and compared with the server's.
    local function settle()
        local r = m.server
        local grid = shownGrid()
        m.last = grid
        m.settled = m.round
        m.rounds = m.rounds + 1
        if fastSpin() then m.fast = m.fast + 1 end
        if not r then
            -- The server charged the spin it could not show: the balance is read again from the next.
            m.balanced = false
            m.spinText = string.format('spin %d%s: rejected (%s), reels on %s', m.round, fastSpin() and ' fast' or '',
                                       m.rejectedWhy, listOf(grid, 0, CELLS - 1))
            return 0
        end
        local res = t.price(m.prize, grid, r.wilds, CELLS)
        local line, scatter, plate = res.iItemPrize, res.iScatterMultiple, res.iItemPlatePrize
        local win = PER_LINE * (line + plate + scatter * LINES)
        local items = t.prizeItems(res)
        if plate > 0 then items[#items + 1] = 'plate of ' .. res.iItemPlateId .. ' pays ' .. plate end
        local indexes = m.prize.iLineIndexs
        local listed = {}
        for i = 0, indexes.Length - 1 do listed[#listed + 1] = tostring(indexes[i]) end
        local wrong = {}
        if listOf(grid, 0, CELLS - 1) ~= listOf(r.items, 0, CELLS - 1) then wrong[#wrong + 1] = 'the reels show another board' end
        local offStrip = def.strips and m.offStrip()
        if offStrip then wrong[#wrong + 1] = offStrip end
        if line ~= r.line then wrong[#wrong + 1] = 'the line prize differs' end
        if scatter ~= r.scatter then wrong[#wrong + 1] = 'the scatter prize differs' end
        if win ~= r.win then
            wrong[#wrong + 1] = 'the win differs (the board pays ' .. win .. ', the server paid ' .. r.win .. ')'
        end
        local later = def.judge and def.judge(r, grid, wrong, win)
        -- A feature's prize joins the balance once the feature ends.
        m.expect = m.balance + win + (def.withWin and def.withWin(r) or 0) - PER_LINE * LINES
        m.checkBalance = m.balanced
        if m.balanced and not later and m.expect ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
        m.balanced = true
        m.balance = r.balance
        if win > 0 then m.wins, m.paid = m.wins + 1, m.paid + win end
        m.wrong = wrong
        m.spinText = string.format('spin %d%s: grid %s wilds %s, %s, prize list %s, win %d (server: line %d scatter %d win %d balance %d)',
                                   m.round, fastSpin() and ' fast' or '', listOf(grid, 0, CELLS - 1),
                                   listOf(r.wilds, 0, CELLS - 1), #items > 0 and table.concat(items, '; ') or 'no prize',
                                   #listed > 0 and table.concat(listed, ',') or '-', win, r.line, r.scatter, r.win,
                                   r.balance)
        return win
    end

    -- What a spin still waits for when its time is up.
    local function waitingFor()
        if m.server == nil and m.rejectedWhy == nil then return 'no result from the play server' end
        if m.settled ~= m.round then return 'the reels did not stop' end
        local why = rules and rules.waiting()
        if why then return why end
        return def.waiting and def.waiting() or 'its win did not end'
    end

    -- A rejected spin shows no feature.
    local steps = {}
    for _, step in ipairs(def.features or {}) do
        steps[#steps + 1] = function()
            if not m.server then return '' end
            return step()
        end
    end
    if rules then steps[#steps + 1] = rules.step end

    local spin
    local function spun()
        local wrong = m.wrong
        if wrong then
            if #wrong == 0 then m.agreed = m.agreed + 1 else m.mismatches = m.mismatches + 1 end
        end
        wrong = wrong or {}
        m.shown = m.shown + 1
        t.show(m.spinText .. (def.text and def.text() or '') .. (#wrong > 0 and ' ' .. table.concat(wrong, ', ') or '') ..
               ' [' .. table.concat(m.events, ' ') .. ']')
        if #wrong > 0 then return fail(table.concat(wrong, ', ')) end
        if m.rounds < (m.spins or 12) then return spin() end
        t.dropWatch()
        local why = def.finished and def.finished() or (rules and rules.finished())
        if why then return fail(why) end
        m.done = true
    end

    spin = function()
        t.sequencedSpin({
            seconds = def.spinSeconds, waiting = waitingFor, perLine = PER_LINE, lines = LINES,
            reset = function()
                m.rejectedWhy, m.wrong = nil, nil
                if def.reset then def.reset() end
                m.fx:stopEffect()
            end,
            start = function()
                -- Between spins the reels lay boards unwatched: each spin is followed afresh.
                if def.strips then m.offStrip() end
                m.stripWatch = def.strips
                m.slot:start()
            end,
            started = 'reels',
            settle = settle, shown = 'win', steps = steps, after = spun,
            showWin = function()
                if not lineByLine then
                    m.fx:startPlay(SHOW_SECONDS, true)
                    -- The player who stops a spin fast skips its win show too.
                    if fastSpin() then T.skipWinShow(m, m.fx, function(why) m.wrong[#m.wrong + 1] = why end) end
                    return
                end
                m.cycled = false
                if not fastSpin() then return m.fx:startPlayAllLine() end
                -- A fast spin's lines come all at once.
                local shows = m.allLineShows
                m.fx:quickShowResult()
                if m.allLineShows == shows then m.wrong[#m.wrong + 1] = 'the skipped lines did not come at once' end
            end,
        })
    end
    t.spin = spin

    local function onResult(s)
        local r, why, round = readResult(s)
        if (r and r.round or round) ~= m.round then return fail('a result for spin ' .. tostring(r and r.round or round)) end
        if not r then
            -- The reels come to rest on the board they showed before.
            t.rejected(why)
        else
            if def.onResult then def.onResult(r) end
            m.server = r
            note('result')
        end
        stopper.result(r or false, m.slot)
    end

    local function setUp()
        local slotObj, prizeObj = SceneObject.Find('slot'), SceneObject.Find('prize')
        local slot = slotObj and slotObj:GetComponent(def.slot or 'Slot_Main_Old')
        local prize = prizeObj and prizeObj:GetComponent('Slot_PrizeMain_Old')
        local view = SceneObject.Find('slot_effect')
        local fx = view and view:GetComponent(lineByLine and 'Slot_EffectMainNew_Old' or 'Slot_EffectMain_Old')
        if not (slot and prize and fx) then return 'no slot machine in the scene' end
        local path, res = def.path, def.resources or def.path
        local config = Slot_GameConfig_Old.parseGameConfig(path .. '/config/config@' .. path)
        prize:init(config)
        slot.gridInterval = 100
        slot.rollerSizeAndInterval = Rect(150, 0, 140, 300)
        local pool, pools, stops = { 0, 1, 2, 3, 4, 5 }, {}, {}
        for c = 1, REELS do pools[c], stops[c] = pool, 0.2 end
        slot.iItemIdPools = pools
        slot.rollStartInterval = 0.1
        slot.rollStopInterval = stops
        slot.rollerDelayAfterStop = 0.3
        slot.rollBaseTime = 1.0
        slot.rollStartSpd = 600
        slot.rollMoveSpd = 3000
        slot.rollStopSpd = 3000
        slot.rollBounceDistance = 0.3
        slot.rollBounceSpd = 300
        slot:init(prize, SceneObject.Find('roller_res'), SceneObject.Find('grid_res'))
        if def.strips then
            local missing = spinStrips(slot, config)
            if missing then return missing end
        end
        local atlas = AssetCache.Instance:GetAssetSync(res .. '/atlas')
        for id = 0, ITEMS - 1 do slot:setGridSprite(id, atlas:GetSprite('sym_' .. id)) end
        slot:initPos()
        slot:initGridId(FIRST)
        m.last = {}
        for k = 0, CELLS - 1 do m.last[k] = FIRST[k + 1] end

        local lines = view.transform:Find('lines').sceneObject
        if lineByLine then
            T.lineByLine(m, t, { fx = fx, slot = slot, prize = prize, lines = lines, count = LINES,
                                 icons = res .. '/effects/icon_', remind = res .. '/effects/remind',
                                 bg = view.transform:Find('bg').sceneObject })
        else
            fx:initPos(slot, prize)
            fx.linePrefix = 'line_'
            fx:initLine(lines)
            fx:initRes(res .. '/effects/icon_', ITEMS, res .. '/effects/remind')
            fx.onOneComplete = function(i, line) note('line ' .. line) end
            fx.onAllCompleteFinal = function()
                T.winShowEnded(m, t, fx, prize, CELLS, function(why) m.wrong[#m.wrong + 1] = why end)
                note('win shown')
                m.seq:SetTrigger('win')
            end
            if def.scatterEffect then
                local tmpl = AssetCache.Instance:GetAssetSync(res .. '/effects/scatter')
                if not tmpl then return 'no scatter effect ' .. res .. '/effects/scatter' end
                fx.effectScatter = tmpl
            end
        end

        slot.onRollBaseTime = stopper.baseTime
        slot.onAllRollStart = function() stopper.started() end
        slot.onOneRollStop = function(r)
            note('stop ' .. r.rollIndex)
            if def.reelStopped then def.reelStopped(r.rollIndex) end
        end
        slot.onAllRollOver = function()
            note('over')
            if m.failure then return end
            m.seq:SetTrigger('reels')
        end
        local missing = def.setUp and def.setUp(slot, prize, fx, atlas, slotObj, config) or (rules and rules.setUp(prize))
        if missing then return missing end
        m.slot, m.prize, m.fx = slot, prize, fx
        m.seq = Slot_Sequencer_Old.Get(slotObj)
    end

    local handlers = { [def.result] = onResult }
    for id, fn in pairs(def.handlers or {}) do handlers[id] = fn end
    function t.main(runner, session, seated) t.play(runner, session, setUp, seated or spin, handlers) end
    return t
end

-- The newer frame's titles: five Brak reels of three rows, twenty lines at 5
-- a line, eight symbols (the last two drawn less often), stopped one after
-- another on the server's board, and five jackpot counters the pool pushes
-- feed. Their result, little-endian behind the 8-byte head: round i32, 15
-- symbols u8 (column by column, row 0 at the top), 1 spare, 15 wild
-- multiples u8, 1 spare, win i32, balance i64, then 12 bytes of the title's
-- own from head + 49. `settle` runs once every reel has stopped; `t` is the
-- title's base.
function T.brakReels(m, settle, t)
    local b = { HEAD = 8, PER_LINE = 5, LINES = 20, CELLS = 15, SYMBOLS = 8, REELS = 5, ROWS = 3, TIERS = 5 }
    local HEAD, CELLS, SYMBOLS, REELS, ROWS, TIERS = b.HEAD, b.CELLS, b.SYMBOLS, b.REELS, b.ROWS, b.TIERS
    local STOP_AFTER, STOP_STEP = 0.1, 0.05
    -- How often each symbol passes by while a reel spins.
    local DRAW_WEIGHTS = { 14, 14, 14, 14, 14, 14, 8, 8 }

    -- The board, the win and the balance, or why the result cannot be shown.
    function b.readBoard(s)
        local r, why = T.readBoard(s, 60, SYMBOLS)
        if not r then return nil, why end
        return r
    end

    function b.readPools(s)
        if #s < HEAD + 8 * TIERS then return nil, 'pools of ' .. #s .. ' bytes' end
        local p = {}
        for k = 0, TIERS - 1 do p[k] = string.unpack('<i8', s, HEAD + 1 + 8 * k) end
        return p
    end

    -- The board the reels rest on: what each reel last drew into its rows (by
    -- its nodes' names).
    function b.shownGrid()
        local ids = {}
        for c = 0, REELS - 1 do
            local reel = m.reels[c]
            for r = 0, ROWS - 1 do ids[c * ROWS + r] = m.drawn[c][reel:getGridFromTop(r).name] end
        end
        return ids
    end

    function b.startReels()
        m.server, m.stopped = nil, 0
        for c = 0, REELS - 1 do m.reels[c]:startRoll() end
    end

    function b.stopReels()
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

    -- The reels of the scene, drawing the atlas's symbols; a text says what is missing.
    function b.setUpReels(atlas)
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
    end

    -- The counters "jp_0" … under the jackpot object, each its `counter` component.
    function b.setUpCounters(num, jackpotObj, counter, atlas)
        num:LoadNumIcon(SpriteAtlasAsset.fromAtlas(atlas))
        m.counters = {}
        for k = 0, TIERS - 1 do
            local o = jackpotObj.transform:Find('jp_' .. k).sceneObject
            num:AddJp(o:GetComponent(counter), k)
            m.counters[k] = o
        end
    end

    -- The title's prize table, reels and jackpot counters (the `family`'s
    -- "_NumMain" and "_NumJp" components) from its scene and its path's
    -- atlas, once `own(prize, num)` found the title's own pieces; gives the
    -- atlas, or nil and what is missing.
    function b.setUp(path, family, own)
        local prizeObj, jackpotObj = SceneObject.Find('prize'), SceneObject.Find('jackpot')
        local prize = prizeObj and prizeObj:GetComponent('Slot_PrizeMain')
        local num = jackpotObj and jackpotObj:GetComponent(family .. '_NumMain')
        local missing = own and own(prize, num)
        if missing then return nil, missing end
        prize:init(Slot_GameConfig.parseGameConfig(path .. '/config/config@' .. path))
        local atlas = AssetCache.Instance:GetAssetSync(path .. '/art@atlas')
        if not atlas then return nil, 'no atlas ' .. path .. '/art@atlas' end
        missing = b.setUpReels(atlas)
        if missing then return nil, missing end
        b.setUpCounters(num, jackpotObj, family .. '_NumJp', atlas)
        m.num, m.prize = num, prize
        return atlas
    end

    -- A spin: the reels started and the spin asked for, `seconds` its watchdog's.
    function b.spin(seconds, waiting)
        m.round = m.rounds + 1
        t.watch(seconds, waiting)
        b.startReels()
        t.askSpin(b.PER_LINE, b.LINES)
    end

    -- The result handler: `read(s)` the result, `before(r)` what the title
    -- notes of it, then the reels stop on it.
    function b.onResult(read, before)
        return function(s)
            local r, why = read(s)
            if not r then return t.fail(why) end
            if r.round ~= m.round then return t.fail('a result for spin ' .. r.round) end
            if before then before(r) end
            m.server = r
            b.stopReels()
        end
    end

    -- The pool pushes' handler: `refresh(num, pools)` feeds the counters.
    function b.onPools(refresh)
        return function(s)
            local p, why = b.readPools(s)
            if not p then return t.fail(why) end
            m.pushes = m.pushes + 1
            m.pools = p
            refresh(m.num, p)
        end
    end
    return b
end

-- A jackpot title on the Brak reels: a board that shows the scatter (7) in
-- three, four or five columns wins the mini, minor or major pool; the tier's
-- counter squashes, grows back from its pool's new seed, and the jackpot
-- finishes once it stands again. The result's own bytes: jackpot tier i8 (-1
-- none), 3 spare, jackpot i64; the pools (117): 5 pools i64, grand first.
-- `def`: `name`, `script`, `path`, `counters` (the counters' family: its
-- "_NumMain" and "_NumJp" components), and the title's own steps:
--   refresh(num, pools)  the counters fed a pool push
--   present(r, enter, finish)  the spin's presentation once its board agrees:
--                      enter(r) the jackpot when there is one, finish() the spin
--   jackpotDone()      what follows a jackpot that stands again
--   setUp(prize, num)  the title's own pieces; a text says what is missing
function T.jackpotReels(m, def)
    local t = T.base(m, def.name, def.script)
    local fail, listOf = t.fail, T.listOf
    local RESULT, POOLS, SPIN_SECONDS, JACKPOT_SECONDS = 116, 117, 8, 0.7
    local FIRST_JACKPOT_SPIN, SCATTER = 2, 7
    local TIER_NAMES = { [0] = 'grand', 'super', 'major', 'minor', 'mini' }
    local b
    local PER_LINE, LINES, CELLS, REELS, ROWS, TIERS

    local function readResult(s)
        local r, why = b.readBoard(s)
        if not r then return nil, why end
        r.tier = string.unpack('<i1', s, b.HEAD + 49)
        r.jackpot = string.unpack('<i8', s, b.HEAD + 53)
        if r.tier < -1 or r.tier >= TIERS then return nil, 'jackpot tier ' .. r.tier end
        return r
    end

    local function waitingFor()
        if m.server == nil then return 'no result from the play server' end
        if m.stopped < REELS then return m.stopped .. ' of ' .. REELS .. ' reels stopped' end
        if m.tierStopping then return 'its tier reel did not stop' end
        return 'its jackpot did not finish'
    end

    -- The tier reel beside the reels: a single roller of the tiers' names and
    -- "none", turning with the reels and stopped, once the board is read, on
    -- the tier it wins; its middle item must then name that tier.
    local NONE = 5
    local function tierName(v) return v == NONE and 'none' or TIER_NAMES[v] or '' end
    local function setUpTierReel()
        local obj = SceneObject.Find('tier_reel')
        local reel = obj and obj:GetComponent('Slot_SingleRoller')
        if not reel then return 'no tier reel in the scene' end
        reel.iWaitGridCount = 2
        local missing = T.namedReel(reel, obj, NONE, tierName, 'the tier reel')
        if missing then return missing end
        m.tierReel = reel
    end

    local function finishSpin()
        m.shown = m.shown + 1
        t.show(m.spinText)
        if m.failure then return end
        if m.rounds < (m.spins or 20) then return m.spin() end
        t.dropWatch()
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
            if def.jackpotDone then def.jackpotDone() else finishSpin() end
        end, JACKPOT_SECONDS)
    end

    -- The tier the board wins: the scatter in three, four or five columns wins
    -- the mini, minor or major pool; -1 for none.
    local function tierOf(grid)
        local columns = T.columnsWith(grid, REELS, ROWS, SCATTER)
        return columns >= 3 and TIERS - 1 - (columns - 3) or -1
    end

    -- What the priced board pays, one text: its paying lines, or on a title
    -- paid by ways (plain, linked, or plain without the ways of wilds alone)
    -- each symbol's run and ways; a win of more than one way is counted.
    local WAYS_MODES = { [3] = true, [4] = true, [8] = true }
    local function paysOf(res)
        if not WAYS_MODES[m.prize.m_iLineMode] then return res.iItemPrizeCount .. ' lines pay' end
        local items, many = {}, false
        for i = 0, res.iItemPrizeCount - 1 do
            local it = res.items[i]
            items[#items + 1] = string.format('%d in %d columns by %d ways pays %d', it.iItemId, it.iLineType,
                                              it.iCount, it.iPrize)
            many = many or it.iCount > 1
        end
        if many then m.waysWins = m.waysWins + 1 end
        return #items > 0 and 'ways: ' .. table.concat(items, ', ') or 'no ways pay'
    end

    local function settle()
        local r = m.server
        local grid = b.shownGrid()
        local res = t.price(m.prize, grid, r.wilds, CELLS)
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
        m.spinText = string.format('spin %d: grid %s wilds %s, %s, scatter x%d, win %d, %s (server: win %d balance %d)',
                                   m.round, listOf(grid, 0, CELLS - 1), listOf(r.wilds, 0, CELLS - 1),
                                   paysOf(res), res.iScatterMultiple, win,
                                   r.tier >= 0 and (TIER_NAMES[r.tier] .. ' jackpot ' .. r.jackpot) or 'no jackpot',
                                   r.win, r.balance)
        if wrong then
            m.mismatches = m.mismatches + 1
            m.spinText = m.spinText .. ' ' .. wrong
            fail(wrong)
            return finishSpin()
        end
        m.agreed = m.agreed + 1
        local tier = r.tier >= 0 and r.tier or NONE
        m.tierStopping = true
        m.tierReel.onOneRollOver = function(reel)
            m.tierStopping = false
            local shown = reel:getGridFromTop(0).transform:Find('name').sceneObject:GetComponent('Label').text
            if shown ~= tierName(tier) then return fail('the tier reel stopped on ' .. shown .. ', not on ' .. tierName(tier)) end
            m.tierStops = m.tierStops + 1
            def.present(r, enterJackpot, finishSpin)
        end
        m.tierReel:stopRoll({ tier })
    end

    b = T.brakReels(m, settle, t)
    PER_LINE, LINES, CELLS, REELS, ROWS, TIERS = b.PER_LINE, b.LINES, b.CELLS, b.REELS, b.ROWS, b.TIERS

    m.tierStops, m.waysWins = 0, 0
    function m.spin()
        b.spin(SPIN_SECONDS, waitingFor)
        m.tierReel:startRoll()
    end

    -- The pool as last pushed, before this spin fed it.
    local onResult = b.onResult(readResult, function(r) r.poolBefore = r.tier >= 0 and m.pools and m.pools[r.tier] or nil end)

    local function setUp()
        local atlas, missing = b.setUp(def.path, def.counters, def.setUp)
        if not atlas then return missing end
        missing = setUpTierReel()
        if missing then return missing end
        if def.ready then def.ready(m.num) end
    end

    function t.main(runner, session)
        t.play(runner, session, setUp, m.spin, { [RESULT] = onResult, [POOLS] = b.onPools(def.refresh) })
    end
    return t
end

-- A task strip title on the older reels: every paid spin finishes the next of
-- a loop of tasks by the strip's own levels; a task of the chest level or
-- more is a chest whose variant pays its multiple of the whole bet, flown
-- along the board mover's curve to the balance. The result's own bytes: tasks
-- done u16, chest variant i8 (-1: none), 1 spare, chest prize i64. `def`:
-- `name`, `script`, `path`, `resources`, `result`, `strip` (its component),
-- and the title's own steps:
--   prepare(strip, atlas)  the strip's pieces before its tasks are set
--   ready(strip)       the strip once its tasks are set; a text says what is missing
--   chestSprite(variant)   what a flying chest shows
function T.taskStrip(m, def)
    local LEVELS, BOX_LEVEL, FIRST_CHEST_SPIN, FLY_SECONDS = { 1, 6, 2, 7, 3, 4, 8, 5, 1, 2 }, 6, 2, 0.6
    local PRIZE_RISE, PRIZE_SECONDS = 60, 0.4
    local CHEST_SIZE, CHEST_OPEN = Vector2(60, 60), Vector3(1.3, 1.3, 1)
    local CHEST_TIMES = { [0] = 10, 20, 40 }
    local t
    local note = function(text) t.note(text) end
    local fail = function(text) t.fail(text) end

    local function nodeOf(done)
        for _, node in ipairs(m.strip.lstTaskInfos) do
            if node.iDoneIndex == done then return node end
        end
    end

    -- The task the strip finished, checked against the server's count and chest.
    local function taskShown()
        local r = m.server
        local wrong = m.wrong
        local strip = m.strip
        m.tasks = m.tasks + 1
        if strip.iDoneCount ~= r.done then
            wrong[#wrong + 1] = 'the strip shows ' .. strip.iDoneCount .. ' tasks done, the server ' .. r.done
        end
        local node = nodeOf(r.done)
        if not node then
            wrong[#wrong + 1] = 'the strip holds no task ' .. r.done
            return false
        end
        local chest = node.iLevel >= BOX_LEVEL and strip:getBoxIndex(node) or -1
        if strip.iPageNum ~= m.page then
            m.page = strip.iPageNum
            m.pages = m.pages + 1
        end
        m.taskText = string.format(', task %d level %d on page %d', r.done, node.iLevel, strip.iPageNum)
        if node.iState ~= 1 then wrong[#wrong + 1] = 'task ' .. r.done .. ' is not shown finished' end
        if chest ~= r.chest then
            wrong[#wrong + 1] = 'the task is chest ' .. chest .. ', the server says ' .. r.chest
            return false
        end
        if chest < 0 then
            if m.checkBalance and m.expect ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
            return false
        end
        local pays = CHEST_TIMES[chest] * t.BET
        if pays ~= r.prize then wrong[#wrong + 1] = 'the chest pays ' .. pays .. ', the server paid ' .. r.prize end
        if m.checkBalance and m.expect + pays ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
        m.chestPaid = m.chestPaid + r.prize
        m.taskText = m.taskText .. string.format(', chest %d pays %d', chest, pays)
        return true
    end

    -- The opened chest's prize rises over the balance by the board mover and
    -- must end its rise there showing what the chest pays; then the spin goes on.
    local function risePrize(pays)
        local label = m.prizeLabel
        local rt, text = label.transform, '+' .. pays
        local top = m.prizeY + PRIZE_RISE
        label.text = text
        label.sceneObject:SetActive(true)
        m.mover:playVecticalMoveAnimation(rt, m.prizeY, top, PRIZE_SECONDS, function()
            if math.abs(rt.anchoredPosition.y - top) > 0.5 then
                m.wrong[#m.wrong + 1] = string.format('the chest prize rose to %.0f, not to %.0f', rt.anchoredPosition.y, top)
            end
            if label.text ~= text then m.wrong[#m.wrong + 1] = 'the rising prize reads ' .. label.text .. ', not ' .. text end
            label.sceneObject:SetActive(false)
            m.prizesRisen = m.prizesRisen + 1
            note('prize risen')
            m.seq:SetTrigger('task')
        end)
    end

    -- With `def.boxFlight` the chest is the older box flight's box: it flies
    -- from its task along the flight's curve, shrinking step by step, and
    -- must arrive on the balance at the flight's last scale.
    local BOX_POINTS, BOX_SCALES, BOX_HANDLE = 20, { 1, 0.5 }, Vector3(0, 200, 0)
    local function flyBox(node, variant)
        m.chests = m.chests + 1
        local box, chest, to = m.box, m.chestPiece, m.balanceLabel.transform.position
        chest:GetComponent('Image').sprite = def.chestSprite(variant)
        chest:SetActive(true)
        chest.transform.position = node.rt.position
        box:SetPos(node.rt.position, Vector3(0, -BOX_HANDLE.y, 0), BOX_HANDLE, to)
        box:reset()
        box.onOneFinish = function()
            if m.failure or m.leaving then return end
            local at, scale = chest.transform.position, chest.transform.localScale.x
            local last = BOX_SCALES[1] + (BOX_POINTS - 1) / BOX_POINTS * (BOX_SCALES[2] - BOX_SCALES[1])
            if Vector3.Distance(at, to) > 0.5 then m.wrong[#m.wrong + 1] = 'the chest landed away from the balance' end
            if math.abs(scale - last) > 0.001 then
                m.wrong[#m.wrong + 1] = string.format('the chest landed scaled %.3f, not %.3f', scale, last)
            end
            chest.transform.localScale = CHEST_OPEN
            chest:SetActive(false)
            m.chestsDone = m.chestsDone + 1
            note('box landed')
            risePrize(CHEST_TIMES[variant] * t.BET)
        end
        note('box flies')
        box:play()
    end

    -- The chest flies from its task along the board mover's curve to the
    -- balance; shown, it takes the board icons' shared layout again, whatever
    -- its last landing left of it.
    local function flyChest(node, variant)
        if def.boxFlight then return flyBox(node, variant) end
        m.chests = m.chests + 1
        local chest, target = m.chestPiece, m.balanceLabel
        chest:GetComponent('Image').sprite = def.chestSprite(variant)
        local from = node.rt.position
        local to = target.transform.position
        chest:SetActive(true)
        chest.transform.position = from
        m.mover:SetPos(from, Vector3(from.x, from.y - 200, 0), Vector3(to.x, to.y + 200, 0), to)
        note('chest flies')
        m.mover:BeginMoveBezTrans(chest.transform, 0, FLY_SECONDS, function()
            -- It opens as it lands.
            chest.transform.localScale = CHEST_OPEN
            chest:SetActive(false)
            local at = chest.transform.position
            if Vector3.Distance(at, to) > 0.5 then m.wrong[#m.wrong + 1] = 'the chest landed away from the balance' end
            m.chestsDone = m.chestsDone + 1
            note('chest landed')
            risePrize(CHEST_TIMES[variant] * t.BET)
        end)
    end

    local function setUpTasks(strip, mover, atlas)
        m.strip, m.mover = strip, mover
        if def.prepare then def.prepare(strip, atlas) end
        local chestName = 'chest'
        if def.boxFlight then
            local boxObj = SceneObject.Find('chest_box')
            m.box = boxObj and boxObj:GetComponent('Slot_GetBoxUi_Old')
            if not (m.box and m.box.particle) then return 'no box flight in the scene' end
            m.box.pointCount, m.box.moveInterval1, m.box.moveInterval2 = BOX_POINTS, 0.02, 0.04
            m.box.scaleStartValue, m.box.scaleEndValue = BOX_SCALES[1], BOX_SCALES[2]
            m.chestPiece, chestName = m.box.particle, m.box.particle.name
            -- The board mover's chest stays put away.
            local moverChest = SceneObject.Find('chest_fly/chest')
            if moverChest then moverChest:SetActive(false) end
        else
            m.chestPiece = SceneObject.Find('chest_fly/chest')
        end
        if not (m.chestPiece and m.chestPiece:GetComponent('Vyq_Icon')) then return 'no flying chest of the board icons' end
        Vyq_Icon.size, Vyq_Icon.localScale, Vyq_Icon.anchoredPosition = CHEST_SIZE, Vector3(1, 1, 1), Vector2(0, 0)
        Vyq_Icon.onEnableCallback = function(obj)
            if obj.name ~= chestName then return end
            local rt = obj.transform
            if Vector2.Distance(rt.sizeDelta, CHEST_SIZE) > 0.01 or Vector3.Distance(rt.localScale, Vector3(1, 1, 1)) > 0.01 then
                m.wrong[#m.wrong + 1] = string.format('the chest shows %.0f x %.0f scaled %.1f', rt.sizeDelta.x,
                                                      rt.sizeDelta.y, rt.localScale.x)
            end
            m.chestLayouts = m.chestLayouts + 1
        end
        m.chestPiece:SetActive(false)
        m.balanceLabel = SceneObject.Find('chest_fly/balance')
        local prizeObj = SceneObject.Find('chest_fly/prize')
        m.prizeLabel = prizeObj and prizeObj:GetComponent('Label')
        if not m.prizeLabel then return 'no rising chest prize over the balance' end
        m.prizeY, m.prizesRisen = prizeObj.transform.anchoredPosition.y, 0
        prizeObj:SetActive(false)
        strip.onCallbackComplete = function()
            if m.failure then return end
            note('task done')
            local ok, chest = pcall(taskShown)
            if not ok then return fail(tostring(chest)) end
            if chest then return flyChest(nodeOf(m.server.done), m.server.chest) end
            m.seq:SetTrigger('task')
        end
        strip:initData(0, #LEVELS, 0, 1, LEVELS)
        m.page = strip.iPageNum
        if def.ready then return def.ready(strip) end
    end

    t = T.olderReels(m, {
        name = def.name, script = def.script, path = def.path, resources = def.resources, result = def.result,
        spinSeconds = 10, extra = 12,
        read = function(r, s, at)
            r.done, r.chest = string.unpack('<I2i1', s, at)
            r.prize = string.unpack('<i8', s, at + 4)
            if r.chest >= #CHEST_TIMES + 1 then return 'chest variant ' .. r.chest end
        end,
        -- The chest's prize joins the balance once the task is shown finished.
        judge = function() return true end,
        features = { function()
            m.strip:playCurrentCompleteAnimator()
            note('task')
            return 'task'
        end },
        text = function() return m.taskText end,
        reset = function() m.taskText = nil end,
        waiting = function() return 'its task or chest did not end' end,
        -- The run's scenario: from its second spin on, a chest opened and landed.
        finished = function()
            if m.rounds >= FIRST_CHEST_SPIN and m.chests == 0 then return 'no chest was opened' end
            if m.chestsDone ~= m.chests then return m.chests - m.chestsDone .. ' chests did not land' end
            if m.prizesRisen ~= m.chestsDone then return m.chestsDone - m.prizesRisen .. ' chest prizes did not rise' end
            if m.chestLayouts ~= m.chests then return m.chests - m.chestLayouts .. ' chests flew without their layout' end
        end,
        setUp = function(slot, prize, fx, atlas)
            local tasksObj, flyObj = SceneObject.Find('tasks'), SceneObject.Find('chest_fly')
            local strip = tasksObj and tasksObj:GetComponent(def.strip)
            local mover = flyObj and flyObj:GetComponent('Vyq_Bonus_UI')
            if not (strip and mover) then return 'no slot machine, task strip or board mover in the scene' end
            return setUpTasks(strip, mover, atlas)
        end,
    })
    -- A chest or prize still on its way stops with the title; the icons'
    -- shared hook is this state's, so it goes with it.
    t.leaving(function()
        if m.mover then m.mover:StopAllTween(true) end
        Vyq_Icon.onEnableCallback = nil
    end)

    return t
end

return T
