/*
 * Builds the form that turns a drawing into import rules and previews their effect on one seam and
 * step. The widgets themselves hold the rules: rules() parses the table, unit and offsets afresh
 * on each call, and refresh() hands the result to context_.compute and paints the runs it gets
 * back. Edits lead to refresh(), which filling_ holds back while code writes to the table or the
 * unit box. The plane in context_ is not changed; the preview works on a copy.
 */
#include "gui/grid/PlanImportDialog.h"

#include "core/model/NumberText.h"
#include "gui/grid/CodeColours.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace quarvex {
namespace {

constexpr int kPreviewSide = 360;
const QRgb kChangedCellColour = qRgb(20, 40, 190);

// The order is shared with the header labels in buildLayout and the text array in addRuleRow, so a
// new column must take the same place in both. kRuleColumnCount stays last because its value, 9
// here, is the number of columns.
enum RuleColumn {
    kLayerColumn,
    kAttributeColumn,
    kValueColumn,
    kCodeColumn,
    kGeometryColumn,
    kWidthColumn,
    kStepsColumn,
    kSeamsColumn,
    kAllTouchedColumn,
    kRuleColumnCount
};

QString DialogText(const std::string& text) { return QString::fromStdString(text); }

std::string PlanExtentText(const PlanExtent& extent)
{
    if (extent.empty)
        return "empty";
    return "x " + FormatNumber("%.6g", extent.minX) + " to " + FormatNumber("%.6g", extent.maxX) + ", y " +
           FormatNumber("%.6g", extent.minY) + " to " + FormatNumber("%.6g", extent.maxY);
}

}  // namespace

