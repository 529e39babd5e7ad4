#pragma once
// The main window of the program.

#include <QMainWindow>

namespace quarvex {

class CQuarvexIIIDoc;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CQuarvexIIIDoc& document, QWidget* parent = nullptr);

private:
    void updateCaption();

    CQuarvexIIIDoc& document_;
};

}  // namespace quarvex
