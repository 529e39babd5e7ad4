#include "cli/Commands.h"
#include "core/io/InterruptCleanup.h"

#include <iostream>

int main(int argc, char** argv)
{
    quarvex::InstallInterruptCleanup();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return quarvex::cli::RunCli(arguments, std::cin, std::cout, std::cerr);
}
