// The `lullwick` executable: see Runner.h and README.md.
#include <cstdio>
#include <stdexcept>

#include "Runner.h"

// Bad arguments print the reason and the usage text to stderr and return the usage exit code; help
// goes to stdout and counts as success, before any run starts.
int main(int argc, char** argv) {
    lullwick::RunOptions options;
    try {
        options = lullwick::ParseArgs(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "lullwick: %s\n%s", e.what(), lullwick::UsageText().c_str());
        return lullwick::kExitUsage;
    }
    if (options.help) {
        std::fputs(lullwick::UsageText().c_str(), stdout);
        return lullwick::kExitOk;
    }
    return lullwick::Run(options);
}
