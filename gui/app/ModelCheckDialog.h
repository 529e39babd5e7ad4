#pragma once
// The findings of Check Model: one line per finding with its severity, its
// message and where it is mended. Go To (or a double click, or Enter on a
// line) ends the dialog with kGoToFinding and the chosen finding, which the
// document then opens: the form with the field focused, or the grid editor
// on the cell.

#include "core/model/ModelFinding.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTreeWidget;

namespace quarvex {

class ModelCheckDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Check Model";
    static constexpr int kGoToFinding = 1;

    explicit ModelCheckDialog(std::vector<ModelFinding> findings, QWidget* parent = nullptr);

    QTreeWidget& list() const { return *list_; }
    // Ends the dialog with the finding on the given line (0-based).
    void goTo(int line);
    // The finding chosen by Go To; nullptr before.
    const ModelFinding* chosen() const { return chosen_ < 0 ? nullptr : &findings_[chosen_]; }

private:
    std::vector<ModelFinding> findings_;
    QTreeWidget* list_ = nullptr;
    QPushButton* goToButton_ = nullptr;
    int chosen_ = -1;
};

// Where a finding is mended, as the dialog shows it: "Seam Geometry, seam 2",
// "Grid: step 2, seam 1, column 3, row 10".
QString FindingWhereText(const FindingPlace& place);

}  // namespace quarvex
