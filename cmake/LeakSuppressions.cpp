// Tells the leak sanitizer about the system libraries that keep their caches until the program ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:_dri.so\n"
           "leak:libLLVM\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// The thread sanitizer cannot see the atomic counts inside the drawing library that the packer's threads share, and
// takes the reuse of its caches for races.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libcairo.so\n";
}