// Applies the runs to a copy of before and marks a pixel where the two disagree. A run that writes
// the code a cell already has leaves it unmarked, and empty runs give an unmarked picture.
QImage PlanPreviewImage(const CharMatrix& before, const ChangeRuns& runs, int maxSide)
{
    const int columns = PlaneColumns(before);
    const int rows = PlaneRows(before);
    CharMatrix after = MakeCharMatrix(1, columns, 1, rows);
    CopyPlane(before, after);
    ApplyChangeRuns(after, runs, true);
    // One pixel per cell while the grid fits, else one per block of cells
    // (a block with a changed cell shows as changed), then scaled up to
    // the picture's size. Cells that keep their code are shown pale, so
    // that the changed ones stand out whatever their codes' colours.
    const int side = std::max(columns, rows);
    // Rounding up keeps the picture within maxSide. With maxSide 360, a side of 300 gives 659 /
    // 360 = 1 and a side of 1000 gives 1359 / 360 = 3; 1000 columns then need 1002 / 3 = 334
    // pixels, the last covering column 1000 alone.
    const int block = (side + maxSide - 1) / maxSide;
    const int width = (columns + block - 1) / block;
    const int height = (rows + block - 1) / block;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int firstRow = y * block + 1;  // grid rows count from the top
        for (int x = 0; x < width; ++x) {
            const int firstColumn = x * block + 1;
            bool changed = false;
            // The tests against rows and columns cut off blocks that reach past the grid's edge,
            // and !changed ends both loops at the first difference. The row pointers are 0-based
            // while c counts from 1, hence c - 1.
            for (int r = firstRow; r < firstRow + block && r <= rows && !changed; ++r) {
                const char* beforeRow = GridRowCodes(before, r);
                const char* afterRow = GridRowCodes(after, r);
                for (int c = firstColumn; c < firstColumn + block && c <= columns && !changed; ++c)
                    changed = beforeRow[c - 1] != afterRow[c - 1];
            }
            // An unchanged block takes the colour of its top left cell, which lies inside the grid
            // even for a partly filled last block. The mix is one quarter colour and three
            // quarters white: a channel of 100 becomes (100 + 765) / 4 = 216.
            const QRgb code = CodeRgb(GridRowCodes(after, firstRow)[firstColumn - 1]);
            image.setPixel(
                x, y,
                changed ? kChangedCellColour
                        : qRgb((qRed(code) + 3 * 255) / 4, (qGreen(code) + 3 * 255) / 4, (qBlue(code) + 3 * 255) / 4));
        }
    }
    // The inner call finds the size that fits, 334 by 167 becoming 360 by 180, and the outer one
    // fills it. The fast transformation does not blend neighbouring pixels, so changed cells keep
    // their pure colour.
    return image.scaled(image.size().scaled(maxSide, maxSide, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// The drawing is kept by reference and must outlive the dialog. The order of the calls matters:
// buildLayout creates the widgets that fillLayers and refresh write to.
PlanImportDialog::PlanImportDialog(Prompt& prompt, Context context, const PlanDrawing& drawing,
                                   const std::string& drawingPath, QWidget* parent)
    : FormDialog(prompt, parent), context_(std::move(context)), drawing_(drawing)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    setObjectName("planImportDialog");
    buildLayout(drawingPath);
    fillLayers();
    refresh();
}

void PlanImportDialog::buildLayout(const std::string& drawingPath)
{
    auto* layout = new QVBoxLayout(this);
    auto* fileLabel = new QLabel(QStringLiteral("Drawing: ") + DialogText(drawingPath), this);
    fileLabel->setObjectName("drawingLabel");
    layout->addWidget(fileLabel);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Layers"), this));
    layersTable_ = new QTableWidget(0, 3, this);
    layersTable_->setObjectName("layersTable");
    layersTable_->setHorizontalHeaderLabels({"Layer", "Features", "Extent"});
    layersTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layersTable_->horizontalHeader()->setStretchLastSection(true);
    left->addWidget(layersTable_);

    left->addWidget(new QLabel(QStringLiteral("Rules (a later rule paints over an earlier one)"), this));
    rulesTable_ = new QTableWidget(0, kRuleColumnCount, this);
    rulesTable_->setObjectName("rulesTable");
    rulesTable_->setHorizontalHeaderLabels(
        {"Layer", "Attribute", "Value", "Code", "Geometry", "Width", "Steps", "Seams", "All Touched"});
    left->addWidget(rulesTable_);
    // itemChanged is also emitted when code puts an item into the table, so without the filling_
    // test addRuleRow would have a row parsed while its later cells are still missing.
    connect(rulesTable_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_)
            refresh();
    });

    auto* ruleButtons = new QHBoxLayout;
    auto* addButton = new QPushButton(QStringLiteral("Add Rule"), this);
    addButton->setObjectName("addRuleButton");
    auto* removeButton = new QPushButton(QStringLiteral("Remove Rule"), this);
    removeButton->setObjectName("removeRuleButton");
    auto* loadButton = new QPushButton(QStringLiteral("Load Rules..."), this);
    loadButton->setObjectName("loadRulesButton");
    auto* saveButton = new QPushButton(QStringLiteral("Save Rules..."), this);
    saveButton->setObjectName("saveRulesButton");
    for (QPushButton* button : {addButton, removeButton, loadButton, saveButton})
        ruleButtons->addWidget(button);
    ruleButtons->addStretch();
    left->addLayout(ruleButtons);
    connect(addButton, &QPushButton::clicked, this, [this] {
        PlanRule rule;
        rule.layer = "*";
        addRuleRow(rule);
        refresh();
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        // currentRow is -1 when no cell is current. Removing a row emits no itemChanged, hence the
        // explicit refresh.
        const int row = rulesTable_->currentRow();
        if (row >= 0) {
            rulesTable_->removeRow(row);
            refresh();
        }
    });
    connect(loadButton, &QPushButton::clicked, this, &PlanImportDialog::loadRules);
    connect(saveButton, &QPushButton::clicked, this, &PlanImportDialog::saveRules);

    auto* placement = new QGridLayout;
    placement->addWidget(new QLabel(QStringLiteral("Drawing unit"), this), 0, 0);
    unitBox_ = new QComboBox(this);
    unitBox_->setObjectName("unitBox");
    for (DrawingUnit unit : {DrawingUnit::Feet, DrawingUnit::Metres, DrawingUnit::Inches, DrawingUnit::Millimetres})
        unitBox_->addItem(DialogText(std::string(DrawingUnitName(unit))));
    placement->addWidget(unitBox_, 0, 1);
    placement->addWidget(new QLabel(QStringLiteral("Offset X"), this), 0, 2);
    offsetXField_ = new QLineEdit(QStringLiteral("0"), this);
    offsetXField_->setObjectName("offsetXField");
    placement->addWidget(offsetXField_, 0, 3);
    placement->addWidget(new QLabel(QStringLiteral("Offset Y"), this), 0, 4);
    offsetYField_ = new QLineEdit(QStringLiteral("0"), this);
    offsetYField_->setObjectName("offsetYField");
    placement->addWidget(offsetYField_, 0, 5);
    auto* proposeButton = new QPushButton(QStringLiteral("Propose Offset"), this);
    proposeButton->setObjectName("proposeOffsetButton");
    placement->addWidget(proposeButton, 0, 6);
    left->addLayout(placement);
    // Connected after the units are added, because the first item added becomes current and would
    // run refresh before the offset fields and labels it uses exist.
    connect(unitBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            refresh();
    });
    // textEdited reports typing but not setText, so setRules and proposeOffset can write both
    // offsets without a refresh in between and then call it once themselves.
    connect(offsetXField_, &QLineEdit::textEdited, this, [this] { refresh(); });
    connect(offsetYField_, &QLineEdit::textEdited, this, [this] { refresh(); });
    connect(proposeButton, &QPushButton::clicked, this, &PlanImportDialog::proposeOffset);

    extentsLabel_ = new QLabel(this);
    extentsLabel_->setObjectName("extentsLabel");
    extentsLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(extentsLabel_);
    middle->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Preview: seam %1, step %2 (north up; cells that change in blue)")
                                    .arg(context_.seam)
                                    .arg(context_.step),
                                this));
    previewLabel_ = new QLabel(this);
    previewLabel_->setObjectName("previewLabel");
    previewLabel_->setMinimumSize(kPreviewSide, kPreviewSide);
    previewLabel_->setAlignment(Qt::AlignCenter);
    right->addWidget(previewLabel_);
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName("statusLabel");
    statusLabel_->setWordWrap(true);
    statusLabel_->setMaximumWidth(kPreviewSide);
    right->addWidget(statusLabel_);
    right->addStretch();
    middle->addLayout(right);
    layout->addLayout(middle, 1);

    const ButtonRow buttons = MakeButtonRow(this, {QStringLiteral("Apply"), QStringLiteral("Cancel")});
    buttons[0]->setObjectName("applyButton");
    buttons[1]->setObjectName("cancelButton");
    layout->addLayout(buttons.layout);
    connect(buttons[0], &QPushButton::clicked, this, &PlanImportDialog::apply);
    connect(buttons[1], &QPushButton::clicked, this, [this] { endWith(kFormCancel); });
    resize(1180, 660);
}

