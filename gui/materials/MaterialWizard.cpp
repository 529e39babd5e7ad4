/*
 * Hosts two coal pages and one gob page in tabs around one shared sheet. setValues hands out the
 * starting values, the first show event opens the pages, and from then on each tab change
 * activates the page it brings up. values() gathers the sheet and the pages' own records again
 * once the wizard has ended. The tab order matters: activatePage and showFinding both identify
 * pages by tab index.
 */
#include "gui/materials/MaterialWizard.h"

#include "gui/widgets/ButtonRow.h"

#include "core/materials/WizardPageOfSet.h"
#include "gui/app/NumberFields.h"
#include "gui/materials/ElasticPlasticCoalPage.h"
#include "gui/materials/StrainSofteningCoalPage.h"
#include "gui/materials/StrainHardeningGobPage.h"
#include "gui/widgets/ContentScrollArea.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quarvex {
MaterialWizard::MaterialWizard(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent)
{
    setWindowTitle("Wizard for Defining In-Seam Material Models");
    tabs_ = new QTabWidget(this);
    elasticPlastic_ = new ElasticPlasticCoalPage(*this, tabs_);
    strainSoftening_ = new StrainSofteningCoalPage(*this, tabs_);
    tabs_->addTab(elasticPlastic_, "Elastic-Plastic for COAL");
    tabs_->addTab(strainSoftening_, "Strain-Softening for COAL");
    gob_ = new StrainHardeningGobPage(*this, tabs_);
    tabs_->addTab(gob_, "Strain-Hardening for GOB");

    // The pages scroll with their tabs where the screen is too small; the
    // button column stays in view.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new ContentScrollArea(tabs_, this), 1);
    buildButtonColumn(layout);

    // Adding the first tab already changes the current index; connecting afterwards keeps that
    // change from reaching activatePage while the wizard is still being built.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { activatePage(index); });
}

void MaterialWizard::buildButtonColumn(QHBoxLayout* layout)
{
    const ButtonRow column =
        MakeButtonRow(this, {"Material Summary", "Next Form", "OK", "Cancel", "Help"}, ButtonRowDirection::Column);
    // The indices follow the order of the captions passed to MakeButtonRow.
    summaryButton_ = column[0];
    summaryButton_->setToolTip(" Display Defined Material Properties ");
    nextFormButton_ = column[1];
    okButton_ = column[2];
    cancelButton_ = column[3];
    helpButton_ = column[4];
    // The sheet has no default button: Enter belongs to the page's fields.
    okButton_->setDefault(false);

    // Each button is as wide as an OK button plus 50 pixels and as tall as
    // one plus 7, stacked in one column beside the pages.
    const QSize okSize = okButton_->sizeHint();
    // All five buttons get their size from the OK button's hint: a hint of 75 by 23 makes each 125
    // by 30. Buttons in a dialog are auto-default unless told otherwise, which would let Enter
    // press one.
    for (QPushButton* button : column.buttons) {
        button->setFixedSize(okSize.width() + 50, okSize.height() + 7);
        button->setAutoDefault(false);
    }
    layout->addLayout(column.layout);

    connectButton(summaryButton_, [this] {
        // Calling an empty std::function throws, so without a handler the button does nothing. The
        // table is read at the click and so includes the sets published up to then.
        if (showSummary)
            showSummary(sheet.table);
    });
    // The sheet ends without asking any page to check or apply anything.
    connectEndButton(nextFormButton_, kFormNextForm);
    connectEndButton(okButton_, kFormOk);
    connectEndButton(cancelButton_, kFormCancel);
    connectEndButton(helpButton_, kFormHelp);
}

// Before the first show a tab change only selects the tab; showEvent then activates whichever page
// is current.
void MaterialWizard::activatePage(int index)
{
    if (!opened_)
        return;
    if (index == 0)
        elasticPlastic_->activate();
    else if (index == 1)
        strainSoftening_->activate();
    else if (index == 2)
        gob_->activate();
}

void MaterialWizard::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Show events come again whenever the wizard is hidden and shown, but the pages are opened
    // only once.
    if (opened_)
        return;
    // Must be set before the activatePage call below, which returns at once while it is false. All
    // pages are opened before the current one is activated.
    opened_ = true;
    elasticPlastic_->openPage();
    strainSoftening_->openPage();
    gob_->openPage();
    activatePage(tabs_->currentIndex());
}

namespace {

// Gives a coal page its own copy of the values both coal pages start from.
void ShowOnCoalPage(const MaterialWizardValues& values, CoalWizardPage& page)
{
    page.page = values.coalPage;
    page.seamCount = values.seamCount;
    page.seamThickness = values.seamThickness;
    page.wizardZonesPerSet = values.wizardZonesPerSet;
}

}  // namespace

// Only fills in members; the pages are opened in showEvent, so this has to come before the wizard
// is first shown.
void MaterialWizard::setValues(const MaterialWizardValues& values)
{
    sheet = values.sheet;
    ShowOnCoalPage(values, *elasticPlastic_);
    elasticPlastic_->coalWizardPlasticModulus = values.coalWizardPlasticModulus;
    elasticPlastic_->epSet = values.epSet;
    ShowOnCoalPage(values, *strainSoftening_);
    strainSoftening_->softeningWizardDefaults = values.softeningWizardDefaults;
    strainSoftening_->ssSet = values.ssSet;
    gob_->page = values.gobPage;
}

// The values that both coal pages hold are read back from the elastic-plastic page; the
// strain-softening page supplies just its defaults and its set.
MaterialWizardValues MaterialWizard::values() const
{
    MaterialWizardValues values;
    values.sheet = sheet;
    values.coalPage = elasticPlastic_->page;
    values.seamCount = elasticPlastic_->seamCount;
    values.seamThickness = elasticPlastic_->seamThickness;
    values.wizardZonesPerSet = elasticPlastic_->wizardZonesPerSet;
    values.coalWizardPlasticModulus = elasticPlastic_->coalWizardPlasticModulus;
    values.epSet = elasticPlastic_->epSet;
    values.softeningWizardDefaults = strainSoftening_->softeningWizardDefaults;
    values.ssSet = strainSoftening_->ssSet;
    values.gobPage = gob_->page;
    return values;
}

void MaterialWizard::showFinding(const FindingPlace& place)
{
    QLineEdit* numberField = nullptr;
    if (place.field == "gobNumber") {
        // The enumerator is used as a tab index, so WizardPage must keep the order in which the
        // tabs were added. In an open wizard a change of tab also activates the page, before the
        // number is written below.
        tabs_->setCurrentIndex(static_cast<int>(WizardPage::StrainHardeningGob));
        numberField = gob_->controls().gob;
    } else {
        const WizardPage page = CoalPageOfSet(sheet, place.number);
        tabs_->setCurrentIndex(static_cast<int>(page));
        // The two pages are different classes, so one arm is cast to their common base to give the
        // conditional expression a single type.
        const CoalWizardPage& coal = page == WizardPage::StrainSofteningCoal
                                         ? static_cast<const CoalWizardPage&>(*strainSoftening_)
                                         : *elasticPlastic_;
        numberField = coal.setField();
    }
    // Without a positive number the field keeps its text and only receives the focus.
    if (place.number > 0)
        numberField->setText(IntText(place.number));
    focusField(numberField);
}

}  // namespace quarvex
