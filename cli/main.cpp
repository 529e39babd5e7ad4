#include "cli/Commands.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return quarvex::cli::RunCli(arguments, std::cin, std::cout, std::cerr);
}
