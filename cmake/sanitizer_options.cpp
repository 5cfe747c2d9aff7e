// Linked into every program of the sanitizer build, so that none needs an environment variable.

/// Clang 14 misjudges the thread-local storage of a GL driver now and then, and its leak check then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:handle_abort=1";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
