#include "gui/app/CQuarvexIIIDoc.h"

#include "core/model/ModelOperations.h"

namespace quarvex {

CQuarvexIIIDoc::CQuarvexIIIDoc(QObject* parent) : QObject(parent)
{
    model_.welcomeText = "Welcome to Quarvex 4.0";
    model_.stepFolder = stepFolder_.path();
    ResetModel();
    model_.unitSystem = 0;
    ApplyUnitDefaults(model_);
}

CQuarvexIIIDoc::~CQuarvexIIIDoc() = default;

void CQuarvexIIIDoc::ResetModel()
{
    quarvex::ResetModel(model_);
    setTitle(QString::fromStdString(model_.projectTitle));
}

void CQuarvexIIIDoc::NewModel()
{
    ResetModel();
    ApplyUnitDefaults(model_);
    // The old model's grids are not the new one's: a save of the new model
    // finds no step files and writes default grids.
    ClearStepFiles();
    modified_ = false;
}

void CQuarvexIIIDoc::setTitle(const QString& title)
{
    if (title_ == title)
        return;
    title_ = title;
    emit titleChanged(title_);
}

}  // namespace quarvex
