-- The task strip title against the play server: five older reels of three
-- rows and three lines, and a strip of tasks of which every paid spin
-- finishes the next. Each spin starts the reels, asks the server for the
-- result, stops the reels on it (every third spin fast), evaluates the board,
-- shows its prize lines and compares its line and scatter prizes and its win
-- with the server's. Then the strip plays the current task's completion and
-- moves on (turning its page at the end of one); the task finished, by the
-- strip's own levels, is a chest or not, and a chest, whose variant says what
-- it pays, flies along the board mover's curve to the balance; both are
-- checked against the server's tasks done, chest and balance. A sequencer
-- chains the reels, the win, the task and the chest of one spin, then the
-- next spin starts, until `spins` spins are played. A result that cannot be a
-- board is logged and its spin is not evaluated. The first disagreement ends
-- the play naming its spin; so does a chest of the run's scenario that did
-- not open or land, and a spin that has not ended in 10 s of game
-- time.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   124 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, tasks done u16, chest
--              variant i8 (-1: none), 1 spare, chest prize i64
task_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
              logged = 0, log = {}, tasks = 0, pages = 0, chests = 0, chestsDone = 0, chestPaid = 0, chestLayouts = 0, balance = 0 }
local m = task_demo
local coin

local t = require('slot_title').taskStrip(m, {
    name = 'task strip title', script = 'script_50', path = 'game_50', result = 124, strip = 'Ruvo_TaskListUI',
    -- The strip draws its nodes with the images under its root.
    prepare = function(strip, atlas)
        local function sprite(path, name)
            local obj = SceneObject.Find('tasks/' .. path)
            obj:GetComponent('Image').sprite = atlas:GetSprite(name)
        end
        sprite('icon1', 'task_done')
        sprite('icon2', 'task_current')
        sprite('icon3', 'task_next')
        sprite('icon_box_gray', 'chest_gray')
        for k = 0, 2 do sprite('icon_box' .. k, 'chest_' .. k) end
        coin = atlas:GetSprite('coin')
    end,
    chestSprite = function() return coin end,
})

function main_50(runner, session) t.main(runner, session) end
