#include "gui/app/CQuarvexIIIDoc.h"

#include "core/io/SeamCodeStore.h"
#include "core/model/ModelOperations.h"

namespace quarvex {

CQuarvexIIIDoc::CQuarvexIIIDoc(QObject* parent) : QObject(parent)
{
    model_.welcomeText = "Welcome to Quarvex 4.0";
    ResetModel();
    model_.unitSystem = 0;
    ApplyUnitDefaults(model_);
}

CQuarvexIIIDoc::~CQuarvexIIIDoc()
{
    DeleteStepFiles(model_);
}

void CQuarvexIIIDoc::ResetModel()
{
    quarvex::ResetModel(model_);
    setTitle(QString::fromStdString(model_.projectTitle));
}

void CQuarvexIIIDoc::NewModel()
{
    ResetModel();
    ApplyUnitDefaults(model_);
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
