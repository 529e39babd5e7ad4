#pragma once
// The user guide: HTML pages built into the program under :/help/, the
// contents (help/contents.txt: one line per entry, "level|file|title"), the
// keyword index (each page's <meta name="keywords">) and a full-text search.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace quarvex {

class HelpLibrary {
public:
    struct ContentsEntry {
        int level = 0;  // 0 for a top entry, 1 for an entry below it
        QString file;   // page file name, e.g. "seam-geometry.html"
        QString title;
    };

    // Loads the guide from folder (":/help" in the program).
    explicit HelpLibrary(const QString& folder = QStringLiteral(":/help"));

    const QVector<ContentsEntry>& contents() const { return contents_; }
    // Keyword -> the pages that list it.
    const QMap<QString, QStringList>& index() const { return index_; }
    QString title(const QString& file) const;
    QString url(const QString& file) const;
    QString firstPage() const;

    // Pages that contain every word of the query (case-insensitive), the
    // pages with the most matches first. Empty for an empty query.
    QStringList search(const QString& query) const;

private:
    void loadContents();
    void loadPage(const QString& file);

    QString folder_;
    QVector<ContentsEntry> contents_;
    QMap<QString, QString> titles_;
    QMap<QString, QString> plainText_;  // lower case, for the search
    QMap<QString, QStringList> index_;
};

}  // namespace quarvex
