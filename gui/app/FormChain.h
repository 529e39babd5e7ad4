#pragma once
// Runs a form command and the forms its results lead to. Each link of the
// chain is run after the previous form has closed and been destroyed, so
// going back and forth between the rock-mass form and its wizards does not
// pile forms up; closing a later form simply ends the chain.

#include "gui/app/FormCommand.h"

namespace quarvex {

// What the chain needs from the program around it.
class FormChainHost {
public:
    virtual ~FormChainHost() = default;
    // Runs the form modally and returns its result.
    virtual int execute(QDialog& form) = 0;
    // The guide at a page (a form's Help result opens the form's page).
    virtual void openHelp(const QString& topic) = 0;
    // A confirmed form changed the model.
    virtual void modelChanged() = 0;
};

class FormChain {
public:
    FormChain(ModelRecord& model, FormCommandTable commands, FormChainHost& host)
        : model_(model), commands_(std::move(commands)), host_(host)
    {
    }

    bool handles(int commandId) const { return commands_.count(commandId) != 0; }

    // Runs the form of the command, then the chain; returns the result of
    // the first form (0 when the command has no form).
    int run(int commandId, const FormContext& context);

private:
    // One link: build, copy in, run, take back. Returns the form's result.
    int runOne(int commandId, const FormContext& context);

    ModelRecord& model_;
    FormCommandTable commands_;
    FormChainHost& host_;
};

}  // namespace quarvex
