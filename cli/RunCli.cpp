/*
 * Takes the argument list of a run, finds the command it names and runs it on the given streams.
 * Help and version requests are answered here, before a command can read any input. The command's
 * return value becomes the exit code, unless the output stream turns out to have failed.
 */
#include "cli/Commands.h"

#include "cli/CommandHelp.h"

#include "core/Version.h"

#include <iostream>

namespace quarvex::cli {
namespace {

void PrintHelp(std::ostream& out)
{
    out << "quarvex-cli " << kVersion << " - batch tool of the Quarvex preprocessor\n\n"
        << "Usage: quarvex-cli COMMAND [ARGUMENTS]\n\nCommands:\n";
    for (const Command& c : AllCommands())
        out << "  " << c.name << ' ' << c.usage << "\n      " << c.summary << '\n';
    out << "  --help\n      this text\n  --version\n      the version number\n\n"
        << "quarvex-cli COMMAND --help describes a command: its arguments, the fields of its JSON input with\n"
        << "their units and defaults, and what it prints.\n\n"
        << kExitStatusHelp;
}

// Looks at every argument after the command's name, so a --help that stands where an option's
// value belongs also counts.
bool AsksForHelp(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h")
            return true;
    return false;
}

// A command's name is one word or two joined by a space. For "calc pillar --series" the second
// test matches and consumed becomes 2, which leaves "--series" for the command.
const Command* FindCommand(const std::vector<std::string>& arguments, std::size_t& consumed)
{
    for (const Command& c : AllCommands()) {
        const std::string name = c.name;
        if (!arguments.empty() && arguments[0] == name) {
            consumed = 1;
            return &c;
        }
        if (arguments.size() >= 2 && arguments[0] + ' ' + arguments[1] == name) {
            consumed = 2;
            return &c;
        }
    }
    return nullptr;
}

int RunArguments(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
                 std::set<std::string>* fieldsRead)
{
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        // Without arguments the help is an error message: it goes to err and the code is 2. When
        // asked for, it goes to out with 0.
        PrintHelp(arguments.empty() ? err : out);
        return arguments.empty() ? 2 : 0;
    }
    if (arguments[0] == "--version") {
        out << "quarvex-cli " << kVersion << '\n';
        return 0;
    }
    std::size_t consumed = 0;
    const Command* command = FindCommand(arguments, consumed);
    if (!command) {
        err << "quarvex-cli: unknown command '" << arguments[0] << "' (see quarvex-cli --help)\n";
        return 2;
    }
    const std::vector<std::string> rest(arguments.begin() + static_cast<long>(consumed), arguments.end());
    if (AsksForHelp(rest)) {
        PrintCommandHelp(out, *command);
        return 0;
    }
    CommandIo io{rest, in, out, err, fieldsRead};
    return command->run(io);
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
           std::set<std::string>* fieldsRead)
{
    const int code = RunArguments(arguments, in, out, err, fieldsRead);
    // A result that never reached its reader (a full disk, a closed pipe) is
    // a failed run, whatever the command made of it.
    out.flush();
    // Tested after the flush because buffered output may fail only when it is really written. A
    // command's own nonzero code is kept, and 0 becomes 1.
    if (!out) {
        err << "quarvex-cli: the result could not be written to the output\n";
        return code != 0 ? code : 1;
    }
    return code;
}

}  // namespace quarvex::cli
