-- The chest strip title against the play server: the task strip title's
-- older reels, tasks and chests on the Ruvo2 strip, whose chests in three
-- variants come from its own atlas. Each spin starts the reels, asks the
-- server for the result, stops the reels on it (every third spin fast),
-- evaluates the board, shows its prize lines and compares its line and
-- scatter prizes and its win with the server's. Then the strip plays the
-- current task's completion in its timed stages and moves on (turning its
-- page at the end of one); the task finished, by the strip's own levels, is a
-- chest or not, and a chest, whose variant says what it pays, flies, drawn
-- with its variant's sprite from the strip's atlas, as the older box
-- flight's box to the balance, shrinking as it goes; both are checked against the server's tasks done,
-- chest and balance. The first disagreement ends the play naming its spin;
-- so does a chest of the run's scenario that did not open or land, a strip
-- without its chest sprites, and a spin that has not ended in 10 s of game
-- time.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   124 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, tasks done u16, chest
--              variant i8 (-1: none), 1 spare, chest prize i64
chest_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
               logged = 0, log = {}, tasks = 0, pages = 0, chests = 0, chestsDone = 0, chestPaid = 0, chestLayouts = 0, stages = 0,
               balance = 0 }
local m = chest_demo
local strip

local t = require('slot_title').taskStrip(m, {
    name = 'chest strip title', script = 'script_51', path = 'ruvo2', resources = 'game_50', result = 124,
    strip = 'Ruvo2_TaskListUI', boxFlight = true,
    -- The completion's stages as they start.
    prepare = function(s)
        strip = s
        for k = 1, 4 do
            s['onCallbackComplete' .. k] = function() m.stages = m.stages + 1 end
        end
    end,
    -- Each chest variant's closed and opened sprite, from the strip's atlas.
    ready = function(s)
        for k = 1, 3 do
            if not (s.imgIconBoxs[k] and s.imgCompleteIconBoxs[k]) then
                return 'the chest strip has no sprites for chest variant ' .. (k - 1)
            end
        end
    end,
    chestSprite = function(variant)
        local sprite = strip.imgIconBoxs[variant + 1]
        m.taskText = (m.taskText or '') .. ', drawn as ' .. sprite.name
        return sprite
    end,
})

function main_51(runner, session) t.main(runner, session) end
