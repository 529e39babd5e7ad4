/*
 * Shows the guide in a window of its own, with contents, index and search tabs on the left and the
 * page on the right. The tabs are filled from library_, and their items carry a page's file name
 * under kFileRole, which is what a pick hands to showPage. The public show functions choose a tab
 * and end in bringUp, which makes the window visible and places the focus.
 */
#include "gui/app/HelpWindow.h"

#include "gui/app/Resources.h"
#include "gui/widgets/ScreenFit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quarvex {
namespace {

constexpr int kFileRole = Qt::UserRole;

}  // namespace

// Qt::Window makes this a separate window even with a parent, which still owns and deletes it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Quarvex Help"));
    setWindowIcon(ApplicationIcon());
    resize(980, 680);
    FitToScreen(this);

    // The tabs are built before browser_ exists, so their makers may only fill lists and connect
    // signals. The first showPage comes at the end, once there is a browser to show it.
    tabs_ = new QTabWidget;
    tabs_->addTab(makeContentsTab(), tr("Contents"));
    tabs_->addTab(indexTab_ = makeIndexTab(), tr("Index"));
    tabs_->addTab(searchTab_ = makeSearchTab(), tr("Search"));

    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("helpPage"));
    // Web links go to the system's browser; links between the guide's own pages still open here.
    browser_->setOpenExternalLinks(true);

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // The page takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({320, 660});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    showPage(library_.firstPage());
}

QWidget* HelpWindow::makeContentsTab()
{
    contentsTree_ = new QTreeWidget;
    contentsTree_->setObjectName(QStringLiteral("helpContents"));
    contentsTree_->setHeaderHidden(true);
    QTreeWidgetItem* top = nullptr;
    for (const auto& entry : library_.contents()) {
        // An entry below the top level hangs under the latest level 0 entry, so levels 0, 1, 2, 0
        // give one root with two children and then a second root. An entry that comes before any
        // level 0 entry becomes a root itself.
        auto* item = (entry.level > 0 && top) ? new QTreeWidgetItem(top) : new QTreeWidgetItem(contentsTree_);
        if (entry.level == 0)
            top = item;
        item->setText(0, entry.title);
        item->setData(0, kFileRole, entry.file);
    }
    contentsTree_->expandAll();
    // Activation covers the Enter key; the click signal below lets a single click open a page
    // where the platform's style does not activate on one.
    connect(contentsTree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { showPage(item->data(0, kFileRole).toString()); });
    connect(contentsTree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showPage(item->data(0, kFileRole).toString()); });
    return contentsTree_;
}

QWidget* HelpWindow::makeIndexTab()
{
    auto* tab = new QWidget;
    indexField_ = new QLineEdit;
    indexField_->setObjectName(QStringLiteral("helpIndexField"));
    indexList_ = new QListWidget;
    indexList_->setObjectName(QStringLiteral("helpIndexList"));
    auto* display = new QPushButton(tr("&Display"));
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(tr("Type in the keyword to find:")));
    layout->addWidget(indexField_);
    layout->addWidget(indexList_, 1);
    layout->addWidget(display, 0, Qt::AlignRight);
    fillIndex();
    // Typing only moves the current row; Enter or the button then opens it. With no current row,
    // openItem gets null and does nothing.
    connect(indexField_, &QLineEdit::textEdited, this, &HelpWindow::selectIndexEntry);
    connect(indexField_, &QLineEdit::returnPressed, this, [this] { openItem(indexList_->currentItem()); });
    connect(indexList_, &QListWidget::itemActivated, this, &HelpWindow::openItem);
    connect(display, &QPushButton::clicked, this, [this] { openItem(indexList_->currentItem()); });
    return tab;
}

