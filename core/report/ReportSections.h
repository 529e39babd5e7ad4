#pragma once
// The parts of the model report read from the model record alone: the
// forms' values under their captions, the material table, the coal-set and
// gob plots, and the results of the lamination and calibration wizards.

#include "core/report/ModelReport.h"

namespace quarvex {

// The forms in chain order; the optional forms only when they are enabled.
std::vector<ReportSection> ReportFormSections(const ModelRecord& model);

// One row per parameter field the material editor shows for the type;
// the first row of a material carries its code, number and type.
ReportTable ReportMaterialTable(const ModelRecord& model);

// Each coal set written by the wizard and each strain-hardening gob with
// its moduli, as the wizard pages plot them.
std::vector<Plot> ReportMaterialPlots(const ModelRecord& model);

// The lamination thickness wizard's and the calibration wizard's results
// with their plots, for the wizards the model has results of.
void AddReportWizardResults(const ModelRecord& model, std::vector<ReportSection>& sections, std::vector<Plot>& plots);

// "Yes" or "No" for a switch of a form.
const char* ReportSwitchText(int value);

}  // namespace quarvex
