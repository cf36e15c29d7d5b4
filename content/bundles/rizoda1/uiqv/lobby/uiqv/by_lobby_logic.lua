-- The second fishing game's room lobby: loads the game's profiles, fetches
-- the room information, shows one button per room the hall lists for the
-- game once both are in, and enters the table of the room the player touches
-- (the room list itself is the fishing games' shared lobby module).
by_lobby_logic = by_lobby_logic or {}

-- The profiles parse one table a drawn frame, over seven frames; the scene's
-- timers (and the load with them) end when the table scene loads.
local PROFILE_FRAMES = 8

require('fish_lobby').room(by_lobby_logic, {
    prepare = function()
        local path = RiZoda1_GlobalData.strGamePath
        RiZoda1_ConfigManager.loadConfig(path .. "/game/profiles/" .. path .. "_persistdata")
    end,
    ready = function(frames)
        return frames >= PROFILE_FRAMES
    end,
    enter = function(roomType)
        RiZoda1_GlobalData.selectedRoomType = roomType
        RiZoda1_Loader.loadGame()
    end,
    back = function()
        RiZoda1_Loader.ReturnToLobby()
    end,
})
