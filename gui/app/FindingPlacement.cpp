#include "gui/app/FindingPlacement.h"

#include "core/materials/WizardPageOfSet.h"
#include "gui/app/CommandIds.h"
#include "gui/app/NumberFields.h"
#include "gui/grid/GridEditorWindow.h"
#include "gui/materials/ElasticPlasticCoalPage.h"
#include "gui/materials/MaterialEditorDialog.h"
#include "gui/materials/MaterialWizard.h"
#include "gui/materials/StrainSofteningCoalPage.h"
#include "gui/materials/StrainHardeningGobPage.h"
#include "gui/widgets/StepSpinner.h"

#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace quarvex {

namespace {

// The spinner that chooses which seam or pillar a form shows. Moving it as
// a drag of its thumb shows that seam or pillar without further questions,
// as the user's own drag does.
const char* NumberSpinnerOf(FindingForm form)
{
    switch (form) {
    case FindingForm::SeamGeometry: return "currentSeamSpinner";
    case FindingForm::LocalMineStiffness: return "currentPillarBar";
    default: return nullptr;
    }
}

// A set or gob finding shows its set on the coal page that made it, or its
// record on the gob page, with the number's field focused.
void PlaceInWizard(MaterialWizard& wizard, const FindingPlace& place)
{
    QLineEdit* numberField = nullptr;
    if (place.field == "gobNumber") {
        wizard.tabs()->setCurrentIndex(static_cast<int>(WizardPage::StrainHardeningGob));
        numberField = wizard.gobPage().controls().gob;
    } else {
        const WizardPage page = CoalPageOfSet(wizard.sheet, place.number);
        wizard.tabs()->setCurrentIndex(static_cast<int>(page));
        const CoalWizardPage& coal = page == WizardPage::StrainSofteningCoal
                                         ? static_cast<const CoalWizardPage&>(wizard.strainSofteningPage())
                                         : wizard.elasticPlasticPage();
        numberField = coal.setField();
    }
    if (place.number > 0)
        numberField->setText(IntText(place.number));
    numberField->setFocus(Qt::OtherFocusReason);
    numberField->selectAll();
}

void Place(QDialog& window, const FindingPlace& place)
{
    if (auto* wizard = qobject_cast<MaterialWizard*>(&window)) {
        PlaceInWizard(*wizard, place);
        return;
    }
    if (auto* editor = qobject_cast<GridEditorWindow*>(&window)) {
        editor->showCell(place.step, place.seam, place.column, place.row);
        return;
    }
    // The material editor shows one material at a time; its type is what
    // an undefined material lacks, a parameter's field what a material out
    // of range needs.
    if (auto* editor = qobject_cast<MaterialEditorDialog*>(&window)) {
        if (place.number > 0)
            emit editor->scrollBar()->stepped(SpinStep::Drag, place.number);
        if (place.slot >= 0 && place.slot < kMaterialSlots) {
            editor->field(place.slot)->setFocus(Qt::OtherFocusReason);
            editor->field(place.slot)->selectAll();
        } else {
            editor->typeRadio(1)->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (const char* spinnerName = NumberSpinnerOf(place.form); spinnerName && place.number > 0)
        if (auto* spinner = window.findChild<StepSpinner*>(QString::fromLatin1(spinnerName)))
            emit spinner->stepped(SpinStep::Drag, place.number);
    if (auto* field = window.findChild<QLineEdit*>(QString::fromStdString(place.field))) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

// A form shows its values again when it is shown (seam 1 first), so the
// place is shown once the window is on the screen and the event loop runs.
class PlaceOnShow : public QObject {
public:
    PlaceOnShow(QDialog& window, const FindingPlace& place) : QObject(&window), window_(window), place_(place)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            QTimer::singleShot(0, &window_, [window = &window_, place = place_] { Place(*window, place); });
            deleteLater();
        }
        return false;
    }

private:
    QDialog& window_;
    FindingPlace place_;
};

}  // namespace

int CommandOfFindingForm(FindingForm form)
{
    switch (form) {
    case FindingForm::SeamGeometry: return command::kSeamGeometry;
    case FindingForm::RockMass: return command::kRockMass;
    case FindingForm::MaterialEditor: return command::kMaterialEditor;
    case FindingForm::MaterialWizard: return command::kMaterialWizard;
    case FindingForm::ProgramControls: return command::kProgramControls;
    case FindingForm::OffSeamPlane: return command::kOffSeamPlane;
    case FindingForm::FaultPlane: return command::kFaultPlane;
    case FindingForm::LocalMineStiffness: return command::kLocalMineStiffness;
    case FindingForm::GridEditor: return command::kEditGrids;
    case FindingForm::None: return 0;
    }
    return 0;
}

void PlaceFinding(QDialog& window, const FindingPlace& place)
{
    if (window.isVisible())
        Place(window, place);
    else
        new PlaceOnShow(window, place);
}

}  // namespace quarvex
