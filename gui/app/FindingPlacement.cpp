/*
 * Finds the command that opens a finding's window and brings that window to the field or cell
 * concerned. A visible window is placed at once; otherwise an event filter waits for its show
 * event and queues the placement on the event loop.
 */
#include "gui/app/FindingPlacement.h"

#include "gui/app/CommandIds.h"
#include "gui/app/FormDialog.h"
#include "gui/grid/GridEditorWindow.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace quarvex {

namespace {

void Place(QDialog& window, const FindingPlace& place)
{
    // The window's real type decides the call; a dialog of neither type is left as it is.
    if (auto* editor = qobject_cast<GridEditorWindow*>(&window))
        editor->showCell(place.step, place.seam, place.column, place.row);
    else if (auto* form = qobject_cast<FormDialog*>(&window))
        form->showFinding(place);
}

// A form shows its values again when it is shown (seam 1 first), so the
// place is shown once the window is on the screen and the event loop runs.
class PlaceOnShow : public QObject {
public:
    PlaceOnShow(QDialog& window, const FindingPlace& place) : QObject(&window), window_(window), place_(place)
    {
        // The window is also this object's parent, so a window that is never shown still deletes
        // the filter.
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            // The lambda holds its own copy of the place because this object is about to be
            // deleted. With the window as the timer's context, the call is dropped if the window
            // is destroyed first.
            QTimer::singleShot(0, &window_, [window = &window_, place = place_] { Place(*window, place); });
            deleteLater();
        }
        // The event is passed on, so the window still handles its own showing.
        return false;
    }

private:
    QDialog& window_;
    FindingPlace place_;
};

}  // namespace

int CommandOfFindingForm(FindingForm form)
{
    switch (form) {
    case FindingForm::SeamGeometry: return command::kSeamGeometry;
    case FindingForm::RockMass: return command::kRockMass;
    case FindingForm::MaterialEditor: return command::kMaterialEditor;
    case FindingForm::MaterialWizard: return command::kMaterialWizard;
    case FindingForm::ProgramControls: return command::kProgramControls;
    case FindingForm::OffSeamPlane: return command::kOffSeamPlane;
    case FindingForm::FaultPlane: return command::kFaultPlane;
    case FindingForm::LocalMineStiffness: return command::kLocalMineStiffness;
    case FindingForm::GridEditor: return command::kEditGrids;
    case FindingForm::None: return 0;
    }
    return 0;
}

void PlaceFinding(QDialog& window, const FindingPlace& place)
{
    if (window.isVisible())
        Place(window, place);
    else
        new PlaceOnShow(window, place);
}

}  // namespace quarvex
