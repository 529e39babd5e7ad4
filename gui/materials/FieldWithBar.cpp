/*
 * Puts a field and its spinner in one row and turns spinner steps into clamped numbers for a
 * callback.
 */
#include "gui/materials/FieldWithBar.h"

#include "gui/widgets/StepSpinner.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace quarvex {

namespace {

constexpr int kPageOfSteps = 10;

}  // namespace

QWidget* FieldWithBar(QWidget* parent, QLineEdit* field, StepSpinner* bar)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field);
    bar->setFixedWidth(36);
    row->addWidget(bar);
    return box;
}

StepSpinner* NewPageSpinner(QWidget* parent)
{
    // The range is only a start; the coal pages set their own once the counts are known.
    auto* bar = new StepSpinner(0, 99, parent);
    bar->setPageStep(kPageOfSteps);
    return bar;
}

void FollowSpinner(StepSpinner* bar, std::function<void(int)> moved)
{
    QObject::connect(bar, &StepSpinner::stepped, bar, [bar, moved = std::move(moved)](SpinStep step, int thumb) {
        const int value = bar->steppedValue(step, thumb, 1, kPageOfSteps);
        // At the end of the range a step is clamped back to the present value, so moved is not
        // called.
        if (value == bar->value())
            return;
        bar->showPosition(value);
        moved(value);
    });
}

}  // namespace quarvex
