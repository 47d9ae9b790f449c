// Runs the built rootstock program with arguments and collects what it printed and its exit code.
#pragma once

#include <string>

namespace testsupport {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output, and standard error when asked for
};

// `arguments` go to the shell as written; `withErrors` also captures standard error.
ProgramRun runRootstock(const std::string& arguments, bool withErrors);

}  // namespace testsupport
