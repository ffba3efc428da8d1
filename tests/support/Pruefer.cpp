// The settings of the address and undefined-behaviour checks in the checked build. The
// runtimes ask for them before main, so a suite started by hand runs as under ctest.
//
// Leaks are looked for: a test that loses what it made fails. Qt's caches for the whole
// process are still reachable at exit and so are not counted; the one loss seen from Qt
// itself, the samples of a sound effect destroyed while they load, is avoided by its suite
// (tests/sound/KlangWiedergabeTest.cpp) rather than let through here.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1:halt_on_error=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
