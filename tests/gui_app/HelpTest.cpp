/*
 * Exercises the help pages in two stages: first the HelpLibrary alone, then the help window as the
 * Help menu, a form's Help result and F1 reach it. The library tests build their own HelpLibrary,
 * while the command tests run inside an application made by AppDriver with a single form
 * registered. There, control goes from a command or key press to the help window, whose tab index,
 * current page and named child widgets are then checked. Where a form is involved, formScript acts
 * as its user: it receives the dialog, and what it returns becomes the form's result.
 */
#include "support/AppDriver.h"

#include "gui/app/CommandIds.h"
#include "gui/app/FormDialog.h"
#include "gui/app/HelpWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using namespace command;
using testing::AppDriver;
using testing::Child;

class HelpLibraryTest : public ::testing::Test {
protected:
    // This fixture creates no AppDriver, so the resources are initialised here, before a test body
    // constructs its HelpLibrary.
    void SetUp() override { InitResources(); }
};

TEST_F(HelpLibraryTest, EveryContentsEntryIsAPageWithATitleAndKeywords)
{
    const HelpLibrary library;
    // Also keeps the loop over the contents from passing without checking anything when the list
    // is empty.
    ASSERT_GE(library.contents().size(), 25);
    EXPECT_EQ(library.firstPage(), "index.html");
    QStringList indexed;
    // The index maps a keyword to its pages, and this loop walks the values only. A page listed
    // under several keywords is added several times, which does no harm because only contains() is
    // asked.
    for (const QStringList& pages : library.index())
        indexed << pages;
    for (const auto& entry : library.contents()) {
        SCOPED_TRACE(entry.file.toStdString());
        // The title is looked up by file name and has to agree with the one in the contents entry,
        // so the two cannot drift apart.
        EXPECT_EQ(library.title(entry.file), entry.title);
        EXPECT_TRUE(indexed.contains(entry.file)) << "no keywords";
    }
    // One page per form and wizard, the grid editor, file formats and units.
    for (const char* page : {"project-parameters.html",
                             "seam-geometry.html",
                             "rock-mass.html",
                             "program-controls.html",
                             "off-seam-plane.html",
                             "fault-plane.html",
                             "local-mine-stiffness.html",
                             "material-editor.html",
                             "material-summary.html",
                             "material-wizard.html",
                             "elastic-plastic-coal.html",
                             "strain-softening-coal.html",
                             "strain-hardening-gob.html",
                             "lamination-thickness-wizard.html",
                             "calibration-wizard.html",
                             "file-conversions.html",
                             "model-check.html",
                             "grid-editor.html",
                             "input-file.html",
                             "seam-code-files.html",
                             "units.html"})
        EXPECT_FALSE(library.title(page).isEmpty()) << page;
}

TEST_F(HelpLibraryTest, SearchFindsPagesHoldingEveryWordMostHitsFirst)
{
    const HelpLibrary library;
    const QStringList poisson = library.search("poisson");
    ASSERT_FALSE(poisson.isEmpty());
    EXPECT_TRUE(poisson.contains("rock-mass.html"));
    EXPECT_TRUE(poisson.contains("materials.html"));

    // Upper case and surplus blanks must not matter: the query counts as the two words "angle" and
    // "draw". Only the first hit is fixed, not the order of the rest.
    const QStringList both = library.search("  ANGLE   draw ");
    EXPECT_EQ(both.front(), "calibration-wizard.html");

    EXPECT_TRUE(library.search("").isEmpty());
    // "poisson" alone has hits, as shown above, so the empty result proves that one word without a
    // hit empties the whole search.
    EXPECT_TRUE(library.search("poisson xylophone").isEmpty());
}

TEST_F(HelpLibraryTest, TheIndexPointsAtThePagesThatListAKeyword)
{
    const HelpLibrary library;
    // The keyword leads to one page although the text search for "poisson" also finds
    // materials.html: index and search are separate ways in.
    EXPECT_EQ(library.index().value("Poisson's ratio"), QStringList{"rock-mass.html"});
    EXPECT_TRUE(library.index().value("units").contains("units.html"));
}

// The Help menu and every form's Help result reach the window's pages.
class HelpCommandsTest : public ::testing::Test {
protected:
    // An empty binding is enough, because these tests look at the form's result and its help page
    // and not at model data.
    static FormCommandTable ProjectForm() { return {{kProjectParameters, BindForm<FormDialog>({})}}; }
    QTabWidget* tabs() { return driver.app->helpWindow().findChild<QTabWidget*>(); }

    AppDriver driver{ProjectForm()};
};

