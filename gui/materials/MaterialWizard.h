#pragma once
// The material wizard: a tabbed sheet whose coal pages generate material
// sets, and whose gob page generates gob materials, into a working copy of
// the material table. The sheet holds the
// shared working state; a page takes it when it becomes active and hands
// it back each time it publishes a set. The model sees the sheet's state
// only through the document command, after OK or Next Form.

#include "core/materials/MaterialWizardValues.h"
#include "core/materials/WizardSheet.h"
#include "core/prompt/Prompt.h"
#include "gui/app/FormDialog.h"

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace quarvex {

class ElasticPlasticCoalPage;
class StrainSofteningCoalPage;
class StrainHardeningGobPage;

class MaterialWizard : public FormDialog {
    Q_OBJECT
public:
    explicit MaterialWizard(Prompt& prompt, QWidget* parent = nullptr);

    // The values shown from now on (the sheet and what each page starts
    // from); before the wizard opens.
    void setValues(const MaterialWizardValues& values);
    // The sheet and each page's records as they stand; after the wizard has
    // ended.
    MaterialWizardValues values() const;

    // The working sheet the pages publish their sets into.
    WizardSheet sheet;

    ElasticPlasticCoalPage& elasticPlasticPage() const { return *elasticPlastic_; }
    StrainSofteningCoalPage& strainSofteningPage() const { return *strainSoftening_; }
    StrainHardeningGobPage& gobPage() const { return *gob_; }
    QTabWidget* tabs() const { return tabs_; }

    // A set finding shows its set on the coal page that made it, a gob
    // finding its record on the gob page, with the number's field focused.
    void showFinding(const FindingPlace& place) override;

    QPushButton* summaryButton() const { return summaryButton_; }
    QPushButton* nextFormButton() const { return nextFormButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* helpButton() const { return helpButton_; }

    // Shows the summary of a material table; the desktop program opens the
    // material summary window, tests may record the call.
    std::function<void(const MaterialTable&)> showSummary;

    // The field mechanics of the shared form base, offered to the pages,
    // whose fields live inside this one dialog.
    void checkPageField(QLineEdit* field, std::function<bool()> check) { checkOnLeave(field, std::move(check)); }
    void selectPageFieldOnClick(QLineEdit* field) { selectAllOnClick(field); }
    void connectPageButton(QAbstractButton* button, std::function<void()> handler)
    {
        connectButton(button, std::move(handler));
    }
    // A page's core checks, shown as every form shows them: a leave check's
    // refusal resets the field (acceptUnlessRefused), an OK check's focuses
    // it (passesCheck).
    template <class Field>
    bool acceptPageField(QLineEdit* field, const FieldCheck<Field>& check)
    {
        return acceptUnlessRefused(field, check);
    }
    template <class Field>
    bool passesPageCheck(QLineEdit* field, const FieldCheck<Field>& check)
    {
        return passesCheck(check, [field](Field) { return field; });
    }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildButtonColumn(QHBoxLayout* layout);
    void activatePage(int index);

    QTabWidget* tabs_;
    ElasticPlasticCoalPage* elasticPlastic_;
    StrainSofteningCoalPage* strainSoftening_;
    StrainHardeningGobPage* gob_;
    QPushButton* summaryButton_;
    QPushButton* nextFormButton_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* helpButton_;
    bool opened_ = false;
};

}  // namespace quarvex
