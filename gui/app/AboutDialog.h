#pragma once
// The About box: program name, version and maker.

#include <QDialog>

namespace quarvex {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace quarvex
