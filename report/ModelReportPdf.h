#pragma once
// The model report written as a PDF file: drawn into memory, then written
// under a temporary name beside the target and renamed over it, as a model
// is saved, so that a report that fails or is cancelled leaves no partial
// file and an older report stays whole.

#include "core/report/ModelReport.h"
#include "report/ModelReportPages.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvex {

enum class ReportPaper { A4, Letter };

// Letter where the locale's country uses it (the Americas' letter-paper
// countries), A4 elsewhere.
ReportPaper PaperOfLocale();
// "a4" or "letter", in any case; empty otherwise.
std::optional<ReportPaper> PaperNamed(std::string_view name);

enum class ReportWriteResult { Written, Cancelled, NotWritable, WriteFailed };

struct ReportPdf {
    ReportPaintResult result = ReportPaintResult::Failed;
    std::string bytes;  // the whole file when painted
};
ReportPdf ModelReportPdf(const ModelReport& report, ReportPaper paper, const ReportPageProgress& progress = {});

ReportWriteResult WriteModelReportPdf(const ModelReport& report, const std::string& path, ReportPaper paper,
                                      const ReportPageProgress& progress = {});

// The message for a report that was not written; empty for Written and
// Cancelled.
std::string ReportWriteMessage(ReportWriteResult result, const std::string& path);

}  // namespace quarvex
