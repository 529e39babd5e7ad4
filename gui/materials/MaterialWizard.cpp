#include "gui/materials/MaterialWizard.h"

#include "gui/materials/ElasticPlasticCoalPage.h"
#include "gui/materials/StrainSofteningCoalPage.h"
#include "gui/materials/StrainHardeningGobPage.h"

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

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tabs_);
    buildButtonColumn(layout);

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { activatePage(index); });
}

void MaterialWizard::buildButtonColumn(QHBoxLayout* layout)
{
    summaryButton_ = new QPushButton("Material Summary", this);
    summaryButton_->setToolTip(" Display Defined Material Properties ");
    nextFormButton_ = new QPushButton("Next Form", this);
    okButton_ = new QPushButton("OK", this);
    cancelButton_ = new QPushButton("Cancel", this);
    helpButton_ = new QPushButton("Help", this);

    // Each button is as wide as an OK button plus 50 pixels and as tall as
    // one plus 7, stacked in one column beside the pages.
    const QSize okSize = okButton_->sizeHint();
    auto* column = new QVBoxLayout;
    for (QPushButton* button : {summaryButton_, nextFormButton_, okButton_, cancelButton_, helpButton_}) {
        button->setFixedSize(okSize.width() + 50, okSize.height() + 7);
        button->setAutoDefault(false);
        column->addWidget(button);
    }
    column->addStretch();
    layout->addLayout(column);

    connectButton(summaryButton_, [this] {
        if (showSummary)
            showSummary(sheet.table);
    });
    // The sheet ends without asking any page to check or apply anything.
    connectEndButton(nextFormButton_, kWizardNextForm);
    connectEndButton(okButton_, kFormOk);
    connectEndButton(cancelButton_, kFormCancel);
    connectEndButton(helpButton_, kFormHelp);
}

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
    if (opened_)
        return;
    opened_ = true;
    elasticPlastic_->openPage();
    strainSoftening_->openPage();
    gob_->openPage();
    activatePage(tabs_->currentIndex());
}

}  // namespace quarvex
