/*
 * Builds the model report under a progress dialog and either saves it as a PDF or paints it on a
 * printer. Both ways call BuildModelReport with a callback that moves the bar and returns false
 * once the user cancels, which leaves the report empty. Saving then runs a second callback over
 * the upper half of the bar.
 */
#include "gui/app/ModelReportCommand.h"

#include "gui/app/FileDialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProgressDialog>

#include <cstddef>

namespace quarvex {
namespace {

// The whole task runs from 0 to 2 * kReportProgressHalf: building the content
// takes the first half, drawing the pages the second.
constexpr int kReportProgressHalf = 500;

QProgressDialog* NewReportProgressDialog(QWidget* parent)
{
    auto* dialog = new QProgressDialog(QString::fromLatin1(kReportProgressText), QObject::tr("Cancel"), 0,
                                       2 * kReportProgressHalf, parent);
    dialog->setWindowTitle(QString::fromLatin1(kReportTitle));
    // For a modal dialog setValue also processes events, which is how a click on Cancel gets
    // through while the work runs.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(300);
    // Closing the dialog frees it, so callers close it only after the last progress call.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setValue(0);
    return dialog;
}

// Progress of one half: done of total pieces, offset by the halves before.
bool AdvanceReportProgress(QProgressDialog& dialog, int half, int done, int total)
{
    // With half 1 and 3 of 4 pieces done this gives 500 + 375 = 875. A total of 0 counts the half
    // as finished.
    dialog.setValue(half * kReportProgressHalf +
                    (total > 0 ? done * kReportProgressHalf / total : kReportProgressHalf));
    return !dialog.wasCanceled();
}

std::string ProposedReportName(const ModelRecord& model)
{
    std::string name = model.inputFileName.empty() ? std::string(kReportTitle) : model.inputFileName;
    // Only the last extension goes: "a.b.inp" becomes "a.b.pdf". A leading dot is kept as part of
    // the name.
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name + ".pdf";
}

}  // namespace

ReportPaper PaperOfPrinter(const QPrinter& printer)
{
    // Any size other than Letter is treated as A4.
    return printer.pageLayout().pageSize().id() == QPageSize::Letter ? ReportPaper::Letter : ReportPaper::A4;
}

std::optional<ModelReport> BuildReportWithProgress(const ModelRecord& model, QWidget* parent)
{
    QProgressDialog* dialog = NewReportProgressDialog(parent);
    auto report = BuildModelReport(model, ReportOptions{}, [dialog](int done, int total) {
        return AdvanceReportProgress(*dialog, 0, done, total);
    });
    dialog->close();
    return report;
}

std::string WriteModelReport(const ModelRecord& model, Prompt& prompt, FileDialogs& dialogs, ReportPaper paper,
                             QWidget* parent)
{
    // Asked before building, so backing out here costs no work.
    const std::string path = dialogs.chooseFileToSave(ProposedReportName(model), kReportFilter, ".pdf");
    if (path.empty())
        return {};
    QProgressDialog* dialog = NewReportProgressDialog(parent);
    const auto report = BuildModelReport(model, ReportOptions{}, [dialog](int done, int total) {
        return AdvanceReportProgress(*dialog, 0, done, total);
    });
    // Stands if the build was cancelled and nothing is written.
    ReportWriteResult result = ReportWriteResult::Cancelled;
    if (report)
        result = WriteModelReportPdf(*report, path, paper, [dialog](int done, int total) {
            return AdvanceReportProgress(*dialog, 1, done, total);
        });
    dialog->close();
    if (result == ReportWriteResult::Written)
        return path;
    // A result without a message ends quietly.
    if (const std::string message = ReportWriteMessage(result, path); !message.empty())
        prompt.inform(message);
    return {};
}

void PrintModelReport(const ModelRecord& model, QPrinter& printer, QWidget* parent)
{
    if (const auto report = BuildReportWithProgress(model, parent)) {
        // The report keeps its own margins from the paper's edges.
        printer.setFullPage(true);
        PaintModelReport(*report, printer);
    }
}

}  // namespace quarvex
