#pragma once
// The batch commands of quarvex-cli. Each command takes its arguments (after
// the command name), reads JSON or files, and prints one JSON object.

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace quarvex::cli {

struct CommandIo {
    const std::vector<std::string>& args;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // When set, the name of every input field the command looks up (the
    // tests hold it against the command's help).
    std::set<std::string>* fieldsRead = nullptr;
};

using CommandFunction = int (*)(CommandIo& io);

struct Command {
    const char* name;     // "check", or "calc pillar" for the calculators
    const char* usage;    // argument synopsis
    const char* summary;  // one line for --help
    CommandFunction run;
};

const std::vector<Command>& AllCommands();

// Runs quarvex-cli with its arguments (argv without the program name);
// fieldsRead as in CommandIo.
int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
           std::set<std::string>* fieldsRead = nullptr);

}  // namespace quarvex::cli
