#pragma once
// The legend of the grid editor: one row per material code with its
// colour and the material and model type the material summary shows, the
// number of cells holding it on the seam in view, and the open code '1'.
// A click on a row chooses its code (codeChosen).

#include "core/grid/CodeCounts.h"
#include "core/materials/MaterialTable.h"

#include <QTableWidget>

#include <string>

namespace quarvex {

class CodeLegend : public QTableWidget {
    Q_OBJECT
public:
    explicit CodeLegend(QWidget* parent = nullptr);

    void setMaterials(const MaterialTable& materials);
    // The "Cells" column from the counts.
    void showCounts(const CodeCounts& counts);
    // The code of a row, and the row of a code (-1 when it has none).
    char codeOfRow(int row) const;
    int rowOfCode(char code) const;

    // Wide enough for every column without cutting a text: the dock opens
    // at this width beside the grid.
    QSize sizeHint() const override;

signals:
    void codeChosen(char code);

private:
    std::string codes_;  // the code of each row
    // The cells of the seam in view: no count is larger, and the "Cells"
    // column keeps room for it however the counts change.
    QString largestCount_;
};

}  // namespace quarvex
