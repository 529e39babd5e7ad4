/*
 * Keeps one code for each block of cells, chosen by counting the codes inside the block. reset has
 * to come first, as it sets the factor and the block grid that blocksOf, update and reduceBlocks
 * work with. No counts are kept between calls, so update finds the blocks an edit touched and
 * recounts them in full from the plane. Grid rows and columns start at 1 and blocks at 0, hence
 * the shifts by one in the conversions.
 */
#include "core/grid/ReducedPlane.h"

#include "core/model/MaterialTypes.h"
#include "core/model/ModelOperations.h"
#include "core/model/OneBased.h"

#include <algorithm>
#include <array>

namespace quarvex {

CodeSet OpenCodeOnly()
{
    CodeSet open{};
    open[static_cast<unsigned char>('1')] = true;
    return open;
}

CodeSet MinedCodes(const ModelRecord& model)
{
    CodeSet mined = OpenCodeOnly();
    // The smaller of the two limits keeps the loop within kMaxMaterials even if the model's count
    // is larger.
    for (int number = 1; number <= std::min(model.materialCount, kMaxMaterials); ++number)
        if (IsGobType(OneBased(model.materialType, number)))
            mined[static_cast<unsigned char>(MaterialCodeOf(number))] = true;
    return mined;
}

void ReducedPlane::reset(const CharMatrix& plane, int factor)
{
    // A factor below 1 becomes 1, which keeps the divisions here and in blocksOf valid.
    factor_ = std::max(1, factor);
    // Rounds up so that leftover cells get a block of their own: 10 rows at factor 4 give (10 + 3)
    // / 4 = 3 block rows, the last holding rows 9 and 10.
    rows_ = (PlaneRows(plane) + factor_ - 1) / factor_;
    columns_ = (PlaneColumns(plane) + factor_ - 1) / factor_;
    // reduceBlocks writes by index, so the storage must have its full size first; the 'A' is
    // overwritten in every block.
    codes_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), 'A');
    reduceBlocks(plane, {0, rows_ - 1, 0, columns_ - 1});
}

GridRect ReducedPlane::blocksOf(const GridRect& cells) const
{
    if (cells.empty())
        return {};
    // At factor 4, cell rows 4 to 5 map to 3 / 4 = 0 and 4 / 4 = 1, so both blocks are redone.
    // Blocks past the edge of the reduced grid are cut off.
    return Intersect({(cells.firstRow - 1) / factor_, (cells.lastRow - 1) / factor_, (cells.firstColumn - 1) / factor_,
                      (cells.lastColumn - 1) / factor_},
                     {0, rows_ - 1, 0, columns_ - 1});
}

void ReducedPlane::update(const CharMatrix& plane, const GridRect& changed)
{
    const GridRect blocks = blocksOf(changed);
    if (!blocks.empty())
        reduceBlocks(plane, blocks);
}

void ReducedPlane::reduceBlocks(const CharMatrix& plane, const GridRect& blocks)
{
    const int planeRows = PlaneRows(plane);
    const int planeColumns = PlaneColumns(plane);
    // A block of one cell leaves nothing to choose, mined or not, so the codes are copied as they
    // are.
    if (factor_ == 1) {
        for (int row = blocks.firstRow; row <= blocks.lastRow; ++row) {
            const char* codes = GridRowCodes(plane, row + 1);
            std::copy(codes + blocks.firstColumn, codes + blocks.lastColumn + 1,
                      codes_.begin() + static_cast<std::ptrdiff_t>(row) * columns_ + blocks.firstColumn);
        }
        return;
    }
    // One count per character value; only the counts a block touched are
    // cleared after it, so a block costs its own cells and no more. The
    // codes it touched are listed as they first appear: clearing them costs
    // a few entries rather than a second pass over the block's cells.
    std::array<int, 256> counts{};
    std::array<unsigned char, 256> touched{};
    for (int blockRow = blocks.firstRow; blockRow <= blocks.lastRow; ++blockRow) {
        const int firstRow = blockRow * factor_ + 1;
        const int lastRow = std::min(planeRows, firstRow + factor_ - 1);
        for (int blockColumn = blocks.firstColumn; blockColumn <= blocks.lastColumn; ++blockColumn) {
            const int firstColumn = blockColumn * factor_ + 1;
            const int lastColumn = std::min(planeColumns, firstColumn + factor_ - 1);
            unsigned char best = 0;
            int bestCount = 0;
            unsigned char bestMined = 0;
            int bestMinedCount = 0;
            std::size_t touchedCount = 0;
            for (int row = firstRow; row <= lastRow; ++row) {
                // Codes index the counts and the mined set, so they are read as unsigned; a
                // negative char would point before the arrays.
                const auto* codes = reinterpret_cast<const unsigned char*>(GridRowCodes(plane, row));
                for (int column = firstColumn; column <= lastColumn; ++column) {
                    const unsigned char code = codes[column - 1];
                    const int count = ++counts[code];
                    if (count == 1)
                        touched[touchedCount++] = code;
                    // The strict comparison lets the first code to reach a count keep its place:
                    // B, A, A, B gives 'A', because the second B only equals its 2.
                    if (count > bestCount) {
                        bestCount = count;
                        best = code;
                    }
                    if (mined_[code] && count > bestMinedCount) {
                        bestMinedCount = count;
                        bestMined = code;
                    }
                }
            }
            // A single mined cell outweighs any number of others: with '1' mined, A, 1, A, A gives
            // '1' although 'A' was counted three times.
            codes_[static_cast<std::size_t>(blockRow) * static_cast<std::size_t>(columns_) +
                   static_cast<std::size_t>(blockColumn)] = static_cast<char>(bestMinedCount > 0 ? bestMined : best);
            // The next block relies on counts of zero. A leftover would distort its result, and
            // that code would never pass through count 1 again to be listed for clearing.
            for (std::size_t index = 0; index < touchedCount; ++index)
                counts[touched[index]] = 0;
        }
    }
}

}  // namespace quarvex
