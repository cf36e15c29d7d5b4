#pragma once
// The emoji-filtering field over the mesh text input, with caret helpers.
#include "Game_Logic/Base/FilteredInputField.h"

class UITMPInputField : public FilteredInputField<UITMPInputField, engine::MeshTextInput> {
public:
    bool caretVisible() const { return m_bCaretVisible; }
    // Caret and text position at the number of characters laid out.
    void SetCursorToEnd() { setCaretPosition(characterCount()); }
    // Only the selection's moving end.
    void SetCursorToEnd2() { setSelection(selectionAnchorPosition(), characterCount()); }
    void onStart() override {
        engine::MeshTextInput::onStart();
        m_bCaretVisible = true;
    }
    static void registerType();

private:
    bool m_bCaretVisible = false;
};
