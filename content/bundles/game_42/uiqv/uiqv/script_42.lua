-- An older-framework slot title against the play server: five reels of
-- three rows and three lines. Each spin starts the reels, asks the server
-- for the result, stops the reels on it (every third spin fast), evaluates
-- the board, shows its prize lines and compares its line and scatter prizes,
-- its win and the balance with the server's; a sequencer chains the reels and
-- the win of one spin, then the next spin starts, until `spins` spins are
-- played. A result that cannot be a board is logged and its spin is not
-- evaluated. The first disagreement ends the play naming its spin; so does a
-- spin that has not ended in 8 s of game time, with what it was waiting for.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   113 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64
slot_old_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
                  logged = 0, log = {}, balance = 0 }
local m = slot_old_demo

-- The rules pages show each item's multiples for five, four and three on a
-- line, the wild's and the mixed A and B run's among them.
local t = require('slot_title').olderReels(m, {
    name = 'older slot title', script = 'script_42', path = 'game_42', result = 113, spinSeconds = 8,
    rules = {
        component = 'Slot_ExplainHelper_Old', showType = 1, items = 6, groups = 1, marks = { 1, 1, 1, 1, 0, 0 },
        texts = {
            item0 = '5:X50\n4:X10\n3:X5', item1 = '5:X40\n4:X8\n3:X4', item2 = '5:X30\n4:X6\n3:X3',
            item3 = '5:X500\n4:X90\n3:X60', group1 = '5:X20\n4:X7\n3:X3',
        },
    },
})

function main_42(runner, session) t.main(runner, session) end
