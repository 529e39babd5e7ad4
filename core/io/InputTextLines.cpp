// The text lines of an input file, in their fixed order. A missing line
// leaves its fields as they were; a short line reads its missing fields as
// 0. Out-of-range values are reported and kept, except counts beyond what
// the record can hold, which are cut to its capacity once the surplus lines
// have been read past.
#include "core/io/InputLineTables.h"
#include "core/io/InputReading.h"
#include "core/io/LineFields.h"
#include "core/io/RecordCapacity.h"
#include "core/io/TextFormat.h"

#include <cstdint>

namespace quarvex {
namespace {

void ReadHostLine(InputSource& src, FileCounts& counts)
{
    ModelRecord& m = src.model;
    if (src.nextLine()) {
        ReadTableFields(kHostLine, src.numbers(kHostLine.fieldCount()), m);
    } else {
        // Without its host line a file is not an input file at all.
        if (!src.broken)
            src.fail("Error reading the host properties - RI3a\n");
        return;
    }
    if (m.seamCount > kMaxSeams)
        src.prompt.inform("Can Only Specify up to 4 Different Seams - RI3b\n");
    if (m.unitSystem > 3)
        src.prompt.inform("Can Only Specify a Unit Number up to 4 - RI3c\n");
    counts.seams = m.seamCount;
    m.seamCount = HeldSeams(m);
}

void ReadLaminationLine(InputSource& src)
{
    ModelRecord& m = src.model;
    if (!src.nextLine()) {
        if (!src.broken)
            src.prompt.inform("Error reading the Lamination Thickness Data - RI4a\n");
        return;
    }
    ReadTableFields(kLaminationLine, src.numbers(kLaminationLine.fieldCount()), m);
}

void ReadGeometryLine(InputSource& src)
{
    ModelRecord& m = src.model;
    if (src.nextLine()) {
        ReadTableFields(kGeometryLine, src.numbers(kGeometryLine.fieldCount()), m);
    }
    if (src.broken)
        return;
    if (m.gridColumns % 10 != 0 || m.gridRows % 10 != 0)
        src.prompt.inform(Format("Fine mesh size must be divisible by %i - RI7a\n", 10));
    if (m.elementWidth == 0)
        src.prompt.inform("Element width must be non-zero - RI7b\n");
    if (m.gridColumns == 0)
        src.prompt.inform("The number of X elements must be non-zero - RI7c\n");
    if (m.gridRows == 0)
        src.prompt.inform("The number of Y elements must be non-zero - RI7d\n");
}

// The file holds each depth as a negative elevation.
void ReadSeamLines(InputSource& src, const FileCounts& counts)
{
    ModelRecord& m = src.model;
    for (int i = 1; i <= counts.seams; ++i) {
        if (i > kMaxSeams && !src.surplusLeft())
            break;
        if (!src.nextLine() || i > kMaxSeams)
            continue;
        ReadTableFields(kSeamLine, src.numbers(kSeamLine.fieldCount()), m, i);
    }
}

// The step count decides how many grids follow: a control line cut short
// (a file cut inside it) or a count outside 1 to 20 would read as a model
// without its grids, so the file is not read at all.
void ReadControlLine(InputSource& src, FileCounts& counts)
{
    constexpr int kControlFields = kControlLine.fieldCount();
    ModelRecord& m = src.model;
    if (!src.nextLine()) {
        if (!src.broken)
            src.fail("The Input File ends before its control line - RI8b\n");
        return;
    }
    const LineFields f = src.numbers(kControlFields);
    if (f.filledCount() < kControlFields) {
        src.fail(Format("The control line ends after %i of its %i fields - RI8b\n", f.filledCount(), kControlFields));
        return;
    }
    ReadTableFields(kControlLine, f, m);
    if (m.stepCount > kMaxSteps) {
        src.fail(Format("The Number of Steps Must be Less Than %i - RI8a\n", kMaxSteps));
        return;
    }
    if (m.stepCount < 1) {
        src.fail(Format("The Number of Steps Must be Between 1 and %i - RI8c\n", kMaxSteps));
        return;
    }
    counts.steps = m.stepCount;
}

bool IsZeroOrOne(int v) { return v == 0 || v == 1; }

void ReadBoundaryLine(InputSource& src)
{
    ModelRecord& m = src.model;
    if (src.nextLine()) {
        ReadTableFields(kBoundaryLine, src.numbers(kBoundaryLine.fieldCount()), m);
    }
    if (src.broken)
        return;
    if (!IsZeroOrOne(m.boundaryNorth) || !IsZeroOrOne(m.boundaryEast) || !IsZeroOrOne(m.boundarySouth) ||
        !IsZeroOrOne(m.boundaryWest))
        src.prompt.inform("The Boundary Conditions must be either a '0' or a '1' - RI9a\n");
}

void ReadOffSeamLine(InputSource& src)
{
    ModelRecord& m = src.model;
    if (src.nextLine()) {
        ReadTableFields(kOffSeamLine, src.numbers(kOffSeamLine.fieldCount()), m);
    }
    if (src.broken)
        return;
    const int64_t product = int64_t{m.offSeamPointsX} * m.offSeamPointsY * m.offSeamPointsZ;
    if (product != m.offSeamPointsTotal)
        src.prompt.inform("Inconsistent Data in the Offseam Input Line - RI10a\n");
}

// The fault runs along a grid line: strike 0 indexes a row line and spans
// columns, strike 1 indexes a column line and spans rows.
void CheckFault(InputSource& src)
{
    const ModelRecord& m = src.model;
    Prompt& p = src.prompt;
    if (!IsZeroOrOne(m.faultStrike))
        p.inform("Error in reading the Fault Strike - RI30a\n");
    const bool nextConsistent = m.faultGridIndexNext == int64_t{m.faultGridIndex} + 1;
    if (m.faultStrike == 0) {
        const int64_t span = int64_t{m.gridColumns} + 1;
        if (m.faultGridIndex > m.gridRows)
            p.inform("Error in reading the Grid Index of Fault Strike - RI31a\n");
        if (!nextConsistent)
            p.inform("Inconsistent Data in the Fault Plane Input Line - RI32a\n");
        if (m.faultStart > span)
            p.inform("Error in reading the Starting Grid Coordinate of the Fault  - RI33a\n");
        if (m.faultEnd > span)
            p.inform("Error in reading the Ending Grid Coordinate of the Fault  - RI33a\n");
    } else if (m.faultStrike == 1) {
        const int64_t span = int64_t{m.gridRows} + 1;
        if (m.faultGridIndex > m.gridColumns)
            p.inform("Error in reading the Grid Index of Fault Strike - RI34a\n");
        if (!nextConsistent)
            p.inform("Inconsistent Data in the Fault Plane Input Line - RI35a\n");
        if (m.faultStart > span)
            p.inform("Error in reading the Starting Grid Coordinate of the Fault  - RI36a\n");
        if (m.faultEnd > span)
            p.inform("Error in reading the Ending Grid Coordinate of the Fault  - RI37a\n");
    }
}

void ReadFaultLine(InputSource& src)
{
    ModelRecord& m = src.model;
    if (src.nextLine()) {
        ReadTableFields(kFaultLine, src.numbers(kFaultLine.fieldCount()), m);
    }
    if (src.broken)
        return;
    CheckFault(src);
}

void ReadPillarLine(InputSource& src)
{
    ModelRecord& m = src.model;
    if (src.nextLine()) {
        const LineFields f = src.numbers(1 + 2 * kMaxPillars);
        m.lmsPillarCount = f.integer(0);
        for (int p = 0; p < HeldPillars(m); ++p) {
            m.lmsPillarX[p] = f.integer(2 * p + 1);
            m.lmsPillarY[p] = f.integer(2 * p + 2);
        }
    }
    if (src.broken)
        return;
    if (m.lmsPillarCount > kMaxPillars)
        src.prompt.inform(
            "The Number of Pillars for Local Mine Stiffness Calculation Must be between 1 to 5 - RI24a\n");
    m.lmsPillarCount = HeldPillars(m);
    for (int p = 0; p < m.lmsPillarCount; ++p) {
        if (m.lmsPillarX[p] > m.gridColumns)
            src.prompt.inform(Format("According to your model geometry, the X Coordinate of Pillars for Local Mine "
                                     "Stiffness Calculation Must be between 1 to %i - RI25a\n",
                                     m.gridColumns));
        if (m.lmsPillarY[p] > m.gridRows)
            src.prompt.inform(Format("According to your model geometry, the Y Coordinate of Pillars for Local Mine "
                                     "Stiffness Calculation Must be between 1 to %i - RI26a\n",
                                     m.gridRows));
    }
}

}  // namespace

FileCounts ReadTextLines(InputSource& src)
{
    ModelRecord& m = src.model;
    FileCounts counts;
    // Once the file has shown it is no input file, nothing more is read or
    // reported: the read ends with that one message.
    ReadHostLine(src, counts);
    if (!src.broken && HasWizardLines(m.fileFormatVersion))
        ReadLaminationLine(src);
    if (!src.broken)
        ReadCountsLine(src, counts);
    if (!src.broken)
        ReadMaterialLines(src, counts);
    if (!src.broken && HasWizardLines(m.fileFormatVersion)) {
        ReadSetLines(src, counts);
        ReadGobLines(src, counts);
    }
    if (!src.broken)
        ReadGeometryLine(src);
    if (!src.broken)
        ReadSeamLines(src, counts);
    if (!src.broken)
        ReadControlLine(src, counts);
    if (!src.broken)
        ReadBoundaryLine(src);
    if (!src.broken && m.offSeamEnabled == 1)
        ReadOffSeamLine(src);
    if (!src.broken && m.faultEnabled == 1)
        ReadFaultLine(src);
    if (!src.broken && m.lmsEnabled == 1)
        ReadPillarLine(src);
    return counts;
}

}  // namespace quarvex
