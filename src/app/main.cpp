/*
 * Ends with the parser's exit code if it returns one, otherwise runs the program.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::parseCommandLine(argc, argv, options)) return *code;
    return app::run(options);
}
