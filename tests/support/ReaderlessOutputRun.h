#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Runs a program with the default action for SIGPIPE (whatever this process
// does with it) and a standard output whose reading end is already closed, so
// that its first write meets a broken pipe. Gives the status waitpid reports.
int RunWithReaderlessOutput(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace testsupport
