#pragma once
// The file dialogs of the document commands, behind an interface so that
// the commands can be driven without dialogs. Filters are written as
// "Name (*.ext)|*.ext|Other (*.*)|*.*||": pairs of a shown name and its
// patterns.

#include <string>

class QWidget;

namespace quarvex {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An existing file to open; empty when the user cancelled.
    virtual std::string chooseFileToOpen(const std::string& filter, const std::string& defaultExtension) = 0;
    // A file to save into (the user has agreed to replace an existing one);
    // empty when the user cancelled. proposed may be a bare file name.
    virtual std::string chooseFileToSave(const std::string& proposed, const std::string& filter,
                                         const std::string& defaultExtension) = 0;
};

// The toolkit's standard file dialogs, owned by the given window.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    std::string chooseFileToOpen(const std::string& filter, const std::string& defaultExtension) override;
    std::string chooseFileToSave(const std::string& proposed, const std::string& filter,
                                 const std::string& defaultExtension) override;

private:
    QWidget* owner_;
};

// "Input Files (*.inp)|*.inp|All Files (*.*)|*.*||" -> "Input Files (*.inp);;All Files (*.*)".
std::string QtNameFilters(const std::string& filter);

}  // namespace quarvex
