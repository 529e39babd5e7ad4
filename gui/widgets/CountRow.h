#pragma once
// A count field with its spinner beside it, laid out as one row of a grid:
// the label, the field (object name name) and the spinner (name +
// "Spinner", range 1 to maximum). The form connects both to its count, its
// steps and its leave check.

#include <QString>

class QGridLayout;
class QLineEdit;

namespace quarvex {

class StepSpinner;

struct CountRow {
    QLineEdit* field;
    StepSpinner* spinner;
};

CountRow AddCountRow(QGridLayout* grid, int row, const QString& label, const QString& name, int maximum);

}  // namespace quarvex
