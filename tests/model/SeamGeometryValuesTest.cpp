/*
 * Checks how the seam geometry form takes its values from a ModelRecord and puts them back.
 * LoadSeamGeometry also works out whether to offer the unit width, and StoreSeamGeometry also
 * keeps track of the size of the grids already stored in a file. The tests build a record, load
 * it, edit the values and store them, then compare the record with what it should have become.
 */
#include "core/model/SeamGeometryValues.h"

#include "StoreExpectations.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(SeamGeometryValues, TheUnitWidthIsOfferedOnlyForAWidthThatWasNeverSet)
{
    struct Case {
        double elementWidth;
        bool hasFile;
        bool offered;
    };
    // A width of 10 counts as never set only while the model has no file. Any other width, such as
    // 7.5, was entered by someone, and a 10 that comes with a file was saved that way. The offer
    // is only a flag: the loaded width itself stays as it was.
    for (const Case& c : {Case{10, false, true}, Case{7.5, false, false}, Case{10, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "width " << c.elementWidth << (c.hasFile ? ", with a file" : ""));
        ModelRecord model;
        model.elementWidth = c.elementWidth;
        model.hasFile = c.hasFile;
        const SeamGeometryValues values = LoadSeamGeometry(model);
        EXPECT_EQ(values.offerUnitWidth, c.offered);
        EXPECT_EQ(values.elementWidth, c.elementWidth);
    }
}

TEST(SeamGeometryValues, StoreWritesBackEveryEditedValueAndEverySeamSlotAndNothingElse)
{
    ModelRecord model;
    model.unitSystem = 2;
    model.seamCount = 2;
    model.seamDepth = {1, 1500, 1650.5, 1, 1};
    model.seamThickness = {0, 6, 7.25, 0, 0};
    model.boundaryNorth = 1;
    model.elementWidth = 12;

    const SeamGeometryValues loaded = LoadSeamGeometry(model);
    EXPECT_EQ(loaded.unitSystem, 2);
    EXPECT_EQ(loaded.seamCount, 2);
    EXPECT_EQ(loaded.seamDepth, model.seamDepth);
    EXPECT_EQ(loaded.seamThickness, model.seamThickness);
    EXPECT_EQ(loaded.boundaryNorth, 1);
    EXPECT_EQ(loaded.elementWidth, 12);
    ExpectRoundTripChangesNothing(model, LoadSeamGeometry, StoreSeamGeometry);

    // Starting from the loaded values and changing them one by one keeps any value not listed here
    // equal to the model, so the comparison below concerns the listed edits alone.
    SeamGeometryValues edited = loaded;
    edited.unitSystem = 0;  // read only: never stored
    edited.seamCount = 4;   // read only too
    edited.elementWidth = 25.4;
    edited.gridColumns = 200;
    edited.gridRows = 60;
    // All five slots are given new values although the model has two seams, because the store
    // copies whole arrays and does not stop at seamCount.
    edited.seamOriginX = {0, -300, 5, 6, 7};
    edited.seamOriginY = {0, 1, 2, 3, 4};
    edited.seamDepth = {1, 100, 200, 300, 400};
    edited.seamThickness = {0, 1, 2, 3, 4};
    edited.boundaryNorth = 0;
    edited.boundaryWest = edited.boundaryEast = edited.boundarySouth = 1;
    // gridResized and the previous grid size are not set here, so changing the grid of this record
    // must leave them alone. The unit system and the seam count are left out too, and the store
    // has to ignore their edited values.
    ExpectStoreChangesOnly(model, edited, StoreSeamGeometry, [&edited](ModelRecord& m) {
        m.elementWidth = 25.4;
        m.gridColumns = 200;
        m.gridRows = 60;
        m.seamOriginX = edited.seamOriginX;
        m.seamOriginY = edited.seamOriginY;
        m.seamDepth = edited.seamDepth;
        m.seamThickness = edited.seamThickness;
        m.boundaryNorth = 0;
        m.boundaryWest = m.boundaryEast = m.boundarySouth = 1;
    });
}

// The size the stored code grids have is kept for the next save: it is
// recorded when a model with a file is resized, and stays recorded until
// the grids are saved at the new size (or the size goes back to theirs).
TEST(SeamGeometryValues, ResizingTheGridOfAModelWithAFileRecordsTheSizeOfTheStoredGrids)
{
    // The defaulted comparison lets columns and rows be checked as one value with EXPECT_EQ.
    struct Size {
        int columns, rows;
        bool operator==(const Size&) const = default;
    };
    struct Case {
        const char* what;
        bool hasFile;
        bool resizedBefore;
        Size previousBefore, currentBefore, confirmed;
        bool resizedAfter;
        // This size has a meaning only while resizedAfter is true; otherwise it is whatever the
        // record held before, as with the 50 by 50 that survives an unchanged save.
        Size previousAfter;
    };
    // With grids stored at 100 by 100 and a pending resize to 200 by 100, confirming 300 by 80
    // must still record 100 by 100, the size of the stored data, and not the 200 by 100 that was
    // never saved. Confirming 100 by 100 clears the flag. A model without a file has no stored
    // grids, so nothing is recorded for it.
    const Case cases[] = {
        {"saved, resized", true, false, {100, 100}, {100, 100}, {200, 100}, true, {100, 100}},
        {"saved, unchanged", true, false, {100, 100}, {100, 100}, {100, 100}, false, {100, 100}},
        {"saved, an old previous size is left alone", true, false, {50, 50}, {100, 100}, {100, 100}, false, {50, 50}},
        {"never saved, resized", false, false, {100, 100}, {100, 100}, {200, 50}, false, {100, 100}},
        {"pending resize, confirmed unchanged", true, true, {100, 100}, {200, 100}, {200, 100}, true, {100, 100}},
        {"pending resize, resized again", true, true, {100, 100}, {200, 100}, {300, 80}, true, {100, 100}},
        {"pending resize, back to the stored size", true, true, {100, 100}, {200, 100}, {100, 100}, false, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelRecord model;
        model.hasFile = c.hasFile;
        model.gridResized = c.resizedBefore;
        model.previousGridColumns = c.previousBefore.columns;
        model.previousGridRows = c.previousBefore.rows;
        model.gridColumns = c.currentBefore.columns;
        model.gridRows = c.currentBefore.rows;

        // Loading after the record is complete makes the confirmed size the only difference
        // between the values and the model.
        SeamGeometryValues values = LoadSeamGeometry(model);
        values.gridColumns = c.confirmed.columns;
        values.gridRows = c.confirmed.rows;
        StoreSeamGeometry(values, model);
        // The extra parentheses keep the preprocessor from splitting the macro argument at the
        // comma inside the braces.
        EXPECT_EQ((Size{model.gridColumns, model.gridRows}), c.confirmed);
        EXPECT_EQ(model.gridResized, c.resizedAfter);
        EXPECT_EQ((Size{model.previousGridColumns, model.previousGridRows}), c.previousAfter);
    }
}

}  // namespace
}  // namespace quarvex
