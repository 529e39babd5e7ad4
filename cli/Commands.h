#pragma once
// The batch commands of quarvex-cli. Each command takes its arguments (after
// the command name), reads JSON or files, and prints one JSON object.

#include <iosfwd>
#include <string>
#include <vector>

namespace quarvex::cli {

struct CommandIo {
    const std::vector<std::string>& args;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

using CommandFunction = int (*)(CommandIo& io);

struct Command {
    const char* name;     // "check", or "calc pillar" for the calculators
    const char* usage;    // argument synopsis
    const char* summary;  // one line for --help
    CommandFunction run;
};

const std::vector<Command>& AllCommands();

// Runs quarvex-cli with its arguments (argv without the program name).
int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quarvex::cli
