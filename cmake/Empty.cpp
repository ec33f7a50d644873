// CMake wants one source for every target, also for a library that only gathers others.
