#pragma once
// The seam-geometry form: the element grid shared by all seams (element
// width, elements in X and Y), the location of each seam (grid origin,
// overburden depth, thickness; one seam shown at a time, chosen with the
// seam spinner) and the boundary condition of each edge of the grid.

#include "core/model/SeamGeometryChecks.h"
#include "gui/app/FormDialog.h"

#include <array>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace quarvex {

class StepSpinner;
enum class SpinStep;

class SeamGeometryForm : public FormDialog {
    Q_OBJECT
public:
    explicit SeamGeometryForm(Prompt& prompt, QWidget* parent = nullptr);

    // Set before the form opens; read after it ends. The element width is
    // the value of its field when the form ended with OK or Next Form.
    void setValues(const SeamGeometryValues& values) { values_ = values; }
    const SeamGeometryValues& values() const { return values_; }

    // The seam whose location is shown (1 at opening).
    int currentSeam() const { return currentSeam_; }

    // The finding's seam, then its field.
    void showFinding(const FindingPlace& place) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Elements in X or in Y: a count field with its spinner.
    struct ElementCount {
        SeamGeometryField id;
        int SeamGeometryValues::*value;
        QLineEdit* field = nullptr;
        StepSpinner* spinner = nullptr;
    };
    // One of the four location values of the current seam.
    struct SeamValue {
        SeamGeometryField id;
        SeamArray SeamGeometryValues::*values;
        QLineEdit* field = nullptr;
    };

    QWidget* buildGeometryGroup();
    QWidget* buildLocationGroup();
    QWidget* buildBoundaryGroup();
    QButtonGroup* addBoundaryPair(QGridLayout* grid, int row, int column, const char* edge, int& value);
    void addElementRow(QGridLayout* grid, int row, const char* label, const char* name, ElementCount& count);

    void showValues();
    void showSeam(int seam);
    void storeSeamFields();
    QLineEdit* fieldOf(SeamGeometryField id) const;

    void elementsTyped(ElementCount& count);
    void elementsSpun(ElementCount& count, SpinStep step, int thumbPosition);
    void showTotal();

    void seamSpun(SpinStep step, int thumbPosition);
    bool checkSeamNumber();

    bool transferFields();

    SeamGeometryValues values_;
    std::array<ElementCount, 2> elements_;
    std::array<SeamValue, 4> seamValues_;
    QLineEdit* widthField_ = nullptr;
    QLineEdit* totalField_ = nullptr;
    QLineEdit* seamField_ = nullptr;
    StepSpinner* seamSpinner_ = nullptr;
    std::array<QButtonGroup*, 4> boundaries_{};
    std::array<int SeamGeometryValues::*, 4> boundaryValues_{};
    QLabel* widthLabel_ = nullptr;
    QLabel* depthLabel_ = nullptr;
    QLabel* thicknessLabel_ = nullptr;
    int currentSeam_ = 1;
};

}  // namespace quarvex