// Runs once, from the constructor. The extents are shown as the drawing holds them, without the
// unit and offset that refresh applies to the extent of the whole drawing.
void PlanImportDialog::fillLayers()
{
    const auto& layers = drawing_.layers();
    layersTable_->setRowCount(static_cast<int>(layers.size()));
    for (int row = 0; row < static_cast<int>(layers.size()); ++row) {
        const PlanLayer& layer = layers[static_cast<std::size_t>(row)];
        layersTable_->setItem(row, 0, new QTableWidgetItem(DialogText(layer.name)));
        layersTable_->setItem(row, 1, new QTableWidgetItem(QString::number(layer.featureCount)));
        layersTable_->setItem(row, 2, new QTableWidgetItem(DialogText(PlanExtentText(layer.extent))));
    }
    layersTable_->resizeColumnsToContents();
}

// Appends the rule as text. filling_ stays set until the last cell is in, and the refresh is left
// to the caller, so that loading many rules works out the preview once.
void PlanImportDialog::addRuleRow(const PlanRule& rule)
{
    filling_ = true;
    const PlanRuleRow fields = RowOfRule(rule);
    const std::array<const std::string*, kRuleColumnCount> texts{&fields.layer, &fields.attribute, &fields.value,
                                                                 &fields.code,  &fields.geometry,  &fields.width,
                                                                 &fields.steps, &fields.seams,     &fields.allTouched};
    const int row = rulesTable_->rowCount();
    rulesTable_->insertRow(row);
    for (int column = 0; column < kRuleColumnCount; ++column)
        rulesTable_->setItem(row, column, new QTableWidgetItem(DialogText(*texts[static_cast<std::size_t>(column)])));
    rulesTable_->resizeColumnsToContents();
    filling_ = false;
}

