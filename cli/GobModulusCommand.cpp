// quarvex-cli calc gob-modulus: runs the 2-D laminated model on the values
// given as a JSON object on stdin (in the units of its unit system) and
// prints the final gob modulus with the layout of the row.
#include "cli/JsonSupport.h"
#include "cli/SeriesOption.h"
#include "core/calc/GobLawPlot.h"
#include "core/calc/GobSectionPlot.h"
#include "core/calc/LaminatedModel2D.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace quarvex::cli {
namespace {

// A fresh folder for the reports when the caller names none; removed when
// the command ends.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarvex-gob-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string WithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

bool ReadInputs(CommandIo& io, const nlohmann::json& input, LaminatedModel2D& model)
{
    struct Field {
        const char* name;
        double* value;
    };
    const Field fields[] = {
        {"rockModulus", &model.rockModulus},
        {"poissonsRatio", &model.poissonsRatio},
        {"laminationThickness", &model.laminationThickness},
        {"stressGradient", &model.stressGradient},
        {"seamDepth", &model.seamDepth},
        {"seamThickness", &model.seamThickness},
        {"overburdenStress", &model.overburdenStress},
        {"coalStrength", &model.coalStrength},
        {"coalModulus", &model.coalModulus},
        {"coalPlasticModulus", &model.coalPlasticModulus},
        {"gobWidth", &model.gobWidth},
        {"goalGobStress", &model.goalGobStress},
        {"gobInitialModulus", &model.gobInitialModulus},
        {"gobUpperLimitStress", &model.gobUpperLimitStress},
        {"gobHeightFactor", &model.gobHeightFactor},
    };
    const nlohmann::json* unit = FindField(io, input, "unitSystem");
    if (!unit || !unit->is_number_integer() || *unit < 0 || *unit > 3) {
        io.err << "quarvex-cli: the input needs \"unitSystem\", an integer from 0 to 3\n";
        return false;
    }
    model.unitCode = unit->get<int>();
    for (const Field& f : fields) {
        const auto value = NumberField(io, input, f.name);
        if (!value)
            return false;
        *f.value = *value;
    }
    // The row is laid out from the depth: without overburden there is no
    // load to find a gob modulus for, and the search would only run to its
    // limit.
    if (!(model.seamDepth > 0)) {
        io.err << "quarvex-cli: \"seamDepth\" must be above 0\n";
        return false;
    }
    return true;
}

}  // namespace

int RunGobModulus(CommandIo& io)
{
    const auto input = ReadJsonObject(io);
    if (!input)
        return 2;
    ScriptedPrompt prompt;
    LaminatedModel2D model(prompt);
    const bool inputsRead = ReadInputs(io, *input, model);
    const std::optional<bool> series = SeriesOption(io);
    if (!inputsRead || !series)
        return 2;

    std::optional<ScratchFolder> scratch;
    if (const nlohmann::json* folder = FindField(io, *input, "folder")) {
        if (!folder->is_string()) {
            io.err << "quarvex-cli: \"folder\" must be a string\n";
            return 2;
        }
        model.folderPath = WithSeparator(folder->get<std::string>());
    } else {
        scratch.emplace();
        model.folderPath = WithSeparator(scratch->path());
    }

    // The model turns its inputs into its internal units (pascals for
    // megapascals) as it runs; the plots take them as given.
    GobLawInputs law{model.unitCode,        model.gobInitialModulus, 0, model.gobUpperLimitStress,
                     model.gobHeightFactor, model.goalGobStress};
    const int code = model.calculateGobModulus();
    nlohmann::json output = {
        {"code", code},
        {"finalModulus", model.finalGobModulus},
        {"elementWidth", model.layout.elementWidth},
        {"gobElements", model.layout.gobElements},
        {"barrierElements", model.layout.barrierElements},
        {"messages", MessagesJson(prompt)},
    };
    // The law with the modulus found, and the cross-section the run ended
    // on, as the gob page shows them after Calculate.
    if (*series && code >= 0) {
        law.finalModulus = StressInGivenUnits(model.finalGobModulus, model.unitCode);
        output["series"] = PlotJson(GobLawPlot(law));
        output["sectionStress"] =
            PlotJson(GobSectionStressPlot(model.section, model.unitCode, law.goalStress, law.finalModulus));
        output["sectionClosure"] = PlotJson(GobSectionClosurePlot(model.section, model.unitCode, law.finalModulus));
    }
    return PrintJson(io, output, code >= 0 ? 0 : 1);
}

}  // namespace quarvex::cli
