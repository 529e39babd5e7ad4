/*
 * Checks the typed column and row against the grid's size and converts them to a cell. Both passes
 * parse the same texts, so the conversion relies on the check having succeeded.
 */
#include "core/grid/GoToCell.h"

#include "core/grid/MessageText.h"
#include "core/model/NumberText.h"

namespace quarvex {
namespace {

FieldCheck<GoToCellField> CheckNumber(const std::string& text, int count, GoToCellField field, const char* message)
{
    const auto number = StrictInt(text);
    // Text that is no whole number and a number out of range get the same message, which names the
    // limit: "from 1 to 120" for 120 columns.
    if (number && *number >= 1 && *number <= count)
        return std::nullopt;
    return FieldRefusal<GoToCellField>{field, MessageText(message, count), {}, kDefaultCaption, PromptIcon::Error};
}

}  // namespace

FieldCheck<GoToCellField> CheckGoToCell(const GoToCellValues& values, int gridColumns, int gridRows)
{
    if (auto refusal = CheckNumber(values.column, gridColumns, GoToCellField::Column,
                                   "The column must be a whole number from 1 to %i"))
        return refusal;
    return CheckNumber(values.row, gridRows, GoToCellField::Row, "The row must be a whole number from 1 to %i");
}

ModelCell GoToCellOf(const GoToCellValues& values)
{
    // The fallback of 1 applies only to text that does not parse, which the check refuses.
    return {StrictInt(values.column).value_or(1), StrictInt(values.row).value_or(1)};
}

}  // namespace quarvex
