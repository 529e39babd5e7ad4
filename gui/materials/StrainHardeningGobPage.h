#pragma once
// The strain-hardening gob page of the material wizard. For each gob number
// it collects the geometry of one seam, the coal, the gob width and the
// share of the overburden load the gob is to carry; Calculate finds the
// final gob modulus with the 2-D laminated model and Define Set writes the
// gob material into the sheet's working table.

#include "core/calc/LaminatedModel2D.h"
#include "core/calc/PlotSeries.h"
#include "core/materials/GobPage.h"
#include "core/materials/GobPageFields.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvex {

class CollapsiblePlot;
class StepSpinner;

class MaterialWizard;
class Prompt;

// The page's controls, open to the sheet's tests.
struct GobPageControls {
    QRadioButton* stressRadio;
    QRadioButton* displacementRadio;
    QLineEdit* rockModulus;
    QLineEdit* rockPoissonsRatio;
    QLineEdit* laminationThickness;
    QLineEdit* stressGradient;
    QLineEdit* seam;
    StepSpinner* seamBar;
    QLineEdit* seamThickness;
    QLineEdit* seamDepth;
    QLineEdit* coalModulus;
    QLineEdit* plasticModulus;
    QLineEdit* coalStrength;
    QLineEdit* gobWidth;
    QLineEdit* suggestedLoad;
    QCheckBox* useSuggested;
    QLineEdit* loadOnGob;
    QLineEdit* initialModulus;
    QLineEdit* upperLimitStress;
    QLineEdit* heightFactor;
    QLineEdit* finalModulus;
    // Says which final modulus Define Set stores and, with the displacement
    // method, what the 2-D run found instead.
    QLabel* storedModulus;
    QLineEdit* gobsToDefine;
    QLineEdit* gob;
    StepSpinner* gobBar;
    QLineEdit* definedCount;
    QPushButton* calculate;
    QPushButton* defineSet;
};

// The labels that change with the unit system.
struct GobPageUnitLabels {
    QLabel* rockModulus;
    QLabel* rockPoissonsRatio;
    QLabel* laminationThickness;
    QLabel* stressGradient;
    QLabel* seamThickness;
    QLabel* seamDepth;
    QLabel* coalModulus;
    QLabel* plasticModulus;
    QLabel* coalStrength;
    QLabel* gobWidth;
    QLabel* initialModulus;
    QLabel* upperLimitStress;
    QLabel* finalModulus;
};

class StrainHardeningGobPage : public QWidget {
    Q_OBJECT
public:
    explicit StrainHardeningGobPage(MaterialWizard& sheet, QWidget* parent = nullptr);

    // Model values, working table copy, field values and gob records
    // (copied in by the wizard command).
    GobPage page;

    // Runs once before the page is first shown.
    void openPage();
    // The page becomes the current tab: it takes the sheet's state.
    void activate();
    void calculate();
    void defineSet();

    const GobPageControls& controls() const { return c_; }
    const GobPageUnitLabels& unitLabels() const { return labels_; }
    CollapsiblePlot* plot() const { return plot_; }

private:
    Prompt& prompt() const;
    void buildControls();
    void buildPlot();
    // The law the fields describe, or the cross-section of the last run.
    Plot currentPlot() const;
    void showRunSection(const LaminatedSection& section, double goalStress, double modulus);
    void forgetRunSection();
    void showStoredModulusNote();
    void connectControls();
    void connectChanges();
    void showUnitLabels();
    void showOpeningValues();
    void showOpeningRecord(const GobRecord& record);
    void showPageValues();
    void showRecord(const GobRecord& record);
    void showSeamGeometry(int seam, const char* depthFormat, const char* thicknessFormat);
    void showSuggestedLoad();
    void applyUseSuggested();
    void setGobRange(int largest);
    void onSeamTyped();
    void onSeamBar(int seam);
    void onGobTyped();
    void onGobCountTyped();
    bool leaveGobWidth();
    bool leaveLoadOnGob();
    bool leaveSeam();
    bool leaveGob();
    GobRecord recordFromFields() const;
    QLineEdit* fieldOf(GobPageField field) const;
    // Refuses the first value the input file cannot hold: one box, the focus
    // into its field. True when every value fits.
    bool valuesFitFile(const std::vector<GobPageValue>& values);

    MaterialWizard& sheet_;
    GobPageControls c_{};
    GobPageUnitLabels labels_{};
    CollapsiblePlot* plot_ = nullptr;
    // The 2-D model's section of the last Calculate for this gob, in the
    // model's internal units, and the goal stress it was run for.
    LaminatedSection section_;
    double sectionGoalStress_ = 0;
    // The final gob modulus that run found, in the page's units (0 before a
    // run); the section plots are drawn with it.
    double sectionModulus_ = 0;
};

}  // namespace quarvex
