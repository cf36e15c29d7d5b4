-- The animal bonus title against the play server: five older reels of three
-- rows and three lines, whose middle row brings the player animals of four
-- kinds (items 0 to 3), an animal bonus board over the reels and a sell menu
-- that trades animals for coins. Each spin starts the reels, asks the server
-- for the result, stops the reels on it (every third spin fast), evaluates
-- the board, shows its prize lines and compares its line and scatter prizes,
-- its win and the animals the player holds with the server's. A board showing
-- the bonus item (5) in three or more columns starts the animal bonus: the
-- server feeds animals into some of the board's cells; each fed cell lights
-- over its icon and its animal eats, the feed queue gives the animals back in
-- the server's order, every wild cell turns, each feed pays its kind's
-- multiple of the whole bet, and the board's door closes over it with its
-- rainbow (the title's own sequencer chains the feeds and the door, whose end
-- tells the notifier); a second stage of another family's board then plays
-- the same feeds behind its own door. Then a sell menu renews its four offers for the
-- animals held (two menus of two families take turns, one spin each, the
-- other hidden); when one is affordable the player presses it, the server
-- trades it and pays the menu's price, and a coin flies from the offer to
-- the balance on the reduced board. Bonus prize, trade and balance are checked against the
-- server's. A sequencer chains the reels, the win, the bonus and the sale of
-- one spin, then the next spin starts, until `spins` spins are played. The
-- first disagreement ends the play naming its spin; so does a run whose
-- bonus or sale did not happen, and a spin that has not ended in 10 s of
-- game time.
-- Requests and replies, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   126 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64 (after the bonus), animals
--              held u8 (4, after this spin), cells fed u8 (0: no bonus), 3
--              fed cells u8, 3 feed kinds u8, 1 spare, bonus prize i64
--   127 sell   round i32, animals u8 (4)
--   128 sold   traded u8 (1: yes), animals u8 (4), animals held u8 (4, after),
--              3 spare, paid i64, balance i64
animal_bonus_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
                      logged = 0, log = {}, bonuses = 0, bonusesDone = 0, bonusPaid = 0, fed = 0, wildTurns = 0,
                      sellAsk = 0, sales = 0, salePaid = 0, secondSales = 0, renewals = 0, doors = 0,
                      coins = 0,
                      rainbows = 0, secondBoards = 0, balance = 0 }
local m = animal_bonus_demo
local t

local PATH, SELL, SOLD, BONUS, WILD, KINDS, MAX_FEEDS = 'game_53', 127, 128, 5, 3, 4, 3
-- What one feed of each kind pays, times the whole bet.
local FEED_TIMES = { [0] = 2, 3, 5, 10 }
local CELL_SECONDS, END_SECONDS, COIN_SECONDS = 0.2, 0.1, 0.3
-- The sell menu's prices: each kind's weight, the ratio by the animals an
-- offer takes and by how many of one kind, the multiples and their index per
-- kind, and the price base.
local WEIGHTS, PERCENT, COMBINE = { 10, 20, 30, 50 }, { 100, 110, 120, 150 }, { 0, 0, 5, 10, 20 }
local MULTIPLES, MULTIPLE_OF, ACCUMU = { 1, 2, 3, 1, 1, 1 }, { 0, 1, 2, 0 }, 1

local note = function(text) t.note(text) end
local fail = function(text) t.fail(text) end

