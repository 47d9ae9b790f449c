/*
 * Runs the program through a shell pipe and reads its output to the end before collecting the
 * status.
 */
#include "support/run_program.h"

#include <sys/wait.h>

#include <cstdio>
#include "support/test_paths.h"

namespace testsupport {

ProgramRun runRootstock(const std::string& arguments, bool withErrors) {
    ProgramRun run;
    std::string cmd = std::string(ROOTSTOCK_BINARY) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) run.output += buf;
    int status = pclose(p);
    // A normal exit gives its code; an end by signal gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
