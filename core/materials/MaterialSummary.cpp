/*
 * Turns the material table into display text, one row per material number. MaterialSummaryRows
 * walks the table and hands each type and its slots to MaterialSummaryRow, which fills the cells
 * and takes name and colour from the two type lookups. Nothing is kept between calls.
 */
#include "core/materials/MaterialSummary.h"

#include "core/model/ModelOperations.h"
#include "core/model/NumberText.h"

#include <algorithm>

namespace quarvex {

std::string SummaryTypeName(int type)
{
    switch (type) {
    case 1: return "LINEAR ELASTIC";
    case 2: return "STRAIN SOFTENING";
    case 3: return "ELASTIC PLASTIC";
    case 4: return "BI-LINEAR HARDENING";
    case 5: return "STRAIN HARDENING";
    // Gob type 6 shares its name with type 1; the Material cell and the colour tell them apart.
    case 6: return "LINEAR ELASTIC";
    default: return "NOT DEFINED";
    }
}

std::optional<Rgb> SummaryTypeColour(int type)
{
    // Red for intact elastic coal, magenta for yielding coal, green for gob.
    if (type == 1)
        return Rgb{255, 0, 0};
    if (type == 2 || type == 3)
        return Rgb{255, 0, 255};
    if (IsGobType(type))
        return Rgb{0, 255, 0};
    return std::nullopt;
}

SummaryRow MaterialSummaryRow(int materialNumber, int type, const MaterialSlots& slots)
{
    SummaryRow row;
    row.cells[0] = std::to_string(materialNumber);
    row.cells[1] = std::string(1, MaterialCodeOf(materialNumber));
    row.cells[2] = IsCoalType(type) ? "COAL" : IsGobType(type) ? "GOB" : "";
    row.cells[3] = SummaryTypeName(type);
    // Slots follow the four leading cells, so slot 0 lands in cell 4, "Parameter #1".
    for (std::size_t k = 0; k < slots.size(); ++k)
        row.cells[4 + k] = FormatNumber("%12lg", slots[k]);
    row.typeColour = SummaryTypeColour(type);
    return row;
}

std::vector<SummaryRow> MaterialSummaryRows(const MaterialTable& table)
{
    // The clamp keeps n - 1 inside the arrays; a negative count gives no rows.
    const int count = std::clamp(table.materialCount, 0, kMaxMaterials);
    std::vector<SummaryRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n)
        rows.push_back(MaterialSummaryRow(n, table.materialType[n - 1], table.materialParam[n - 1]));
    return rows;
}

}  // namespace quarvex
