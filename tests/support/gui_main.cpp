// Entry point of the GUI test programs: one QApplication for the whole run,
// on whatever platform QT_QPA_PLATFORM names (offscreen under ctest).
#include <QApplication>

#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The tests never need a real screen; without this, listing the tests at
    // build time would fail on a machine without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt adopts the user's locale; numbers in files and fields always use a
    // decimal point, so the C library keeps the "C" number format.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName("QuarvexTests");
    QApplication::setApplicationName("Quarvex4.0 Application Tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
