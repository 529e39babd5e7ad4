#pragma once
// Local mine stiffness: the pillars (one to five) for which the solver
// calculates the local mine stiffness, each named by the grid coordinates of
// one element inside it. The X and Y fields always show and edit the pair of
// the current pillar; a pillar can only be made current once the one before
// it has coordinates other than (1, 1).

#include "gui/app/FormDialog.h"
#include "gui/widgets/StepSpinner.h"

#include <array>

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace quarvex {


class LocalMineStiffnessForm : public FormDialog {
    Q_OBJECT
public:
    static constexpr int kMaxPillars = 5;

    explicit LocalMineStiffnessForm(Prompt& prompt, QWidget* parent = nullptr);

    int lmsPillarCount = 1;
    // All five pairs travel in and out, whatever the number of pillars.
    std::array<int, kMaxPillars> lmsPillarX{1, 1, 1, 1, 1};
    std::array<int, kMaxPillars> lmsPillarY{1, 1, 1, 1, 1};
    // Read only: the largest X (grid columns) and Y (grid rows).
    int xMaximum = 2000;
    int yMaximum = 2000;

    // The pillar whose pair the X and Y fields show; 1 at every opening.
    int currentPillar = 1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The X or the Y coordinate of the current pillar.
    struct Coordinate {
        const char* axis;  // "X" or "Y", as the messages name it
        QLineEdit* field;
        StepSpinner* bar;
        std::array<int, kMaxPillars>* pairs;
        const int* maximum;
    };

    QWidget* makePillarGroup();
    QWidget* makeCoordinateGroup();
    QLayout* makeButtons();
    QLineEdit* addRow(QGridLayout* grid, const char* label, const char* name, StepSpinner* bar);
    void connectTyping();
    void connectChecks();
    void showValues();
    void useOldStyleFont();

    bool checkPillarCount();
    bool resetPillarCount();
    void setPillarRange();
    bool checkCurrentPillar();
    // Makes the pillar current and shows it and its pair.
    void showPillar(int pillar);
    bool checkCoordinate(const Coordinate& coordinate);
    bool resetCoordinate(const Coordinate& coordinate);
    // The pillar the field of pillar numbers names, 0 when it names none.
    int pillarInField() const;

    int scrollPillar(SpinStep step, int thumb);
    int scrollCoordinate(const Coordinate& coordinate, SpinStep step, int thumb);

    bool transferFields();
    // Every pillar in use lies inside the grid.
    bool pillarsInRange();

    QLineEdit* countField_ = nullptr;
    QLineEdit* pillarField_ = nullptr;
    StepSpinner* pillarBar_ = nullptr;
    Coordinate x_{};
    Coordinate y_{};
    QWidget* coordinateGroup_ = nullptr;
};

}  // namespace quarvex
