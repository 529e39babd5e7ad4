#pragma once
// A small model that passes every rule of the model check: two seams of
// 4 x 3 elements, one coal and one gob material, two steps, and the fault,
// off-seam plane and stiffness pillar switched on and placed inside the
// grid. Each test breaks one thing.

#include "core/io/SeamCodeStore.h"
#include "core/model/ModelCheck.h"
#include "core/model/ModelOperations.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex::testing {

// The grids of one step: per seam, its rows from the top (row 3) down.
using StepText = std::vector<std::vector<std::string>>;

class ModelCheckFixture : public ::testing::Test {
protected:
    ModelCheckFixture()
    {
        m.unitSystem = 1;
        ApplyUnitDefaults(m);
        m.seamCount = 2;
        m.stepCount = 2;
        m.gridColumns = 4;
        m.gridRows = 3;
        m.elementWidth = 10;
        m.seamDepth = {0, 1000, 1100, 1, 1};
        m.seamThickness = {0, 6, 6, 0, 0};
        m.laminationThickness = 400;  // within the wizard's range for 1000 ft and a 600 ft panel
        m.abutGobWidth = 600;

        m.materialCount = 2;
        m.materialType[0] = 1;
        m.materialParam[0] = {300000, 0.25, 0, 0, 0};
        m.materialType[1] = 5;
        m.materialParam[1] = {100, 2000, 4000, 1.2, 0.25};
        RecountMaterials(m);
        m.materialSetCount = 1;
        m.materialSetFirst[0] = 1;
        m.materialSetLast[0] = 1;
        m.gob[0].gobNumber = 1;

        m.faultEnabled = 1;
        m.faultStrike = 0;
        m.faultGridIndex = 2;  // between rows 2 and 3
        m.faultStart = 1;
        m.faultEnd = 5;  // the last node of a 4-column grid line

        m.offSeamEnabled = 1;
        m.offSeamOriginDepth = 500;
        m.offSeamBlockSize = 10;
        m.offSeamPointsX = 5;  // 0 to 40, the grid's width
        m.offSeamPointsY = 4;

        m.lmsEnabled = 1;
        m.lmsPillarCount = 1;
        m.lmsPillarX[0] = 2;
        m.lmsPillarY[0] = 2;

        m.stepFolder = folder.folder();
        writeStep(1, {{"AAAA", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});
        writeStep(2, {{"BBAA", "AAAA", "AAAA"}, {"AAAA", "AAAA", "AAAA"}});
    }

    void writeStep(int step, const StepText& seams)
    {
        std::string text;
        for (const auto& rows : seams)
            for (const auto& row : rows)
                text += row + "\n";
        WriteWholeFile(SeamCodeFileName(m, step), text);
    }

    std::vector<ModelFinding> findingsOf(FindingRule rule) const
    {
        std::vector<ModelFinding> found;
        for (const ModelFinding& f : CheckModel(m))
            if (f.rule == rule)
                found.push_back(f);
        return found;
    }

    TempFolder folder;
    ModelRecord m;
};

}  // namespace quarvex::testing
