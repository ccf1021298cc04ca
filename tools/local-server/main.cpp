/*
 * Runs the server as a command-line program until SIGINT or SIGTERM arrives. The scenario is
 * loaded before the port is bound, so no request meets an empty server. Bad arguments exit with 2,
 * a scenario or port failure with 1.
 */
#include "LocalServer.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <string>

namespace {

void PrintUsage() {
    std::cerr << "usage: local-server [--port N] [--scenario FILE]\n"
                 "  --port N         port on 127.0.0.1 (default 0: a free port)\n"
                 "  --scenario FILE  scenario JSON (default: "
              << localserver::LocalServer::DefaultScenarioPath() << ")\n";
}

} // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string scenario = localserver::LocalServer::DefaultScenarioPath();
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // An option without its value falls through to the unknown-argument branch; a repeated
        // option keeps the last value.
        if ((argument == "--port" || argument == "--scenario") && i + 1 < argc) {
            std::string value = argv[++i];
            if (argument == "--scenario") {
                scenario = value;
                continue;
            }
            char* end = nullptr;
            long parsed = std::strtol(value.c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so "80x" is refused; huge numbers
            // saturate and fail the upper limit.
            if (value.empty() || *end != '\0' || parsed < 0 || parsed > 65535) {
                std::cerr << "local-server: --port needs a number from 0 to 65535\n";
                return 2;
            }
            port = static_cast<int>(parsed);
        } else if (argument == "--help" || argument == "-h") {
            PrintUsage();
            return 0;
        } else {
            std::cerr << "local-server: unknown argument " << argument << "\n";
            PrintUsage();
            return 2;
        }
    }

    // Blocked before any thread starts, so that every thread inherits the mask and only sigwait sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    localserver::LocalServer server;
    std::string error;
    if (!server.LoadScenarioFile(scenario, &error)) {
        std::cerr << "local-server: " << error << "\n";
        return 1;
    }
    int bound = server.Start(port);
    if (bound < 0) {
        std::cerr << "local-server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // Prints the bound port, since a requested 0 says nothing, and flushes so that a piped reader
    // sees it at once.
    std::cout << "local-server listening on http://127.0.0.1:" << bound << std::endl;

    int received = 0;
    // Stop runs in ordinary code after the wait, because joining threads is not allowed in a
    // signal handler.
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
