#pragma once
// Off-seam plane: the grid of points above or below a seam at which the
// solver reports stresses and/or displacements - output type, origin, block
// size, z interval and the numbers of points along x, y and z. Each field is
// checked when the user leaves it; the sign of the z interval (upwards or
// downwards from the origin) is confirmed every time.

#include "core/model/OffSeamPlaneChecks.h"
#include "gui/app/FormDialog.h"
#include "gui/widgets/StepSpinner.h"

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

    // The values shown from now on; before the form opens.
    void setValues(const OffSeamPlaneValues& values);
    // The values as edited; after the form has ended.
    const OffSeamPlaneValues& values() const { return values_; }

private:
    // A count of grid points along one axis, with its spinner.
    struct Count {
        OffSeamPlaneField name;
        QLineEdit* field;
        StepSpinner* bar;
        int* value;
    };

    QWidget* makeTypeGroup();
    QWidget* makeOriginGroup();
    QWidget* makeGeometryGroup();
    QLayout* makeButtons();
    void addCount(QGridLayout* grid, OffSeamPlaneField name, const char* axis, int& value);
    void connectChecks();
    void showValues();
    void showUnitLabels();

    QLineEdit* fieldOf(OffSeamPlaneField field) const;
    bool checkField(OffSeamPlaneField field);
    bool confirmZInterval();
    bool checkCount(const Count& count);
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
    OffSeamPlaneValues values_;
};

}  // namespace quarvex
