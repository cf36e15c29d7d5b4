-- The demo login: shows the login buttons, logs in as the user the hall
-- hands out and takes the player into the lobby. A hall that answers with
-- no user leaves the player a guest.
login_main_logic = login_main_logic or {}

local USER_LOGIN_MSG = 40978

function login_main_logic.main(ui)
    login_main_logic.ui = ui
    ui:setShowType(2)
    login_main_logic.started = true
    print("login_main_logic: the login screen is up")
    local http = Bs_GlobalHttpLogic.getInst()
    if http == nil then
        Bs_GameLoader.enterToLobby()
        return
    end
    http:addHandler(USER_LOGIN_MSG, function(_, text) login_main_logic.onLogin(text) end)
    http:SendMsgJson(USER_LOGIN_MSG, '{"login_type":0}')
end

function login_main_logic.onLogin(text)
    Bs_GlobalHttpLogic.getInst():dropHandler(USER_LOGIN_MSG)
    if text ~= nil and string.find(text, '"user_id"', 1, true) then
        local user = Bs_GlobalData.current.userInfo
        local ok, err = pcall(function() user:parseFromJson(text) end)
        if ok then
            login_main_logic.userId = user.iUserId
            print("login_main_logic: logged in as user " .. tostring(user.iUserId))
        else
            print("login_main_logic: the login reply does not read: " .. tostring(err))
        end
    else
        print("login_main_logic: no user from the hall, playing as a guest")
    end
    Bs_GameLoader.enterToLobby()
end
