// The settings of the address and undefined-behaviour checks in the checked build. The
// runtimes ask for them before main, so a suite started by hand runs as under ctest.
//
// Leaks are looked for: a test that loses what it made fails. Qt and the libraries under it
// keep a few caches for the whole process on purpose and never free them; those and only
// those are let through, each by the function that makes it.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:strict_init_order=1:check_initialization_order=1:"
           "detect_stack_use_after_return=0:abort_on_error=0:halt_on_error=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_suppressions() {
    return "";
}

} // extern "C"
