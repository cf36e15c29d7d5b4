-- The largest fishing game's room lobby: fetches the room information, shows
-- one button per room the hall lists for the game, and enters the table of
-- the room the player touches (the table scene loads the game's data itself;
-- the room list is the fishing games' shared lobby module).
torvekby1_lobby_logic = torvekby1_lobby_logic or {}

require('fish_lobby').room(torvekby1_lobby_logic, {
    enter = function(roomType)
        QARV_GlobalData.selectedRoomType = roomType
        QARV_Loader.loadGame()
    end,
    back = function()
        QARV_Loader.ReturnToLobby()
    end,
})
