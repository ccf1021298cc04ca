/*
 * Parses the arguments and maps the outcome to an exit status: 2 for a bad command line, 0 after
 * printing the help, otherwise what RunClient returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::CommandLine options;
    std::string error;
    if (!app::CommandLine::Parse(args, options, error)) {
        std::fprintf(stderr, "menagerie: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(app::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    return app::RunClient(options);
}
