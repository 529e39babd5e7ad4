#include "cli/Commands.h"
#include "core/io/InterruptCleanup.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    quarvex::InstallInterruptCleanup();
    // A reader that goes away (`quarvex-cli grid ... | head`) makes the
    // next write fail instead of ending the run on the spot: the run then
    // ends as any failed write ends it, its step folder removed.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return quarvex::cli::RunCli(arguments, std::cin, std::cout, std::cerr);
}
