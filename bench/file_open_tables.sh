#!/usr/bin/env bash
# Every File > Open table of this build against reference commits, idle and busy, by one command:
# it sets up what is missing, then runs bench/compare_file_open.sh (see there for what is timed
# and printed) with -r, once idle and once busy.
#
# Usage:
#   bench/file_open_tables.sh [-n ROUNDS] [-s idle|busy|both] [-f FILES] [-B BUSY_TREE] \
#       [-x EXTRA_BUILD]... TREES COMMIT...
#
#   TREES/ref-COMMIT   a detached worktree of this repository at COMMIT for each COMMIT, made
#                      when missing. This tree's driver is copied in, uncommitted (older commits
#                      lack it or its held-memory figure): bench/main_window/{open_sequence.h,
#                      open_sequence.cpp,file_open_bench.cpp}, bench/records/bench_files.{h,cpp}
#                      where the commit's own lack write_bench_file, and open_sequence added to
#                      bench/main_window/CMakeLists.txt where it is missing. Then it is configured
#                      (Release, unity build) and file_open_bench and records_bench are built.
#   this tree          build/release, configured the same way; file_open_bench, records_bench and
#                      write_bench_files are built. It is the new build of the tables.
#   -x EXTRA_BUILD     a further build folder to time beside the references (e.g. an experiment),
#                      used as it is.
#   -f FILES           the generated files, written by this build when missing (default
#                      /tmp/file_open_files): write_bench_files FILES 1000 30000 100000 --refused 30000
#   -B BUSY_TREE       a Release build folder of this tree, configured when missing (default
#                      /tmp/busy_build), which the busy run rebuilds in a loop on processors
#                      2-(N-1): CCACHE_DISABLE=1 cmake --build BUSY_TREE --clean-first -j N-2
#   -n ROUNDS          rounds per processor set (default 5); -s which runs (default both).
#
# Builds run on processors 2-(N-1), as every build of the project should beside timing runs on 0
# and 1. The idle run says the load average before and after each round: other work on the
# machine shows there. The output goes to the terminal and to /tmp/file_open_tables.<time>.log.
set -euo pipefail

usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d'
  exit 2
}

rounds=5
runs=both
files=/tmp/file_open_files
busy_tree=/tmp/busy_build
extra=()
while getopts "n:s:f:B:x:h" opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    s) runs=$OPTARG ;;
    f) files=$OPTARG ;;
    B) busy_tree=$OPTARG ;;
    x) extra+=("$(realpath "$OPTARG")") ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 2 ] || usage
trees=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")/.." && pwd)
last=$(($(nproc) - 1))
builders="2-$last"
jobs=$((last - 1))
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$here")}

configure() {
  [ -f "$1/build/release/build.ninja" ] ||
    taskset -c "$builders" cmake -S "$1" -B "$1/build/release" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON >/dev/null
}

# copy_driver TREE: this tree's File > Open driver into TREE, uncommitted.
copy_driver() {
  local tree=$1
  cp "$here"/bench/main_window/{open_sequence.h,open_sequence.cpp,file_open_bench.cpp} \
    "$tree/bench/main_window/"
  grep -q write_bench_file "$tree/bench/records/bench_files.h" ||
    cp "$here"/bench/records/{bench_files.h,bench_files.cpp} "$tree/bench/records/"
  grep -q open_sequence "$tree/bench/main_window/CMakeLists.txt" ||
    python3 - "$tree/bench/main_window/CMakeLists.txt" <<'EOF'
import sys
path = sys.argv[1]
text = open(path).read()
old = ("add_executable(file_open_bench file_open_bench.cpp)\n"
       "target_link_libraries(file_open_bench PRIVATE main_window staff_file_generator "
       "window_bench_support)")
new = ("add_library(open_sequence STATIC open_sequence.cpp)\n"
       "target_link_libraries(open_sequence PUBLIC main_window bench_files window_bench_support)\n"
       "target_compile_definitions(open_sequence PRIVATE "
       "STAFF_EDITOR_SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\")\n\n"
       "add_executable(file_open_bench file_open_bench.cpp)\n"
       "target_link_libraries(file_open_bench PRIVATE main_window staff_file_generator "
       "open_sequence window_bench_support)")
if old not in text:
    sys.exit(f"{path}: no file_open_bench target as expected; add open_sequence by hand")
open(path, "w").write(text.replace(old, new))
EOF
}

echo "== this tree: $here"
configure "$here"
taskset -c "$builders" cmake --build "$here/build/release" -j "$jobs" \
  --target file_open_bench records_bench write_bench_files >/dev/null
refs=()
for commit in "$@"; do
  tree=$trees/ref-$commit
  echo "== $commit: $tree"
  [ -d "$tree" ] || git -C "$here" worktree add --detach "$tree" "$commit" >/dev/null
  copy_driver "$tree"
  configure "$tree"
  taskset -c "$builders" cmake --build "$tree/build/release" -j "$jobs" \
    --target file_open_bench records_bench >/dev/null
  refs+=("$tree/build/release")
done
if [ ! -f "$files/refused_30000.staff" ]; then
  echo "== writing the files into $files"
  mkdir -p "$files"
  taskset -c "$builders" "$here/build/release/bin/write_bench_files" "$files" 1000 30000 100000 \
    --refused 30000
fi
[ -f "$busy_tree/build.ninja" ] ||
  taskset -c "$builders" cmake -S "$here" -B "$busy_tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_UNITY_BUILD=ON >/dev/null

output=/tmp/file_open_tables.$(date +%Y%m%d-%H%M%S).log
compare=("$here/bench/compare_file_open.sh" -n "$rounds" -r)
builds=("$here/build/release" "${refs[@]}" "${extra[@]}" "$files")
{
  if [ "$runs" != busy ]; then
    echo "===== idle"
    "${compare[@]}" "${builds[@]}"
  fi
  if [ "$runs" != idle ]; then
    echo "===== busy"
    "${compare[@]}" \
      -b "CCACHE_DISABLE=1 cmake --build $busy_tree --clean-first -j $jobs >/dev/null 2>&1" \
      "${builds[@]}"
  fi
} 2>&1 | tee "$output"
echo "tables written to $output"
