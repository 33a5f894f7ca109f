# Sourced: how the sanitizer build's programs and tests run. Leaks are
# reported (the suppressions name the libraries' own); undefined behaviour
# stops the program; many GL threads would only slow the software renderer
# down on two cores.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LP_NUM_THREADS=1
