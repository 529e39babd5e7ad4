// The documents folder of a new model, and the step files the program
// deletes at its end, lie under the user's home folder. The GUI tests run
// with a home folder of their own so that they never touch the real one.

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class PrivateHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        home_ = std::make_unique<quarvex::testing::TempFolder>();
        setenv("HOME", home_->path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_->path() / "config").c_str(), 1);
    }
    void TearDown() override { home_.reset(); }

private:
    std::unique_ptr<quarvex::testing::TempFolder> home_;
};

const auto* const kPrivateHome = ::testing::AddGlobalTestEnvironment(new PrivateHome);

}  // namespace
