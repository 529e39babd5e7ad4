#pragma once
// Every field of the model record by name, for whatever needs the whole
// record field by field: the batch tool's JSON form of a model, and
// comparisons of two models. Each walker calls f(name, field); per-seam
// arrays are given as the four entries of seams 1 to 4. The fields of the
// input file's lines come from their tables (InputLineTables.h); the rest,
// which no fixed line holds, are listed here.

#include "core/io/InputLineTables.h"
#include "core/model/ModelRecord.h"

#include <span>
#include <type_traits>
#include <variant>

namespace quarvex {

template <class Array>
auto SeamsOf(Array& values)
{
    using Element = std::remove_reference_t<decltype(values[0])>;
    return std::span<Element, kMaxSeams>(values.data() + 1, kMaxSeams);
}

// The fields of a described line by name: f(name, member) per field, a
// per-seam array as the entries of seams 1 to 4.
template <class Table, class Record, class F>
void ForEachNamedField(const Table& table, Record& r, F&& f)
{
    for (const auto& field : table.fields)
        std::visit(
            [&](auto member) {
                auto& value = r.*member;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, SeamArray>)
                    f(field.name, SeamsOf(value));
                else
                    f(field.name, value);
            },
            field.member);
}

// The records' fields: those of their line, and what the line does not
// hold (the set's yield zones are counted from its materials, the gob's seam
// is the grid's).
template <class Record, class F>
void ForEachEpSetField(Record& r, F&& f)
{
    ForEachNamedField(kElasticPlasticSetLine, r, f);
}

template <class Record, class F>
void ForEachSsSetField(Record& r, F&& f)
{
    ForEachNamedField(kStrainSofteningSetLine, r, f);
    f("ssYieldZones", r.ssYieldZones);
}

template <class Record, class F>
void ForEachGobField(Record& r, F&& f)
{
    f("gobSeamNumber", r.gobSeamNumber);
    ForEachNamedField(kGobLine, r, f);
}

template <class Model, class F>
void ForEachModelField(Model& m, F&& f)
{
    ForEachModelLineTable([&](const auto& table) { ForEachNamedField(table, m, f); });
    f("projectTitle", m.projectTitle);
    f("materialCount", m.materialCount);
    f("abutUseSuggestedLoad", m.abutUseSuggestedLoad);
    f("abutSuggestedLoadPercent", m.abutSuggestedLoadPercent);
    f("abutLoadPercent", m.abutLoadPercent);
    f("abutWizardUsed", m.abutWizardUsed);
    f("abutmentAngle", m.abutmentAngle);
    f("materialType", m.materialType);
    f("materialParam", m.materialParam);
    f("elasticSecondIsPoisson", m.elasticSecondIsPoisson);
    f("coalMaterialCount", m.coalMaterialCount);
    f("gobCount", m.gobCount);
    f("definedMaterialCount", m.definedMaterialCount);
    f("materialSetCount", m.materialSetCount);
    f("materialSetFirst", m.materialSetFirst);
    f("materialSetLast", m.materialSetLast);
    f("materialSetEnd", m.materialSetEnd);
    f("epSet", m.epSet);
    f("ssSet", m.ssSet);
    f("gob", m.gob);
    f("coalWizardStrength", m.coalWizardStrength);
    f("coalWizardModulus", m.coalWizardModulus);
    f("coalWizardPoissonsRatio", m.coalWizardPoissonsRatio);
    f("coalWizardPlasticModulus", m.coalWizardPlasticModulus);
    f("coalWizardSetNumber", m.coalWizardSetNumber);
    f("wizardZonesPerSet", m.wizardZonesPerSet);
    f("softeningWizardDefaults", m.softeningWizardDefaults);
    f("gobWizardGobWidth", m.gobWizardGobWidth);
    f("gobWizardUseSuggestedLoad", m.gobWizardUseSuggestedLoad);
    f("gobWizardLoadFraction", m.gobWizardLoadFraction);
    f("previousGridColumns", m.previousGridColumns);
    f("previousGridRows", m.previousGridRows);
    f("gridResized", m.gridResized);
    f("lmsPillarCount", m.lmsPillarCount);
    f("lmsPillarX", m.lmsPillarX);
    f("lmsPillarY", m.lmsPillarY);
    f("inputFilePath", m.inputFilePath);
    f("inputFileName", m.inputFileName);
    f("projectFolder", m.projectFolder);
    f("welcomeText", m.welcomeText);
    f("hasFile", m.hasFile);
    f("gridDefined", m.gridDefined);
    f("projectParametersSet", m.projectParametersSet);
}

}  // namespace quarvex
