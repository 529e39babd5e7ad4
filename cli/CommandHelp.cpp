/*
 * Keeps the longer help of the commands in one table and prints it for one command at a time.
 * PrintCommandHelp takes the name, usage and summary from the Command it is given and finds the
 * rest through HelpOf, by that same name. What an entry holds decides the sections: one with
 * fields gets the description of the JSON input and the note on units, one without gets the note
 * on questions. The table is built on first use and not changed afterwards, so the pointers HelpOf
 * gives out stay valid while the program runs.
 */
#include "cli/CommandHelp.h"

#include "cli/Commands.h"
#include "cli/SeriesOption.h"
#include "core/io/UnitConversion.h"

#include <map>
#include <ostream>

namespace quarvex::cli {
namespace {

// The "see below" in the unitSystem fields points to this note. It is put together when help is
// printed, because the names come from UnitSystemName, the same source the conversion code offers,
// and so are not typed a second time here.
std::string UnitsNote()
{
    std::string note = "Lengths and stresses are in the units of \"unitSystem\": ";
    // Covers systems 0 to 3, the range that the field texts state and that ChoiceField is given in
    // calc calibration and calc coal-set. Another system would have to be added in all these
    // places. The separator follows 0, 1 and 2 but not 3, so the list ends without a comma.
    for (int system = 0; system <= 3; ++system)
        note += std::to_string(system) + ' ' + UnitSystemName(system) + (system < 3 ? ", " : "");
    return note + " (stress gradients in stress per length of the same system).";
}

// The last member is the default value, and null there marks the field as required. Three commands
// share this entry: calc lamination, calc calibration and calc coal-set. calc gob-modulus and calc
// pillar spell out their own, the first because it adds that the number is an integer, the second
// because its unit system is optional, defaults to 0 and needs a warning about metres and MPa.
constexpr FieldHelp kUnitSystem{"unitSystem", "unit system of the numbers, 0 to 3 (see below)", nullptr};

// The key is the full command name as Command::name holds it, with the "calc " in front for the
// calculators. A key that differs from that name is simply not found: the command's help then
// loses its fields, its "Prints:" part and its example, and no error is raised. A new command
// therefore needs the same spelling in both places.
const std::map<std::string, CommandHelp>& AllHelp()
{
    // Each entry gives, in this order, the input fields, the text after "Prints:", the example
    // inputs and, for some calculators, a final true that adds the series help. The order of the
    // fields is the order they are printed in. Nothing ties these texts to the code that reads the
    // input, so a field renamed, added or made optional in a command has to be changed here by
    // hand. The examples are raw strings: their quotes need no escapes, and their line breaks are
    // plain JSON white space, so an example can be copied as it is printed.
    static const std::map<std::string, CommandHelp> help = {
        {"check", {{}, "{\"result\" (0: read), \"messages\", \"model\"}: the file read as File > Open reads it", {}}},
        {"lint",
         {{},
          "{\"result\" (0: read), \"messages\", \"findings\": [{\"severity\" (\"error\": the solver cannot "
          "run the model, \"warning\": very likely a mistake), \"rule\", \"message\", \"where\": {\"form\", "
          "\"field\", \"number\"} or {\"step\", \"seam\", \"column\", \"row\"}}], \"errors\", "
          "\"warnings\"}; the exit status is 1 when the file was not read or a finding is an error, 0 when there "
          "are warnings only",
          {}}},
        {"save",
         {{},
          "{\"result\", \"saved\", \"messages\", \"questionsAnswered\"}; OUT.inp is written as File > Save "
          "writes it: beside itself and renamed over the old file, which must be a regular file. When no file can "
          "be renamed over it (a file bound into a container, a writable file in a folder that is not), the save "
          "fails and says so; --in-place-unsafe then writes it in place instead, after a backup copy of the old "
          "file beside it or in the temporary folder (a run that dies meanwhile leaves it broken, the backup "
          "whole)",
          {}}},
        {"convert",
         {{},
          "{\"result\", \"fromUnitSystem\", \"unitSystem\", \"saved\", \"messages\"}; OUT.inp holds the model "
          "converted as File Conversions converts it",
          {}}},
        {"grid",
         {{},
          "{\"result\", \"messages\", \"step\", \"seam\", \"columns\", \"rows\", \"grid\"}: the codes of "
          "the grid, top row first",
          {}}},
        {"report",
         {{},
          "{\"result\", \"messages\", \"written\", \"out\", \"extraction\": [{\"step\", \"seam\", "
          "\"minedCells\", \"extentCells\", \"extractionRatio\" (mined cells over the cells of the bounding box "
          "of the open and gob cells; null when nothing is mined)}]}; REPORT.pdf is written under a temporary name "
          "and renamed; the paper is the locale's (letter in the Americas, A4 elsewhere) unless --paper is given",
          {}}},
        {"import-plan",
         {{},
          "{\"result\", \"saved\", \"status\" (\"done\", \"undefined code\", \"seam out of range\", \"wholly "
          "outside\", \"nothing placed\", \"step unreadable\"), \"unit\", \"offset\", \"modelUnit\", "
          "\"drawingExtent\" and \"gridExtent\" ({\"minX\", \"minY\", \"maxX\", \"maxY\"} in model units), "
          "\"featuresPlaced\", \"changes\": [{\"step\", \"seam\", \"cellsPainted\", \"cellsChanged\"}], "
          "\"skipped\": [{\"layer\", \"reason\", \"count\"}], \"error\" (when refused), \"messages\"}. "
          "RULES.json: {\"unit\": \"ft\", \"offset\": [x, y], \"rules\": [{\"layer\" (pattern with * ? and {n}) "
          "or \"attribute\" and \"value\", \"code\", \"geometry\" (\"area\" or \"line\" with \"width\" in "
          "model units), \"steps\" (\"N\", \"N-M\", \"N-\", \"{n}\", \"{n}-\"), \"seams\" (default [1]), "
          "\"allTouched\", \"stepAttribute\"}]}; --unit and --offset override the file's. The exit status is 1 "
          "when nothing could be placed, the drawing lies wholly outside the grid or a rule names a code the "
          "model does not define",
          {}}},
        {"calc yield-zones",
         {{{"grid", "the code grid: 1 to 2000 strings of codes, all of one length, top row first", nullptr},
           {"materialCount", "number of in-seam materials of the model", nullptr},
           {"first", "material number of the set's core material", nullptr},
           {"last", "material number of the set's last zone material (not below first)", nullptr},
           {"materialType", "list of the material types, material 1 first (at most 52)", "all 0"},
           {"materialK0", "list of the first parameter of each material, material 1 first (at most 52)", "all 0"}},
          "{\"grid\": [...], \"messages\": [...]} the grid with the yield zones applied",
          {R"({"grid": ["1111111", "1AAAAA1", "1AAAAA1", "1111111"], "materialCount": 6, "first": 1, "last": 5,
               "materialType": [1, 1, 1, 1, 1, 4], "materialK0": [1, 1, 1, 1, 1, 1]})"}}},
        {"calc lamination",
         {{kUnitSystem,
           {"rockModulus", "elastic modulus of the rock mass (stress)", nullptr},
           {"poissonsRatio", "Poisson's ratio of the rock mass", nullptr},
           {"stressGradient", "vertical stress gradient (stress per length)", nullptr},
           {"seamModulus", "elastic modulus of the seam (stress)", nullptr},
           {"seamThickness", "seam thickness (length)", nullptr},
           {"seamDepth", "seam depth (length, above 0)", nullptr},
           {"gobWidth", "panel (gob) width (length, above 0)", nullptr},
           {"coalStrength", "coal strength (stress)", nullptr},
           {"useSuggestedExtent", "true: use the suggested abutment extent; false: use abutmentExtent", nullptr},
           {"abutmentExtent", "abutment extent used when useSuggestedExtent is false (length)", nullptr},
           {"loadShare", "share of the abutment load within the extent, a fraction 0 to 1", nullptr},
           {"trialThickness", "trial lamination thickness for the yield zone (length)", nullptr},
           {"automatic", "true: iterate with the calculated yield zone; false: use yieldZoneWidth", nullptr},
           {"yieldZoneWidth", "yield zone width used when automatic is false (length)", nullptr},
           {"abutmentAngle", "abutment angle (degrees)", nullptr}},
          "{\"suggestedExtent\", \"suggestedLoadShare\", \"calculatedYieldZone\", \"laminationThickness\" (length), "
          "\"passes\", \"messages\"}",
          {R"({"unitSystem": 1, "rockModulus": 3e6, "poissonsRatio": 0.25, "stressGradient": 1.1,
               "seamModulus": 3e5, "seamThickness": 6, "seamDepth": 1000, "gobWidth": 600, "coalStrength": 900,
               "useSuggestedExtent": true, "abutmentExtent": 150, "loadShare": 0.5, "trialThickness": 50,
               "automatic": true, "yieldZoneWidth": 20, "abutmentAngle": 21})"},
          true}},
        {"calc calibration",
         {{kUnitSystem,
           {"method", "calibration method: 0 panel with offset, 1 panel without offset, 2 measured data", nullptr},
           {"depth", "seam depth (length)", nullptr},
           {"stressGradient", "vertical stress gradient (stress per length)", nullptr},
           {"poissonsRatio", "Poisson's ratio of the rock mass", nullptr},
           {"panelWidth", "panel width (length, above 0)", nullptr},
           {"panelLength", "panel length (length, above 0)", nullptr},
           {"hardRockPercent", "percent of hard rock in the overburden, 0 to 100", nullptr},
           {"measuredSubsidenceFactor", "measured subsidence factor, 0 to 1", nullptr},
           {"drawAngle", "measured angle of draw (degrees, 0 to 90)", nullptr},
           {"subsidenceFactor", "subsidence factor to calibrate for", nullptr},
           {"initialGobModulus", "initial gob modulus (stress)", nullptr},
           {"gobStressLimit", "upper-limit stress of the gob (stress)", nullptr},
           {"gobHeightFactor", "gob height factor", nullptr}},
          "{\"overburdenStress\", \"subsidenceFactorFromDepth\", \"subsidenceFactorFromGeometry\", "
          "\"subsidenceFactorFromMeasured\", \"laminationThickness\", \"finalGobModulus\" (null when none), "
          "\"messages\", ...}",
          {R"({"unitSystem": 1, "method": 0, "depth": 1000, "stressGradient": 1.1, "poissonsRatio": 0.25,
               "panelWidth": 800, "panelLength": 2000, "hardRockPercent": 60, "measuredSubsidenceFactor": 0.5,
               "drawAngle": 30, "subsidenceFactor": 0.5, "initialGobModulus": 500, "gobStressLimit": 3000,
               "gobHeightFactor": 1.6667})"},
          true}},
        {"calc gob-modulus",
         {{{"unitSystem", "unit system of the numbers, 0 to 3 (see below); an integer", nullptr},
           {"rockModulus", "elastic modulus of the rock mass (stress)", nullptr},
           {"poissonsRatio", "Poisson's ratio of the rock mass", nullptr},
           {"laminationThickness", "lamination thickness (length)", nullptr},
           {"stressGradient", "vertical stress gradient (stress per length)", nullptr},
           {"seamDepth", "seam depth (length, above 0)", nullptr},
           {"seamThickness", "seam thickness (length)", nullptr},
           {"overburdenStress", "overburden stress (stress)", nullptr},
           {"coalStrength", "coal strength (stress)", nullptr},
           {"coalModulus", "coal modulus (stress)", nullptr},
           {"coalPlasticModulus", "coal plastic modulus (stress)", nullptr},
           {"gobWidth", "gob width (length)", nullptr},
           {"goalGobStress", "gob stress to reach (stress)", nullptr},
           {"gobInitialModulus", "initial gob modulus (stress)", nullptr},
           {"gobUpperLimitStress", "upper-limit stress of the gob (stress)", nullptr},
           {"gobHeightFactor", "gob height factor", nullptr},
           {"folder", "folder for the run's report files", "a temporary folder, removed afterwards"}},
          "{\"code\" (negative: the run failed), \"finalModulus\" (psi, or Pa for unit systems 2 and 3), "
          "\"elementWidth\", \"gobElements\", \"barrierElements\", \"messages\"}",
          {R"({"unitSystem": 1, "rockModulus": 3e6, "poissonsRatio": 0.25, "laminationThickness": 50,
               "stressGradient": 1.1, "seamDepth": 1000, "seamThickness": 7, "overburdenStress": 1100,
               "coalStrength": 900, "coalModulus": 300000, "coalPlasticModulus": 0, "gobWidth": 800,
               "goalGobStress": 330, "gobInitialModulus": 100, "gobUpperLimitStress": 4000,
               "gobHeightFactor": 1})"},
          true}},
        {"calc pillar",
         {{{"width", "pillar width (length, whole units)", nullptr},
           {"length", "pillar length (length, whole units)", nullptr},
           {"height", "extraction thickness (length, whole units)", nullptr},
           {"elementSize", "element width (length, whole units, 1 to 10)", nullptr},
           {"zones", "yield zones of the set, 1 to 12", nullptr},
           {"modulus", "coal modulus (stress)", nullptr},
           {"strength", "coal strength (stress)", nullptr},
           {"residualStrainFactor", "residual strain factor", nullptr},
           {"paramA", "strain-softening parameter A", nullptr},
           {"paramB", "strain-softening parameter B", nullptr},
           {"targetDrop", "strength drop to calibrate for, a fraction (0.3 is 30 %)", nullptr},
           {"unitSystem",
            "unit system of the numbers, 0 to 3 (see below); the model's unit system: a pillar given in "
            "metres and MPa needs 2 or 3, or it is read as inches and psi and may show no peak stress",
            "0"},
           {"calibrate", "true: also calibrate paramA, paramB and strength as the coal page does", "false"}},
          "{\"rings\", \"ringElements\", \"ringDistances\", \"peak\", \"residual\", \"drop\", \"sigmaMB\"}; with "
          "calibrate also \"paramA\", \"paramB\", \"strength\", or \"error\" when the calibration fails",
          {R"({"width": 60.9, "length": 60, "height": 7.5, "elementSize": 5, "zones": 4, "modulus": 300000,
               "strength": 900, "residualStrainFactor": 4, "paramA": 1.457, "paramB": 1.2799, "targetDrop": 0.3,
               "unitSystem": 1, "calibrate": true})"},
          true}},
        {"calc coal-set",
         {{{"kind", "\"elastic-plastic\" or \"strain-softening\"", nullptr},
           kUnitSystem,
           {"zones", "yield zones of the set, 1 to 12", nullptr},
           {"elementWidth", "element width (length)", nullptr},
           {"thickness", "extraction thickness (length)", nullptr},
           {"coalModulus", "coal modulus (stress)", nullptr},
           {"coalStrength", "coal strength (stress)", nullptr},
           {"poissonsRatio", "Poisson's ratio of the coal", nullptr},
           {"plasticModulus", "plastic modulus (stress); elastic-plastic only", nullptr},
           {"residualStrainFactor", "residual strain factor; strain-softening only", nullptr},
           {"paramA", "strain-softening parameter A; strain-softening only", nullptr},
           {"paramB", "strain-softening parameter B; strain-softening only", nullptr}},
          "{\"materials\": [{\"code\", ...}, ...]} the 2Z + 1 materials, or {\"error\"}",
          {R"({"kind": "elastic-plastic", "unitSystem": 1, "zones": 4, "elementWidth": 5, "thickness": 7,
               "coalModulus": 300000, "coalStrength": 900, "poissonsRatio": 0.33, "plasticModulus": 0})",
           R"({"kind": "strain-softening", "unitSystem": 1, "zones": 4, "elementWidth": 5, "thickness": 7,
               "coalModulus": 300000, "coalStrength": 900, "poissonsRatio": 0.33, "residualStrainFactor": 4,
               "paramA": 1.457, "paramB": 1.2799})"}}},
    };
    // Being a local static, the map is built by the first call and the same object is returned by
    // later ones. Callers may thus keep pointers into it and compare iterators from separate
    // calls, and the build does not depend on the order in which other files set up their globals.
    return help;
}

}  // namespace

