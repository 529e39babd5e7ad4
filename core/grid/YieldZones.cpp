/*
 * Turns cells of a core code into rings of zone codes, working from the pillar edge inwards. A set
 * number is first resolved to its core and last material; after the checks and the user's consent,
 * the passes run on a framed copy of the plane, which is written back once at the end. Each pass
 * changes only cells that still hold the core code and takes its bounds from the ring before it,
 * so the passes must run from the highest material pair down.
 */
#include "core/grid/YieldZones.h"

#include "core/grid/GridCoordinates.h"
#include "core/grid/MessageText.h"
#include "core/model/MaterialTypes.h"
#include "core/model/ModelOperations.h"
#include "core/model/OneBased.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace quarvex {

namespace {

std::optional<int> MaterialNumberOf(double value)
{
    // NaN, infinity and numbers out of range must be turned away before the cast to int, which is
    // undefined for them. The fraction is dropped first, so 52.9 gives 52 while 0.9 gives nothing.
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    if (whole < 1 || whole > kMaxMaterials)
        return std::nullopt;
    return static_cast<int>(whole);
}

using CodeSet = std::array<bool, 256>;

// A plain char may be signed; without the cast a code above 127 would become a negative index.
bool Has(const CodeSet& set, char code) { return set[static_cast<unsigned char>(code)]; }
void Add(CodeSet& set, char code) { set[static_cast<unsigned char>(code)] = true; }

CodeSet RibBounds(const ModelRecord& model)
{
    CodeSet bounds{};
    Add(bounds, kOpenCode);
    for (int n = 1; n <= kMaxMaterials; ++n)
        if (IsGobType(OneBased(model.materialType, n)))
            Add(bounds, MaterialCodeOf(n));
    return bounds;
}

// The grid with a frame of one cell all round that holds no code, so the
// eight neighbours of every grid cell can be read without bounds checks;
// the frame never counts as a bounding code.
class FramedGrid {
public:
    explicit FramedGrid(const CharMatrix& plane)
        : rows_(PlaneRows(plane)), columns_(PlaneColumns(plane)), stride_(static_cast<std::size_t>(columns_) + 2),
          cells_(stride_ * (static_cast<std::size_t>(rows_) + 2), '\0')
    {
        for (int row = 1; row <= rows_; ++row)
            std::memcpy(rowStart(row), GridRowCodes(plane, row), static_cast<std::size_t>(columns_));
    }
    void copyTo(CharMatrix& plane) const
    {
        for (int row = 1; row <= rows_; ++row)
            std::memcpy(GridRowCodes(plane, row), rowStart(row), static_cast<std::size_t>(columns_));
    }
    // One pass: visiting order top row first, left to right, writing at once.
    void peel(char core, const CodeSet& bounds, char side, char corner)
    {
        // The row stride is signed because the neighbours above are reached through negative
        // offsets.
        const std::ptrdiff_t w = static_cast<std::ptrdiff_t>(stride_);
        for (int row = 1; row <= rows_; ++row) {
            char* cell = rowStart(row);
            for (int column = 0; column < columns_; ++column, ++cell) {
                if (*cell != core)
                    continue;
                const int outside = Has(bounds, cell[-w - 1]) + Has(bounds, cell[-w]) + Has(bounds, cell[-w + 1]) +
                                    Has(bounds, cell[-1]) + Has(bounds, cell[1]) + Has(bounds, cell[w - 1]) +
                                    Has(bounds, cell[w]) + Has(bounds, cell[w + 1]);
                // A cell on a straight rib sees three outside neighbours and becomes side
                // material; a core cell that sees none waits for a later pass.
                if (outside > 0)
                    *cell = outside >= 4 ? corner : side;
            }
        }
    }

private:
    // Row 0 is the upper frame and the + 1 steps over the left one, so grid row 1 starts at
    // stride_ + 1.
    char* rowStart(int row) { return cells_.data() + static_cast<std::size_t>(row) * stride_ + 1; }
    const char* rowStart(int row) const { return cells_.data() + static_cast<std::size_t>(row) * stride_ + 1; }

    // The order of these members matters: stride_ is initialised from columns_, and cells_ from
    // stride_ and rows_.
    int rows_, columns_;
    std::size_t stride_;
    std::vector<char> cells_;
};

}  // namespace

int CoalCount(const ModelRecord& model)
{
    int count = 0;
    const int last = std::min(model.materialCount, kMaxMaterials);
    for (int n = 1; n <= last; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        // The first material that is not coal ends the count, even if coal follows: coal, coal,
        // rock, coal gives at most 2.
        if (!IsCoalType(model.materialType[i]))
            break;
        if (model.materialParam[i][0] != 0)
            ++count;
    }
    return count;
}

std::optional<YieldZoneSet> YieldZoneSetOf(const ModelRecord& model, int set)
{
    if (set < 1 || set > kMaxSets)
        return std::nullopt;
    const auto i = static_cast<std::size_t>(set - 1);
    const auto core = MaterialNumberOf(model.materialSetFirst[i]);
    const auto last = MaterialNumberOf(model.materialSetLast[i]);
    if (!core || !last)
        return std::nullopt;
    return YieldZoneSet{*core, *last};
}

void RunYieldZonePasses(CharMatrix& plane, const ModelRecord& model, YieldZoneSet set, const PassProgress& progress)
{
    const int b = set.core;
    const int span = (set.last - 1) - b;
    // Without room for a side and a corner material above the core there is no pass; returning
    // here also keeps span, the divisor below, at 1 or more.
    if (set.last - 1 <= b)
        return;
    FramedGrid grid(plane);
    const char core = MaterialCodeOf(b);
    // Each pass uses the pair m and m + 1. With core 1 and last 7 the pairs are 6/7, 4/5 and 2/3.
    for (int m = set.last - 1; m > b; m -= 2) {
        CodeSet bounds{};
        if (m == set.last - 1) {
            bounds = RibBounds(model);
        } else {
            // The ring just built. The pair written now is not among the bounds, so cells changed
            // in this pass do not make their neighbours count as touching the outside.
            Add(bounds, MaterialCodeOf(m + 2));
            Add(bounds, MaterialCodeOf(m + 3));
        }
        grid.peel(core, bounds, MaterialCodeOf(m), MaterialCodeOf(m + 1));
        // With core 1 and last 7, span is 5 and the passes report 40, 80 and 100; the last works
        // out at 120 and is capped.
        if (progress)
            progress(std::min(100, (span - (m - 2 - b)) * 100 / span));
    }
    grid.copyTo(plane);
}

bool ApplyYieldZone(CharMatrix& plane, const ModelRecord& model, int set, Prompt& prompt, const PassProgress& progress)
{
    if (CoalCount(model) == 1) {
        prompt.inform(" Insufficient Coal Material Models for Yield Zone Generation ");
        return false;
    }
    // Resolved before the question, whose text needs the zone count and both codes.
    const auto materials = YieldZoneSetOf(model, set);
    if (!materials) {
        prompt.inform("Materials for this set are not defined");
        return false;
    }
    const std::string question =
        MessageText("Current number of COAL models suffice for 1 core and %i zones in the range %c - %c,  --Continue?",
                    materials->zones(), MaterialCodeOf(materials->core), MaterialCodeOf(materials->last));
    if (prompt.ask(question, kPreprocessorCaption, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
        prompt.inform("Yield Zone not created");
        return false;
    }
    RunYieldZonePasses(plane, model, *materials, progress);
    return true;
}

}  // namespace quarvex
