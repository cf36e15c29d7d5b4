-- The demo table game: logs in through the room's centre server, sits down,
-- then trades pings (50) for pongs (51) with the play server until the host
-- asks it to leave. Its sounds come through the hall's sound bridge from the
-- game's own bank folder: table music once the banks are in, a ping and a pong
-- sound per exchange; the session unloads the folder when the game is quit.
-- Once seated it warms the clip's player up, plays the table's opening clip
-- to its last frame and stops it, then the same clip as the table's banner on
-- the media player, from the local copy of its media path, to its end, and
-- closes it. The neighbours coming and going are kept in `seats`
-- ("1+,2+,2-": the client seat, in or out); a drop by the server is made good
-- by coming back to the seat, after which the pings go on (`seatings` counts
-- the seats taken, the first and each one brought back).
demo_game = { sent = 0, received = 0, seatings = 0, seats = '', sounds = 0, banks = false, video = 'none',
              banner = 'none' }
local BANNER = 'bundles/game_901/video/table_intro/table_intro.mp4'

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

-- The component `kind` on the scene object `name` and the object; without
-- it, the state `field` says so.
local function player(name, kind, field)
    local obj = SceneObject.Find(name)
    local found = obj and obj:GetComponent(kind)
    if not found then demo_game[field] = 'no player' end
    return found, obj
end

-- The banner through the media player's controller: its first frame shown,
-- played to its end, then closed. `banner` says how far it came.
local function playBanner()
    local banner, obj = player('table_banner', 'VideoPlayerControllerPlugin', 'banner')
    if not banner then return end
    local path = MediaPath()
    path.path = BANNER
    obj:GetComponent('MediaPlayer').mediaPath = path
    banner:TryInit()
    banner:Loop(false)
    banner:SetPlayedCallback(function()
        demo_game.banner = 'playing'
        demo_game.bannerShown = 1
    end)
    banner:SetPlayedFinishedCallback(function()
        demo_game.banner = 'ended'
        banner:Close()
    end)
    demo_game.banner = 'opening'
    banner:Play()
end

-- The opening clip through its controller: prepared, played to its last
-- frame, stopped. `video` says how far it came.
local function playVideo()
    local clip = player('table_video', 'VideoPlayerControllerOfficial', 'video')
    if not clip then return end
    clip:TryInit()
    clip:SetPreparedCallback(function(prepared)
        demo_game.video = 'prepared'
        demo_game.videoFrames = prepared.frameCount
        clip:SetToFramePausedCallback(function(p)
            demo_game.video = 'ended'
            demo_game.videoFrame = p.frame
            clip:Stop()
            playBanner()
        end)
        clip:PlayToFrame(prepared.frameCount - 1)
    end)
    demo_game.video = 'preparing'
    clip:Prepare()
end

-- The clip warmed up on a player of its own before it is needed; `warmup`
-- gives the queue's answer (successes/failures), then the opening clip plays.
local function warmUp(after)
    local warmed, obj = player('table_warmup', 'VideoPlayer', 'warmup')
    if not warmed then return after() end
    -- The plain controller beside it hears the warm-up's prepare and start.
    local heard = obj:GetComponent('VideoPlayerController')
    demo_game.warmPrepared, demo_game.warmStarted = 0, 0
    heard:SetPreparedCallback(function() demo_game.warmPrepared = demo_game.warmPrepared + 1 end)
    heard:SetStartedCallback(function() demo_game.warmStarted = demo_game.warmStarted + 1 end)
    demo_game.warmup = 'warming'
    VideoWarmupManager.getInst():StartWarmupQueue({ warmed }, 2, function(all, succeeded, failed)
        demo_game.warmup = (all and 'all ' or '') .. succeeded .. '/' .. failed
        after()
    end)
end

function main_901(runner, session)
    session.fmodResourcePath = SOUNDS
    FmodSoundManager.getInst():StartLoadFmodAll(SOUNDS, function()
        local bridge = FmodSoundManager.getInst()
        demo_game.banks = bridge:IsSoundExist('pong') and bridge:IsSoundExist('table_bgm')
        if demo_game.banks then bridge:PlayFmodMusic('table_bgm', 1, false) end
    end)
    session.playerChangedHandler = function(seat, entered)
        local change = seat .. (entered and '+' or '-')
        demo_game.seats = demo_game.seats == '' and change or demo_game.seats .. ',' .. change
        return true
    end
    require('table_session').open(demo_game, runner, session, {
        restore = true,
        seated = function()
            demo_game.seatings = demo_game.seatings + 1
            -- The clips play once; a seat brought back after a drop only pings on.
            if demo_game.seatings == 1 then warmUp(playVideo) end
            ping()
        end,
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