// Replaces what the table and fields hold. The unit is set before the rows because addRuleRow
// clears filling_ when it returns; a unit change after that would trigger a refresh with the rules
// half loaded.
void PlanImportDialog::setRules(const PlanRules& rules)
{
    filling_ = true;
    rulesTable_->setRowCount(0);
    unitBox_->setCurrentIndex(unitBox_->findText(DialogText(std::string(DrawingUnitName(rules.unit)))));
    offsetXField_->setText(DialogText(FullText(rules.offsetX)));
    offsetYField_->setText(DialogText(FullText(rules.offsetY)));
    for (const PlanRule& rule : rules.rules)
        addRuleRow(rule);
    filling_ = false;
    refresh();
}

// Stops at the first fault and leaves the reason in rulesError_, which is mutable so that this
// const method can set it; success clears it. The rules keep the order of the table's rows, which
// decides which one paints over another.
std::optional<PlanRules> PlanImportDialog::rules() const
{
    PlanRules rules;
    rules.unit = DrawingUnitOfName(unitBox_->currentText().toStdString()).value_or(DrawingUnit::Feet);
    const auto x = StrictReal(offsetXField_->text().toStdString());
    const auto y = StrictReal(offsetYField_->text().toStdString());
    std::string& error = rulesError_;
    if (!x || !y) {
        error = "The offset must be two numbers.";
        return std::nullopt;
    }
    rules.offsetX = *x;
    rules.offsetY = *y;
    for (int row = 0; row < rulesTable_->rowCount(); ++row) {
        const auto cell = [&](int column) {
            // A cell that holds no item reads as empty text, and surrounding blanks are dropped
            // before parsing.
            const QTableWidgetItem* item = rulesTable_->item(row, column);
            return item ? item->text().trimmed().toStdString() : std::string();
        };
        const PlanRuleRow fields{cell(kLayerColumn), cell(kAttributeColumn), cell(kValueColumn),
                                 cell(kCodeColumn),  cell(kGeometryColumn),  cell(kWidthColumn),
                                 cell(kStepsColumn), cell(kSeamsColumn),     cell(kAllTouchedColumn)};
        auto rule = RuleOfRow(fields, static_cast<std::size_t>(row), error);
        if (!rule)
            return std::nullopt;
        rules.rules.push_back(std::move(*rule));
    }
    error.clear();
    return rules;
}

