#pragma once
// The material summary: a read-only table of the whole in-seam material
// table at a glance, one row per material number with its code, coal or
// gob, its model type on the type's colour and its five parameters. It is
// opened from the material editor and the material wizard, each passing its
// own working copy of the table, and changes nothing.

#include "core/materials/MaterialTable.h"

#include <QDialog>

class QTableWidget;

namespace quarvex {

class MaterialSummaryWindow : public QDialog {
    Q_OBJECT
public:
    // Shows materials 1 to table.materialCount of the caller's copy.
    explicit MaterialSummaryWindow(const MaterialTable& table, QWidget* parent = nullptr);

    // The dialog ends with OK however it is closed.
    void reject() override;

    QTableWidget* table() const { return table_; }

private:
    void buildTable(const MaterialTable& materials);
    int twipsToPixels(int twips) const;

    QTableWidget* table_ = nullptr;
};

}  // namespace quarvex
