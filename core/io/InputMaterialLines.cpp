// The material block of an input file: the counts line, the material
// lines, and for the versions that carry them the set and gob lines.
#include "core/io/InputLineTables.h"
#include "core/io/InputReading.h"
#include "core/io/LineFields.h"
#include "core/io/RecordCapacity.h"
#include "core/io/UnitScaling.h"
#include "core/model/ModelOperations.h"

#include <algorithm>
#include <cstdint>

namespace quarvex {
namespace {

// A set is a core material and two materials per yield zone, from its first
// to its last material; the strain-softening record does not carry the
// count in the file.
int YieldZonesOfSet(double firstMaterial, double lastMaterial)
{
    const int first = TruncateToInt(firstMaterial);
    const int last = TruncateToInt(lastMaterial);
    if (last <= first)
        return 0;
    return static_cast<int>(std::min<int64_t>((int64_t{last} - first) / 2, kMaxMaterials));
}

}  // namespace

void ReadCountsLine(InputSource& src, FileCounts& counts)
{
    ModelRecord& m = src.model;
    if (src.nextLine()) {
        const LineFields f = src.numbers(3);
        m.materialCount = f.integer(0);
        m.materialSetCount = f.integer(1);
        m.gobCount = f.integer(2);
    } else {
        // A file that ends before its counts holds no model.
        if (!src.broken)
            src.fail("Error reading the number of in seam materials or sets - RI5a\n");
        return;
    }
    if (m.fileFormatVersion == 0 && m.materialSetCount == 0)
        m.materialSetCount = 1;
    if (m.materialCount < 1 || m.materialCount > kMaxMaterials)
        src.prompt.inform("The Number of In Seam Materials Must Be Between 1 and 52 - RI5b\n");
    counts.materials = m.materialCount;
    counts.sets = m.materialSetCount;
    counts.gobs = m.gobCount;
    m.materialCount = HeldMaterials(m);
    m.materialSetCount = HeldSets(m);
    m.gobCount = HeldGobs(m);
}

void ReadMaterialLines(InputSource& src, const FileCounts& counts)
{
    ModelRecord& m = src.model;
    bool badType = false;
    for (int n = 0; n < counts.materials; ++n) {
        if (n >= kMaxMaterials && !src.surplusLeft())
            break;
        const bool present = src.nextLine();
        if (n >= kMaxMaterials)
            continue;
        if (present) {
            const LineFields f = src.numbers(1 + kMaterialSlots);
            m.materialType[n] = f.integer(0);
            for (int k = 0; k < kMaterialSlots; ++k)
                m.materialParam[n][k] = f.real(k + 1);
        }
        badType = badType || m.materialType[n] < 1 || m.materialType[n] > 6;
    }
    if (src.broken)
        return;
    RecountMaterials(m);
    if (badType)
        src.prompt.inform("The Material Type Number Must Be Between 1 and 6 - RI6a\n");
    m.elasticSecondIsPoisson = 1;
    ShearToPoisson(m, src.prompt);
}

// Line A names the set's materials; line B holds the record of the coal
// model that the set's first zone material has (the kind written in its
// first field is not trusted).
void ReadSetLines(InputSource& src, const FileCounts& counts)
{
    ModelRecord& m = src.model;
    for (int s = 0; s < counts.sets; ++s) {
        const bool held = s < kMaxSets;
        if (!held && !src.surplusLeft())
            break;
        if (src.nextLine() && held) {
            const LineFields f = src.numbers(2);
            m.materialSetFirst[s] = f.real(0);
            m.materialSetLast[s] = f.real(1);
            m.materialSetEnd[s] = TruncateToInt(m.materialSetLast[s]);
        }
        if (!src.nextLine() || !held)
            continue;
        switch (SetRecordKind(m, s)) {
        case 3:
            ReadTableFields(kElasticPlasticSetLine, src.numbers(kElasticPlasticSetLine.fieldCount()), m.epSet[s]);
            break;
        case 2:
            ReadTableFields(kStrainSofteningSetLine, src.numbers(kStrainSofteningSetLine.fieldCount()), m.ssSet[s]);
            m.ssSet[s].ssYieldZones = YieldZonesOfSet(m.materialSetFirst[s], m.materialSetLast[s]);
            break;
        default: break;
        }
    }
}

void ReadGobLines(InputSource& src, const FileCounts& counts)
{
    for (int g = 0; g < counts.gobs; ++g) {
        if (g >= kMaxMaterials && !src.surplusLeft())
            break;
        if (!src.nextLine() || g >= kMaxMaterials)
            continue;
        ReadTableFields(kGobLine, src.numbers(kGobLine.fieldCount()), src.model.gob[g]);
    }
}

}  // namespace quarvex
