#include "cli/Commands.h"
#include "core/Version.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quarvex::cli {
namespace {

int RunWith(std::vector<std::string> args, std::string& out, std::string& err)
{
    std::istringstream in;
    std::ostringstream o, e;
    const int code = RunCli(args, in, o, e);
    out = o.str();
    err = e.str();
    return code;
}

TEST(Cli, HelpListsEveryCommandAndVersionPrintsTheVersion)
{
    std::string out, err;
    EXPECT_EQ(RunWith({"--help"}, out, err), 0);
    for (const Command& c : AllCommands())
        EXPECT_NE(out.find(c.name), std::string::npos) << c.name;
    EXPECT_NE(out.find("--version"), std::string::npos);
    EXPECT_EQ(RunWith({"--version"}, out, err), 0);
    EXPECT_EQ(out, std::string("quarvex-cli ") + quarvex::kVersion + "\n");
}

TEST(Cli, UnknownCommandIsAnError)
{
    std::string out, err;
    EXPECT_EQ(RunWith({"frobnicate"}, out, err), 2);
    EXPECT_NE(err.find("unknown command"), std::string::npos);
    EXPECT_EQ(RunWith({}, out, err), 2);
}

}  // namespace
}  // namespace quarvex::cli
