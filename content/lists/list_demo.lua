-- Fills the demo list with 1,000 rows: the loop scroll view keeps a
-- screenful of cells alive and each recycled cell is told its row here.
list_demo = {}

function list_demo.onSetData(list, item, index)
    local label = item.transform:Find("Text").sceneObject:GetComponent("Label")
    label.text = "Row " .. (index + 1)
end

function list_demo.fill(list)
    list:RegListener(EventTriggerType.LoopSetData, list_demo.onSetData)
    list:SetListLoopModeCount(1000)
    list:SetListItemInMaskCenter(0)
end
