// Every test runs with ROOTSTOCK_DATA_DIR on a fresh folder of its own (made before it starts,
// removed after it ends), so no test reads or writes the player's real progress, and a win in one
// test is not seen by the next when many run in one process. A folder for the whole program covers
// whatever runs outside a test (listing the tests, static set-up).
#include <gtest/gtest.h>

#include <memory>

#include "support/scratch.h"

namespace {

struct DataFolder {
    testsupport::ScratchDir dir{"rootstock-data"};
    testsupport::ScopedEnv env{"ROOTSTOCK_DATA_DIR", dir.path().c_str()};
};

class FreshDataFolderPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { folder_ = std::make_unique<DataFolder>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }
    std::unique_ptr<DataFolder> folder_;
};

const bool installed = [] {
    static DataFolder wholeProgram;
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolderPerTest);
    return true;
}();

}  // namespace
