-- The second fishing game's guide script (demo). Its Awake answers whether the
-- script runs the guide itself; this demo leaves every tip to the game.
by_guideui = {}

function by_guideui.Awake(root)
  return false
end
