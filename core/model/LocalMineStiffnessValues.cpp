/*
 * Copies the pillar count, the coordinate pairs and the grid size out of the model, and the first
 * two back into it.
 */
#include "core/model/LocalMineStiffnessValues.h"

namespace quarvex {

LocalMineStiffnessValues LoadLocalMineStiffness(const ModelRecord& model)
{
    LocalMineStiffnessValues v;
    v.lmsPillarCount = model.lmsPillarCount;
    v.lmsPillarX = model.lmsPillarX;
    v.lmsPillarY = model.lmsPillarY;
    v.gridColumns = model.gridColumns;
    v.gridRows = model.gridRows;
    return v;
}

// The grid size stays out, being only a limit here.
void StoreLocalMineStiffness(const LocalMineStiffnessValues& v, ModelRecord& model)
{
    model.lmsPillarCount = v.lmsPillarCount;
    model.lmsPillarX = v.lmsPillarX;
    model.lmsPillarY = v.lmsPillarY;
}

}  // namespace quarvex
