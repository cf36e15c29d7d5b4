-- The second fishing game's effect script (demo). The manager offers it most
-- requests; only a boolean true takes one over. This demo takes the lock
-- markers over (their family runs here, counted) and leaves the coins, props,
-- speech bubbles and bombs to the game's own effects.
by_effectui = { root = nil, banners = 0, locks = 0, unlocks = 0, ticks = 0 }
local e = by_effectui

function e.Awake(root)
  e.root = root
end

function e.InitCoinDrop(manager) return false end
function e.InitPropDrop(manager) return false end
function e.InitSpeaker(manager) return false end
function e.InitLocker(manager) return true end
function e.InitBomb(manager) return false end

-- The 50 ms tick: the lock markers' part; false lets the game's tick go on.
function e.Ut50Millic()
  e.ticks = e.ticks + 1
  return false
end

function e.ShowLock(player, fish, gunPos)
  e.locks = e.locks + 1
  return true
end

function e.RemoveLockEffect(player)
  e.unlocks = e.unlocks + 1
  return true
end

function e.NotifyFishOutBoard(fish) return false end

function e.ShowNewBonusCome()
  e.banners = e.banners + 1
  return true
end

function e.ShowNormalBossCome(fishGold, fishType)
  e.banners = e.banners + 1
  return true
end
