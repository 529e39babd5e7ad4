// quarvex-cli calc lamination: the lamination thickness wizard's thickness
// calculation from the abutment extent, as the wizard shows it after its
// thickness "Calculate" (with "automatic", the iteration with the calculated
// yield zone, every question answered Yes).

#include "cli/CalculatorFields.h"
#include "cli/JsonSupport.h"
#include "cli/SeriesOption.h"
#include "core/calc/AbutmentDecayPlot.h"
#include "core/calc/AbutmentExtentForm.h"
#include "core/prompt/ScriptedPrompt.h"

namespace quarvex::cli {

// Reads and checks all the input first, then drives the wizard's form through the same steps a
// user would take, and prints what the form holds afterwards. Input that cannot be used returns 2
// before the form exists.
int RunLamination(CommandIo& io)
{
    const std::optional<nlohmann::json> input = ReadJsonObject(io);
    if (!input)
        return 2;
    AbutmentExtentValues v;
    // Every reader down to the --series option runs before the single test below, so one unusable
    // field does not keep the later ones from being looked up.
    const std::optional<int> unitSystem = ChoiceField(io, *input, "unitSystem", 0, 3);
    const std::optional<bool> useSuggestedExtent = FlagField(io, *input, "useSuggestedExtent");
    const std::optional<bool> automatic = FlagField(io, *input, "automatic");
    // The values are stored straight into v through the pointers. The JSON name is not always the
    // member's name: "abutmentExtent" fills loadExtent.
    const bool numbersRead = ReadNumberFields(io, *input,
                                              {{"rockModulus", &v.rockModulus},
                                               {"poissonsRatio", &v.poissonsRatio},
                                               {"stressGradient", &v.stressGradient},
                                               {"seamModulus", &v.seamModulus},
                                               {"seamThickness", &v.seamThickness},
                                               {"seamDepth", &v.seamDepth},
                                               {"gobWidth", &v.gobWidth},
                                               {"coalStrength", &v.coalStrength},
                                               {"abutmentExtent", &v.loadExtent},
                                               {"loadShare", &v.loadShare},
                                               {"trialThickness", &v.trialThickness},
                                               {"yieldZoneWidth", &v.yieldZoneWidth},
                                               {"abutmentAngle", &v.abutmentAngle}});
    const std::optional<bool> series = SeriesOption(io);
    if (!unitSystem || !useSuggestedExtent || !automatic || !numbersRead || !series)
        return 2;
    v.unitSystem = *unitSystem;
    v.useSuggestedExtent = *useSuggestedExtent;
    v.useSuggestedLoad = 0;  // the given share is used as typed
    v.useCalculatedYieldZone = *automatic;

    // One prompt serves the whole run, since its record of messages is printed at the end.
    ScriptedPrompt prompt(PromptAnswer::Yes);
    AbutmentExtentForm form(v, prompt);
    form.open();
    // The typed depth and gob width are checked as when the user leaves them.
    form.leave(AbutmentExtentField::SeamDepth);
    form.leave(AbutmentExtentField::GobWidth);
    // With "automatic" the yield zone belongs to the thickness iteration, so the separate
    // calculation runs only without it, and ahead of the thickness.
    if (!*automatic)
        form.calculateYieldZone();
    form.calculateThickness();

    // Taken after the last calculation, so the output holds the form's results and not the input
    // in v.
    const AbutmentExtentValues& out = form.values();
    nlohmann::json output = {{"suggestedExtent", out.suggestedExtent},
                             {"suggestedLoadShare", out.suggestedLoadShare},
                             {"calculatedYieldZone", out.calculatedYieldZone},
                             {"laminationThickness", out.laminationThickness},
                             {"passes", form.thicknessPasses()},
                             {"messages", MessagesJson(prompt)}};
    // The plot is built from shownValues(), not from the values() printed above.
    if (*series)
        output["series"] = PlotJson(AbutmentDecayPlot(form.shownValues()));
    return PrintJson(io, output);
}

}  // namespace quarvex::cli
