#pragma once
// File > Model Report... and File > Print / Print Preview: the model report
// built from the document's model with a progress dialog whose Cancel stops
// it, then written as a PDF or drawn on the printer.

#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"
#include "report/ModelReportPdf.h"

#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace quarvex {

class FileDialogs;

inline constexpr const char* kReportFilter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||";
inline constexpr const char* kReportProgressText = "Writing the model report...";

// A4 or Letter as the printer's page is set (Print Setup changes it; it
// starts as the locale's paper).
ReportPaper PaperOfPrinter(const QPrinter& printer);

// The report's content, built with a progress dialog over parent; empty
// when the user cancelled.
std::optional<ModelReport> BuildReportWithProgress(const ModelRecord& model, QWidget* parent);

// Asks for the PDF's name (proposed: the input file's name with .pdf),
// builds and writes the report; a report that could not be written is told
// through the prompt. Returns the path written, empty otherwise.
std::string WriteModelReport(const ModelRecord& model, Prompt& prompt, FileDialogs& dialogs, ReportPaper paper,
                             QWidget* parent);

// Draws the report on the printer (or a print preview's pages).
void PrintModelReport(const ModelRecord& model, QPrinter& printer, QWidget* parent);

}  // namespace quarvex
