#pragma once
// Local mine stiffness: the pillars (one to five) for which the solver
// calculates the local mine stiffness, each named by the grid coordinates of
// one element inside it. The X and Y fields always show and edit the pair of
// the current pillar; a pillar can only be made current once the one before
// it has coordinates other than (1, 1).

#include "core/model/LocalMineStiffnessChecks.h"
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
    explicit LocalMineStiffnessForm(Prompt& prompt, QWidget* parent = nullptr);

    // The values shown from now on; before the form opens.
    void setValues(const LocalMineStiffnessValues& values);
    // The values as edited; after the form has ended.
    const LocalMineStiffnessValues& values() const { return values_; }

    // The finding's pillar, then its field.
    void showFinding(const FindingPlace& place) override;

private:
    // The X or the Y coordinate of the current pillar.
    struct Coordinate {
        LocalMineStiffnessField axis;  // PillarX or PillarY
        QLineEdit* field;
        StepSpinner* bar;
        std::array<int32_t, kMaxPillars>* pairs;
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

    // A refused value is reported (unless its message is empty, as for a
    // count of 0) and reset.
    bool checkPillarCount();
    void setPillarRange();
    bool checkCurrentPillar();
    // Makes the pillar current and shows it and its pair.
    void showPillar(int pillar);
    bool checkCoordinate(const Coordinate& coordinate);
    // The pillar the field of pillar numbers names, 0 when it names none.
    int pillarInField() const;

    int scrollPillar(SpinStep step, int thumb);
    int scrollCoordinate(const Coordinate& coordinate, SpinStep step, int thumb);

    bool transferFields();

    QLineEdit* countField_ = nullptr;
    QLineEdit* pillarField_ = nullptr;
    StepSpinner* pillarBar_ = nullptr;
    Coordinate x_{};
    Coordinate y_{};
    QWidget* coordinateGroup_ = nullptr;
    LocalMineStiffnessValues values_;
    // The pillar whose pair the X and Y fields show; 1 at every opening.
    int currentPillar_ = 1;
};

}  // namespace quarvex
