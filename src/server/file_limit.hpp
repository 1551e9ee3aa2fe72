// Every connection is an open file, and the usual soft limit allows about a thousand.
#pragma once

namespace server {

// Raises this process's limit as far as the system allows.
void raiseOpenFileLimit();

}  // namespace server
