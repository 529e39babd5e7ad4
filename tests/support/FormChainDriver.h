#pragma once
// Runs the program's own forms as the document does, one after another as
// their results lead, with the user's moves on each form given by its form
// command.

#include "support/GuiDriver.h"
#include "gui/app/FormChain.h"
#include "gui/app/FormCommand.h"
#include "gui/app/FormResults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quarvex::testing {

// Plays the user in every form of a chain. A form left open by its moves is
// a test failure (and is cancelled), since the real modal loop would wait
// for the user there for ever.
class UserHost : public FormChainHost {
public:
    explicit UserHost(std::map<int, DialogScript> moves = {}) : moves_(std::move(moves)) {}

    int execute(QDialog& form) override
    {
        formsOpened.push_back(form.windowTitle().toStdString());
        OpenAndActivate(form);
        const auto command = commandOf_.find(&form);
        if (command != commandOf_.end()) {
            const auto moves = moves_.find(command->second);
            if (moves != moves_.end())
                moves->second(form);
        }
        if (form.isVisible()) {
            ADD_FAILURE() << "the form " << form.windowTitle().toStdString() << " stayed open";
            form.done(kFormCancel);
        }
        return form.result();
    }
    void openHelp(const QString&) override { ++helpOpened; }
    void modelChanged() override { ++changes; }

    // The commands, each telling this host which form it opened: the chain
    // hands the host only the dialog.
    FormCommandTable watching(const FormCommandTable& commands)
    {
        FormCommandTable watched;
        for (const auto& [id, command] : commands)
            watched[id] = [this, formId = id, open = command](const ModelRecord& model, const FormContext& context) {
                auto session = open(model, context);
                if (session)
                    commandOf_[&session->dialog()] = formId;
                return session;
            };
        return watched;
    }

    std::vector<std::string> formsOpened;  // window titles, in order
    int helpOpened = 0;
    int changes = 0;

private:
    std::map<int, DialogScript> moves_;
    std::map<const QDialog*, int> commandOf_;
};

// Runs a form command and its chain on the model with the user's moves.
// Only the named program forms take part: the chain ends where a form
// outside them would open, so a test covers the forms it is about.
inline int RunChain(ModelRecord& model, Prompt& prompt, int formCommand, UserHost& host,
                    std::initializer_list<int> takingPart)
{
    FormCommandTable commands;
    for (int id : takingPart)
        commands[id] = ProgramFormCommands().at(id);
    FormChain chain(model, host.watching(commands), host);
    return chain.run(formCommand, FormContext{nullptr, prompt, {}});
}

}  // namespace quarvex::testing
