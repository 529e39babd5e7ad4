#pragma once
// The grid editor's Go to Cell dialog: a model column and row, checked on
// OK (the refusal names the field at fault and the dialog stays open).

#include "core/grid/GoToCell.h"
#include "gui/app/FormDialog.h"

class QLineEdit;

namespace quarvex {

class GoToCellDialog : public FormDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Go to Cell";

    // Starts at the given cell of a grid of gridColumns by gridRows.
    GoToCellDialog(Prompt& prompt, const ModelCell& start, int gridColumns, int gridRows, QWidget* parent = nullptr);

    // The cell confirmed by OK.
    ModelCell cell() const { return GoToCellOf(values()); }
    GoToCellValues values() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void confirm();

    const int gridColumns_;
    const int gridRows_;
    QLineEdit* columnField_ = nullptr;
    QLineEdit* rowField_ = nullptr;
};

}  // namespace quarvex
