#pragma once
// The Go to Cell dialog of the grid editor: a model column and a model row
// typed as text, checked when the dialog is confirmed.

#include "core/model/FieldRefusal.h"

#include <string>

namespace quarvex {

enum class GoToCellField { Column, Row };

struct GoToCellValues {
    std::string column;
    std::string row;
};

// A cell in model numbers (row 1 at the bottom).
struct ModelCell {
    int column = 1;
    int row = 1;
    friend bool operator==(const ModelCell&, const ModelCell&) = default;
};

// Both texts must be whole numbers within the grid; the column is checked
// first.
FieldCheck<GoToCellField> CheckGoToCell(const GoToCellValues& values, int gridColumns, int gridRows);
// The cell of values that passed the check.
ModelCell GoToCellOf(const GoToCellValues& values);

}  // namespace quarvex
