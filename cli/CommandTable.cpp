/*
 * Builds the table that ties each command name to its argument synopsis, its one-line summary and
 * the function that runs it. The entries share one signature, taking a CommandIo and returning an
 * int exit status, so a caller can run a command through its pointer without knowing which one it
 * is. The bodies are only declared here, so an entry whose function is defined nowhere in this
 * namespace fails at link time, not at compile time. A two-word name such as "calc pillar" is a
 * single string with the space in it.
 */
#include "cli/Commands.h"

#include "cli/SeriesOption.h"

namespace quarvex::cli {

// Each command is declared next to its table entry; its body lives in the
// file named after it.

int RunCheck(CommandIo&);
int RunLint(CommandIo&);
int RunSave(CommandIo&);
int RunConvert(CommandIo&);
int RunGrid(CommandIo&);
int RunReport(CommandIo&);
int RunImportPlan(CommandIo&);
int RunYieldZones(CommandIo&);
int RunLamination(CommandIo&);
int RunCalibration(CommandIo&);
int RunGobModulus(CommandIo& io);
int RunCalcPillar(CommandIo& io);
int RunCalcCoalSet(CommandIo& io);

// The table is built on the first call and the same vector is returned after that, so references
// to its entries stay good until static destruction at exit.
const std::vector<Command>& AllCommands()
{
    // Entries are filled by position: name, usage, summary, run. The first three have the same
    // type, so swapping two of them still compiles. Command keeps bare pointers, so the text must
    // outlive the table, as string literals do.
    static const std::vector<Command> commands = {
        {"check", "FILE.inp [--answer no]", "read an input file as Open does; print the result, messages and model",
         RunCheck},
        {"lint", "FILE.inp [--answer no]",
         "read an input file and check the model and its grids for what the solver refuses or is likely a mistake",
         RunLint},
        {"save", "IN.inp OUT.inp [--answer no] [--in-place-unsafe]",
         "read an input file and save the model as another file", RunSave},
        {"convert", "IN.inp --units N OUT.inp [--answer no]",
         "read an input file, convert it to unit system N (0 to 3) and save it as OUT", RunConvert},
        {"grid", "FILE.inp --step N --seam I [--answer no]",
         "read an input file and print the code grid of one step and seam, top row first", RunGrid},
        {"report", "FILE.inp --out REPORT.pdf [--steps N|A-B] [--paper a4|letter] [--answer no]",
         "read an input file and write its model report as a PDF: forms, materials, findings, and the grid and "
         "extraction ratio of every step and seam",
         RunReport},
        {"import-plan", "MODEL.inp PLAN --rules RULES.json [--unit ft|m|in|mm] [--offset X,Y] OUT.inp",
         "paint the code grids from a mine plan drawing (DXF, DWG, Shapefile, GeoPackage, GeoJSON, KML) by the "
         "rules of a rules file and save the model as OUT",
         RunImportPlan},
        {"calc yield-zones", "< grid.json", "applies the yield zones of a material set to a code grid", RunYieldZones},
        {"calc lamination", kSeriesUsage, "lamination thickness from the abutment extent (thickness wizard)",
         RunLamination},
        {"calc calibration", kSeriesUsage,
         "subsidence factors, offsets, lamination thickness and final gob modulus (calibration wizard)",
         RunCalibration},
        {"calc gob-modulus", kSeriesUsage,
         "final modulus of a strain-hardening gob from the 2-D laminated model (psi, or Pa for metric units); "
         "--series adds the run's cross-section as \"sectionStress\" and \"sectionClosure\", plots like \"series\"",
         RunGobModulus},
        {"calc pillar", kSeriesUsage,
         "ring model of a coal pillar: rings, peak, residual, strength drop, Mark-Bieniawski strength; "
         "with \"calibrate\": true also the calibrated paramA, paramB and strength (targetDrop is a fraction)",
         RunCalcPillar},
        {"calc coal-set", "< input.json",
         "the 2Z + 1 materials of an elastic-plastic or strain-softening coal set written into an empty table",
         RunCalcCoalSet},
    };
    return commands;
}

}  // namespace quarvex::cli
