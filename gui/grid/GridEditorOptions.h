#pragma once
// The switches of the grid editor's Options menu, in their states after
// opening. Row and column resizing stay off: their commands only re-apply
// the off state.

namespace quarvex {

struct GridEditorOptions {
    bool cellSelection = true;
    bool editing = true;  // the grid pastes only while this is on
    bool titleTips = true;
    bool fixedCellsItalic = true;
    bool verticalText = false;
    bool rowResizing = false;
    bool columnResizing = false;
    bool horizontalLines = true;
    bool verticalLines = true;
};

}  // namespace quarvex
