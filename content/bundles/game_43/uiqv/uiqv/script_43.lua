-- The jackpot slot title against the play server: five Brak reels of three
-- rows paid by linked ways (the bet on twenty lines), and five jackpot
-- counters the server's pool pushes feed. Each spin starts the reels, asks for the result, stops the reels one
-- after another on it, reads the board the reels came to rest on, prices it
-- with the title's prize table and compares the win, the jackpot and the
-- balance with the server's. A board that wins a jackpot enters the jackpot
-- feature: the tier's counter squashes, grows back from its pool's new seed,
-- and the feature finishes once it stands again. The first disagreement ends
-- the play naming its spin; so does a feature of the run that did not start
-- or finish, and a spin that has not ended in 8 s of game time.
-- Request and replies, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   116 result round i32, 15 symbols u8 (column by column, row 0 at the
--              top), 1 spare, 15 wild multiples u8, 1 spare, win i32,
--              balance i64, jackpot tier i8 (-1 none), 3 spare, jackpot i64
--   117 pools  5 pools i64, grand first
jackpot_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, agreed = 0, mismatches = 0, logged = 0, log = {},
                 pushes = 0, jackpots = 0, finished = 0, jackpotPaid = 0, balance = 0 }
local m = jackpot_demo

local t = require('slot_title').jackpotReels(m, {
    name = 'jackpot slot title', script = 'script_43', path = 'game_43', counters = 'Brak',
    refresh = function(num, p) num:RefreshJpData(p[0], p[1], p[2], p[3], p[4]) end,
    present = function(r, enter, finish)
        if r.tier >= 0 then return enter(r) end
        finish()
    end,
    setUp = function(prize, num)
        if not (prize and num) then return 'no prize table or jackpot counters in the scene' end
    end,
    ready = function(num) num:InitComplete() end,
})

function main_43(runner, session) t.main(runner, session) end
