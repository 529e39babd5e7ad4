/*
 * Checks the help text against the command table and against what the commands really do. The
 * tests walk AllCommands(), so a newly added command is covered without editing them. One test
 * asks for --help and looks for the usage line, the exit status text and the documented fields;
 * another runs the help's own examples and compares the fields looked up with the fields
 * documented. The remaining tests pin wording for the pillar and lint commands.
 */
#include "cli/CommandHelp.h"
#include "cli/Commands.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace quarvex::cli {
namespace {

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

// A command name may hold several words: "calc pillar" becomes the two arguments "calc" and
// "pillar", as a shell would pass them.
std::vector<std::string> Words(const std::string& commandName)
{
    std::vector<std::string> words;
    std::istringstream in(commandName);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// fieldsRead goes straight to RunCli, which records in it the input fields that were looked up;
// null means that nobody wants them.
CommandRun RunCommand(std::vector<std::string> args, const std::string& input = {},
                      std::set<std::string>* fieldsRead = nullptr)
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunCli(args, in, out, err, fieldsRead);
    return {code, out.str(), err.str()};
}

TEST(CommandHelp, EveryCommandExplainsItselfWithItsFieldsAndExitStatus)
{
    for (const Command& command : AllCommands()) {
        SCOPED_TRACE(command.name);
        const CommandHelp* help = HelpOf(command.name);
        // Fatal because help is dereferenced below. It ends the whole test, so commands later in
        // the table are not checked until this one has help.
        ASSERT_NE(help, nullptr);
        std::vector<std::string> args = Words(command.name);
        args.push_back("--help");
        const CommandRun run = RunCommand(args);
        EXPECT_EQ(run.code, 0);
        EXPECT_NE(run.out.find(std::string("Usage: quarvex-cli ") + command.name), std::string::npos);
        EXPECT_NE(run.out.find(kExitStatusHelp), std::string::npos);
        // The two leading blanks and the line break make the name match as a whole line, so
        // "strength" cannot be satisfied by "coalStrength".
        for (const FieldHelp& field : help->fields)
            EXPECT_NE(run.out.find(std::string("  ") + field.name + "\n"), std::string::npos) << field.name;
    }
    const CommandRun program = RunCommand({"--help"});
    EXPECT_NE(program.out.find("COMMAND --help"), std::string::npos);
    EXPECT_NE(program.out.find(kExitStatusHelp), std::string::npos);
}

// The help may neither leave out a field a command reads nor name one it
// never reads: each example input is run and the fields looked up are
// collected.
TEST(CommandHelp, TheDocumentedFieldsAreTheOnesEachCalculatorReads)
{
    for (const Command& command : AllCommands()) {
        const CommandHelp* help = HelpOf(command.name);
        // Commands without documented fields have nothing to compare here; a command with no help
        // at all already fails the test above.
        if (!help || help->fields.empty())
            continue;
        SCOPED_TRACE(command.name);
        ASSERT_FALSE(help->examples.empty());
        // Shared by all examples of the command: an optional field needs to appear in just one of
        // them, as long as together they cover the documented list.
        std::set<std::string> read;
        for (const char* example : help->examples) {
            const CommandRun run = RunCommand(Words(command.name), example, &read);
            // An example that fails may stop before reading its later fields, so success is
            // checked along with the collected names.
            EXPECT_EQ(run.code, 0) << run.err << run.out;
        }
        std::set<std::string> documented;
        for (const FieldHelp& field : help->fields)
            documented.insert(field.name);
        EXPECT_EQ(read, documented);
    }
}

TEST(CommandHelp, ThePillarHelpSaysWhichUnitsItsNumbersAreIn)
{
    const CommandRun run = RunCommand({"calc", "pillar", "--help"});
    EXPECT_NE(run.out.find("unitSystem\n      unit system of the numbers"), std::string::npos);
    EXPECT_NE(run.out.find("(default: 0)"), std::string::npos);
    EXPECT_NE(run.out.find("0 inches and psi, 1 feet and psi, 2 metres and pascals, 3 metres and megapascals"),
              std::string::npos);
}

TEST(CommandHelp, TheLintHelpSaysWhatAnErrorDoesToTheExitStatus)
{
    const CommandRun run = RunCommand({"lint", "--help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("Usage: quarvex-cli lint FILE.inp"), std::string::npos);
    EXPECT_NE(run.out.find("the exit status is 1 when the file was not read or a finding is an error"),
              std::string::npos);
}

}  // namespace
}  // namespace quarvex::cli
