// View > Background Map...: an image placed by its world file shows over
// the cells it covers, north up, and the cells stay paintable; Remove Map
// shows none again.
#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"
#include "gui/grid/BackgroundMapDialog.h"
#include "support/GridEditorDriver.h"

#include <QPushButton>
#include <QSlider>

#include <gdal_priv.h>

namespace quarvex {
namespace {

// A 4 x 3 image, one pixel per cell of the small model (10 units), whose
// top row is blue and the rest green.
void WriteMapImage(const std::string& path)
{
    // The drivers must be registered before they are looked up by name, or GetDriverByName returns
    // null.
    GDALAllRegister();
    // The image is built in memory first because GDAL's PNG driver can only copy an existing
    // dataset, not create an empty one.
    GDALDataset* source = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", 4, 3, 3, GDT_Byte, nullptr);
    // One array each for red, green and blue, row by row: the first four pixels have only blue
    // set, the other eight only green.
    const unsigned char bands[3][12] = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                        {0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255},
                                        {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0}};
    // GDAL numbers bands from 1. RasterIO takes a non-const buffer for reading and writing alike,
    // hence the cast; a write leaves the buffer unchanged.
    for (int band = 0; band < 3; ++band)
        EXPECT_EQ(source->GetRasterBand(band + 1)->RasterIO(
                      GF_Write, 0, 0, 4, 3, const_cast<unsigned char*>(bands[band]), 4, 3, GDT_Byte, 0, 0, nullptr),
                  CE_None);
    // Closing the copy flushes the PNG to disk, so the file is complete when the function returns.
    GDALClose(GetGDALDriverManager()->GetDriverByName("PNG")->CreateCopy(path.c_str(), source, FALSE, nullptr, nullptr,
                                                                         nullptr));
    GDALClose(source);
}

using BackgroundMapInEditor = testing::GridEditorTest;

TEST_F(BackgroundMapInEditor, AWorldFilePlacesTheImageOverItsCells)
{
    mapImage = folder.file("scan.png");
    // The world file gives pixels 10 units wide and -10 high, as rows run southwards. With the
    // first centre at (5, 25), the left edge is at 0 and the top at 30, so 4 x 3 pixels cover 40
    // by 30 units.
    WriteMapImage(mapImage);
    // The centre of the top left pixel at (5, 25): the image covers the grid.
    testing::WriteWholeFile(folder.file("scan.pgw"), "10\n0\n0\n-10\n5\n25\n");
    Open();
    // Set before the action is triggered, since it answers the dialog that the action opens. Full
    // opacity lets the map's pure colours be compared exactly, with no cell colour mixed in.
    answerDialog = [](QDialog& dialog) {
        testing::Press(testing::Child<QPushButton>(dialog, "browseMapButton"));
        testing::Child<QSlider>(dialog, "opacitySlider")->setValue(100);
        testing::Press(testing::Child<QPushButton>(dialog, "okButton"));
    };
    Trigger("backgroundMapAction");
    ASSERT_TRUE(Grid().showsBackgroundMap());
    EXPECT_EQ(editor->backgroundMap().imagePath, mapImage);

    const QImage shown = Grid().viewport()->grab().toImage();
    const auto colourNear = [&](int row, int column) {
        const QRect cell = Grid().cellRect(row, column);
        // Two pixels in from the corner keeps the sample away from the code in the middle of the
        // cell.
        return shown.pixelColor(cell.topLeft() + QPoint(2, 2));
    };
    EXPECT_EQ(colourNear(1, 1), QColor(0, 0, 255)) << "grid row 1 is the northern row, the image's top";
    EXPECT_EQ(colourNear(2, 3), QColor(0, 255, 0));

    // Cells stay paintable under the map.
    Select(3, 3, 4, 4);
    // The selection is row 3, column 4 alone, so just the last letter of the last row changes.
    Key(Qt::Key_B, Qt::ShiftModifier);
    EXPECT_EQ(Shown(), (testing::Rows{"AAAA", "AAAA", "AAAB"}));

    answerDialog = [](QDialog& dialog) { testing::Press(testing::Child<QPushButton>(dialog, "removeMapButton")); };
    Trigger("backgroundMapAction");
    EXPECT_FALSE(Grid().showsBackgroundMap());
}

TEST_F(BackgroundMapInEditor, TheDocumentKeepsTheMapOfEachInputFileForTheNextOpening)
{
    // The image and its world file must exist on disk, because the later opening has to show the
    // map, not merely remember its path.
    WriteMapImage(folder.file("scan.png"));
    testing::WriteWholeFile(folder.file("scan.pgw"), "10\n0\n0\n-10\n5\n25\n");
    const FormCommand command = ProgramFormCommands().at(command::kEditGrids);
    const FormContext context{nullptr, prompt, {}};
    ModelRecord model = SmallModel();
    model.inputFilePath = folder.folder() + "plan.inp";
    BackgroundMapSettings settings;
    settings.imagePath = folder.file("scan.png");
    settings.opacity = 0.3;
    {
        // The block destroys the first session before the next one opens, so the map cannot come
        // from a window that is still alive.
        std::unique_ptr<FormSession> session = command(model, context);
        auto& window = dynamic_cast<GridEditorWindow&>(session->dialog());
        window.setBackgroundMap(settings);
        // The window is rejected, yet copyBack still runs with that result: the map is kept even
        // when the grid edits are not accepted.
        window.reject();
        session->copyBack(window.result(), model);
    }
    // The same input file brings the map back; another file name in the same model must open
    // without it.
    for (const auto& [file, kept] :
         {std::pair(model.inputFilePath, true), std::pair(folder.folder() + "other.inp", false)}) {
        SCOPED_TRACE(file);
        model.inputFilePath = file;
        std::unique_ptr<FormSession> session = command(model, context);
        auto& window = dynamic_cast<GridEditorWindow&>(session->dialog());
        EXPECT_EQ(window.backgroundMap() == settings, kept);
        EXPECT_EQ(window.grid().showsBackgroundMap(), kept);
        window.reject();
    }
}

}  // namespace
}  // namespace quarvex
