-- The demo table game: logs in through the room's centre server, sits down,
-- then trades pings (50) for pongs (51) with the play server until the host
-- asks it to leave. The neighbours coming and going are kept in `seats`
-- ("1+,2+,2-": the client seat, in or out); a drop by the server is made good
-- by coming back to the seat, after which the pings go on (`seatings` counts
-- the seats taken, the first and each one brought back).
demo_game = { sent = 0, received = 0, seatings = 0, seats = '' }

local PING, PONG = 50, 51

local function ping()
    demo_game.sent = demo_game.sent + 1
    demo_game.session:SendMsgFromLua(PING, 'ping ' .. demo_game.sent)
end

function main_901(runner, session)
    session.playerChangedHandler = function(seat, entered)
        local change = seat .. (entered and '+' or '-')
        demo_game.seats = demo_game.seats == '' and change or demo_game.seats .. ',' .. change
        return true
    end
    require('table_session').open(demo_game, runner, session, {
        restore = true,
        seated = function()
            demo_game.seatings = demo_game.seatings + 1
            ping()
        end,
        -- Every message, inner head included: the type is its second byte.
        message = function(kind)
            if kind == PONG then
                demo_game.received = demo_game.received + 1
                ping()
            end
        end,
    })
end
