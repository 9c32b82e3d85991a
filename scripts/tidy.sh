#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the project's own sources, and fails on any finding.
#   scripts/tidy.sh [FOLDER or SOURCE...]     for instance: scripts/tidy.sh ordavo/ifta cartavel/routing/trip/trip.cpp
# $TIDY_JOBS (3) files are read at a time. Each finding is listed once, however many sources include its header; the
# whole output, with the code around each finding, is left in build-tidy/tidy.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_packages "${RUN_PACKAGES[@]}" "${TIDY_PACKAGES[@]}"
# No source includes a generated file, so the compile commands and the precompiled headers they name are all it needs.
[[ -f build-tidy/build.ninja ]] || cmake --preset tidy --log-level=WARNING >&2
ninja -C build-tidy build.ninja >/dev/null # picks up added and removed sources
mapfile -t headers < <(ninja -C build-tidy -t targets all | grep -o '^[^:]*cmake_pch\.hxx\.pch')
ninja -C build-tidy -j "${CMAKE_BUILD_PARALLEL_LEVEL:-2}" "${headers[@]}" >/dev/null

folders=("$@")
((${#folders[@]})) || folders=(cartavel ordavo tests benchmarks)
pattern="^$PWD/($(IFS='|' && echo "${folders[*]%/}"))(/|$)"
status=0
run-clang-tidy-16 -p build-tidy -j "${TIDY_JOBS:-3}" -quiet "$pattern" >build-tidy/tidy.log 2>&1 || status=$?

crashed=$(grep -E '^0\.\s+Program arguments: ' build-tidy/tidy.log | awk '{print $NF}' | sed "s|^$PWD/||" || true)
if [[ -n $crashed ]]; then
    echo "clang-tidy crashed reading these, so their findings are missing:" >&2
    echo "$crashed" >&2
fi
findings=$(grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): .*\]$' build-tidy/tidy.log | sed "s|^$PWD/||" | sort -u || true)
if [[ -n $findings ]]; then
    echo "$findings"
    echo "$(wc -l <<<"$findings") findings; build-tidy/tidy.log has them in full" >&2
    exit 1
fi
if ((status)) || [[ -n $crashed ]]; then
    grep -E 'error' build-tidy/tidy.log | sort -u | head -n 20 >&2
    echo "clang-tidy failed; see build-tidy/tidy.log" >&2
    exit 1
fi
echo "clang-tidy: no findings" >&2
