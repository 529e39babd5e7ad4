/*
 * Makes the report into a PDF and puts it on disk. ModelReportPdf lets PaintModelReport draw onto
 * a writer over a memory buffer and hands back the bytes only when the painting went through.
 * WriteModelReportPdf opens the replacement file first, then draws, and commits only after all
 * bytes are written and the file is closed. PaperOfLocale and PaperNamed choose the paper, and
 * ReportWriteMessage words the failures.
 */
#include "report/ModelReportPdf.h"

#include "core/Version.h"
#include "core/io/ReplacementFile.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>

#include <cctype>

namespace quarvex {

ReportPaper PaperOfLocale()
{
    switch (QLocale::system().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
    case QLocale::PuertoRico: return ReportPaper::Letter;
    default: return ReportPaper::A4;
    }
}

std::optional<ReportPaper> PaperNamed(std::string_view name)
{
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (const char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "a4")
        return ReportPaper::A4;
    if (lower == "letter")
        return ReportPaper::Letter;
    return std::nullopt;
}

ReportPdf ModelReportPdf(const ModelReport& report, ReportPaper paper, const ReportPageProgress& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ReportPdf pdf;
    {
        // The inner scope ends the writer before the buffer is read.
        QPdfWriter writer(&buffer);
        // Sets how finely positions are rounded, not the layout: PaintModelReport scales to points
        // whatever the resolution.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(paper == ReportPaper::Letter ? QPageSize::Letter : QPageSize::A4));
        writer.setTitle(QString::fromStdString(report.title.projectTitle + " - " + kReportTitle));
        writer.setCreator(QStringLiteral("Quarvex %1").arg(kVersion));
        pdf.result = PaintModelReport(report, writer, progress);
    }
    // A cancelled or failed report leaves bytes empty, so no partial PDF gets out.
    if (pdf.result == ReportPaintResult::Painted)
        pdf.bytes = buffer.data().toStdString();
    return pdf;
}

ReportWriteResult WriteModelReportPdf(const ModelReport& report, const std::string& path, ReportPaper paper,
                                      const ReportPageProgress& progress)
{
    // The target is tried before the drawing, so that a refused folder is
    // told at once rather than after the whole report.
    ReplacementFile file(path);
    if (!file.open())
        return ReportWriteResult::NotWritable;
    const ReportPdf pdf = ModelReportPdf(report, paper, progress);
    if (pdf.result != ReportPaintResult::Painted) {
        // Nothing has been put into the file yet; discarding it gives up the replacement.
        file.discard();
        return pdf.result == ReportPaintResult::Cancelled ? ReportWriteResult::Cancelled
                                                          : ReportWriteResult::WriteFailed;
    }
    file.out().put(pdf.bytes);
    // The order matters: commit is tried only once the file has closed without an error.
    if (!file.close() || !file.commit())
        return ReportWriteResult::WriteFailed;
    return ReportWriteResult::Written;
}

std::string ReportWriteMessage(ReportWriteResult result, const std::string& path)
{
    switch (result) {
    case ReportWriteResult::NotWritable: return "The report cannot be written to " + path + ".";
    case ReportWriteResult::WriteFailed: return "The report could not be written completely to " + path + ".";
    default: return {};
    }
}

}  // namespace quarvex
