#pragma once
// Fault plane: one vertical fault along a grid line, parallel to the X or
// the Y axis (the strike), at a grid index and between a start and an end
// node coordinate. The limits of the index and the coordinates follow the
// strike: a fault parallel to X lies between two element rows and runs
// along the columns' nodes, and the other way round.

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

    int faultStrike = 0;  // 0 parallel to X, 1 parallel to Y
    int faultGridIndex = 1;
    int faultGridIndexNext = 2;  // always the index + 1
    int faultStart = 1;
    int faultEnd = 1;

    // Read only: the grid size, and whether the local mine stiffness form follows.
    int gridColumns = 100;
    int gridRows = 100;
    int lmsEnabled = 0;

    // Largest grid index and largest start or end for the current strike.
    int indexMaximum() const;
    int coordinateMaximum() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One of the three edited positions, with its scroll bar and messages.
    struct Position {
        QLineEdit* field;
        StepSpinner* bar;
        int* value;
        int (FaultPlaneForm::*maximum)() const;
        const char* positiveMessage;
        const char* rangeMessage;  // printf format of the maximum
    };

    QWidget* makeStrikeGroup();
    QWidget* makeLocationGroup();
    QLayout* makeButtons();
    void addPosition(QGridLayout* grid, const char* label, const char* name, int& value,
                     int (FaultPlaneForm::*maximum)() const, const char* positiveMessage,
                     const char* rangeMessage);
    void setStrike(int strike);
    void setRanges();
    void showValues();

    bool checkPosition(const Position& position);
    bool resetPosition(const Position& position);
    int scrollPosition(const Position& position, SpinStep step, int thumb);
    // Keeps the disabled companion field in step with the index.
    void setIndex(int index, bool showNext);

    bool transferFields();
    // The strike may have changed since a value was checked.
    bool positionsInRange();

    QRadioButton* parallelToX_;
    QRadioButton* parallelToY_;
    QLineEdit* nextIndexField_ = nullptr;
    std::array<Position, 3> positions_{};
    int positionCount_ = 0;
    QPushButton* nextFormButton_ = nullptr;
};

}  // namespace quarvex
