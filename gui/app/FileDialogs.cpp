/*
 * Runs Qt's file dialog for an open or a save choice and returns the chosen path, or an empty
 * string when nothing was accepted. Both choosers set up a dialog for the owner window and pass it
 * to Run, which converts the filter and the extension, executes the dialog and takes the first
 * selected file.
 */
#include "gui/app/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace quarvex {
namespace {

std::string Run(QFileDialog& dialog, const std::string& filter, const std::string& defaultExtension)
{
    dialog.setNameFilters(QString::fromStdString(QtNameFilters(filter)).split(QStringLiteral(";;")));
    QString suffix = QString::fromStdString(defaultExtension);
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::string QtNameFilters(const std::string& filter)
{
    // Every other part is a shown name; Qt reads the patterns from it.
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    // Stepping by two skips the patterns, and the empty test drops the tail: "A (*.a)|*.a||"
    // splits into "A (*.a)", "*.a", "" and "", so just the first part is kept.
    QStringList names;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            names << parts[i];
    return names.join(QStringLiteral(";;")).toStdString();
}

std::string QtFileDialogs::chooseFileToOpen(const std::string& filter, const std::string& defaultExtension)
{
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog, filter, defaultExtension);
}

std::string QtFileDialogs::chooseFileToSave(const std::string& proposed, const std::string& filter,
                                            const std::string& defaultExtension)
{
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QFileInfo info(QString::fromStdString(proposed));
    // QFileInfo gives "." as the path of a bare file name; the dialog then keeps its own starting
    // directory.
    if (info.path() != QStringLiteral(".") && info.dir().exists())
        dialog.setDirectory(info.dir());
    dialog.selectFile(info.fileName());
    return Run(dialog, filter, defaultExtension);
}

}  // namespace quarvex
