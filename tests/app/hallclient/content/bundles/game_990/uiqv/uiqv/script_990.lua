-- The test table of the main run's checks: logs in through the room's centre
-- server, sits down, says hello on the group channel and leaves the rest to
-- the play server, which pushes on its own.
test_table = {}

function main_990(runner, session)
    test_table.runner = runner
    session.authenHandler = function(ok)
        if ok then session:SendSitdownReq(1) end
        return true
    end
    session.sitDownHandler = function(ok)
        if ok then session:SendGroupMsgFromLua(54, 'hello') end
        return ok
    end
    if runner:getServerInfo() then
        test_table.centre = runner.sIP .. ':' .. runner.iPort
        session:CentServerStart(runner.sIP, runner.iPort)
    end
    test_table.started = true
end

function test_table.leave()
    test_table.runner:returnToLobby()
end
