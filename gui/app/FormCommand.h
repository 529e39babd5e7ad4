#pragma once
// How a form joins the document's commands. A form command builds its form,
// copies the model fields the form edits into it, runs it modally, and -
// only for a confirming result - copies the form's values back; the form
// itself never sees the model. Which results confirm, which open the help
// and which form follows are the chain's business (FormChainRules.h).
//
// A form slots in with a binding next to the form, e.g. in
// gui/forms/ProjectParametersCommand.cpp:
//
//   FormCommand ProjectParametersCommand()
//   {
//       return BindForm<ProjectParametersForm>({
//           .copyIn = [](const ModelRecord& m, ProjectParametersForm& f) { f.setValues(LoadProjectParameters(m)); },
//           .copyBack = [](const ProjectParametersForm& f, int, ModelRecord& m) {
//               StoreProjectParameters(f.values(), m);
//           },
//       });
//
// The form's values travel as one plain struct, loaded from and stored into
// the model by core functions (core/model/ProjectParametersValues.h); the
// binding copies that struct, never single fields.
//   }
//
// and one line in FormCommandTable.cpp that names it for its command number.

#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>

namespace quarvex {

// What a form may be given when it is built.
struct FormContext {
    QWidget* parent = nullptr;
    Prompt& prompt;
    // Saves the model as the File > Save command does (the grid editor's
    // Save Grid writes the whole input file); true when it was saved.
    std::function<bool()> saveModel;
};

// One opening of a form: the form, and how its values go back.
class FormSession {
public:
    virtual ~FormSession() = default;
    virtual QDialog& dialog() = 0;
    virtual void copyBack(int result, ModelRecord& model) = 0;
    // Whether taking back this result changed the model (for the document's
    // modified flag).
    virtual bool changedModel(int result) const = 0;
};

// Builds a form session with the model's values copied in.
using FormCommand = std::function<std::unique_ptr<FormSession>(const ModelRecord&, const FormContext&)>;

// Form commands by command number.
using FormCommandTable = std::map<int, FormCommand>;

// Every member may be left out of a designated initializer.
template <class Form>
struct FormBinding {
    // Builds the form; by default as Form(prompt, parent).
    std::function<std::unique_ptr<Form>(const FormContext&)> make = {};
    std::function<void(const ModelRecord&, Form&)> copyIn = {};
    std::function<void(const Form&, int result, ModelRecord&)> copyBack = {};
    // Whether a take-back changed the model; by default every one does.
    std::function<bool(const Form&, int result)> changedModel = {};
};

template <class Form>
class BoundFormSession : public FormSession {
public:
    BoundFormSession(std::unique_ptr<Form> form, const FormBinding<Form>& binding)
        : form_(std::move(form)), binding_(binding)
    {
    }
    QDialog& dialog() override { return *form_; }
    void copyBack(int result, ModelRecord& model) override
    {
        if (binding_.copyBack)
            binding_.copyBack(*form_, result, model);
    }
    bool changedModel(int result) const override
    {
        return binding_.changedModel ? binding_.changedModel(*form_, result) : true;
    }

private:
    std::unique_ptr<Form> form_;
    FormBinding<Form> binding_;
};

template <class Form>
FormCommand BindForm(FormBinding<Form> binding)
{
    return [binding = std::move(binding)](const ModelRecord& model,
                                          const FormContext& context) -> std::unique_ptr<FormSession> {
        std::unique_ptr<Form> form;
        if (binding.make)
            form = binding.make(context);
        else if constexpr (std::is_constructible_v<Form, Prompt&, QWidget*>)
            form = std::make_unique<Form>(context.prompt, context.parent);
        if (!form)
            return nullptr;
        if (binding.copyIn)
            binding.copyIn(model, *form);
        return std::make_unique<BoundFormSession<Form>>(std::move(form), binding);
    };
}

// The form commands of the program (FormCommandTable.cpp).
FormCommandTable ProgramFormCommands();

}  // namespace quarvex
