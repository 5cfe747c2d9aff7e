// Linked into every program of the sanitizer build, so that none needs an environment variable.

/// Clang 14 misjudges the thread-local storage of a GL driver now and then, and its leak check then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:handle_abort=1";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Leaks of the system's libraries, which are not the game's to mend, so that a leak of the game's own stands out.
extern "C" const char* __lsan_default_suppressions() {
    // SDL's connection to the session bus on X11 keeps a buffer that the D-Bus library never frees.
    return "leak:libdbus-1.so\n";
}

/// A library that is unloaded before the leak check, as SDL and the GL driver unload those they loaded, takes the
/// memory it still points at out of sight: that memory is then reported as leaked, from a module that can no longer be
/// named, and so cannot be told from the game's or suppressed. Here libraries stay loaded, as dlclose may do.
extern "C" int dlclose(void*) {
    return 0;
}
