#include "core/io/InputFileWriter.h"

#include "core/io/ScopedCNumericLocale.h"
#include "core/io/InputLineFormats.h"
#include "core/io/RecordCapacity.h"
#include "core/io/ReplacementFile.h"
#include "core/io/SeamCodeStore.h"
#include "core/io/StepGridSaver.h"
#include "core/io/TextFormat.h"
#include "core/io/UnitScaling.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace quarvex {
namespace {

// The record as the file holds it, made from a copy so that a save never
// moves a value of the model (a unit-1 length that went to inches and back
// would no longer be the number the user typed). Only versions 1 and 4
// carry the lamination, set and gob lines, which are always written; any
// other version would not read back as written. It is set before the
// scaling to file units, which depends on the version.
ModelRecord FileRecord(const ModelRecord& model)
{
    ModelRecord file = model;
    if (!HasWizardLines(file.fileFormatVersion))
        file.fileFormatVersion = 4;
    ToFileUnits(file);
    // The file holds the shear modulus of the linear elastic materials.
    if (file.elasticSecondIsPoisson == 1)
        PoissonToShear(file);
    return file;
}

// A number line holds nothing but the characters of printed numbers and
// their separators: "inf" and "nan" would read back as 0.
bool HoldsOnlyNumbers(std::string_view line)
{
    return line.find_first_not_of("0123456789+-.eE, ") == std::string_view::npos;
}

// Why the text lines cannot be written so that they read back: a line too
// long for the format, or a value that is not a finite number.
std::optional<std::string> UnwritableLine(const std::string& title, const std::string& numberLines)
{
    const auto tooLong = [](int lineNumber) {
        return Format("Line %i of the Input File would be longer than %i characters - SF1e\n", lineNumber,
                      static_cast<int>(kMaxInputLineLength));
    };
    if (title.size() - 1 > kMaxInputLineLength)
        return tooLong(1);
    std::string_view rest = numberLines;
    for (int lineNumber = 2; !rest.empty(); ++lineNumber) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (line.size() > kMaxInputLineLength)
            return tooLong(lineNumber);
        if (!HoldsOnlyNumbers(line))
            return Format("A value in line %i of the Input File is not a finite number and can not be written - "
                          "SF1f\n",
                          lineNumber);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return std::nullopt;
}

// After a save the model holds Poisson's ratio of its linear elastic
// materials as the file gives it back, rounded to two decimals: file holds
// them (ShearToPoisson has run on it).
void TakeSavedPoissonRatios(ModelRecord& model, const ModelRecord& file)
{
    if (model.elasticSecondIsPoisson != 1)
        return;
    for (int n = 0; n < HeldMaterials(model); ++n)
        if (model.materialType[n] == 1 || model.materialType[n] == 6)
            model.materialParam[n][1] = file.materialParam[n][1];
}

}  // namespace

bool WriteInputFile(ModelRecord& model, Prompt& prompt) { return WriteInputFile(model, prompt, nullptr); }

bool WriteInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles)
{
    return WriteInputFile(model, prompt, recentFiles, SaveOptions{}) == SaveResult::Saved;
}

std::string RenameImpossibleMessage(const std::string& path, const std::string& reason)
{
    return "The file " + path + " can not be replaced safely: " + reason + " - SF1h\n";
}

SaveResult WriteInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles, const SaveOptions& options)
{
    const ScopedCNumericLocale cNumbers;
    if (!StepGridCanBeHeld(model, kMaxStepCells)) {
        prompt.inform(GridCannotBeHeldMessage(model));
        return SaveResult::Failed;
    }
    ModelRecord file = FileRecord(model);
    const std::string title = TitleLine(file);
    const std::string numberLines =
        HostLine(file) + LaminationLine(file) + CountsLine(file) + MaterialBlock(file) + GeometryBlock(file);
    if (const auto refusal = UnwritableLine(title, numberLines)) {
        prompt.inform(*refusal);
        return SaveResult::Failed;
    }
    const auto method = options.method == SaveMethod::InPlaceUnsafe ? ReplacementFile::Method::InPlaceUnsafe
                                                                    : ReplacementFile::Method::Replace;
    ReplacementFile out(model.inputFilePath, ReplacementFile::Durability::Synced, method);
    // A target that may be written but not renamed over is said so, with the
    // way out the caller offers.
    const auto renameImpossible = [&] {
        const std::string message =
            RenameImpossibleMessage(out.target(), RenameImpossibleReason(out.failure(), out.failureError()));
        if (!options.offerCopyElsewhere) {
            prompt.inform(message, kDefaultCaption, PromptIcon::Error);
            return SaveResult::RenameImpossible;
        }
        const PromptAnswer answer =
            prompt.ask(message + "Save a copy elsewhere?", kDefaultCaption, PromptButtons::YesNo, PromptIcon::Warning);
        return answer == PromptAnswer::Yes ? SaveResult::CopyElsewhereChosen : SaveResult::Failed;
    };
    if (!out.open()) {
        if (RenameImpossible(out.failure()))
            return renameImpossible();
        prompt.inform("Error in Opening the File to Write in - SF1a\n");
        return SaveResult::Failed;
    }
    if (recentFiles)
        UpdateRecentFiles(*recentFiles, model.inputFilePath);

    out.out().put(title);
    out.out().put(numberLines);
    // The way back to Poisson's ratio warns of a zero shear modulus here,
    // as the file is written.
    if (file.elasticSecondIsPoisson == 1)
        ShearToPoisson(file, prompt);
    StepGridSaver grids(model, prompt);
    if (!grids.appendSteps(out.out()))
        return SaveResult::Failed;
    out.out().put('\n');
    if (!out.close() || !out.commit()) {
        if (RenameImpossible(out.failure()))
            return renameImpossible();
        if (out.failure() == ReplacementFailure::InPlaceFailed)
            prompt.inform(Format("The file %s could not be written in place (%s); its old content is kept in %s - "
                                 "SF1i\n",
                                 out.target().c_str(), std::strerror(out.failureError()), out.backup().c_str()),
                          kDefaultCaption, PromptIcon::Error);
        else
            prompt.inform("Trouble Saving this File - SF1b\n");
        return SaveResult::Failed;
    }
    grids.commitStepFiles();
    model.fileFormatVersion = file.fileFormatVersion;
    TakeSavedPoissonRatios(model, file);
    model.gridResized = 0;
    model.previousGridColumns = model.gridColumns;
    model.previousGridRows = model.gridRows;
    return SaveResult::Saved;
}

}  // namespace quarvex
