# Sourced: how the sanitizer build's programs and tests run. Leaks are
# reported (the suppressions name the libraries' own); undefined behaviour
# stops the program; many GL threads would only slow the software renderer
# down on two cores. The runtime's guess at old C libraries' dynamic TLS
# headers misreads a block that lands at a certain offset and the leak check
# then dies at exit now and then, reporting nothing: dynamic TLS (only the
# GL libraries' here) is left out of the leak scan instead.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LP_NUM_THREADS=1