// Runs in stages that can end it early: rules that do not parse, then a drawing that misses the
// grid, then the import itself. previewChanged_ is reset first so that an early return leaves 0
// and not the previous count.
void PlanImportDialog::refresh()
{
    previewChanged_ = 0;
    const auto current = rules();
    const std::string unit(ModelLengthUnitName(context_.model.unitSystem));
    const PlanExtent grid = SeamGridExtent(context_.model, context_.seam);
    // When the rules do not parse, default placement values still let the drawing's extent be
    // shown.
    PlanRules placement;
    if (current)
        placement = *current;
    const PlanExtent drawn = DrawingExtentInModelUnits(drawing_.extent(), placement, context_.model.unitSystem);
    extentsLabel_->setText(DialogText("Drawing: " + PlanExtentText(drawn) + " " + unit + "\nGrid of seam " +
                                      std::to_string(context_.seam) + ": " + PlanExtentText(grid) + " " + unit));
    if (!current) {
        statusLabel_->setText(DialogText(rulesError_));
        return;
    }
    if (!drawn.intersects(grid)) {
        // Said before any rule is written: a wrong unit or offset shows at
        // once.
        PlanImportOutcome outside;
        outside.status = PlanImportStatus::WhollyOutside;
        outside.drawingExtent = drawn;
        outside.gridExtent = grid;
        statusLabel_->setText(DialogText(PlanImportMessage(outside, *current, context_.model)));
        if (context_.plane)
            previewLabel_->setPixmap(QPixmap::fromImage(PlanPreviewImage(*context_.plane, {}, kPreviewSide)));
        return;
    }
    PlanImportScope scope;
    scope.defaultSeams = {context_.seam};
    scope.onlySeam = context_.seam;
    scope.onlyStep = context_.step;
    const PlanImportOutcome outcome = context_.compute(*current, scope);
    ChangeRuns runs;
    if (!outcome.changes.empty()) {
        runs = outcome.changes.front().runs;
        // The count comes from the outcome and not from the picture, where one blue pixel can
        // stand for several cells.
        previewChanged_ = outcome.changes.front().cellsChanged;
    }
    if (context_.plane)
        previewLabel_->setPixmap(QPixmap::fromImage(PlanPreviewImage(*context_.plane, runs, kPreviewSide)));
    if (outcome.status == PlanImportStatus::Done || outcome.status == PlanImportStatus::NothingPlaced)
        statusLabel_->setText(QStringLiteral("%1 cells change on this seam and step.").arg(previewChanged_));
    else
        statusLabel_->setText(DialogText(PlanImportMessage(outcome, *current, context_.model)));
}

// Uses the unit chosen now and leaves the rule rows alone. rules() reads the offset back from this
// text, so its ten significant digits are what counts: 1234567.89123 becomes 1234567.891.
void PlanImportDialog::proposeOffset()
{
    const DrawingUnit unit = DrawingUnitOfName(unitBox_->currentText().toStdString()).value_or(DrawingUnit::Feet);
    const auto [x, y] = ProposedOffset(drawing_.extent(), context_.model, context_.seam, unit);
    offsetXField_->setText(DialogText(FormatNumber("%.10g", x)));
    offsetYField_->setText(DialogText(FormatNumber("%.10g", y)));
    refresh();
}

// A missing chooser counts as a cancelled choice. The table is replaced after the file has parsed,
// so a file that fails leaves the current rules in place.
void PlanImportDialog::loadRules()
{
    const std::string path = context_.chooseRulesToLoad ? context_.chooseRulesToLoad() : std::string();
    if (path.empty())
        return;
    const PlanRulesParse parse = ReadPlanRulesFile(path);
    if (!parse.rules) {
        prompt().inform(parse.error, kCaption, PromptIcon::Warning);
        return;
    }
    setRules(*parse.rules);
}

// The rules are checked before a file is asked for, so no path is picked for rules that do not
// parse.
void PlanImportDialog::saveRules()
{
    const auto current = rules();
    if (!current) {
        prompt().inform(rulesError_, kCaption, PromptIcon::Warning);
        return;
    }
    const std::string path = context_.chooseRulesToSave ? context_.chooseRulesToSave() : std::string();
    if (!path.empty() && !WritePlanRulesFile(path, *current))
        prompt().inform("The rules could not be saved to " + path + ".", kCaption, PromptIcon::Warning);
}

// Ends the form with OK once the rules parse, so the caller can then read them through rules();
// otherwise the form stays open.
void PlanImportDialog::apply()
{
    if (!rules()) {
        prompt().inform(rulesError_, kCaption, PromptIcon::Warning);
        return;
    }
    endWith(kFormOk);
}

}  // namespace quarvex
