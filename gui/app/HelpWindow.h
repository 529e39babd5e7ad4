#pragma once
// The help window: the user guide with a Contents tree, a keyword Index and
// a full-text Search page beside the page shown.

#include "gui/app/HelpLibrary.h"
#include "gui/app/HelpViewer.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace quarvex {

class HelpWindow : public QWidget, public HelpViewer {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showContents() override;
    void showIndex() override;
    void showSearch() override;
    void showTopic(const QString& file) override;

    // Shows a page of the guide by its file name.
    void showPage(const QString& file);
    // The file name of the page shown.
    QString currentPage() const;
    const HelpLibrary& library() const { return library_; }

protected:
    // Escape closes the window, as it closes any viewer.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makeContentsTab();
    QWidget* makeIndexTab();
    QWidget* makeSearchTab();
    void bringUp(QWidget* tab, QWidget* focus);
    void fillIndex();
    void selectIndexEntry(const QString& typed);
    void runSearch();
    void openItem(QListWidgetItem* item);

    HelpLibrary library_;
    QTabWidget* tabs_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QTreeWidget* contentsTree_ = nullptr;
    QWidget* indexTab_ = nullptr;
    QLineEdit* indexField_ = nullptr;
    QListWidget* indexList_ = nullptr;
    QWidget* searchTab_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QListWidget* searchResults_ = nullptr;
};

}  // namespace quarvex
