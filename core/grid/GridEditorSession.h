#pragma once
// The grid editor without its window: the codes of the step being edited,
// the seam, step and set on show, the modified flag, the edit history (undo
// and redo of many steps, per seam and step), the paste size and the states
// of the Edit menus, and every command of the editor as a function. The window shows the working codes of the
// current seam (workingPlane) and routes its commands here; each editing
// command returns the rectangle whose cells it changed, so only that part
// needs repainting.
//
// Two code sets are kept for all seams of the current step: the stored
// codes, as last read from or written to the step's seam-code file, and the
// working codes, as edited. Save Grid writes the working codes and makes
// them the stored ones; declining a save puts the stored ones back.

#include "core/grid/ClipboardText.h"
#include "core/grid/EditHistory.h"
#include "core/grid/GridCoordinates.h"
#include "core/grid/GridSnapshot.h"
#include "core/grid/PaintTools.h"
#include "core/grid/YieldZones.h"
#include "core/model/ModelRecord.h"
#include "core/plan/PlanImport.h"
#include "core/prompt/Prompt.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex {

// Enabled items of the editor's Edit menu (main) and of the grid's context
// menu. Undo and Redo follow the history of the seam and step on show.
struct EditMenuState {
    bool mainUndo = false;
    bool mainRedo = false;
    bool mainCopy = false;
    bool mainPaste = false;
    bool contextUndo = false;
    bool contextRedo = false;
    friend bool operator==(const EditMenuState&, const EditMenuState&) = default;
};

class GridEditorSession {
public:
    // Writes the whole input file from the editor's copy of the model; the
    // document's writer, reporting its own failures.
    using InputFileWriter = std::function<bool(ModelRecord&, Prompt&)>;

    // The result the editor always ends with.
    static constexpr int kClosedResult = 4;

    // A model the editor can show: 1..4 seams, 1..20 steps and a grid of
    // 1..2000 columns and rows.
    static bool isEditable(const ModelRecord& model);

    // Takes its own copy of the model's fields; throws std::invalid_argument
    // for a model that is not editable. Nothing is read until open().
    GridEditorSession(const ModelRecord& model, Prompt& prompt, InputFileWriter writeInputFile = {});

    // Opening: with gridDefined 0 every step's file is first written with
    // 'A' everywhere; then step 1 is read and seam 1 shown.
    void open();

    const ModelRecord& model() const { return model_; }
    int gridRows() const { return model_.gridRows; }
    int gridColumns() const { return model_.gridColumns; }
    int currentSeam() const { return seam_; }
    int currentStep() const { return step_; }
    int currentSet() const { return set_; }
    bool modified() const { return modified_; }

    // The codes on show: grid row r (1 = top) is GridRowCodes(workingPlane(), r).
    const CharMatrix& workingPlane() const { return working_[seam_]; }
    const CharCube& workingCodes() const { return working_; }
    const CharCube& storedCodes() const { return stored_; }

    // Seam, step and set fields. A seam or step outside its range changes
    // nothing and gives false (the step question is still asked first).
    bool switchSeam(int seam);
    bool switchStep(int step);
    bool chooseSet(int set);

    // Writes the working codes to the current step's file and then the
    // input file. False when the step file could not be opened.
    bool saveGrid();
    // Asks to save when modified; returns kClosedResult with gridDefined 1
    // in model().
    int close();

    // Editing. The selection is clipped to the grid; an empty one does
    // nothing.
    void selectionChanged();
    GridRect typeCode(char code, const GridRect& selection);
    std::string copy(const GridRect& selection);
    GridRect cut();
    // The clipboard text is pasted only while editing is allowed. Returns
    // the pasted range, which the window then selects. A text holding a
    // character that cannot be a code is refused whole, with its message.
    GridRect paste(const GridRect& selection, std::string_view clipboardText, bool editingAllowed);
    // An undo or redo leaves the grid modified when the working codes then
    // differ from the step file's.
    GridRect undo();
    GridRect redo();
    GridRect findAndReplace(const GridRect& selection, char find, char replace);
    GridRect applyYieldZone(const PassProgress& progress = {});
    EditMenuState menuState() const;
    // The actions the next Undo and Redo take back or repeat, for the Edit
    // menu's texts; empty when there is none.
    std::optional<EditAction> nextUndo() const;
    std::optional<EditAction> nextRedo() const;
    const EditHistory& history() const { return history_; }

