#include "core/io/InputFileWriter.h"

#include "core/io/CLocaleScope.h"
#include "core/io/InputLineFormats.h"
#include "core/io/RecordCapacity.h"
#include "core/io/ReplacementFile.h"
#include "core/io/SeamCodeStore.h"
#include "core/io/StepGridSaver.h"
#include "core/io/TextFormat.h"
#include "core/io/UnitScaling.h"

namespace quarvex {
namespace {

// The record is in file units while this object lives.
class FileUnitsScope {
public:
    explicit FileUnitsScope(ModelRecord& m) : m_(m) { ToFileUnits(m_); }
    ~FileUnitsScope() { FromFileUnits(m_); }
    FileUnitsScope(const FileUnitsScope&) = delete;
    FileUnitsScope& operator=(const FileUnitsScope&) = delete;

private:
    ModelRecord& m_;
};

// Everything from the title line to the last code; false when the user
// stopped the save at a missing code.
bool WriteContents(ModelRecord& m, Prompt& prompt, BlockWriter& out, StepGridSaver& grids)
{
    out.put(TitleLine(m));
    const FileUnitsScope fileUnits(m);
    out.put(HostLine(m) + LaminationLine(m) + CountsLine(m));
    // The file holds the shear modulus of the linear elastic materials; the
    // way back rounds Poisson's ratio to two decimals.
    const bool poissonHeld = m.elasticSecondIsPoisson == 1;
    if (poissonHeld)
        PoissonToShear(m);
    out.put(MaterialBlock(m));
    if (poissonHeld)
        ShearToPoisson(m, prompt);
    out.put(GeometryBlock(m));
    if (!grids.appendSteps(out))
        return false;
    out.put('\n');
    return true;
}

}  // namespace

bool WriteInputFile(ModelRecord& model, Prompt& prompt) { return WriteInputFile(model, prompt, nullptr); }

bool WriteInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles)
{
    const CLocaleScope cNumbers;
    if (!StepGridCanBeHeld(model, kMaxStepCells)) {
        prompt.inform(GridCannotBeHeldMessage(model));
        return false;
    }
    ReplacementFile file(model.inputFilePath);
    if (!file.open()) {
        prompt.inform("Error in Opening the File to Write in - SF1a\n");
        return false;
    }
    if (recentFiles)
        UpdateRecentFiles(*recentFiles, model.inputFilePath);

    // Only versions 1 and 4 carry the lamination, set and gob lines, which
    // are always written; any other version would not read back as written.
    // Set before the scaling to file units, which depends on the version.
    if (!HasWizardLines(model.fileFormatVersion))
        model.fileFormatVersion = 4;

    StepGridSaver grids(model, prompt);
    if (!WriteContents(model, prompt, file.out(), grids))
        return false;
    if (!file.close() || !file.commit()) {
        prompt.inform("Trouble Saving this File - SF1b\n");
        return false;
    }
    grids.commitStepFiles();
    model.gridResized = 0;
    model.previousGridColumns = model.gridColumns;
    model.previousGridRows = model.gridRows;
    return true;
}

}  // namespace quarvex
