-- The first fishing game's tutorial overlay: the native tips serve (Awake
-- answers false); a build that moves the tips into scripts answers true here.
by_guideui = by_guideui or {}

function by_guideui.Awake(root)
    by_guideui.root = root
    return false
end