// The text states the rule the commands' return values follow. calc calibration and calc coal-set
// return 2 when their input cannot be used, calc coal-set passes 1 with a refusal, and check gives
// 1 when the file's result is not 0. A command that returns something else, or gives one of these
// numbers another meaning, needs this text changed with it. It is printed as it stands, so the
// line breaks and the indents are set by hand.
const char* const kExitStatusHelp =
    "Exit status:\n"
    "  0  success; with --answer yes also a run that answered questions about the file (a grid code\n"
    "     missing: the cell kept its code) - \"questionsAnswered\" in the JSON counts them, and a run\n"
    "     that must not pass over any should check it is 0 or use --answer no\n"
    "  1  the model, file or calculation was refused (the printed JSON or the messages say why), or the\n"
    "     result could not be written\n"
    "  2  usage error: unknown command or option, missing argument, or input that is not the JSON object\n"
    "     the command takes (stderr says which field)\n";

// Returns null for a name without an entry, so callers have to test the result. The match is
// exact: "calc calibration" is found, "calibration" alone is not. The pointer leads into the
// static table and must not be deleted.
const CommandHelp* HelpOf(const std::string& commandName)
{
    // find leaves the table as it is, where the index operator would need a map it can change and
    // would add an empty entry for an unknown name.
    const auto it = AllHelp().find(commandName);
    return it == AllHelp().end() ? nullptr : &it->second;
}

