// Run-time defaults of the sanitizers, built into every program of a sanitized
// build so that a test run, a test listing at build time and a program started
// by hand all behave alike. Variables such as ASAN_OPTIONS still override them.

#ifndef OPTICA_LSAN_SUPPRESSIONS
#error "OPTICA_LSAN_SUPPRESSIONS must name the leak suppressions file"
#endif

extern "C" {

// Weak hooks that the sanitizer run-times look up at start-up.
const char* __asan_default_options();
const char* __ubsan_default_options();
const char* __lsan_default_options();

const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1:print_summary=1";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" OPTICA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

}  // extern "C"
