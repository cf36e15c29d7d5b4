-- Roulette against the play server: each round bets on one pocket, spins the
-- wheel to the pocket the server names, and reads where the ball came to
-- rest with the wheel's landing check, to compare with the server's pocket
-- and payout. Each pocket landed goes into the history strip, one cell a
-- round, which hides the pockets of the cells it does not show as the player
-- scrolls it. A straight win shows the payout on the win banner, which
-- shakes; the banner stays up until the next round ends. A chip then flies
-- from the wheel over the table to the purse, which counts the payout in when
-- the chip lands. The table's news from the group channel runs on its ticker.
-- The players at the table show on the seat labels round the wheel, the own
-- player always on seat 4 of 5.
-- Requests and replies, little-endian behind the 8-byte head:
--   70 bet    round i32, pocket i32, stake i32
--   71 result round i32, pocket i32 (0-37 in wheel order), payout i32
--   72 news (group channel) its text
roulette_demo = {}
local m = roulette_demo
local tables = require('table_session')
local show, fail = tables.rounds(m)

local BET, RESULT, NEWS = 70, 71, 72
local HEAD, ROUNDS, STAKE, POCKETS = 8, 3, 10, 38
local CHIP_SECONDS = 1.2
-- The pocket grid the ball drops at on this wheel, and seconds a spin may show.
local DROP_GRID, SHOW_SECONDS = 0, 7



