# shellcheck shell=bash
# Sourced by scripts/fuzz and scripts/monkey with the program that they need: builds it, and runs jobs side by side.

scripts/install-packages packages.txt fuzz-packages.txt
cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz --target "$1"

# Every input is written and read as files, so they are kept in memory.
TMPDIR=$(mktemp -d -p /dev/shm)
export TMPDIR
# intercept_tls_get_addr=0 keeps the leak checker's tracer from dying on dynamic thread-local storage
# that the sanitizer runtime mistakes for an old glibc's; scripts/test says more.
export ASAN_OPTIONS=handle_abort=1:quarantine_size_mb=64:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1
# The pictures are tiny, and the software renderer's threads would only wait for each other.
export LP_NUM_THREADS=0

declare -A running=()
trap 'kill "${running[@]}" 2>/dev/null || true; wait; rm -rf "$TMPDIR"' EXIT

# start <name> <command>...
start() {
    "${@:2}" >"build/fuzz/$1.log" 2>&1 &
    running[$1]=$!
}

await_all() {
    local name status=0
    for name in "${!running[@]}"; do
        local exit_status=0
        wait "${running[$name]}" || exit_status=$?
        case $exit_status in
        0) echo "$name: $(tail -n 1 "build/fuzz/$name.log")" ;;
        70) echo "$name: found an input that takes too long; see build/fuzz/$name.log" ;;
        *) echo "$name: found a fault; see build/fuzz/$name.log" ;;
        esac
        ((exit_status == 0)) || status=1
        unset "running[$name]"
    done
    return $status
}
