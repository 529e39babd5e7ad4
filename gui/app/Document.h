#pragma once
// The document of the single-document application: it owns the one model
// record of the running program, the private folder of its seam-code files,
// the document title shown in the caption and whether the model holds
// changes that no file has yet.

#include "core/io/PrivateStepFolder.h"
#include "core/model/ModelRecord.h"

#include <QObject>
#include <QString>

namespace quarvex {

class Document : public QObject {
    Q_OBJECT
public:
    // Welcome text, reset, then the unit defaults of unit system 0; the
    // model's step files go to a private folder made now.
    explicit Document(QObject* parent = nullptr);
    // Removes the private step folder with every step file in it.
    ~Document() override;

    ModelRecord& model() { return model_; }
    const ModelRecord& model() const { return model_; }

    // Reset to a new model, titled after the project title.
    void resetModel();
    // A new model with the defaults of unit system 0, no changes and no
    // step files: what New, and Open over a model with a file, start from.
    void newModel();
    // Removes the step files of the model held so far, before a file is
    // read into the model.
    void clearStepFiles() { stepFolder_.clear(); }
    const std::string& stepFolder() const { return stepFolder_.path(); }
    // Empty, or when no step folder could be made, the message saying why.
    std::string stepFolderFailure() const
    {
        return stepFolder_.exists() ? std::string() : StepFolderFailureMessage(stepFolder_);
    }

    QString title() const { return title_; }
    void setTitle(const QString& title);

    // Changes not yet saved (set by confirmed forms and conversions that left
    // the record different, cleared by New, a successful read and every
    // successful save).
    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

signals:
    void titleChanged(const QString& title);

private:
    PrivateStepFolder stepFolder_;
    ModelRecord model_;
    QString title_;
    bool modified_ = false;
};

}  // namespace quarvex
