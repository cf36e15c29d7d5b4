-- The demo table game: logs in through the room's centre server, sits down,
-- then trades pings (50) for pongs (51) with the play server until the host
-- asks it to leave. Its sounds come through the hall's sound bridge from the
-- game's own bank folder: table music once the banks are in, a ping and a pong
-- sound per exchange; the session unloads the folder when the game is quit.
demo_game = { sent = 0, received = 0, sounds = 0, banks = false }

local PING, PONG = 50, 51
local SOUNDS = 'game_901/sounds/fmod'

local function sound(name)
    if not demo_game.banks then return end
    FmodSoundManager.getInst():PlayOneShot(name)
    demo_game.sounds = demo_game.sounds + 1
end

local function ping()
    demo_game.sent = demo_game.sent + 1
    demo_game.session:SendMsgFromLua(PING, 'ping ' .. demo_game.sent)
    sound('ping')
end

function main_901(runner, session)
    session.fmodResourcePath = SOUNDS
    FmodSoundManager.getInst():StartLoadFmodAll(SOUNDS, function()
        local bridge = FmodSoundManager.getInst()
        demo_game.banks = bridge:IsSoundExist('pong') and bridge:IsSoundExist('table_bgm')
        if demo_game.banks then bridge:PlayFmodMusic('table_bgm', 1, false) end
    end)
    require('table_session').open(demo_game, runner, session, {
        seated = ping,
        -- Every message, inner head included: the type is its second byte.
        message = function(kind)
            if kind == PONG then
                demo_game.received = demo_game.received + 1
                sound('pong')
                ping()
            end
        end,
    })
end