TEST_F(HelpCommandsTest, TheHelpMenuOpensContentsIndexAndSearch)
{
    MainWindow& frame = driver.frame();
    HelpWindow& help = driver.app->helpWindow();

    ASSERT_TRUE(frame.runCommand(kHelpContents));
    EXPECT_TRUE(help.isVisible());
    // The tabs are checked by position: 0 is the contents, 1 the index and 2 the search.
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(help.currentPage(), "index.html");

    ASSERT_TRUE(frame.runCommand(kHelpIndex));
    EXPECT_EQ(tabs()->currentIndex(), 1);

    auto* field = Child<QLineEdit>(help, "helpSearchField");
    // Leftover text from an earlier search, so that the emptiness check below has something to
    // detect.
    field->setText("old words");
    ASSERT_TRUE(frame.runCommand(kHelpSearch));
    EXPECT_EQ(tabs()->currentIndex(), 2);
    EXPECT_TRUE(field->text().isEmpty()) << "the search starts empty";

    QTest::keyClicks(field, "subsidence factor");
    // The results are read right after this key without any wait, so the search has to finish
    // while Return is being handled.
    QTest::keyClick(field, Qt::Key_Return);
    auto* results = Child<QListWidget>(help, "helpSearchResults");
    ASSERT_GT(results->count(), 0);
    EXPECT_EQ(results->item(0)->text(), "Calibration wizard");
    emit results->itemClicked(results->item(0));
    EXPECT_EQ(help.currentPage(), "calibration-wizard.html");
    EXPECT_TRUE(Child<QTextBrowser>(help, "helpPage")->toPlainText().contains("angle of draw"));
}

TEST_F(HelpCommandsTest, TheIndexSelectsTheFirstKeywordTypedAndOpensItsPage)
{
    HelpWindow& help = driver.app->helpWindow();
    help.showIndex();
    auto* field = Child<QLineEdit>(help, "helpIndexField");
    QTest::keyClicks(field, "fault");
    auto* list = Child<QListWidget>(help, "helpIndexList");
    // Typing alone must already have selected an entry; Return then opens the page of that entry.
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_TRUE(list->currentItem()->text().startsWith("fault", Qt::CaseInsensitive));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(help.currentPage(), "fault-plane.html");
}

TEST_F(HelpCommandsTest, AFormsHelpResultOpensItsOwnPageWithTheIndexBeside)
{
    driver.formScript = [](QDialog&) { return kFormHelp; };
    ASSERT_TRUE(driver.frame().runCommand(kProjectParameters));
    EXPECT_TRUE(driver.app->helpWindow().isVisible());
    EXPECT_EQ(driver.app->helpWindow().currentPage(), "project-parameters.html");
    EXPECT_EQ(tabs()->currentIndex(), 1);
}

TEST_F(HelpCommandsTest, F1InAFormOpensItsPageAndLeavesTheFormOpen)
{
    // The script runs within runCommand, so it can fill these locals by reference and the test can
    // read them once the command has returned.
    bool formStillOpen = false;
    QString page;
    driver.formScript = [&](QDialog& form) {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        // The window is looked for among the form's own children, not through the application. If
        // none is found, page stays empty and the comparison after the command fails.
        if (auto* help = form.findChild<HelpWindow*>()) {
            page = help->currentPage();
            EXPECT_TRUE(help->isVisible());
        }
        // Has to be read before the script returns, since the returned result ends the form.
        formStillOpen = form.isVisible();
        return kFormCancel;
    };
    ASSERT_TRUE(driver.frame().runCommand(kProjectParameters));
    EXPECT_EQ(page, "project-parameters.html");
    EXPECT_TRUE(formStillOpen) << "F1 must not end the form and lose what was typed";
}

TEST_F(HelpCommandsTest, EscapeClosesTheHelpWindow)
{
    HelpWindow& help = driver.app->helpWindow();
    help.showSearch();
    ASSERT_TRUE(help.isVisible());
    // The key goes to the line edit, where the focus would be while typing, and must still close
    // the window around it.
    QTest::keyClick(help.findChild<QLineEdit*>("helpSearchField"), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

TEST_F(HelpCommandsTest, ASearchWithoutHitsSaysSo)
{
    HelpWindow& help = driver.app->helpWindow();
    help.showSearch();
    auto* field = help.findChild<QLineEdit*>("helpSearchField");
    QTest::keyClicks(field, "zyxwvut");
    QTest::keyClick(field, Qt::Key_Return);
    auto* results = help.findChild<QListWidget*>("helpSearchResults");
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), "No topics contain \"zyxwvut\".");
    // Clicking the message row must leave the current page as it was, which is still the library's
    // first page.
    emit results->itemClicked(results->item(0));
    EXPECT_EQ(help.currentPage(), "index.html") << "the message is not a page";
}

}  // namespace
}  // namespace quarvex
