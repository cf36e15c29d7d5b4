-- The demo table game: logs in through the room's centre server, sits down,
-- then trades pings (50) for pongs (51) with the play server until the host
-- asks it to leave.
demo_game = { sent = 0, received = 0 }

local PING, PONG = 50, 51

local function ping(session)
    demo_game.sent = demo_game.sent + 1
    session:SendMsgFromLua(PING, 'ping ' .. demo_game.sent)
end

function main_901(runner, session)
    demo_game.runner = runner
    session.authenHandler = function(ok)
        demo_game.authen = ok
        if ok then session:SendSitdownReq(1) end
        return true
    end
    session.sitDownHandler = function(ok)
        demo_game.seated = ok
        if ok then ping(session) end
        return ok
    end
    -- Every message, inner head included: the type is its second byte.
    session.globalNetHandler = function(id, len, bytes, len2)
        if bytes[1] == PONG then
            demo_game.received = demo_game.received + 1
            if not demo_game.leaving then ping(session) end
        end
        return true
    end
    if runner:getServerInfo() then
        demo_game.centre = runner.sIP .. ':' .. runner.iPort
        session:CentServerStart(runner.sIP, runner.iPort)
    end
    demo_game.started = true
end

function demo_game.leave()
    demo_game.leaving = true
    demo_game.runner:returnToLobby()
end
