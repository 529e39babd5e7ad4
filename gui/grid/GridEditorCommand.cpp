// The document command of the grid editor: the editor works on its own copy
// of the model and saves the input file through the document's Save; only
// gridDefined (with the unchanged grid size) comes back when it closes.
// The place of the editor's view is the document's too, kept per input
// file between openings.

#include "core/grid/GridEditorSession.h"
#include "gui/app/FormCommand.h"
#include "gui/grid/GridEditorWindow.h"

#include <map>
#include <memory>
#include <string>

namespace quarvex {

FormCommand GridEditorCommand()
{
    // Where the editor's view was for each input file when it last closed,
    // kept as long as the document's commands, so the editor reopens there.
    auto places = std::make_shared<std::map<std::string, GridViewPlace>>();
    // The background map of each input file, kept likewise.
    auto maps = std::make_shared<std::map<std::string, BackgroundMapSettings>>();
    FormCommand open = BindForm<GridEditorWindow>({
        .make =
            [](const FormContext& context) {
                auto editor = std::make_unique<GridEditorWindow>(context.prompt, context.parent);
                GridEditorWindow::Services services;
                if (context.saveModel)
                    services.writeInputFile = [save = context.saveModel](ModelRecord&, Prompt&) { return save(); };
                editor->setServices(std::move(services));
                return editor;
            },
        .copyIn =
            [places, maps](const ModelRecord& m, GridEditorWindow& editor) {
                editor.load(m);
                if (const auto place = places->find(m.inputFilePath); place != places->end())
                    editor.showPlace(place->second);
                if (const auto map = maps->find(m.inputFilePath); map != maps->end())
                    editor.setBackgroundMap(map->second);
            },
        .copyBack =
            [places, maps](const GridEditorWindow& editor, int, ModelRecord& m) {
                m.gridRows = editor.model().gridRows;
                m.gridColumns = editor.model().gridColumns;
                m.gridDefined = editor.model().gridDefined;
                (*places)[m.inputFilePath] = editor.viewPlace();
                (*maps)[m.inputFilePath] = editor.backgroundMap();
            },
        // The grids reach the files through Save Grid, and gridDefined is
        // not part of the input file: the model to save is unchanged.
        .changedModel = [](const GridEditorWindow&, int) { return false; },
    });
    return [open](const ModelRecord& model, const FormContext& context) -> std::unique_ptr<FormSession> {
        // A record outside the editor's limits (a damaged file) has no
        // grid the editor could show.
        if (!GridEditorSession::isEditable(model))
            return nullptr;
        return open(model, context);
    };
}

}  // namespace quarvex
