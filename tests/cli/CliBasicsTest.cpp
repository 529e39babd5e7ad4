#include "cli/Commands.h"
#include "cli/JsonSupport.h"
#include "core/Version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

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

// Every answer goes to stdout; when it cannot be written (a full disk, a
// closed pipe) the run has failed whatever the command made of it.
TEST(Cli, OutputThatCannotBeWrittenFailsTheRun)
{
    // A device that takes nothing, as a full disk.
    struct FullDevice : std::streambuf {
        int_type overflow(int_type) override { return traits_type::eof(); }
    };
    const char* yieldZones = R"({"grid": ["1A1"], "materialType": [1], "materialK0": [1], "materialCount": 1,
                                 "first": 1, "last": 3})";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, std::vector<std::string>{"calc", "yield-zones"}}) {
        std::istringstream in(yieldZones);
        FullDevice device;
        std::ostream full(&device);
        std::ostringstream err;
        EXPECT_NE(RunCli(args, in, full, err), 0) << args.back();
        EXPECT_NE(err.str().find("could not be written"), std::string::npos) << err.str();
    }
}

// A parse error is told from input of the wrong shape, and input beyond the
// size any command needs is refused before it is parsed.
TEST(Cli, JsonInputIsParsedWithinItsLimitAndItsFaultsAreNamed)
{
    struct Case {
        std::string input;
        const char* error;
    };
    const Case cases[] = {
        {"1e400", "not valid JSON"}, {R"({"width": 1e400})", "not valid JSON"},
        {"{", "not valid JSON"},     {"[1, 2]", "not a JSON object"},
        {"12", "not a JSON object"}, {std::string(kMaxJsonInputBytes + 1, ' '), "larger than 64 MiB"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out, err;
        EXPECT_EQ(RunCli({"calc", "pillar"}, in, out, err), 2) << c.error;
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace quarvex::cli
