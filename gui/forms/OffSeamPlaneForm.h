#pragma once
// Off-seam plane: the grid of points above or below a seam at which the
// solver reports stresses and/or displacements - output type, origin, block
// size, z interval and the numbers of points along x, y and z. Each field is
// checked when the user leaves it; the sign of the z interval (upwards or
// downwards from the origin) is confirmed every time.

#include "gui/app/FormDialog.h"
#include "gui/widgets/StepSpinner.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvex {


class OffSeamPlaneForm : public FormDialog {
    Q_OBJECT
public:
    explicit OffSeamPlaneForm(Prompt& prompt, QWidget* parent = nullptr);

    uint8_t offSeamOutputStress = 0;
    uint8_t offSeamOutputDisplacement = 0;
    double offSeamOriginX = 0;
    double offSeamOriginY = 0;
    double offSeamOriginDepth = 0;
    double offSeamBlockSize = 1.0;
    double offSeamZInterval = 1.0;
    int offSeamPointsX = 1;
    int offSeamPointsY = 1;
    int offSeamPointsZ = 1;
    int offSeamPointsTotal = 1;

    // Read only: the units of the labels and whether a form follows.
    int unitSystem = 0;
    int faultEnabled = 0;
    int lmsEnabled = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A count of grid points along one axis, with its spinner.
    struct Count {
        const char* axis;  // "X", "Y" or "Z", as the messages name it
        QLineEdit* field;
        StepSpinner* bar;
        int* value;
    };

    QWidget* makeTypeGroup();
    QWidget* makeOriginGroup();
    QWidget* makeGeometryGroup();
    QLayout* makeButtons();
    void addCount(QGridLayout* grid, const char* axis, int& value);
    void connectChecks();
    void showValues();
    void showUnitLabels();

    bool checkBlockSize();
    bool checkZInterval();
    bool checkOrigin(QLineEdit* field, const char* message, const char* what);
    bool checkDepth();
    bool checkCount(const Count& count);
    bool resetCount(const Count& count, const std::string& message);
    int scrollCount(const Count& count, SpinStep step, int thumb);
    void showTotal();

    // OK's transfer: every field reads as a number and the total fits.
    bool transferFields();

    QCheckBox* stressBox_;
    QCheckBox* displacementBox_;
    QLabel* originXLabel_;
    QLabel* originYLabel_;
    QLabel* depthLabel_;
    QLabel* blockSizeLabel_;
    QLabel* zIntervalLabel_;
    QLineEdit* originXField_ = nullptr;
    QLineEdit* originYField_ = nullptr;
    QLineEdit* depthField_ = nullptr;
    QLineEdit* blockSizeField_ = nullptr;
    QLineEdit* zIntervalField_ = nullptr;
    QLineEdit* totalField_ = nullptr;
    std::vector<Count> counts_;
    QPushButton* nextFormButton_ = nullptr;
};

}  // namespace quarvex
