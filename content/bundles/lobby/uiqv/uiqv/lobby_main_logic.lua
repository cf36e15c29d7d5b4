-- The demo lobby: records that the host handed it the lobby, so the main run
-- can see the script surface was reached.
lobby_main_logic = lobby_main_logic or {}

function lobby_main_logic.main(lobby)
    lobby_main_logic.lobby = lobby
    lobby_main_logic.started = true
    print("lobby_main_logic: the lobby is up")
end
