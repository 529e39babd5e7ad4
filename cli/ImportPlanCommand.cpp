// import-plan MODEL.inp PLAN --rules RULES.json [--unit ft|m|in|mm]
// [--offset X,Y] OUT.inp: paints the code grids of the model from a mine
// plan drawing by the rules of a rules file (the options override its unit
// and offset) and saves the model as OUT. Rules that name no seam paint
// seam 1.
#include "cli/BatchSession.h"
#include "cli/JsonSupport.h"
#include "core/io/SeamCodeStore.h"
#include "core/model/NumberText.h"
#include "core/plan/PlanImport.h"

#include <ostream>

namespace quarvex::cli {
namespace {

// The positional files stay in the order given. An empty unit or offset means the option was
// absent, and the value of the rules file then stands.
struct ImportPlanArguments {
    std::vector<std::string> files;  // model, plan, output
    std::string rulesPath;
    std::optional<DrawingUnit> unit;
    std::optional<std::pair<double, double>> offset;
};

// Splits at the first comma and needs a number on both sides: "10,-2.5" gives {10, -2.5}, while
// "10" has no comma and gives empty.
std::optional<std::pair<double, double>> OffsetOfText(const std::string& text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const auto x = StrictReal(text.substr(0, comma));
    const auto y = StrictReal(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return std::pair{*x, *y};
}

std::optional<ImportPlanArguments> ParseImportPlanArguments(CommandIo& io)
{
    ImportPlanArguments parsed;
    for (std::size_t i = 0; i < io.args.size(); ++i) {
        const std::string& a = io.args[i];
        // Guards the ++i by which an option steps onto its value; the loop's own ++i then moves
        // past it.
        const bool hasValue = i + 1 < io.args.size();
        if (a == "--rules") {
            if (!hasValue) {
                io.err << "quarvex-cli: --rules needs a file name\n";
                return std::nullopt;
            }
            parsed.rulesPath = io.args[++i];
        } else if (a == "--unit") {
            // A missing value and an unknown unit name both end as empty, so the one test below
            // covers both. --offset works the same way.
            parsed.unit = hasValue ? DrawingUnitOfName(io.args[++i]) : std::nullopt;
            if (!parsed.unit) {
                io.err << "quarvex-cli: --unit takes ft, m, in or mm\n";
                return std::nullopt;
            }
        } else if (a == "--offset") {
            parsed.offset = hasValue ? OffsetOfText(io.args[++i]) : std::nullopt;
            if (!parsed.offset) {
                io.err << "quarvex-cli: --offset takes X,Y (two numbers)\n";
                return std::nullopt;
            }
        } else if (a.starts_with("--")) {
            io.err << "quarvex-cli: unknown option '" << a << "'\n";
            return std::nullopt;
        } else {
            parsed.files.push_back(a);
        }
    }
    // Counted only after the loop, because options may stand before, between or after the file
    // names.
    if (parsed.files.size() != 3) {
        io.err << "quarvex-cli: expected 3 file names, got " << parsed.files.size() << "\n";
        return std::nullopt;
    }
    if (parsed.rulesPath.empty()) {
        io.err << "quarvex-cli: import-plan needs --rules RULES.json\n";
        return std::nullopt;
    }
    return parsed;
}

// An empty extent becomes JSON null instead of four bounds, so a reader of the output must test
// for null before taking minX.
nlohmann::json ExtentJson(const PlanExtent& extent)
{
    if (extent.empty)
        return nullptr;
    return {{"minX", extent.minX}, {"minY", extent.minY}, {"maxX", extent.maxX}, {"maxY", extent.maxY}};
}

const char* StatusName(PlanImportStatus status)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a status is added. The empty string after the switch serves only values without a case.
    switch (status) {
    case PlanImportStatus::Done: return "done";
    case PlanImportStatus::UndefinedCode: return "undefined code";
    case PlanImportStatus::SeamOutOfRange: return "seam out of range";
    case PlanImportStatus::WhollyOutside: return "wholly outside";
    case PlanImportStatus::NothingPlaced: return "nothing placed";
    case PlanImportStatus::StepUnreadable: return "step unreadable";
    case PlanImportStatus::BurnFailed: return "burn failed";
    case PlanImportStatus::Cancelled: return "cancelled";
    }
    return "";
}

}  // namespace

// Works in the order arguments, rules, model, drawing, compute, write. Errors in the first two
// exit with 2 and print only to err; later failures exit with 1 and still print a JSON object with
// the messages so far.
int RunImportPlan(CommandIo& io)
{
    const auto args = ParseImportPlanArguments(io);
    if (!args)
        return 2;
    const PlanRulesParse parse = ReadPlanRulesFile(args->rulesPath);
    if (!parse.rules) {
        io.err << "quarvex-cli: " << parse.error << "\n";
        return 2;
    }
    // A copy, so that the options can override single values. The offset is replaced as a pair,
    // never X or Y alone.
    PlanRules rules = *parse.rules;
    if (args->unit)
        rules.unit = *args->unit;
    if (args->offset) {
        rules.offsetX = args->offset->first;
        rules.offsetY = args->offset->second;
    }

    // This command takes no --answer option, so the session gets a fixed Yes.
    BatchSession session(PromptAnswer::Yes);
    const int result = session.open(args->files[0]);
    // "saved" starts as false so that each early return below reports it without setting it again.
    nlohmann::json output = {{"result", result}, {"saved", false}};
    if (result != 0) {
        output["messages"] = MessagesJson(session.prompt);
        return PrintJson(io, output, 1);
    }
    auto [opened, drawing] = PlanDrawing::open(args->files[1]);
    if (opened != PlanDrawingOpen::Opened) {
        output["error"] = PlanDrawingOpenMessage(opened, args->files[1]);
        output["messages"] = MessagesJson(session.prompt);
        return PrintJson(io, output, 1);
    }

    const ModelRecord& model = session.model;
    // A step whose read does not report itself complete counts as unreadable here. This is
    // stricter than the grid command, which prints whatever ReadStepFile returned.
    const auto readStep = [&model](int step, CharCube& cube) {
        const auto read = ReadStepFile(SeamCodeFileName(model, step), model, cube);
        return read && read->complete;
    };
    // Computing is kept apart from writing: the outcome carries the changes, and the step files
    // are rewritten only by ApplyPlanImportToStepFiles, after the status was found to be Done.
    const PlanImportOutcome outcome = ComputePlanImport(drawing, rules, model, PlanImportScope{}, readStep);
    output["status"] = StatusName(outcome.status);
    output["unit"] = DrawingUnitName(rules.unit);
    output["offset"] = {rules.offsetX, rules.offsetY};
    output["modelUnit"] = ModelLengthUnitName(model.unitSystem);
    output["drawingExtent"] = ExtentJson(outcome.drawingExtent);
    output["gridExtent"] = ExtentJson(outcome.gridExtent);
    output["featuresPlaced"] = outcome.featuresPlaced;
    nlohmann::json changes = nlohmann::json::array();
    for (const PlanGridChange& change : outcome.changes)
        changes.push_back({{"step", change.step},
                           {"seam", change.seam},
                           {"cellsPainted", change.cellsPainted},
                           {"cellsChanged", change.cellsChanged}});
    output["changes"] = std::move(changes);
    nlohmann::json skipped = nlohmann::json::array();
    for (const SkippedFeatures& skip : outcome.skipped)
        skipped.push_back({{"layer", skip.layer}, {"reason", SkipReasonText(skip.reason)}, {"count", skip.count}});
    output["skipped"] = std::move(skipped);
    // Tested only after the extents, changes and skipped layers are in the output, so a failed
    // import still shows them, for instance to compare the drawing's extent with the grid's.
    if (outcome.status != PlanImportStatus::Done) {
        output["error"] = PlanImportMessage(outcome, rules, model);
        output["messages"] = MessagesJson(session.prompt);
        return PrintJson(io, output, 1);
    }
    bool saved = false;
    // The save runs only once the step files are rewritten, so a failed rewrite leaves OUT
    // unwritten.
    if (ApplyPlanImportToStepFiles(outcome, model))
        saved = session.saveAs(args->files[2]);
    else
        output["error"] = "The step files of the model could not be rewritten.";
    output["saved"] = saved;
    // Collected last, so that prompts raised while saving are included.
    output["messages"] = MessagesJson(session.prompt);
    return PrintJson(io, output, saved ? 0 : 1);
}

}  // namespace quarvex::cli
