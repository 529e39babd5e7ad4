#include "gui/app/ModelCheckDialog.h"

#include "gui/app/FindingPlacement.h"
#include "core/model/NumberText.h"
#include "gui/app/MainMenu.h"
#include "gui/widgets/ButtonRow.h"
#include "gui/widgets/ScreenFit.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvex {

namespace {

// What the number of a form finding counts.
QString NumberNoun(const FindingPlace& place)
{
    switch (place.form) {
    case FindingForm::SeamGeometry: return QStringLiteral("seam");
    case FindingForm::MaterialEditor: return QStringLiteral("material");
    case FindingForm::MaterialWizard: return place.field == "gobNumber" ? QStringLiteral("gob") : QStringLiteral("set");
    case FindingForm::LocalMineStiffness: return QStringLiteral("pillar");
    default: return {};
    }
}

// Rows as high as their wrapped text in the width of its column, so that a
// long message is read whole rather than cut off at the column's edge.
class WrappedRowsDelegate : public QStyledItemDelegate {
public:
    explicit WrappedRowsDelegate(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem inColumn = option;
        inColumn.rect = QRect(0, 0, view_->columnWidth(index.column()), QWIDGETSIZE_MAX);
        return QStyledItemDelegate::sizeHint(inColumn, index);
    }

private:
    QTreeView* view_;
};

}  // namespace

QString FindingWhereText(const FindingPlace& p)
{
    if (p.form == FindingForm::GridEditor)
        return QStringLiteral("Grid: step %1, seam %2, column %3, row %4")
            .arg(p.step)
            .arg(p.seam)
            .arg(p.column)
            .arg(p.row);
    const CommandText* command = FindCommand(CommandOfFindingForm(p.form));
    QString text = command ? ShortCommandName(command->prompt) : QString();
    if (p.number > 0)
        text += QStringLiteral(", %1 %2").arg(NumberNoun(p)).arg(p.number);
    return text;
}

ModelCheckDialog::ModelCheckDialog(std::vector<ModelFinding> findings, QWidget* parent)
    : QDialog(parent), findings_(std::move(findings))
{
    setWindowTitle(QString::fromLatin1(kCaption));
    auto* layout = new QVBoxLayout(this);

    int errors = 0;
    for (const ModelFinding& f : findings_)
        errors += f.severity == FindingSeverity::Error;
    const auto warnings = static_cast<long long>(findings_.size()) - errors;
    auto* summary =
        new QLabel(QString::fromStdString(CountText(errors, "error") + " (the solver cannot run the model), " +
                                          CountText(warnings, "warning") + " (very likely a mistake). ") +
                       QStringLiteral("Go To opens the form or the grid where the finding is mended."),
                   this);
    summary->setObjectName("summary");
    summary->setWordWrap(true);
    layout->addWidget(summary);

    list_ = new QTreeWidget(this);
    list_->setObjectName("findings");
    list_->setRootIsDecorated(false);
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setItemDelegate(new WrappedRowsDelegate(list_));
    // A wider or narrower message column wraps its rows anew.
    connect(list_->header(), &QHeaderView::sectionResized, list_, [list = list_] { list->doItemsLayout(); });
    list_->setHeaderLabels({QStringLiteral("Severity"), QStringLiteral("Message"), QStringLiteral("Where")});
    for (const ModelFinding& f : findings_) {
        const QString message = QString::fromStdString(FindingMessage(f));
        auto* item = new QTreeWidgetItem(
            list_, {f.severity == FindingSeverity::Error ? QStringLiteral("Error") : QStringLiteral("Warning"), message,
                    FindingWhereText(f.place)});
        item->setToolTip(1, message);
    }
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(false);
    list_->setCurrentItem(list_->topLevelItem(0));
    layout->addWidget(list_, 1);

    const ButtonRow buttons = MakeButtonRow(this, {QStringLiteral("Go To"), QStringLiteral("Close")});
    goToButton_ = buttons[0];
    goToButton_->setDefault(true);
    layout->addLayout(buttons.layout);
    connect(goToButton_, &QPushButton::clicked, this,
            [this] { goTo(list_->indexOfTopLevelItem(list_->currentItem())); });
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { goTo(list_->indexOfTopLevelItem(item)); });

    // Wide enough for a message on one line where the screen has room; on a
    // small or scaled screen the window is cut to it and the list scrolls.
    resize(900, 420);
    FitToScreen(this);
    // Narrowed by the user, it keeps the summary whole (wrapped) above a list
    // of a few lines and the buttons beside each other.
    const int narrowest = fontMetrics().averageCharWidth() * 48;
    const QMargins margins = layout->contentsMargins();
    setMinimumWidth(std::max(narrowest, layout->itemAt(2)->minimumSize().width()) + margins.left() + margins.right());
    summary->setMinimumHeight(summary->heightForWidth(minimumWidth() - margins.left() - margins.right()));
    list_->setMinimumHeight(list_->fontMetrics().height() * 6);
}

void ModelCheckDialog::goTo(int line)
{
    if (line < 0 || line >= static_cast<int>(findings_.size()))
        return;
    chosen_ = line;
    done(kGoToFinding);
}

}  // namespace quarvex
