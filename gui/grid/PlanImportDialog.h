#pragma once
// Grid > Import Mine Plan...: the drawing's layers with their feature
// counts and extents, the rules table (one row per rule, the columns of the
// rules file), the drawing's unit and offset with a button proposing the
// offset that puts the drawing at the grid's origin, both extents in model
// units, and a live preview of the result on the seam and step on show,
// the cells that would change marked. The dialog gives its rules back; the
// editor works the plan out and applies it.

#include "core/grid/GridCoordinates.h"
#include "core/model/ModelRecord.h"
#include "core/plan/PlanImport.h"
#include "gui/app/FormDialog.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace quarvex {

class PlanImportDialog : public FormDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Import Mine Plan";
    static constexpr const char* kRulesFileFilter = "Rules Files (*.json)|*.json|All Files (*.*)|*.*||";

    // What the dialog reads of the editor: the model's grid and units, the
    // seam and step on show with its codes, and the one import function
    // (for the preview of that seam and step).
    struct Context {
        ModelRecord model;
        int seam = 1;
        int step = 1;
        const CharMatrix* plane = nullptr;
        std::function<PlanImportOutcome(const PlanRules&, const PlanImportScope&)> compute;
        // The rules file to load or save; empty when cancelled.
        std::function<std::string()> chooseRulesToLoad;
        std::function<std::string()> chooseRulesToSave;
    };

    PlanImportDialog(Prompt& prompt, Context context, const PlanDrawing& drawing, const std::string& drawingPath,
                     QWidget* parent = nullptr);

    void setRules(const PlanRules& rules);
    // The rules as the table and fields hold them; empty when a row is not
    // a rule (rulesError() says why).
    std::optional<PlanRules> rules() const;
    const std::string& rulesError() const { return rulesError_; }
    // The cells the preview shows changing on the seam and step on show.
    std::size_t previewChangedCells() const { return previewChanged_; }

    QTableWidget* rulesTable() const { return rulesTable_; }

private:
    void buildLayout(const std::string& drawingPath);
    void fillLayers();
    void addRuleRow(const PlanRule& rule);
    void refresh();
    void proposeOffset();
    void loadRules();
    void saveRules();
    void apply();

    Context context_;
    const PlanDrawing& drawing_;
    QTableWidget* layersTable_ = nullptr;
    QTableWidget* rulesTable_ = nullptr;
    QComboBox* unitBox_ = nullptr;
    QLineEdit* offsetXField_ = nullptr;
    QLineEdit* offsetYField_ = nullptr;
    QLabel* extentsLabel_ = nullptr;
    QLabel* previewLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    mutable std::string rulesError_;  // why rules() gave none
    std::size_t previewChanged_ = 0;
    bool filling_ = false;
};

// The picture of a seam's codes with the changes applied, changed cells in
// a colour of their own, north up, at most maxSide pixels along its longer
// side.
QImage PlanPreviewImage(const CharMatrix& before, const ChangeRuns& runs, int maxSide);

}  // namespace quarvex
