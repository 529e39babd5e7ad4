#pragma once
// Runs the whole application offscreen with recording prompts, settings in
// memory, a stand-in for the file dialogs, a script for the forms and a home
// folder of its own.

#include "support/GuiDriver.h"
#include "support/TempFolder.h"
#include "core/io/RecentFiles.h"
#include "core/prompt/ScriptedPrompt.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Application.h"
#include "gui/app/Document.h"
#include "gui/app/DocumentCommands.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/Resources.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarvex::testing {

// Answers each file dialog with the next scripted path ("" = Cancel) and
// records what it was asked.
class StandInFileDialogs : public FileDialogs {
public:
    struct Request {
        bool save = false;
        std::string proposed;
        std::string filter;
        std::string extension;
    };

    void script(std::initializer_list<std::string> paths) { paths_.insert(paths_.end(), paths); }

    std::string chooseFileToOpen(const std::string& filter, const std::string& extension) override
    {
        requests.push_back({false, "", filter, extension});
        return next();
    }
    std::string chooseFileToSave(const std::string& proposed, const std::string& filter,
                                 const std::string& extension) override
    {
        requests.push_back({true, proposed, filter, extension});
        return next();
    }

    std::vector<Request> requests;

private:
    std::string next()
    {
        if (paths_.empty())
            return {};
        std::string path = paths_.front();
        paths_.pop_front();
        return path;
    }
    std::deque<std::string> paths_;
};

// Notes for every message whether the wait cursor was showing.
class CursorNotingPrompt : public ScriptedPrompt {
public:
    void inform(const std::string& text, const std::string& caption, PromptIcon icon) override
    {
        const QCursor* cursor = QApplication::overrideCursor();
        underWaitCursor.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        ScriptedPrompt::inform(text, caption, icon);
    }
    std::vector<bool> underWaitCursor;
};

// The documents folder of a new model, and the step files the program
// deletes at its end, lie under the user's home folder. A test program that
// runs the application gets a home folder of its own for its whole run, so
// that it never touches the real one.
class PrivateHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        home_ = std::make_unique<TempFolder>();
        setenv("HOME", home_->path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_->path() / "config").c_str(), 1);
    }
    void TearDown() override { home_.reset(); }

private:
    std::unique_ptr<TempFolder> home_;
};

// An inline variable: registered once however many test files include this.
inline const auto* const kPrivateHome = ::testing::AddGlobalTestEnvironment(new PrivateHome);

struct AppDriver {
    explicit AppDriver(FormCommandTable forms = {}, std::function<void(AppServices&)> adjust = {})
    {
        InitResources();
        AppServices services(prompt, settings);
        services.fileDialogs = &dialogs;
        services.runForm = [this](QDialog& form) { return formScript ? formScript(form) : int(kFormCancel); };
        services.forms = std::move(forms);
        if (adjust)
            adjust(services);
        app = std::make_unique<Application>(services);
        started = app->start();
    }

    Document& document() { return app->document(); }
    ModelRecord& model() { return app->document().model(); }
    MainWindow& frame() { return app->mainWindow(); }
    DocumentCommands& commands() { return app->commands(); }

    CursorNotingPrompt prompt;
    MemorySettingsStore settings;
    StandInFileDialogs dialogs;
    // Plays the user in every form the commands open; Cancel when unset.
    std::function<int(QDialog&)> formScript;
    std::unique_ptr<Application> app;
    bool started = false;
};

}  // namespace quarvex::testing
