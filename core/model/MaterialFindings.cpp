// The material rules of the model check: the material table, the coal
// wizard's sets and the gob wizard's records.
#include "core/io/RecordCapacity.h"
#include "core/materials/MaterialRules.h"
#include "core/model/MaterialTypes.h"
#include "core/model/ModelCheck.h"
#include "core/model/OneBased.h"
#include "core/model/UndefinedMaterials.h"

namespace quarvex {

namespace {

ModelFinding MaterialWizardFinding(FindingRule rule, const char* field, int number, int other)
{
    ModelFinding f;
    f.severity = FindingSeverity::Warning;
    f.rule = rule;
    f.place = {.form = FindingForm::MaterialWizard, .field = field, .number = number};
    f.other = other;
    return f;
}

ModelFinding MaterialParameterFinding(FindingSeverity severity, int number, int slot, const std::string& refusal)
{
    ModelFinding f;
    f.severity = severity;
    f.rule = FindingRule::MaterialParameterOutOfRange;
    f.place = {.form = FindingForm::MaterialEditor, .field = "materialParam", .number = number, .slot = slot};
    // Some of the editor's messages are padded with blanks.
    f.refusal = refusal.substr(0, refusal.find_last_not_of(' ') + 1);
    return f;
}

// Each defined material's parameters by the rules of its type, as the
// material editor judges them: its refusal is an error, its warning (an
// elastic modulus above that of steel) a warning. The record holds
// Poisson's ratio in slot k1 of the linear elastic types while the program
// runs, as the editor shows it.
void CheckMaterialParameters(const ModelRecord& model, std::vector<ModelFinding>& findings)
{
    for (int number = 1; number <= HeldMaterials(model); ++number) {
        const int type = OneBased(model.materialType, number);
        if (type < 1 || type > 6 || (model.elasticSecondIsPoisson == 0 && IsLinearElasticType(type)))
            continue;
        const MaterialCheck check = CheckMaterial(type, OneBased(model.materialParam, number), model.unitSystem);
        for (const std::string& warning : check.warnings)
            findings.push_back(MaterialParameterFinding(FindingSeverity::Warning, number, 0, warning));
        if (check.refusal)
            findings.push_back(MaterialParameterFinding(FindingSeverity::Error, number, check.refusal->focusSlot,
                                                        check.refusal->message));
    }
}

}  // namespace

std::vector<ModelFinding> CheckMaterials(const ModelRecord& model)
{
    std::vector<ModelFinding> findings;

    // The solver reads one material line per counted material and refuses a
    // type outside 1 to 6.
    for (int number : UndefinedMaterials(model)) {
        ModelFinding f;
        f.rule = FindingRule::UndefinedMaterial;
        f.place = {.form = FindingForm::MaterialEditor, .field = "materialType", .number = number};
        findings.push_back(f);
    }
    CheckMaterialParameters(model, findings);

    // The sets are the wizard's layout of consecutive materials, which the
    // yield-zone application paints from; the solver never reads them, so a
    // faulty set is a warning.
    const int sets = HeldSets(model);
    for (int s = 1; s <= sets; ++s) {
        const int last = static_cast<int>(OneBased(model.materialSetLast, s));
        if (last <= 0)
            continue;
        if (last > model.materialCount) {
            ModelFinding f = MaterialWizardFinding(FindingRule::SetPastMaterialCount, "materialSetLast", s, last);
            f.value = model.materialCount;
            findings.push_back(f);
        }
        const int first = static_cast<int>(OneBased(model.materialSetFirst, s));
        for (int earlier = 1; earlier < s; ++earlier) {
            const int earlierLast = static_cast<int>(OneBased(model.materialSetLast, earlier));
            const int earlierFirst = static_cast<int>(OneBased(model.materialSetFirst, earlier));
            if (earlierLast > 0 && first <= earlierLast && earlierFirst <= last)
                findings.push_back(MaterialWizardFinding(FindingRule::SetsOverlap, "materialSetFirst", s, earlier));
        }
    }

    // Gob record g describes gob number g, which the gob page defines as the
    // material after the coal materials and the g - 1 gobs before it.
    const int gobs = HeldGobs(model);
    for (int g = 1; g <= gobs; ++g) {
        const int material = model.coalMaterialCount + g;
        const bool materialIsGob =
            material >= 1 && material <= HeldMaterials(model) && IsGobType(OneBased(model.materialType, material));
        if (OneBased(model.gob, g).gobNumber != g || !materialIsGob)
            findings.push_back(MaterialWizardFinding(FindingRule::GobRecordMismatch, "gobNumber", g, material));
    }
    return findings;
}

}  // namespace quarvex
