// report FILE.inp --out REPORT.pdf [--steps A-B] [--paper a4|letter]: reads
// the file as Open does and writes its model report as a PDF.
#include "cli/BatchSession.h"
#include "cli/JsonSupport.h"
#include "report/ModelReportPdf.h"

#include <QGuiApplication>

#include <memory>
#include <ostream>

namespace quarvex::cli {
namespace {

// The report's own options, with everything else kept in rest in its original order.
struct ReportArguments {
    std::string out;
    int firstStep = 1;
    int lastStep = 0;  // the model's last step
    ReportPaper paper = ReportPaper::A4;
    std::vector<std::string> rest;  // for ParseIoArguments
};

// "3" or "1-5"; false when the text is neither.
bool ParseReportSteps(const std::string& text, int& first, int& last)
{
    // Split at the first dash: "1-5" gives 1 and 5, and "3" gives 3 for both ends. "-3" and "1-"
    // leave an empty part, and "1-2-3" leaves "2-3", so all of these are refused.
    const auto dash = text.find('-');
    const auto number = [](const std::string& part, int& value) {
        // Six digits at most keep std::stoi within int, so it cannot throw for overflow. The empty
        // test is needed because find_first_not_of finds nothing wrong with an empty string, on
        // which std::stoi would throw.
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        value = std::stoi(part);
        return true;
    };
    if (dash == std::string::npos)
        return number(text, first) && number(text, last);
    return number(text.substr(0, dash), first) && number(text.substr(dash + 1), last);
}

// Each of the three options takes the next argument as its value, whatever it looks like, and a
// repeated option replaces the earlier value.
std::optional<ReportArguments> ParseReportArguments(CommandIo& io)
{
    ReportArguments parsed;
    // The locale's paper stands unless --paper names another.
    parsed.paper = PaperOfLocale();
    bool haveOut = false;
    for (std::size_t i = 0; i < io.args.size(); ++i) {
        const std::string& a = io.args[i];
        if (a != "--out" && a != "--steps" && a != "--paper") {
            parsed.rest.push_back(a);
            continue;
        }
        if (i + 1 >= io.args.size()) {
            io.err << "quarvex-cli: " << a << " needs a value\n";
            return std::nullopt;
        }
        const std::string& value = io.args[++i];
        if (a == "--out") {
            parsed.out = value;
            // An empty value counts as no --out at all and is refused after the loop.
            haveOut = !value.empty();
        } else if (a == "--steps") {
            if (!ParseReportSteps(value, parsed.firstStep, parsed.lastStep)) {
                io.err << "quarvex-cli: --steps takes a step N or a range A-B\n";
                return std::nullopt;
            }
        } else if (const auto paper = PaperNamed(value)) {
            parsed.paper = *paper;
        } else {
            io.err << "quarvex-cli: --paper takes a4 or letter\n";
            return std::nullopt;
        }
    }
    if (!haveOut) {
        io.err << "quarvex-cli: report needs --out REPORT.pdf\n";
        return std::nullopt;
    }
    return parsed;
}

// Qt draws text only with an application object; the batch tool has no
// window, so it draws on the offscreen platform unless one is chosen.
std::unique_ptr<QGuiApplication> ReportDrawingApplication()
{
    // An application that already exists is used and stays with its owner; the null pointer tells
    // the caller there is nothing to destroy.
    if (QGuiApplication::instance() != nullptr)
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static
    // and not locals of this function.
    static int argc = 1;
    static char name[] = "quarvex-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

// Returns 2 for unusable arguments or steps, 1 when the file is refused or the PDF cannot be
// written, and otherwise what PrintJson returns.
int RunReport(CommandIo& io)
{
    const auto report = ParseReportArguments(io);
    if (!report)
        return 2;
    // The same streams, but with the report's own options taken out of the arguments, as
    // ParseIoArguments is to see only the rest.
    CommandIo fileIo{report->rest, io.in, io.out, io.err, io.fieldsRead};
    const auto args = ParseIoArguments(fileIo, 1);
    if (!args)
        return 2;

    BatchSession session(args->answer);
    const int result = session.open(args->files[0]);
    nlohmann::json output = {{"result", result}, {"messages", MessagesJson(session.prompt)}, {"written", false}};
    if (result != 0) {
        io.err << "quarvex-cli: " << args->files[0] << " was refused; no report was written\n";
        return PrintJson(io, output, 1);
    }
    const ModelRecord model = session.modelAsOpened();
    // The steps can be checked only now, since the file has to be open for its step count to be
    // known. The report below is dereferenced without a test, so this check must stay ahead of it.
    if (CheckReportSteps(model, report->firstStep, report->lastStep) != ReportStepsResult::Valid) {
        io.err << "quarvex-cli: the file has steps 1 to " << model.stepCount << "\n";
        return 2;
    }
    ReportOptions options;
    options.firstStep = report->firstStep;
    options.lastStep = report->lastStep;
    const ModelReport content = *BuildModelReport(model, options);

    // Held in a variable so that the application outlives the drawing; an unnamed result would be
    // destroyed before the PDF is written.
    const auto application = ReportDrawingApplication();
    const ReportWriteResult written = WriteModelReportPdf(content, report->out, report->paper);
    if (written != ReportWriteResult::Written) {
        io.err << "quarvex-cli: " << ReportWriteMessage(written, report->out) << "\n";
        return PrintJson(io, output, 1);
    }
    output["written"] = true;
    output["out"] = report->out;
    nlohmann::json ratios = nlohmann::json::array();
    // A grid without an extraction ratio is still listed, with null in its place.
    for (const ReportGrid& grid : content.grids)
        ratios.push_back({{"step", grid.step},
                          {"seam", grid.seam},
                          {"minedCells", grid.minedCells},
                          {"extentCells", grid.extentCells},
                          {"extractionRatio", grid.extractionRatio ? nlohmann::json(*grid.extractionRatio) : nullptr}});
    output["extraction"] = ratios;
    return PrintJson(io, output, 0);
}

}  // namespace quarvex::cli
