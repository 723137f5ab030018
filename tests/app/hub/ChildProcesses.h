#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace hubprogramtest {

// Makes this process the one that orphans of its descendants are handed to, so
// that helper processes a child leaves behind are seen and reaped here.
void AdoptOrphans();

// The program names of the running (not yet ended) children of `parent`.
std::vector<std::string> ChildrenOf(pid_t parent);

// Reaps this process's children as they end, waiting up to `timeout` for the
// last of them; the names of those still running then, which are killed and reaped.
std::vector<std::string> ReapChildren(std::chrono::milliseconds timeout);

}  // namespace hubprogramtest
