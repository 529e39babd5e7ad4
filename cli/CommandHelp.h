#pragma once
// What `quarvex-cli COMMAND --help` says: the arguments, for the calculators
// every field of the JSON object they read (name, quantity and unit,
// default), what they print, example inputs and the exit status. The field
// lists are checked by the tests against the fields the commands really
// read, so the help cannot drift from the code.

#include <iosfwd>
#include <string>
#include <vector>

namespace quarvex::cli {

struct Command;

struct FieldHelp {
    const char* name;
    const char* meaning;       // with its quantity and unit
    const char* defaultValue;  // nullptr: the field is required
};

struct CommandHelp {
    std::vector<FieldHelp> fields;  // empty for the file commands
    const char* prints;
    std::vector<const char*> examples;  // complete inputs, one per branch of the command
    bool series = false;                // takes --series, which adds the plot's curves
};

// The help of a command by its name ("check", "calc pillar"); nullptr for
// none.
const CommandHelp* HelpOf(const std::string& commandName);

// The exit status of every command, shared by the program's and each
// command's help.
extern const char* const kExitStatusHelp;

void PrintCommandHelp(std::ostream& out, const Command& command);

}  // namespace quarvex::cli
