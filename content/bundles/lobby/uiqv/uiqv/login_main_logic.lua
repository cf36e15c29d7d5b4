-- The demo login: shows the login buttons, then takes the player straight
-- into the lobby as a guest (there is no account to ask for).
login_main_logic = login_main_logic or {}

function login_main_logic.main(ui)
    login_main_logic.ui = ui
    ui:setShowType(2)
    login_main_logic.started = true
    print("login_main_logic: the login screen is up")
    Bs_GameLoader.enterToLobby()
end