QWidget* HelpWindow::makeSearchTab()
{
    auto* tab = new QWidget;
    searchField_ = new QLineEdit;
    searchField_->setObjectName(QStringLiteral("helpSearchField"));
    searchResults_ = new QListWidget;
    searchResults_->setObjectName(QStringLiteral("helpSearchResults"));
    auto* listTopics = new QPushButton(tr("&List Topics"));
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(tr("Type in the word(s) to search for:")));
    layout->addWidget(searchField_);
    layout->addWidget(listTopics, 0, Qt::AlignRight);
    layout->addWidget(new QLabel(tr("Select topic to display:")));
    layout->addWidget(searchResults_, 1);
    connect(searchField_, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    connect(listTopics, &QPushButton::clicked, this, &HelpWindow::runSearch);
    connect(searchResults_, &QListWidget::itemActivated, this, &HelpWindow::openItem);
    connect(searchResults_, &QListWidget::itemClicked, this, &HelpWindow::openItem);
    return tab;
}

void HelpWindow::fillIndex()
{
    // One line per keyword and page; a keyword on several pages names each.
    QStringList keywords = library_.index().keys();
    // The map's own order is case-sensitive and would put "Zone" before "abutment". Ignoring case
    // matches the prefix search in selectIndexEntry, which takes the first hit in this order.
    std::sort(keywords.begin(), keywords.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& keyword : keywords) {
        const QStringList pages = library_.index().value(keyword);
        for (const QString& page : pages) {
            const QString text = pages.size() == 1 ? keyword : keyword + QStringLiteral(" - ") + library_.title(page);
            auto* item = new QListWidgetItem(text, indexList_);
            item->setData(kFileRole, page);
        }
    }
}

void HelpWindow::selectIndexEntry(const QString& typed)
{
    // Clearing the field selects the first row, as every text starts with an empty prefix. When
    // nothing matches, the current row stays where it was.
    for (int i = 0; i < indexList_->count(); ++i) {
        if (indexList_->item(i)->text().startsWith(typed, Qt::CaseInsensitive)) {
            indexList_->setCurrentRow(i);
            indexList_->scrollToItem(indexList_->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void HelpWindow::runSearch()
{
    searchResults_->clear();
    // A query of spaces alone becomes empty here: the list is just cleared, without the message
    // below.
    const QString query = searchField_->text().trimmed();
    const QStringList pages = library_.search(query);
    for (const QString& page : pages) {
        auto* item = new QListWidgetItem(library_.title(page), searchResults_);
        item->setData(kFileRole, page);
    }
    // An empty list after a search looks like a search that did not run.
    if (pages.isEmpty() && !query.isEmpty()) {
        auto* item = new QListWidgetItem(tr("No topics contain \"%1\".").arg(query), searchResults_);
        // Without flags the line cannot be selected or activated, and it carries no file name to
        // open.
        item->setFlags(Qt::NoItemFlags);
    }
}

void HelpWindow::openItem(QListWidgetItem* item)
{
    if (item)
        showPage(item->data(kFileRole).toString());
}

void HelpWindow::showPage(const QString& file)
{
    // An empty name, as firstPage() gives for a guide without contents, leaves the present page in
    // place.
    if (!file.isEmpty())
        browser_->setSource(QUrl(library_.url(file)));
}

// Taken from the browser, so it also follows links the user clicked inside a page.
QString HelpWindow::currentPage() const { return browser_->source().fileName(); }

void HelpWindow::bringUp(QWidget* tab, QWidget* focus)
{
    // The tab has to be current before its widget can take the focus, so setFocus comes last.
    // show() covers a closed window; raising and activating cover one already open behind others.
    tabs_->setCurrentWidget(tab);
    show();
    raise();
    activateWindow();
    focus->setFocus();
}

void HelpWindow::showContents()
{
    showPage(library_.firstPage());
    bringUp(contentsTree_, contentsTree_);
}

// Unlike showContents, this leaves the page on the right as it was.
void HelpWindow::showIndex() { bringUp(indexTab_, indexField_); }

void HelpWindow::showTopic(const QString& file)
{
    showPage(file);
    // The focus goes to the page, not the index field, so the keyboard scrolls the topic at once.
    bringUp(indexTab_, browser_);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape arrives here when the focused child has not used it itself.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::showSearch()
{
    // The results go with the text, or an old list would stand under an empty search field.
    searchField_->clear();
    searchResults_->clear();
    bringUp(searchTab_, searchField_);
}

}  // namespace quarvex
