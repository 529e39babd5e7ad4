/*
 * Gives each editing action its fixed menu name, as a view of a string literal that stays valid
 * for the whole run.
 */
#include "core/grid/EditAction.h"

namespace quarvex {

std::string_view EditActionName(EditAction action)
{
    switch (action) {
    case EditAction::Typing: return "Typing";
    case EditAction::Paste: return "Paste";
    case EditAction::FindAndReplace: return "Replace";
    case EditAction::YieldZone: return "Yield Zone";
    case EditAction::LoadFrom: return "Load From";
    case EditAction::TextImport: return "Text Import";
    case EditAction::Brush: return "Paint Brush";
    case EditAction::Rectangle: return "Rectangle Fill";
    case EditAction::Line: return "Line";
    case EditAction::FloodFill: return "Fill";
    case EditAction::PlanImport: return "Mine Plan Import";
    case EditAction::CopySeam: return "Copy Seam";
    case EditAction::CopyStep: return "Copy Step";
    }
    // Reached only by a value that is no enumerator. Without a default case, compilers can warn
    // when a new action has no name here.
    return {};
}

}  // namespace quarvex
