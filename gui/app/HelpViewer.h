#pragma once
// Where the Help menu commands and the forms' Help results lead.

#include <QString>

namespace quarvex {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // The guide at its first page, with the contents.
    virtual void showContents() = 0;
    // The keyword index.
    virtual void showIndex() = 0;
    // The full-text search page, with an empty search text.
    virtual void showSearch() = 0;
    // One page of the guide (a form's own page), with the index tab beside
    // it so that the rest of the guide is one click away.
    virtual void showTopic(const QString& file) = 0;
};

}  // namespace quarvex
