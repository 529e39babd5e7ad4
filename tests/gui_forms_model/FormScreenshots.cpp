// Renders the three forms in every unit system into PNG files for a visual
// check of labels, clipping and layout. Not part of the normal run:
//   QUARVEX_SCREENSHOT_DIR=/tmp/shots tests_gui_forms_model
//       --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'

#include "FormDriver.h"

#include <QDir>
#include <QPixmap>

namespace quarvex {
namespace {

using namespace driver;
using namespace command;

TEST(FormScreenshots, DISABLED_EveryFormInEveryUnitSystem)
{
    const QString folder = qEnvironmentVariable("QUARVEX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "QUARVEX_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    const std::pair<int, const char*> forms[] = {
        {kProjectParameters, "project"}, {kSeamGeometry, "seam_geometry"}, {kRockMass, "rock_mass"}};
    for (int unitSystem = 0; unitSystem < 4; ++unitSystem) {
        ModelRecord model;
        model.unitSystem = unitSystem;
        model.seamCount = 2;
        ApplyUnitDefaults(model);
        ScriptedPrompt prompt;
        for (const auto& [formCommand, name] : forms) {
            OpenedForm opened(formCommand, model, prompt);
            const QString file = QString("%1/%2_units%3.png").arg(folder, name).arg(unitSystem);
            EXPECT_TRUE(opened.form().grab().save(file)) << file.toStdString();
        }
    }
}

}  // namespace
}  // namespace quarvex
