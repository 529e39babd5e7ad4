#pragma once
// The editing actions the grid editor's history records, and the name each
// one carries in the Edit menu ("Undo Paint Brush", "Redo Fill").

#include <string_view>

namespace quarvex {

enum class EditAction {
    Typing,
    Paste,
    FindAndReplace,
    YieldZone,
    LoadFrom,
    TextImport,
    Brush,
    Rectangle,
    Line,
    FloodFill,
    PlanImport,
    CopySeam,
    CopyStep,
};

std::string_view EditActionName(EditAction action);

}  // namespace quarvex
