-- The demo table game: logs in through the room's centre server, sits down,
-- then trades pings (50) for pongs (51) with the play server until the host
-- asks it to leave.
demo_game = { sent = 0, received = 0 }

local PING, PONG = 50, 51

local function ping()
    demo_game.sent = demo_game.sent + 1
    demo_game.session:SendMsgFromLua(PING, 'ping ' .. demo_game.sent)
end

function main_901(runner, session)
    require('table_session').open(demo_game, runner, session, {
        seated = ping,
        -- Every message, inner head included: the type is its second byte.
        message = function(kind)
            if kind == PONG then
                demo_game.received = demo_game.received + 1
                ping()
            end
        end,
    })
end
