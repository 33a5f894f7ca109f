// Sanitizer builds only. The OpenGL driver is unloaded when the last display
// closes, before the leak check runs; what it leaks then shows as "unknown
// module" and no suppression can name it. Keeping every loaded module until
// exit lets the suppression file name the driver.
extern "C" int dlclose(void*) {
    return 0;
}
