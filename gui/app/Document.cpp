#include "gui/app/Document.h"

#include "core/model/ModelOperations.h"

namespace quarvex {

Document::Document(QObject* parent) : QObject(parent)
{
    model_.stepFolder = stepFolder_.path();
    resetModel();
    model_.unitSystem = 0;
    ApplyUnitDefaults(model_);
}

Document::~Document() = default;

void Document::resetModel()
{
    quarvex::ResetModel(model_);
    setTitle(QString::fromStdString(model_.projectTitle));
}

void Document::newModel()
{
    resetModel();
    ApplyUnitDefaults(model_);
    // The old model's grids are not the new one's: a save of the new model
    // finds no step files and writes default grids.
    clearStepFiles();
    modified_ = false;
}

void Document::setTitle(const QString& title)
{
    if (title_ == title)
        return;
    title_ = title;
    emit titleChanged(title_);
}

}  // namespace quarvex
