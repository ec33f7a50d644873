// Tells the leak sanitizer about the system libraries that keep their caches until the program ends.
// The sanitizers' runtimes look for these hooks by their reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)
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
// NOLINTEND(bugprone-reserved-identifier)
