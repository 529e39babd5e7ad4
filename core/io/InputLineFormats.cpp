/*
 * Builds the text that goes ahead of the code grids, as strings and without touching the caller's
 * record. The writer joins title, host, lamination, counts, material and geometry text in that
 * order, and checks line lengths before it opens the target. Counts and loops share the same Held
 * limits, so a printed count matches the lines that follow it.
 */
#include "core/io/InputLineFormats.h"

#include "core/io/InputLineTables.h"
#include "core/io/RecordCapacity.h"
#include "core/io/TextFormat.h"

namespace quarvex {
namespace {

// The counts a record holds, in place of those it was given.
ModelRecord WithHeldCounts(const ModelRecord& m)
{
    // The tables print members directly, so a count above capacity has to be replaced in a copy
    // first.
    ModelRecord held = m;
    held.seamCount = HeldSeams(m);
    held.stepCount = HeldSteps(m);
    return held;
}

std::string MaterialLine(const ModelRecord& m, int n)
{
    const auto& k = m.materialParam[n];
    return Format("%3i, %12.5g, %12.5g, %12.5g, %12.5g, %12g\n", m.materialType[n], k[0], k[1], k[2], k[3], k[4]);
}

std::string SetLineA(const ModelRecord& m, int s)
{
    return Format("%12g, %12g \n", m.materialSetFirst[s], m.materialSetLast[s]);
}

std::string SetLineB(const ModelRecord& m, int s)
{
    switch (SetRecordKind(m, s)) {
    case 3: return TableLine(kElasticPlasticSetLine, m.epSet[s]);
    case 2: return TableLine(kStrainSofteningSetLine, m.ssSet[s]);
    // A set of another kind still gets its second line, left blank, so each set takes two lines.
    default: return "\n";
    }
}

// All pillars share one line: 4 characters, then 11 per pillar while coordinates fit four
// characters. 181 pillars give 1995, and 182 would pass the 1999 limit.
std::string PillarLine(const ModelRecord& m)
{
    std::string line = Format("%3i,", HeldPillars(m));
    for (int p = 0; p < HeldPillars(m); ++p)
        line += Format("%4i, %4i,", m.lmsPillarX[p], m.lmsPillarY[p]);
    return line + "\n";
}

}  // namespace

std::string TitleLine(const ModelRecord& m)
{
    // A line break inside the title would split the line and shift every
    // line after it.
    std::string title = m.projectTitle;
    std::erase_if(title, [](char c) { return c == '\r' || c == '\n'; });
    return title + "\n";
}

std::string HostLine(const ModelRecord& m) { return TableLine(kHostLine, WithHeldCounts(m)); }

std::string LaminationLine(const ModelRecord& m) { return TableLine(kLaminationLine, m); }

std::string CountsLine(const ModelRecord& m)
{
    return Format("%3i, %3i, %3i\n", HeldMaterials(m), HeldSets(m), HeldGobs(m));
}

std::string GeometryBlock(const ModelRecord& m)
{
    std::string text = TableLine(kGeometryLine, m);
    // Per-seam arrays are read from entry 1; entry 0 is not written.
    for (int i = 1; i <= HeldSeams(m); ++i)
        text += TableLine(kSeamLine, m, i);
    // Goes before the optional lines because it carries the flags that announce them.
    text += TableLine(kControlLine, WithHeldCounts(m));
    text += TableLine(kBoundaryLine, m);
    if (m.offSeamEnabled == 1)
        text += TableLine(kOffSeamLine, m);
    if (m.faultEnabled == 1)
        text += TableLine(kFaultLine, m);
    if (m.lmsEnabled == 1)
        text += PillarLine(m);
    return text;
}

std::string MaterialBlock(const ModelRecord& m)
{
    std::string text;
    for (int n = 0; n < HeldMaterials(m); ++n)
        text += MaterialLine(m, n);
    for (int s = 0; s < HeldSets(m); ++s)
        text += SetLineA(m, s) + SetLineB(m, s);
    for (int g = 0; g < HeldGobs(m); ++g)
        text += TableLine(kGobLine, m.gob[g]);
    return text;
}

}  // namespace quarvex