-- Every way of taking one to four animals, fewest first.
local function combinations()
    local rows = {}
    for total = 1, 4 do
        for a = total, 0, -1 do
            for b = total - a, 0, -1 do
                for c = total - a - b, 0, -1 do
                    rows[#rows + 1] = { a, b, c, total - a - b - c }
                end
            end
        end
    end
    return rows
end

-- An offer's price text: decimal up to 1000, else thousands, a tenth when not 0, and "K".
local function priceText(p)
    if p <= 1000 then return tostring(p) end
    local tenth = (p // 100) % 10
    return tostring(p // 1000) .. (tenth > 0 and '.' .. tenth or '') .. 'K'
end

local function held() return { m.owned[0], m.owned[1], m.owned[2], m.owned[3] } end

-- Every cell the server fed has ended: the queue gives the kinds back in
-- order, each feed pays by the title's table, and the door closes.
local function feedsEnded()
    local stage = m.stages[m.stageAt]
    local r, wrong, board = m.server, m.wrong, stage.board
    local pays, kinds = 0, {}
    for k = 1, r.fed do
        local kind = board:PopAnimalFeedType()
        kinds[k] = tostring(kind)
        if kind ~= r.kinds[k] then wrong[#wrong + 1] = 'feed ' .. k .. ' comes back as ' .. kind .. ', the server fed ' .. r.kinds[k] end
        pays = pays + (FEED_TIMES[kind] or 0) * t.BET
        board:ForceStopAnimalIconEffect(r.kinds[k])
    end
    if board:PopAnimalFeedType() ~= -1 then wrong[#wrong + 1] = 'the feed queue holds more than the server fed' end
    if pays ~= r.prize then wrong[#wrong + 1] = 'the bonus pays ' .. pays .. ', the server paid ' .. r.prize end
    if m.checkBalance and m.expect + pays ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    board:ClearIconToWildEffect()
    -- The second board replays the bonus paid once.
    if m.stageAt == 1 then
        m.bonusPaid = m.bonusPaid + r.prize
        m.bonusText = string.format(', animal bonus feeds %s with %s pays %d', table.concat(m.fedCells, ','),
                                    table.concat(kinds, ','), pays)
    end
    note(stage.prefix .. 'feeds over')
    stage.seq:SetTrigger('fed')
end

-- The bonus: each fed cell lights over its icon, its animal eats; the wilds turn.
local function feed(r)
    local stage = m.stages[m.stageAt]
    local board, first = stage.board, m.stageAt == 1
    stage.ended, m.fedCells = 0, {}
    for k = 1, r.fed do
        local cell = r.cells[k]
        board:PushAnimalFeedType(r.kinds[k])
        board:StartEffect(cell, 'feed', 'feed', CELL_SECONDS, END_SECONDS)
        local effect = board:getDataObj(cell)
        local icon = m.slot.rollers[cell // t.ROWS + 1]:getGridFromTop(cell % t.ROWS)
        if not (effect and effect.activeSelf) then
            m.wrong[#m.wrong + 1] = 'fed cell ' .. cell .. ' does not light'
        elseif Vector3.Distance(effect.transform.position, icon.transform.position) > 0.5 then
            m.wrong[#m.wrong + 1] = 'fed cell ' .. cell .. ' lights away from its icon'
        end
        board:PlayAnimalIconEffect(r.kinds[k], 'fed')
        m.fedCells[k] = tostring(cell)
        if first then m.fed = m.fed + 1 end
    end
    for k = 0, t.CELLS - 1 do
        if m.last[k] == WILD then
            board:PlayIconToWIldEffect(WILD, k // t.ROWS, k % t.ROWS, 'feed')
            if first then m.wildTurns = m.wildTurns + 1 end
        end
    end
    note(stage.prefix .. 'bonus')
end

-- The bonus's own steps on the stage's sequencer: the feeds, then the door
-- closing over them, whose animation tells the notifier the bonus it ends;
-- then the next stage's board plays it.
local function startBonus(r, at)
    at = at or 1
    if at == 1 then m.bonuses = m.bonuses + 1 end
    m.stageAt = at
    local stage, bonus = m.stages[at], m.bonuses
    local seq = stage.seq
    seq:AddNewSequence(t.guarded(function()
        feed(r)
        return 'fed'
    end))
    seq:AddNewSequence(t.guarded(function()
        stage.board:PlayDoorAnimation('close')
        return 'door'
    end))
    seq:StartSequence(t.guarded(function()
        stage.notify:TriggerEvent(bonus)
        if stage.notified ~= bonus then
            return fail('the ' .. stage.prefix .. 'door told the notifier of bonus ' .. tostring(stage.notified))
        end
        note(stage.prefix .. 'door closed')
        if at < #m.stages then return startBonus(r, at + 1) end
        m.bonusesDone = m.bonusesDone + 1
        m.secondBoards = m.secondBoards + #m.stages - 1
        m.seq:SetTrigger('bonus')
    end), function() fail('the animal bonus was cancelled') end)
end

-- The spin's menu's offers for the animals held; the first affordable one is asked for.
local function offerSale()
    local at = m.menus[m.round % #m.menus + 1]
    for _, other in ipairs(m.menus) do other.root:SetActive(other == at) end
    m.at, m.sellMenu = at, at.name
    local menu = at.menu
    menu:setCurrentAnimalData(held())
    menu:utSellList()
    menu:utRefreshTime()
    menu:utUIIcon()
    menu:utUpIcon()
    menu:utUIButtonStatus()
    m.renewals = m.renewals + 1
    local offers, ask = menu.currentSellData, nil
    local shown = {}
    for slot = 0, 3 do
        local row = offers[slot + 1]
        shown[#shown + 1] = tostring(row)
        if row >= 0 then
            local data = menu:getSellTypeData(row)
            local price = ACCUMU * menu:animalWeightInType(data, true) * menu:getSellTypeRatio(row) // 100
            local text = SceneObject.Find(at.name .. '/group_' .. (slot + 1) .. '/price'):GetComponent('Label').text
            if text ~= priceText(price) then
                m.wrong[#m.wrong + 1] = 'offer ' .. slot .. ' reads ' .. text .. ', its price is ' .. price
            end
            if not ask and menu:typeCanSell(data) then ask = { slot = slot, row = row, data = data, price = price } end
        end
    end
    m.offerText = ', offers ' .. table.concat(shown, ',')
    if not ask then return '' end
    m.asked = ask
    m.sellWait = ask.slot
    m.sellAsk = m.sellAsk + 1
    note('offer ' .. ask.slot)
    return 'sell'
end

-- The player pressed an offer of a menu: the server is asked to trade it.
local function pressed(at, slot)
    local ask = m.asked
    if m.failure or not ask then return end
    if at ~= m.at then return fail('an offer of the hidden menu ' .. at.name .. ' was pressed') end
    if slot ~= ask.slot then return fail('offer ' .. slot .. ' was pressed, ' .. ask.slot .. ' was asked for') end
    m.sellWait = nil
    note('pressed ' .. slot)
    local d = ask.data
    m.session:SendMsgFromLua(SELL, string.pack('<i4I1I1I1I1', m.round, d[1], d[2], d[3], d[4]))
end

local function onSold(s)
    local ask = m.asked
    if not ask then return fail('a trade nobody asked for') end
    if #s < 8 + 28 then return fail('a trade of ' .. #s .. ' bytes') end
    local traded = string.byte(s, 9)
    local paid, balance = string.unpack('<i8i8', s, 8 + 13)
    local wrong = m.wrong
    if traded ~= 1 then wrong[#wrong + 1] = 'the server refused the trade' end
    for k = 0, KINDS - 1 do
        local took, now = string.byte(s, 10 + k), string.byte(s, 14 + k)
        if took ~= ask.data[k + 1] then wrong[#wrong + 1] = 'the server traded other animals' end
        if now ~= m.owned[k] - ask.data[k + 1] then wrong[#wrong + 1] = 'the server holds ' .. now .. ' animals of kind ' .. k end
        m.owned[k] = now
    end
    if paid ~= ask.price then wrong[#wrong + 1] = 'the trade pays ' .. paid .. ', the menu offered ' .. ask.price end
    if m.balanced and balance ~= m.balance + paid then wrong[#wrong + 1] = 'the balance after the trade differs' end
    m.balance = balance
    m.sales, m.salePaid = m.sales + 1, m.salePaid + paid
    if m.at ~= m.menus[1] then m.secondSales = m.secondSales + 1 end
    m.saleText = string.format(', sold %d,%d,%d,%d for %d', ask.data[1], ask.data[2], ask.data[3], ask.data[4], paid)
    m.asked = nil
    note('sold')
    -- The coin flies from the offer pressed to the balance, which then shows it.
    local menuAt = m.at
    local coin, flyer, label = menuAt.coin, menuAt.flyer, SceneObject.Find(menuAt.name .. '/balance')
    local to = label.transform.localPosition
    coin.transform.localPosition = SceneObject.Find(menuAt.name .. '/group_' .. (ask.slot + 1)).transform.localPosition
    coin:SetActive(true)
    flyer:PushAnimalFeedType(ask.slot)
    flyer:TweenUIPosition(coin, to.x, to.y, to.z, COIN_SECONDS, function()
        local at = coin.transform.localPosition
        coin:SetActive(false)
        if Vector3.Distance(at, to) > 0.01 then return fail('the coin landed away from the balance') end
        if flyer:PopAnimalFeedType() ~= ask.slot then return fail('the coin flew for another offer') end
        label:GetComponent('Label').text = tostring(balance)
        m.coins = m.coins + 1
        note('coin landed')
        m.seq:SetTrigger('sell')
    end)
end

-- A bonus stage of the scene (`name`), its board, sequencer and notifier of
-- the `family`; a text says what is missing.
local function setUpStage(name, family, prefix, atlas)
    local stageObj = SceneObject.Find(name)
    local boardAt = stageObj and stageObj.transform:Find('board')
    local boardObj = boardAt and boardAt.sceneObject
    local board = boardObj and boardObj:GetComponent(family .. '_Bonus_UI')
    if not board then return 'no animal bonus board in ' .. name end
    local at = #m.stages + 1
    local stage = { board = board, prefix = prefix, ended = 0, rainbows = 0 }
    m.stages[at] = stage
    board:initPos(m.slotMain, m.prizeMain, m.fx, 'cells')
    for k = 0, t.CELLS - 1 do board:InitRes(k, PATH .. '/scenes@feed_cell') end
    board:InitIconToWildRes(WILD, PATH .. '/scenes@feed_cell')
    board:initDoorAnimator('door')
    for k = 0, KINDS - 1 do
        board:InitAnimalFillBarImage(k, boardObj, 'bars/bar_' .. k)
        board:SetAnimalFillBarImage(k, atlas:GetSprite('sym_' .. k))
        board:InitAnimalIconEffect(k, boardObj, 'icons/icon_' .. k)
    end
    board.onEndEffectCallback = function()
        stage.ended = stage.ended + 1
        if m.stageAt == at and m.server and stage.ended == m.server.fed then
            local ok, why = pcall(feedsEnded)
            if not ok then fail(tostring(why)) end
        end
    end
    -- The door's rainbow restarts its shine each time the door shows.
    board.onDoorCloseAnimationComplete = function()
        if at == 1 then m.doors = m.doors + 1 end
        if stage.rainbow:GetCurrentAnimatorStateInfo(0):IsName('shine') then stage.rainbows = stage.rainbows + 1 end
        if at == 1 then m.rainbows = stage.rainbows end
        stage.seq:SetTrigger('door')
    end
    local door = stageObj.transform:Find('door')
    local rainbow = door and door:Find('rainbow')
    stage.seq = boardObj:GetComponent(family .. '_Sequencer')
    stage.notify = boardObj:GetComponent(family .. '_AnimationNotify')
    stage.rainbow = rainbow and rainbow.sceneObject:GetComponent('StateAnimator')
    if not (stage.rainbow and stage.seq and stage.notify) then
        return 'the bonus board of ' .. name .. ' has no door rainbow, sequencer or notifier'
    end
    stage.notify:SetEventCallback(function(bonus) stage.notified = bonus end)
end

-- A sell menu of the scene, `name` its object, `family` its component; a text says what is missing.
local function setUpMenu(name, family, atlas)
    local root = SceneObject.Find(name)
    local menu = root and root:GetComponent(family)
    if not menu then return 'no sell menu ' .. name .. ' in the scene' end
    local at = { name = name, root = root, menu = menu }
    m.menus[#m.menus + 1] = at
    local flyObj = SceneObject.Find(name .. '/coin_fly')
    at.flyer = flyObj and flyObj:GetComponent('Vokt_Bonus_UINew')
    if not at.flyer then return 'the sell menu ' .. name .. ' has no coin flyer' end
    at.flyer:initPos(m.slotMain, m.prizeMain, Vector3(1, 1, 1), 'coin')
    at.coin = flyObj.transform:Find('coin').sceneObject
    at.coin:GetComponent('Image').sprite = atlas:GetSprite('coin')
    at.coin:SetActive(false)
    menu:Init('up_', 'num', 'group_', 'btn', 'icon_', 'price')
    for k = 0, KINDS - 1 do menu:InitSprite(k, atlas:GetSprite('sym_' .. k)) end
    menu:InitAnimalSellData(combinations(), PERCENT, COMBINE, WEIGHTS)
    if menu:findSellIndexByAnimalTypeAmount({ 0, 0, 0, 4 }) < 0 then return 'the sell menu refused its table' end
    menu:setInitAnimalRandChanceData(MULTIPLES)
    menu:setAnimalRandChancIndex(MULTIPLE_OF)
    menu.accumuWeight = ACCUMU
    menu.callUtAnimalAmount = function() menu:setCurrentAnimalData(held()) end
    for n = 1, 4 do
        local btn = SceneObject.Find(name .. '/group_' .. n .. '/btn')
        local button = btn and btn:GetComponent('Button')
        if not button then return 'the sell menu ' .. name .. ' has no button ' .. n end
        button.onClick:AddListener(function() pressed(at, n - 1) end)
    end
end

t = require('slot_title').olderReels(m, {
    name = 'animal bonus title', script = 'script_53', path = PATH, resources = 'game_50', result = 126,
    spinSeconds = 10, extra = 20,
    read = function(r, s, at)
        r.owned = {}
        for k = 0, KINDS - 1 do r.owned[k] = string.byte(s, at + k) end
        r.fed = string.byte(s, at + 4)
        if r.fed > MAX_FEEDS then return r.fed .. ' cells fed' end
        r.cells, r.kinds = {}, {}
        for k = 1, r.fed do
            r.cells[k], r.kinds[k] = string.byte(s, at + 4 + k), string.byte(s, at + 7 + k)
            if r.cells[k] >= t.CELLS then return 'cell ' .. r.cells[k] .. ' is no cell' end
            if r.kinds[k] >= KINDS then return 'feed kind ' .. r.kinds[k] .. ' is no animal' end
        end
        r.prize = string.unpack('<i8', s, at + 12)
    end,
    judge = function(r, grid, wrong)
        -- The middle row brings the animals it shows.
        for c = 0, t.REELS - 1 do
            local item = grid[c * t.ROWS + 1]
            if item < KINDS then m.owned[item] = m.owned[item] + 1 end
        end
        for k = 0, KINDS - 1 do
            if m.owned[k] ~= r.owned[k] then
                wrong[#wrong + 1] = 'the player holds ' .. m.owned[k] .. ' animals of kind ' .. k .. ', the server ' .. r.owned[k]
            end
            m.owned[k] = r.owned[k]
        end
        m.feeds = t.columnsWith(grid, t.REELS, t.ROWS, BONUS) >= 3
        if m.feeds ~= (r.fed > 0) then
            wrong[#wrong + 1] = m.feeds and 'the server starts no animal bonus' or 'the server starts an animal bonus'
            m.feeds = false
        end
        -- The bonus prize joins the balance once its feeds have ended.
        return m.feeds
    end,
    features = {
        function()
            if not m.feeds then return '' end
            startBonus(m.server)
            return 'bonus'
        end,
        function() return offerSale() end,
    },
    text = function()
        return string.format(', animals %s', t.listOf(m.owned, 0, KINDS - 1)) .. (m.bonusText or '') ..
               (m.offerText or '') .. (m.saleText or '')
    end,
    reset = function() m.feeds, m.bonusText, m.offerText, m.saleText, m.sellWait = false, nil, nil, nil, nil end,
    waiting = function()
        if m.feeds and m.bonusesDone < m.bonuses then return 'its animal bonus did not end' end
        if m.coins < m.sales then return 'its coin did not land' end
        return m.sellWait and 'nobody pressed offer ' .. m.sellWait or (m.asked and 'its trade was not answered') or nil
    end,
    -- The run's scenario: from its second spin on, an animal bonus ended and an offer was sold.
    finished = function()
        if m.rounds >= 2 and m.bonusesDone == 0 then return 'no animal bonus was played' end
        if m.bonusesDone ~= m.bonuses then return m.bonuses - m.bonusesDone .. ' animal bonuses did not end' end
        if m.rounds >= 2 and m.sales == 0 then return 'no animals were sold' end
        if m.rounds >= 2 and m.secondSales == 0 then return 'no animals were sold on the second menu' end
        for _, stage in ipairs(m.stages) do
            if stage.rainbows < m.bonusesDone then return 'the ' .. stage.prefix .. 'door showed no rainbow' end
        end
    end,
    setUp = function(slot, prize, fx, atlas)
        m.owned = { [0] = 0, 0, 0, 0 }
        m.slotMain, m.prizeMain, m.fx, m.slot = slot, prize, fx, slot
        m.stages, m.menus = {}, {}
        return setUpStage('bonus_stage', 'Vokt', '', atlas) or setUpStage('crimb_stage', 'Crimb', 'second ', atlas) or
               setUpMenu('sell_menu', 'Vokt_Sell_Menu', atlas) or setUpMenu('crimb_menu', 'Crimb_Sell_Menu', atlas)
    end,
    handlers = { [SOLD] = function(s) onSold(s) end },
})

function main_53(runner, session) t.main(runner, session) end
