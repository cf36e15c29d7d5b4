-- What the table games' sessions share: the login to the room's centre, the
-- play server, the seat, the server's messages while seated and the way back
-- to the hall. A table script loads it with
-- require('table_session').open(m, runner, session, game) over its own
-- global table `m` and keeps only what is its own in `game`:
--   seated()              the seat is taken: the first round starts (required)
--   message(kind, bytes)  a server message while at the table; `kind` is its
--                         type, `bytes` the whole message (optional)
--   leaving()             the table's own clean-up before the hall, once set
--                         up (optional)
--   restore               true: a connection the server drops at the table
--                         is made again, and the login that follows asks for
--                         the seat back (the server's 209 brings it, and with
--                         it seated() once more) instead of a new sit-down
-- It sets `m.runner`, `m.session`, `m.centre` (the centre it logs in to),
-- `m.authen` and `m.seated` as the session answers, `m.tableUp` once the
-- first seat took the loading screen down, `m.started`, and
-- `m.leave()`, which the host calls to end the session; with `restore`, also
-- `m.drops` and `m.reconnects`.
local T = {}

-- The round tally the host's table step reads from `m`: rounds played,
-- shown, agreed with the server and not, and the lines shown (`m.shownAt(n)`).
-- Gives the table's show(text), and its fail(text): `m.failure`, named by the
-- round it came in, which ends the session's step.
function T.rounds(m)
    for _, key in ipairs({ 'rounds', 'shown', 'agreed', 'mismatches', 'logged' }) do m[key] = m[key] or 0 end
    m.log = m.log or {}
    function m.shownAt(n) return m.log[n] end
    local function show(text)
        m.logged = m.logged + 1
        m.log[m.logged] = text
    end
    local function fail(text) m.failure = 'round ' .. (m.round or 0) .. ': ' .. text end
    return show, fail
end

-- While the table sets up, its loading screen names the game's three
-- biggest winners, from the hall's board of every game's top three.
local function showWinners()
    local loading = Bs_LoadUi.GetLoadInfo()
    if loading == nil then return end
    local winners = Rank_LoadingWin123Helper.getInst()
    winners:init(loading.sceneObject)
    winners:show()
end

function T.open(m, runner, session, game)
    if type(game) ~= 'table' or type(game.seated) ~= 'function' then
        error('table_session.open: the game gives no seated')
    end
    showWinners()
    m.runner, m.session = runner, session
    -- A message handler's error is the table's failure.
    local _, fail = T.rounds(m)

    function m.leave()
        m.leaving = true
        if game.leaving and m.started then game.leaving() end
        m.runner:returnToLobby()
    end

    -- A table that cannot set up its scene says why and never logs in.
    if game.setUp then
        local ok, why = pcall(game.setUp)
        if not ok or why then
            m.failure = tostring(why)
            return
        end
    end

    if game.restore then
        m.drops, m.reconnects = 0, 0
        session:SetUseReconnect(true)
        session.onNetDisconnect = function(byServer)
            if m.leaving or not byServer then return end
            -- Before a seat there is nothing to bring back.
            if not m.seated then
                CMsgBox.showWithKey("base.msgbox.connect.off", nil, nil)
                return
            end
            m.drops = m.drops + 1
            m.reconnecting = true
            Utilities.TimerHelper.addCallback2(function()
                if m.reconnecting and not m.leaving then session:ReconnectServerStart() end
            end, 0.5)
        end
    end
    session.authenHandler = function(ok)
        m.authen = ok
        if ok and m.reconnecting then
            m.reconnecting = false
            m.reconnects = m.reconnects + 1
        elseif ok then
            session:SendSitdownReq(1)
        end
        return true
    end
    session.sitDownHandler = function(ok)
        m.seated = ok
        -- The table is up at its first seat: the loading screen goes.
        if ok and not m.tableUp then
            m.tableUp = true
            Bs_LoadUi.Hide()
        end
        if ok then game.seated() end
        return ok
    end
    session.globalNetHandler = function(id, len, bytes, len2)
        if m.failure or m.leaving or not game.message then return true end
        local ok, err = pcall(game.message, bytes[1], bytes)
        if not ok then fail(tostring(err)) end
        return true
    end
    if runner:getServerInfo() then
        m.centre = runner.sIP .. ':' .. runner.iPort
        session:CentServerStart(runner.sIP, runner.iPort)
    end
    m.started = true
end

return T