    // Painting tools. A code the model does not accept is refused with the
    // typing message (once, before any cell changes): paintCodeAccepted
    // says whether to go on. A brush stroke is one history step from
    // beginStroke to endStroke, however many cells each strokeTo paints;
    // the other tools are one step each. Each returns the rectangle holding
    // the cells it changed.
    bool paintCodeAccepted(char code);
    void beginStroke(char code);
    GridRect strokeTo(const CellSpans& cells);
    GridRect endStroke();
    bool strokeUnderWay() const { return stroke_.has_value(); }
    GridRect paint(EditAction action, const CellSpans& cells, char code);
    std::optional<PasteSize> pasteSize() const { return pasteSize_; }

    // Grid transfers. Seam and step numbers outside their ranges are
    // refused with false and change nothing.
    bool loadFrom(int seam, int step);
    bool saveAs(int seam, int step);
    // A successful import is one step for Undo and Redo, which save the
    // step again as the import did.
    bool loadTextFile(const std::string& path);
    // The next mining step starting from this one: the seam on show (or
    // every seam of the step, as shown) replaces the same seam(s) of
    // another step, whose other seams stay; the editor then shows that
    // step, modified. The copy is one step of the history there (its Undo
    // puts back every seam it replaced) and reaches the step file with
    // Save Grid. A target whose codes differ is asked about first (No
    // changes nothing and gives false); then, when modified, Save As's
    // question, and the codes on show are copied whatever its answer.
    // False for the current step or one outside the range.
    bool copyToStep(int step, bool allSeams);
    // One seam of a step as its file holds it, for comparing steps; empty
    // when the file cannot be read. Nothing is asked or shown.
    std::optional<CharMatrix> seamOfStep(int seam, int step) const;

    // Mine-plan import. The plan is worked out against the codes on show
    // for the current step and against the step files for the others;
    // nothing changes until applyPlanImport, so a cancelled run leaves
    // every grid as it was. Applying makes each seam and step the plan
    // changes one step of its history: the current step's seams are marked
    // modified, the other steps' files are written at once (their Undo
    // writes them again, as after a text import). False when a step file
    // could not be read or written (reported).
    PlanImportOutcome computePlanImport(const PlanDrawing& drawing, const PlanRules& rules,
                                        const PlanImportScope& scope, const PlanImportProgress& progress = {}) const;
    bool applyPlanImport(const PlanImportOutcome& outcome);

private:
    CharMatrix& plane() { return working_[seam_]; }
    GridRect clip(const GridRect& selection) const
    {
        return Intersect(selection, WholeGrid(gridRows(), gridColumns()));
    }
    void record(EditAction action, const GridSnapshot& before, bool inContextMenu = true);
    GridRect takeBackOrRepeat(bool repeat);
    bool workingDiffersFromStored() const;
    void readStep();
    void loadSeam();
    void forgetUnsaved(int seam);
    void forgetUnsavedSeams();
    // Before a step file is rewritten: asks whether to save the shown seam's
    // changes; Yes saves them, No drops the modified mark.
    void offerToSaveShownSeam();
    void copyStoredToWorking();
    void copyWorkingToStored();

    ModelRecord model_;
    Prompt& prompt_;
    InputFileWriter writeInputFile_;

    int seam_ = 1;
    int step_ = 1;
    int set_ = 1;
    bool modified_ = false;
    CharCube stored_;
    CharCube working_;

    EditHistory history_;
    // The cells a brush stroke has changed so far, in the order painted.
    struct StrokeCell {
        std::size_t offset;
        char before;
        char after;
    };
    struct Stroke {
        char code;
        std::vector<StrokeCell> cells;
        GridRect rect;
    };
    std::optional<Stroke> stroke_;
    EditMenuState menus_;  // Copy and Paste; Undo and Redo come from the history
    std::optional<PasteSize> pasteSize_;
    GridRect lastCopiedOrPasted_;
};

}  // namespace quarvex
