#pragma once
// The About box: program name, version and maker.

#include <QDialog>

namespace quarvex {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace quarvex
