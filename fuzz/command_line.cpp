// The client's command line: the input is its arguments, separated by zero bytes. Whatever is given, the
// parser answers with options or a message, and the options it gives hold what was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    app::CommandLine options;
    std::string error;
    bool parsed = app::CommandLine::Parse(args, options, error);
    if (parsed ? !error.empty() : error.empty()) {
        std::abort();
    }
    if (parsed && options.frames && *options.frames < 0) {
        std::abort();
    }
    return 0;
}
