#pragma once
// Where the Help menu commands and the forms' Help results lead.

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
};

}  // namespace quarvex
