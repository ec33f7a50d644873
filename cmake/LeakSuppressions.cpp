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

// The drawing library keeps freed contexts, patterns and clips in lock-free pools and hands them to whichever thread
// asks next. Built without the sanitizer, it uses atomics that the sanitizer cannot see, so each reuse on another
// thread looks like a race in what the library copies or frees, even between threads that share nothing. So nothing
// that the library calls is watched, its locks included. One of its functions ends by jumping to the unlock of a
// font's lock, which then seems to be called by the text layout library that called that function, on a lock never
// taken; the second line drops those reports. The packer's own code and the text libraries stay watched.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libcairo.so.2\n"
           "mutex:libpangocairo-1.0.so.0\n";
}
// NOLINTEND(bugprone-reserved-identifier)
