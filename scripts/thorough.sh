#!/usr/bin/env bash
# The long runs: the program killed in the middle of its actions, the same actions on a full disk, the map window's
# painting tests under ThreadSanitizer, and every reader of outside data under libFuzzer for $FUZZ_SECONDS (300), with inputs of up to 4 MiB. An input that does harm is left in
# build-fuzz/fuzzing, beside its reader's log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_packages "${RUN_PACKAGES[@]}" "${THOROUGH_PACKAGES[@]}"
build release kill_tests full_disk_tests
build/tests/bin/kill_tests

# A disk that can really be filled: a small file system of its own, which only root can mount.
full_disk=$(mktemp -d)
if mount -t tmpfs -o size=48m,mode=0700 ordavo-full-disk "$full_disk" 2>/dev/null; then
    trap 'umount "$full_disk" && rmdir "$full_disk"' EXIT
    ORDAVO_FULL_DISK=$full_disk build/tests/bin/full_disk_tests
else
    rmdir "$full_disk"
    echo "The full-disk runs are skipped: a small file system can be mounted only by root." >&2
fi

# The painting threads under ThreadSanitizer: the painting team's and banded painting's tests 50 times, and all the map
# window's tests 5 times, none of them with a report. Qt's threads run without glib's loop, whose memory they free where
# it cannot see them meet; tests/tsan_suppressions.txt says what else of Qt is not looked at.
build tsan mapwnd_tests
ctest --preset tsan --parallel 3 --repeat until-fail:50 --tests-regex '^mapwnd[.](PaintingTeam|BandedPaintingTest)[.]'
ctest --preset tsan --parallel 3 --repeat until-fail:5 --label-regex '^mapwnd$'

fuzz() {
    local folder=$PWD/build-fuzz/fuzzing/$1 status=0 scratch
    mkdir -p "$folder"
    scratch=$(mktemp -d)
    TMPDIR=$scratch FUZZ_READER=$1 FUZZ_CORPUS=$folder ASAN_OPTIONS=detect_leaks=0:detect_odr_violation=0 build-fuzz/tests/bin/fuzz_readers \
        -max_total_time="${FUZZ_SECONDS:-300}" -timeout=30 -artifact_prefix="$folder-" "$folder" >"$folder.log" 2>&1 || status=$?
    rm -rf "$scratch"
    if ((status == 0)); then echo "$1: $(tail -n 1 "$folder.log")"; else echo "$1: FAILED, see $folder.log"; fi
    return $((status != 0))
}
export -f fuzz
build fuzz fuzz_readers
# Each fuzzer takes a core and some memory of its own; four at a time leave a shared machine usable.
build-fuzz/tests/bin/fuzz_readers | xargs -P "$(($(nproc) < 4 ? $(nproc) : 4))" -n 1 bash -c 'fuzz "$0"'
