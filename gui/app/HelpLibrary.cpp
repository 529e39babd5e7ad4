/*
 * Reads the guide once, at construction, and answers later queries from what it then holds in
 * memory. The contents list is parsed first because it decides which pages get loaded; a page it
 * does not name has no title, index entry or search text.
 */
#include "gui/app/HelpLibrary.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace quarvex {
namespace {

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList KeywordsOf(const QString& html)
{
    static const QRegularExpression meta(QString::fromLatin1(R"re(<meta\s+name="keywords"\s+content="([^"]*)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = meta.match(html);
    QStringList keywords;
    if (match.hasMatch())
        for (const QString& k : match.captured(1).split(QLatin1Char(',')))
            if (!k.trimmed().isEmpty())
                keywords << k.trimmed();
    return keywords;
}

}  // namespace

HelpLibrary::HelpLibrary(const QString& folder) : folder_(folder)
{
    loadContents();
    // titles_ also records which pages are loaded. A page with two contents entries is read once,
    // since a second read would append its name to index_ again.
    for (const auto& entry : std::as_const(contents_))
        if (!titles_.contains(entry.file))
            loadPage(entry.file);
}

void HelpLibrary::loadContents()
{
    for (const QString& line : ReadText(folder_ + QStringLiteral("/contents.txt")).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('|'));
        // This also drops the empty piece after a final line break. The line "1|a.html|A" gives
        // level 1; a level that is not a number becomes 0, a top entry.
        if (parts.size() != 3)
            continue;
        contents_.push_back({parts[0].trimmed().toInt(), parts[1].trimmed(), parts[2].trimmed()});
    }
}

void HelpLibrary::loadPage(const QString& file)
{
    const QString html = ReadText(folder_ + QLatin1Char('/') + file);
    QTextDocument document;
    document.setHtml(html);
    titles_[file] = document.metaInformation(QTextDocument::DocumentTitle);
    plainText_[file] = document.toPlainText().toLower();
    for (const QString& keyword : KeywordsOf(html))
        index_[keyword] << file;
}

QString HelpLibrary::title(const QString& file) const { return titles_.value(file); }

QString HelpLibrary::url(const QString& file) const
{
    // The folder ":/help" becomes "qrc:/help/...", the URL form of a resource path.
    return QStringLiteral("qrc") + folder_ + QLatin1Char('/') + file;
}

QString HelpLibrary::firstPage() const { return contents_.isEmpty() ? QString() : contents_.front().file; }

QStringList HelpLibrary::search(const QString& query) const
{
    const QStringList words = query.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QVector<QPair<int, QString>> hits;
    // Substrings count, so "seam" also matches "seams". Word counts of 2 and 1 give a page the
    // total 3; counts of 5 and 0 drop it.
    for (auto it = plainText_.cbegin(); it != plainText_.cend(); ++it) {
        int total = 0;
        for (const QString& word : words) {
            const int n = it.value().count(word);
            if (n == 0) {
                total = 0;
                break;
            }
            total += n;
        }
        if (total > 0)
            hits.push_back({total, it.key()});
    }
    // Pages with equal totals keep the map's file-name order.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList pages;
    for (const auto& hit : hits)
        pages << hit.second;
    return pages;
}

}  // namespace quarvex