-- The paths' way points where the scene laid them out; a spin moves them.
local function findWheel()
    local top = SceneObject.Find('roulette_pan/root/roulette')
    if not top then return nil end
    local t = top.transform
    m.top = t
    m.wheel = t:Find('wheel').sceneObject:GetComponent('Roulette_TurnTable')
    m.ball = t:Find('ball')
    m.paths = {}
    for _, name in ipairs({ 'way1', 'sce1' }) do
        local holder = t:Find(name)
        local points = {}
        for k = 0, holder.childCount - 1 do
            local p = holder:GetChild(k)
            points[#points + 1] = { p = p, at = p.localPosition }
        end
        m.paths[#m.paths + 1] = { holder = holder, points = points }
    end
    return m.wheel
end

local function resetWheel()
    m.wheel.transform.localEulerAngles = Vector3(0, 0, 0)
    m.ball:SetParent(m.top, false)
    m.ball.localPosition = Vector3(0, 10, 0)
    m.ball.localEulerAngles = Vector3(0, 0, 1.5)
    for _, path in ipairs(m.paths) do
        path.holder.localEulerAngles = Vector3(0, 0, 0)
        for _, w in ipairs(path.points) do
            w.p:SetParent(path.holder, false)
            w.p.localPosition = w.at
        end
    end
end

-- The history strip: a scroll view over the cells a grid lays out in one row.
local function findHistory()
    local view = SceneObject.Find('roulette_ui/history')
    m.history = view and view:GetComponent('ScrollView')
    local cells, cell = view and view.transform:Find('cells'), view and view.transform:Find('cell')
    m.cells = cells and cells.sceneObject:GetComponent('AutoHideGridLayoutGroup')
    m.cell = cell and cell.sceneObject
    if not m.history or not m.cells or not m.cell then return 'no history strip with its cells and cell template' end
    m.cells:Init()
end

-- A new cell is laid out at once, so the strip tells its visibility from
-- where the cell stands, not from where the template stood.
local function addToHistory(pocket)
    local holder = m.cells.sceneObject:GetComponent('RectTransform')
    local cell = SceneObject.Instantiate(m.cell, holder, false)
    cell.name = 'cell_' .. m.rounds
    cell:SetActive(true)
    cell.transform:Find('pocket').sceneObject:GetComponent('Label').text = tostring(pocket)
    LayoutRebuilder.ForceRebuildLayoutImmediate(holder)
    m.cells:SomethingChange()
    m.cells:ScrollCallback2()
    m.listed = m.rounds
end

local function findWin()
    local ui = SceneObject.Find('roulette_ui')
    local banner, shake = ui and ui.transform:Find('win'), ui and ui.transform:Find('win_shake')
    m.banner = banner and banner.sceneObject
    m.bannerText = banner and banner:Find('text')
    m.bannerText = m.bannerText and m.bannerText.sceneObject:GetComponent('Label')
    m.winShake = shake and shake.sceneObject
    if not m.bannerText or not m.winShake or not m.winShake:GetComponent('Y8_CameraShakeUIX') then
        return 'no win banner with its text and shake'
    end
end

-- The chip's flight: from the first point of its path through the others.
local function findChip()
    local ui = SceneObject.Find('roulette_ui')
    if not ui then return 'no table screen' end
    local chip, path, purse = ui.transform:Find('chip'), ui.transform:Find('chip_path'), ui.transform:Find('purse')
    m.purse = purse and purse.sceneObject:GetComponent('Label')
    if not chip or not path or path.childCount < 2 or not m.purse then
        return 'no chip with its path of two points or more, or no purse'
    end
    m.chip, m.chipPath = chip, {}
    for k = 0, path.childCount - 1 do m.chipPath[#m.chipPath + 1] = path:GetChild(k).position end
    m.paidIn = 0
    m.purse.text = 'purse 0'
end

local function flyChip(pay)
    m.chip.sceneObject:SetActive(true)
    m.chip.position = m.chipPath[1]
    local ahead = {}
    for k = 2, #m.chipPath do ahead[#ahead + 1] = m.chipPath[k] end
    Tweens.Path(m.chip, ahead, CHIP_SECONDS, PathType.CatmullRom):SetEase(Ease.InOutSine):OnComplete(function()
        m.paidIn = m.paidIn + pay
        m.purse.text = 'purse ' .. m.paidIn
        m.chip.sceneObject:SetActive(false)
    end)
end

-- Enabling the shake plays it from the start, so each win shakes anew.
local function showWin(pay)
    m.banner:SetActive(pay > 0)
    if pay == 0 then return end
    m.bannerText.text = 'win ' .. pay
    m.winShake:SetActive(false)
    m.winShake:SetActive(true)
    flyChip(pay)
end

local function bet()
    m.round = m.rounds + 1
    m.bet = (m.round * 7) % POCKETS
    m.session:SendMsgFromLua(BET, string.pack('<i4i4i4', m.round, m.bet, STAKE))
end

local function onResult(s)
    if #s < HEAD + 12 then return fail('a result of ' .. #s .. ' bytes') end
    local pocket, paid = string.unpack('<i4i4', s, HEAD + 5)
    if pocket < 0 or pocket >= POCKETS then return fail('pocket ' .. pocket .. ' is outside 0-37') end
    m.pocket, m.paid, m.landed = pocket, paid, nil
    resetWheel()
    local w = m.wheel
    w.m_fShowTime = SHOW_SECONDS
    w.m_iGrid = DROP_GRID
    w:Play_TurnTable(pocket + 1, 1)
    w:Init()
    w:PlayBall()
end

-- Where the ball lies: the server's pocket, or the one it missed into.
local function onRest(result, grid)
    m.landed = result == 0 and m.pocket or grid
end

local function onEnd(result)
    if m.failure or m.leaving then return end
    if not m.landed then return fail('the ball did not land (' .. result .. ')') end
    local pay = m.landed == m.bet and STAKE * 36 or 0
    m.rounds = m.rounds + 1
    m.shown = m.shown + 1
    if m.landed == m.pocket and pay == m.paid then m.agreed = m.agreed + 1 else m.mismatches = m.mismatches + 1 end
    show(string.format('round %d bet %d landed %d payout %d (server: pocket %d payout %d)', m.round, m.bet, m.landed,
                       pay, m.pocket, m.paid))
    addToHistory(m.landed)
    showWin(pay)
    if m.rounds < ROUNDS then bet() else m.done = true end
end

-- A player who sits down shows his name on his seat's label; one who gets
-- up leaves it empty.
local SEATS = 5
local function findSeats(session)
    local labels = {}
    for seat = 0, SEATS - 1 do
        local obj = SceneObject.Find('roulette_ui/seats/seat_' .. seat)
        labels[seat] = obj and obj:GetComponent('Label')
        if not labels[seat] then return 'no label for seat ' .. seat end
    end
    local own = Roulette_GameLogic.As(session)
    if not own then return "the session is not roulette's" end
    own.onPlayerChanged = function(seat, entered)
        local node = entered and session:GetPlayerNode(seat)
        if labels[seat] then labels[seat].text = node and node.szUserName or '' end
    end
end

function main_31(runner, session)
    tables.open(m, runner, session, {
        setUp = function()
            if not findWheel() then return 'no wheel in the scene' end
            local why = findHistory() or findWin() or findChip() or findSeats(session)
            if why then return why end
            local tickerObj = SceneObject.Find('roulette_ui/ticker')
            local ticker = tickerObj and tickerObj:GetComponent('Label')
            if not ticker then return 'no news ticker on the table' end
            -- The group channel's news is the table's own: the session never sees it.
            local group = Roulette_GroupLogic.As(session:GetAllStack())
            if not group then return "the session's group channel is not roulette's" end
            group.luaProcess = function(kind, bytes)
                if kind ~= NEWS then return false end
                ticker.text = bytes:tostring():sub(HEAD + 1)
                return true
            end
            m.wheel.onMoveOverBack = onRest
            m.wheel.onGameEnd = onEnd
        end,
        seated = bet,
        message = function(kind, bytes)
            if kind == RESULT then onResult(bytes:tostring()) end
        end,
    })
end
