#pragma once
// The document of the single-document application: it owns the one model
// record of the running program, the document title shown in the caption
// and whether the model holds changes that no file has yet.

#include "core/model/ModelRecord.h"

#include <QObject>
#include <QString>

namespace quarvex {

class CQuarvexIIIDoc : public QObject {
    Q_OBJECT
public:
    // Welcome text, reset, then the unit defaults of unit system 0.
    explicit CQuarvexIIIDoc(QObject* parent = nullptr);
    // Deletes the seam-code files of steps 1..stepCount.
    ~CQuarvexIIIDoc() override;

    ModelRecord& model() { return model_; }
    const ModelRecord& model() const { return model_; }

    // Reset to a new model, titled after the project title.
    void ResetModel();
    // A new model with the defaults of unit system 0 and no changes: what
    // New, and Open over a model with a file, start from.
    void NewModel();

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
    ModelRecord model_;
    QString title_;
    bool modified_ = false;
};

}  // namespace quarvex
