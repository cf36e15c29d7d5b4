-- The queued jackpot slot title against the play server: title 43's five
-- Brak reels paid by plain ways without the ways of wilds alone, its scatters
-- by their cells (the bet on twenty lines), and five jackpot
-- counters (its own, one refreshed per pool), whose presentation after each spin is a queue of steps run one
-- after another: the jackpot, when the board wins one, then the spin's end.
-- Each spin's board, win, jackpot and balance are compared with the server's;
-- the first disagreement ends the play naming its spin, and so does a
-- jackpot of the run that did not start or finish.
-- Request and replies, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   116 result round i32, 15 symbols u8 (column by column, row 0 at the
--              top), 1 spare, 15 wild multiples u8, 1 spare, win i32,
--              balance i64, jackpot tier i8 (-1 none), 3 spare, jackpot i64
--   117 pools  5 pools i64, grand first
queue_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, agreed = 0, mismatches = 0, logged = 0, log = {},
                 pushes = 0, jackpots = 0, finished = 0, jackpotPaid = 0, balance = 0,
               queued = 0 }
local m = queue_demo

local t = require('slot_title').jackpotReels(m, {
    name = 'queued jackpot slot title', script = 'script_45', path = 'game_45', counters = 'Quolvanth',
    refresh = function(num, p)
        for k = 0, 4 do num:RefreshJpData(k, p[k]) end
    end,
    -- The presentation's steps, each running the next when it is done.
    present = function(r, enter, finish)
        local q = m.queue
        if r.tier >= 0 then
            q:AddNewFunc(function()
                m.queued = m.queued + 1
                enter(r)
            end)
        end
        q:AddNewFunc(function()
            m.queued = m.queued + 1
            finish()
        end)
        q:ExecuteFuncOnce()
    end,
    jackpotDone = function() m.queue:ExecuteFuncOnce() end,
    setUp = function(prize, num)
        local presenter = SceneObject.Find('presenter')
        m.queue = presenter and presenter:GetComponent('Quolvanth_Event')
        if not (prize and num and m.queue) then return 'no prize table, jackpot counters or presenter in the scene' end
    end,
})
t.leaving(function() m.queue:ClearAllFunc() end)

function main_45(runner, session) t.main(runner, session) end
