#pragma once
// Fault plane: one vertical fault along a grid line, parallel to the X or
// the Y axis (the strike), at a grid index and between a start and an end
// node coordinate. The limits of the index and the coordinates follow the
// strike: a fault parallel to X lies between two element rows and runs
// along the columns' nodes, and the other way round.

#include "core/model/FaultPlaneChecks.h"
#include "gui/app/FormDialog.h"
#include "gui/widgets/StepSpinner.h"

#include <array>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvex {

class FaultPlaneForm : public FormDialog {
    Q_OBJECT
public:
    explicit FaultPlaneForm(Prompt& prompt, QWidget* parent = nullptr);

    // The values shown from now on; before the form opens.
    void setValues(const FaultPlaneValues& values);
    // The values as edited; after the form has ended.
    const FaultPlaneValues& values() const { return values_; }

private:
    // One of the three edited positions, with its scroll bar.
    struct Position {
        FaultPlaneField name;
        QLineEdit* field;
        StepSpinner* bar;
        int* value;
    };

    QWidget* makeStrikeGroup();
    QWidget* makeLocationGroup();
    QLayout* makeButtons();
    void addPosition(QGridLayout* grid, FaultPlaneField name, const char* label, const char* objectName, int& value);
    int maximumOf(const Position& position) const;
    void setStrike(int strike);
    void setRanges();
    void showValues();

    bool checkPosition(const Position& position);
    void showPositionValue(const Position& position);
    QLineEdit* fieldOf(FaultPlaneField field) const;
    int scrollPosition(const Position& position, SpinStep step, int thumb);
    // Keeps the disabled companion field in step with the index.
    void setIndex(int index, bool showNext);

    bool transferFields();

    QRadioButton* parallelToX_;
    QRadioButton* parallelToY_;
    QLineEdit* nextIndexField_ = nullptr;
    std::array<Position, 3> positions_{};
    int positionCount_ = 0;
    QPushButton* nextFormButton_ = nullptr;
    FaultPlaneValues values_;
};

}  // namespace quarvex
