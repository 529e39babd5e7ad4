#pragma once
// The seam-geometry form: the element grid shared by all seams (element
// width, elements in X and Y), the location of each seam (grid origin,
// overburden depth, thickness; one seam shown at a time, chosen with the
// seam spinner) and the boundary condition of each edge of the grid.

#include "core/model/ModelRecord.h"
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

    // The form's values: set before it opens, read after it ends.
    int unitSystem = 0;
    int seamCount = 1;
    // In: the model's element width. Out: the value of the element width
    // field when the form ended with OK or Next Form.
    double elementWidth = 10.0;
    // The element width field opens with the unit system's usual width
    // instead of elementWidth (for a model whose width was never set).
    bool offerUnitWidth = false;
    int gridColumns = 100;
    int gridRows = 100;
    SeamArray seamOriginX{};
    SeamArray seamOriginY{};
    SeamArray seamDepth{};
    SeamArray seamThickness{};
    int boundaryNorth = 0;
    int boundaryWest = 0;
    int boundaryEast = 0;
    int boundarySouth = 0;

    // The seam whose location is shown (1 at opening).
    int currentSeam() const { return currentSeam_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Elements in X or in Y: a count field with its spinner.
    struct ElementCount {
        int* value;
        const char* notANumberMessage;
        const char* outOfRangeMessage;
        QLineEdit* field = nullptr;
        StepSpinner* spinner = nullptr;
    };
    // One of the four location values of the current seam.
    struct SeamValue {
        SeamArray* values;
        QLineEdit* field = nullptr;
    };

    QWidget* buildGeometryGroup();
    QWidget* buildLocationGroup();
    QWidget* buildBoundaryGroup();
    QButtonGroup* addBoundaryPair(QGridLayout* grid, int row, int column, const char* edge, int& value);
    void addElementRow(QGridLayout* grid, int row, const char* label, const char* name, ElementCount& count);

    int seams() const;
    void showValues();
    void showSeam(int seam);
    void storeSeamFields();

    void elementsTyped(ElementCount& count);
    bool checkElements(ElementCount& count);
    void elementsSpun(ElementCount& count, SpinStep step, int thumbPosition);
    void showTotal();

    void seamSpun(SpinStep step, int thumbPosition);
    bool checkSeamNumber();

    bool checkSeamValues(const SeamArray& values, const char* what, QLineEdit* field);
    bool checkSeamOrigins();
    bool transferFields();

    std::array<ElementCount, 2> elements_;
    std::array<SeamValue, 4> seamValues_;
    QLineEdit* widthField_ = nullptr;
    QLineEdit* totalField_ = nullptr;
    QLineEdit* seamField_ = nullptr;
    StepSpinner* seamSpinner_ = nullptr;
    QLineEdit* depthField_ = nullptr;
    QLineEdit* thicknessField_ = nullptr;
    std::array<QButtonGroup*, 4> boundaries_{};
    std::array<int*, 4> boundaryValues_{};
    QLabel* widthLabel_ = nullptr;
    QLabel* depthLabel_ = nullptr;
    QLabel* thicknessLabel_ = nullptr;
    int currentSeam_ = 1;
};

}  // namespace quarvex
