// The grid rules of the model check. Each step file is read once, a grid
// row at a time, against the codes of the same row in the step before: the
// only whole-model state is that one copy of the previous step. A row that
// did not change since the step before cannot turn gob into coal, so most
// rows of a real mining sequence cost one comparison.
#include "core/io/RecordCapacity.h"
#include "core/io/SeamCodeStore.h"
#include "core/model/ModelCheck.h"
#include "core/model/ModelOperations.h"
#include "core/model/OneBased.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quarvex {

namespace {

// What a code stands for in this model; bits, so that a row's kinds can be
// gathered with one OR.
enum Kind : std::uint8_t { kNothing = 0, kCoal = 1, kGob = 2, kOpen = 4, kUnknown = 8 };

std::array<std::uint8_t, 256> KindTable(const ModelRecord& m)
{
    std::array<std::uint8_t, 256> table{};
    for (int c = 1; c < 256; ++c) {
        const char code = static_cast<char>(c);
        std::uint8_t kind = kUnknown;
        if (code == kOpenCode)
            kind = kOpen;
        else if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) {
            const int number = MaterialIndexOfCode(code) + 1;
            if (number <= HeldMaterials(m)) {
                const int type = OneBased(m.materialType, number);
                kind = type >= 1 && type <= 3 ? kCoal : type >= 4 && type <= 6 ? kGob : kUnknown;
            }
        }
        table[static_cast<std::size_t>(c)] = kind;
    }
    return table;
}

// What a cell's change from one step to the next says, for every pair of
// codes: one look-up per cell instead of two, and the bits of a whole row
// gathered with one OR.
inline constexpr std::uint8_t kTurned = 16;  // coal where the step before had gob

std::size_t PairIndex(char before, char now)
{
    return static_cast<std::size_t>(static_cast<unsigned char>(before)) << 8 | static_cast<unsigned char>(now);
}

std::vector<std::uint8_t> ChangeTable(const std::array<std::uint8_t, 256>& kind)
{
    std::vector<std::uint8_t> change(256 * 256);
    for (std::size_t before = 0; before < 256; ++before)
        for (std::size_t now = 0; now < 256; ++now)
            change[before << 8 | now] =
                static_cast<std::uint8_t>(kind[now] | (kind[before] == kGob && kind[now] == kCoal ? kTurned : 0));
    return change;
}

struct Tally {
    std::int64_t cells = 0;
    int column = 0, row = 0;

    void add(std::int64_t count, int firstColumn, int atRow)
    {
        if (cells == 0) {
            column = firstColumn;
            row = atRow;
        }
        cells += count;
    }
};

ModelFinding GridFinding(FindingRule rule, int step, int seam, const Tally& tally)
{
    ModelFinding f;
    f.rule = rule;
    f.place = {.form = FindingForm::GridEditor,
               .field = {},
               .number = 0,
               .step = step,
               .seam = seam,
               .column = tally.column,
               .row = tally.row};
    f.cells = tally.cells;
    return f;
}

}  // namespace

std::vector<ModelFinding> CheckStepGrids(const ModelRecord& model)
{
    std::vector<ModelFinding> findings;
    const int seams = HeldSeams(model), steps = HeldSteps(model);
    const int rows = model.gridRows, columns = model.gridColumns;
    if (model.stepFolder.empty() || seams < 1 || rows < 1 || columns < 1)
        return findings;

    const std::array<std::uint8_t, 256> kind = KindTable(model);
    const auto kindOf = [&kind](char c) { return kind[static_cast<unsigned char>(c)]; };
    const std::vector<std::uint8_t> change = ChangeTable(kind);
    const std::size_t width = static_cast<std::size_t>(columns);
    const std::size_t lines = static_cast<std::size_t>(seams) * static_cast<std::size_t>(rows);
    // The previous step's codes, zero (no kind) before the first step.
    std::vector<char> previous(lines * width, 0);
    std::vector<std::uint8_t> lineHasUnknown(lines, 0);
    std::vector<char> line(width), scratch(width);
    bool previousWhole = false;

    for (int step = 1; step <= steps; ++step) {
        FilePtr file = OpenBuffered(SeamCodeFileName(model, step), "rb");
        bool whole = static_cast<bool>(file);
        if (!whole)
            findings.push_back(GridFinding(FindingRule::StepGridsUnreadable, step, 0, {}));
        for (int seam = 1; seam <= seams && whole; ++seam) {
            std::array<Tally, 256> unknown{};
            Tally turned;
            for (int row = rows; row >= 1; --row) {
                if (ReadStepCodeRun(file.get(), line.data(), width, scratch.data()) < width) {
                    findings.push_back(GridFinding(FindingRule::StepGridsUnreadable, step, seam, {}));
                    whole = false;
                    break;
                }
                const std::size_t index = static_cast<std::size_t>(seam - 1) * static_cast<std::size_t>(rows) +
                                          static_cast<std::size_t>(rows - row);
                char* before = previous.data() + index * width;
                if (std::memcmp(line.data(), before, width) != 0) {
                    std::uint8_t seen = 0;
                    for (std::size_t j = 0; j < width; ++j)
                        seen |= change[PairIndex(before[j], line[j])];
                    if ((seen & kTurned) && previousWhole) {
                        std::int64_t count = 0;
                        int first = 0;
                        for (std::size_t j = 0; j < width; ++j)
                            if (change[PairIndex(before[j], line[j])] & kTurned) {
                                if (count == 0)
                                    first = static_cast<int>(j) + 1;
                                ++count;
                            }
                        turned.add(count, first, row);
                    }
                    lineHasUnknown[index] = (seen & kUnknown) != 0;
                    std::memcpy(before, line.data(), width);
                }
                if (lineHasUnknown[index])
                    for (std::size_t j = 0; j < width; ++j)
                        if (kindOf(line[j]) == kUnknown)
                            unknown[static_cast<unsigned char>(line[j])].add(1, static_cast<int>(j) + 1, row);
            }
            for (std::size_t c = 0; c < unknown.size(); ++c)
                if (unknown[c].cells > 0) {
                    ModelFinding f = GridFinding(FindingRule::UnknownGridCode, step, seam, unknown[c]);
                    f.code = static_cast<char>(c);
                    findings.push_back(f);
                }
            if (turned.cells > 0)
                findings.push_back(GridFinding(FindingRule::GobTurnsCoal, step, seam, turned));
        }
        previousWhole = whole;
    }

    // The solver finds a stiffness pillar by one element inside it, which
    // must be coal when the mining is done.
    if (model.lmsEnabled != 0 && previousWhole)
        for (int p = 1; p <= HeldPillars(model); ++p) {
            const int x = OneBased(model.lmsPillarX, p), y = OneBased(model.lmsPillarY, p);
            if (x < 1 || x > columns || y < 1 || y > rows)
                continue;  // off the grid: a rule of the record
            bool coal = false;
            for (int seam = 1; seam <= seams && !coal; ++seam) {
                const std::size_t index = static_cast<std::size_t>(seam - 1) * static_cast<std::size_t>(rows) +
                                          static_cast<std::size_t>(rows - y);
                coal = kindOf(previous[index * width + static_cast<std::size_t>(x - 1)]) == kCoal;
            }
            if (!coal) {
                ModelFinding f = GridFinding(FindingRule::StiffnessPillarNotCoal, steps, 1, {1, x, y});
                f.place.number = p;
                findings.push_back(f);
            }
        }
    return findings;
}

}  // namespace quarvex