// Works for a command without an entry too: such a command gets its usage line, summary, the note
// on questions and the exit status. The sections come in a fixed order, with the input before the
// output and the example after both, and each one starts with its own blank line, so a skipped
// section leaves no gap.
void PrintCommandHelp(std::ostream& out, const Command& command)
{
    out << "Usage: quarvex-cli " << command.name << ' ' << command.usage << "\n\n" << command.summary << "\n";
    // May be null, which is why each condition below tests help before it looks inside.
    const CommandHelp* help = HelpOf(command.name);
    // An entry with fields describes a command that takes its input from stdin; for the file
    // commands the list is empty and this whole part, with the units note, is left out.
    if (help && !help->fields.empty()) {
        out << "\nInput: one JSON object on stdin with the fields\n";
        for (const FieldHelp& field : help->fields) {
            out << "  " << field.name << "\n      " << field.meaning;
            // The null test has to come first, since a string cannot be made from a null pointer.
            // The std::string at the start is needed because two character pointers cannot be
            // joined with +. For calc pillar this gives " (default: 0)" after unitSystem and "
            // (required)" after width.
            out << (field.defaultValue ? std::string(" (default: ") + field.defaultValue + ")" : " (required)") << '\n';
        }
        // Comes after the whole list, so that one note serves the fields above it that speak of
        // lengths and stresses without naming a unit.
        out << UnitsNote() << '\n';
    }
    // The series text is added to the same line only for entries that end in true, such as calc
    // lamination; the others print their own text alone.
    if (help)
        out << "\nPrints: " << help->prints << (help->series ? kSeriesHelp : "") << '\n';
    // Only the first example is shown. calc coal-set has two, so its help prints the
    // elastic-plastic one, while the strain-softening one can be reached through HelpOf.
    if (help && !help->examples.empty())
        out << "\nExample input:\n" << help->examples.front() << '\n';
    // The reverse of the condition for the input section, widened to commands without an entry: a
    // command gets either the field list or this note, not both. !help has to stand first, as the
    // second half reads through the pointer.
    if (!help || help->fields.empty())
        out << "\nQuestions the file raises are answered Yes, or No with --answer no.\n";
    // Printed for every command, with or without an entry, since scripts depend on the status
    // whatever the command.
    out << '\n' << kExitStatusHelp;
}

}  // namespace quarvex::cli
