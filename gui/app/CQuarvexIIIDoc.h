#pragma once
// The document of the single-document application: it owns the one model
// record of the running program. Forms get copies of the fields they edit
// and the document's commands copy them back.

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

    QString title() const { return title_; }
    void setTitle(const QString& title);

signals:
    void titleChanged(const QString& title);

private:
    ModelRecord model_;
    QString title_;
};

}  // namespace quarvex
