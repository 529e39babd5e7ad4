#include "gui/app/FormChain.h"

#include "gui/app/FormChainRules.h"
#include "gui/app/FormHelpKey.h"

namespace quarvex {

int FormChain::run(int commandId, const FormContext& context)
{
    int firstResult = 0;
    for (int command = commandId, link = 0; command != 0 && handles(command); ++link) {
        const int result = runOne(command, context);
        if (link == 0)
            firstResult = result;
        if (OpensHelp(command, result))
            host_.openHelp(QString::fromLatin1(HelpTopicOf(command)));
        command = NextForm(command, result, model_);
    }
    return firstResult;
}

int FormChain::runOne(int commandId, const FormContext& context)
{
    std::unique_ptr<FormSession> session = commands_.at(commandId)(model_, context);
    if (!session)
        return 0;
    InstallHelpKey(session->dialog(), QString::fromLatin1(HelpTopicOf(commandId)));
    const int result = host_.execute(session->dialog());
    if (TakesBack(commandId, result)) {
        // OK on a form the user did not edit takes back what it was given;
        // only a real difference is a change worth the save question.
        const ModelRecord before = model_;
        session->copyBack(result, model_);
        RecordConfirmation(commandId, model_);
        if (session->changedModel(result) && model_ != before)
            host_.modelChanged();
    }
    return result;
}

}  // namespace quarvex
