#pragma once
// The rows of the material summary table: one row per material number with
// its code, coal or gob, the model type on its colour and the five
// parameters, all as the texts the read-only table shows.

#include "core/materials/MaterialTable.h"
#include "core/model/MaterialPalette.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quarvex {

struct SummaryColumn {
    const char* header;
    int widthTwips;  // 1440 twips to the inch
};

inline constexpr std::array<SummaryColumn, 9> kSummaryColumns = {{
    {"#", 520},
    {"CHAR", 520},
    {"Material", 800},
    {"Model Type", 3000},
    {"Parameter #1", 1700},
    {"Parameter #2", 1700},
    {"Parameter #3", 1700},
    {"Parameter #4", 1700},
    {"Parameter #5", 1700},
}};

inline constexpr int kSummaryRowHeightTwips = 350;

struct SummaryRow {
    std::array<std::string, kSummaryColumns.size()> cells;
    std::optional<Rgb> typeColour;  // background of the "Model Type" cell
};

// "LINEAR ELASTIC", "STRAIN SOFTENING", ... or "NOT DEFINED".
std::string SummaryTypeName(int type);
std::optional<Rgb> SummaryTypeColour(int type);

SummaryRow MaterialSummaryRow(int materialNumber, int type, const MaterialSlots& slots);

// Rows for materials 1..materialCount of the table (at most 52), without
// the header row.
std::vector<SummaryRow> MaterialSummaryRows(const MaterialTable& table);

}  // namespace quarvex
