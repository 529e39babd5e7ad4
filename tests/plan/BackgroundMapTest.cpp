// The map image under the grid: read through GDAL and placed by a
// GeoTIFF's georeferencing, a world file beside it, or two control points.
#include "core/plan/BackgroundMap.h"

#include "support/TempFolder.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::TempFolder;
using testing::WriteWholeFile;

// A 4 x 2 RGB image: red, green, blue, white along the top row, black below.
void WriteImage(const std::string& driverName, const std::string& path, const double* geoTransform = nullptr)
{
    GDALAllRegister();
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDataset* source = memory->Create("", 4, 2, 3, GDT_Byte, nullptr);
    const unsigned char rgb[3][8] = {
        {255, 0, 0, 255, 0, 0, 0, 0}, {0, 255, 0, 255, 0, 0, 0, 0}, {0, 0, 255, 255, 0, 0, 0, 0}};
    for (int band = 0; band < 3; ++band)
        ASSERT_EQ(source->GetRasterBand(band + 1)->RasterIO(GF_Write, 0, 0, 4, 2, const_cast<unsigned char*>(rgb[band]),
                                                            4, 2, GDT_Byte, 0, 0, nullptr),
                  CE_None);
    if (geoTransform)
        source->SetGeoTransform(const_cast<double*>(geoTransform));
    GDALDataset* copy = GetGDALDriverManager()
                            ->GetDriverByName(driverName.c_str())
                            ->CreateCopy(path.c_str(), source, FALSE, nullptr, nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    GDALClose(copy);
    GDALClose(source);
}

std::pair<double, double> Place(const MapPlacement& p, double u, double v)
{
    return {p.originX + u * p.xPerU + v * p.xPerV, p.originY + u * p.yPerU + v * p.yPerV};
}

TEST(BackgroundMap, ImagesArePlacedByTheirGeoreferencingOrWorldFile)
{
    TempFolder folder;
    const double transform[6] = {1000, 2.5, 0, 3000, 0, -2.5};
    WriteImage("GTiff", folder.file("geo.tif"), transform);
    auto [read, geo] = ReadMapImage(folder.file("geo.tif"));
    ASSERT_EQ(read, MapImageRead::Read);
    EXPECT_EQ(geo.width, 4);
    EXPECT_EQ(geo.height, 2);
    EXPECT_EQ(geo.argb[0], 0xFFFF0000u);
    EXPECT_EQ(geo.argb[3], 0xFFFFFFFFu);
    EXPECT_EQ(geo.argb[4], 0xFF000000u);
    EXPECT_EQ(geo.placement, (MapPlacement{1000, 2.5, 0, 3000, 0, -2.5}));

    // A PNG with a world file naming the centre of its top left pixel.
    WriteImage("PNG", folder.file("scan.png"));
    EXPECT_FALSE(ReadMapImage(folder.file("scan.png")).second.placement);
    WriteWholeFile(folder.file("scan.pgw"), "2.0\n0.0\n0.0\n-2.0\n501.0\n799.0\n");
    EXPECT_EQ(WorldFileOf(folder.file("scan.png")), folder.file("scan.pgw"));
    const auto placed = ReadMapImage(folder.file("scan.png")).second.placement;
    ASSERT_TRUE(placed);
    EXPECT_EQ(Place(*placed, 0, 0), std::pair(500.0, 800.0));
    EXPECT_EQ(Place(*placed, 4, 2), std::pair(508.0, 796.0));

    WriteWholeFile(folder.file("scan.pgw"), "2.0\n0.0\n0.0\n");
    EXPECT_FALSE(ReadMapImage(folder.file("scan.png")).second.placement) << "a short world file places nothing";
    EXPECT_EQ(ReadMapImage(folder.file("missing.png")).first, MapImageRead::NotFound);
    WriteWholeFile(folder.file("text.png"), "not an image");
    EXPECT_EQ(ReadMapImage(folder.file("text.png")).first, MapImageRead::NotAnImage);
}

TEST(BackgroundMap, TwoControlPointsPlaceTheImageByShiftTurnAndScale)
{
    // North up, 0.5 model units per pixel.
    auto placement = PlacementFromControlPoints({0, 0, 100, 200}, {10, 20, 105, 190});
    ASSERT_TRUE(placement);
    EXPECT_EQ(Place(*placement, 0, 0), std::pair(100.0, 200.0));
    EXPECT_EQ(Place(*placement, 10, 20), std::pair(105.0, 190.0));
    EXPECT_EQ(Place(*placement, 10, 0), std::pair(105.0, 200.0));

    // The image's right is the model's north: turned a quarter.
    placement = PlacementFromControlPoints({0, 0, 0, 0}, {10, 0, 0, 10});
    ASSERT_TRUE(placement);
    const auto [x, y] = Place(*placement, 0, 10);
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);

    EXPECT_FALSE(PlacementFromControlPoints({3, 4, 0, 0}, {3, 4, 10, 10}));
    EXPECT_FALSE(PlacementFromControlPoints({0, 0, 5, 5}, {3, 4, 5, 5}));
}

// The image's corners land on the cells they cover: north is up, grid row
// 1 the northern row, whatever the seam's origin.
TEST(BackgroundMap, ThePlacementGoesOverTheSeamsCells)
{
    ModelRecord model;
    model.gridColumns = 40;
    model.gridRows = 30;
    model.elementWidth = 10;
    model.seamOriginX[2] = 1000;
    model.seamOriginY[2] = 2000;
    // 2 model units per pixel, top left corner at (1100, 2250).
    const MapPlacement placement{1100, 2, 0, 2250, 0, -2};
    const MapCellTransform cells = MapToGridCells(placement, model, 2);
    const auto at = [&](double u, double v) {
        return std::pair(cells.m11 * u + cells.m21 * v + cells.dx, cells.m12 * u + cells.m22 * v + cells.dy);
    };
    // x 1100 is 10 columns in; y 2250 is 25 rows up, 5 rows below the top.
    EXPECT_EQ(at(0, 0), std::pair(10.0, 5.0));
    EXPECT_EQ(at(50, 25), std::pair(20.0, 10.0));

    BackgroundMapSettings settings;
    MapImage image;
    image.placement = placement;
    EXPECT_EQ(PlacementOf(image, settings), placement);
    settings.useControlPoints = true;
    settings.controlPoints = {ControlPoint{0, 0, 0, 0}, ControlPoint{1, 0, 3, 0}};
    EXPECT_EQ(PlacementOf(image, settings), (MapPlacement{0, 3, 0, 0, 0, -3}));
}

}  // namespace
}  // namespace quarvex
