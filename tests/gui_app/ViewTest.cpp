/*
 * Checks the welcome view by its output, as pixels on screen and as a printed PDF. The pixel tests
 * paint into an image through the static WelcomeView::paint, so they need no window, and then
 * sample chosen points and count dark pixels around the text. The print test goes through a view
 * object with a document and searches the raw bytes of the file.
 */
#include "gui/app/Document.h"
#include "gui/app/WelcomeView.h"
#include "gui/app/Resources.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

namespace quarvex {
namespace {

bool IsWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

// Dark pixels of the text in a band around its baseline.
int DarkPixelsNear(const QImage& image, int left, int right, int baseline)
{
    // The band is 13 rows high, baseline included, and right is excluded. Each comparison adds 0
    // or 1.
    int dark = 0;
    for (int y = baseline - 12; y <= baseline; ++y)
        for (int x = left; x < right; ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

QImage Render(const QSize& size, const QImage& background)
{
    // A new QImage has undefined pixels, so the white that the tests look for has to be painted by
    // WelcomeView.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    WelcomeView::paint(painter, image.rect(), background, QStringLiteral("Welcome to Quarvex 4.0"));
    return image;
}

// The picture fills the part from 1/12 to 11/12 of the width and the top
// 6/7 of the height; the rest stays white; the text stands centred at 5.5/6
// of the height.
TEST(View, StretchesThePictureWithWhiteMarginsAndCentresTheWelcomeText)
{
    InitResources();
    const QImage background = BackgroundPicture();
    ASSERT_FALSE(background.isNull());
    ASSERT_EQ(background.size(), QSize(500, 300));

    // In 600 x 350 the picture takes 500 x 300, its own size; 1200 x 700 doubles it; 300 x 500
    // squeezes it to 250 wide and about 428 high, so its proportions are not kept.
    for (const QSize size : {QSize(600, 350), QSize(1200, 700), QSize(300, 500)}) {
        SCOPED_TRACE(size.width());
        const QImage image = Render(size, background);
        const int w = size.width(), h = size.height();
        // Half of the 1/12 margin: x = 25 of 50 for a width of 600.
        EXPECT_TRUE(IsWhite(image, w / 24, h / 2)) << "left margin";
        EXPECT_TRUE(IsWhite(image, w - w / 24, h / 2)) << "right margin";
        EXPECT_FALSE(IsWhite(image, w / 2, h / 2)) << "picture";
        // Three pixels either side of the lower edge: rows 297 and 303 for a height of 350.
        EXPECT_FALSE(IsWhite(image, w / 2, h * 6 / 7 - 3)) << "bottom of the picture";
        EXPECT_TRUE(IsWhite(image, w / 2, h * 6 / 7 + 3)) << "below the picture";
        // For a height of 350 this is 320, the baseline used in the test without a picture.
        const int baseline = static_cast<int>(h * 5.5 / 6);
        EXPECT_GT(DarkPixelsNear(image, w / 2 - 20, w / 2 + 20, baseline), 10) << "text";
        EXPECT_EQ(DarkPixelsNear(image, 0, w / 8, baseline), 0) << "centred text";
    }
}

TEST(View, WithoutAPictureOnlyTheTextIsDrawn)
{
    const QImage image = Render(QSize(600, 350), QImage());
    // This point lies inside the picture area, so white means that nothing was drawn there.
    EXPECT_TRUE(IsWhite(image, 300, 150));
    EXPECT_GT(DarkPixelsNear(image, 280, 320, 320), 10);
}

TEST(View, PrintsOnePageIntoAPdfFile)
{
    InitResources();
    testing::TempFolder folder;
    const std::string path = folder.file("view.pdf");
    Document document;
    WelcomeView view(document, BackgroundPicture());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    view.print(printer);

    const std::string pdf = testing::ReadWholeFile(path);
    ASSERT_GT(pdf.size(), 1000u);
    // With position 0, rfind looks at the very start of the file only.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    // The newline in the pattern keeps the "/Type /Pages" tree node out of the count.
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 1u);
    EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos) << "the picture is on the page";
}

}  // namespace
}  // namespace quarvex
