#!/usr/bin/env bash
# File > Open of large generated .staff files in this build against one or more reference builds,
# timed from outside, interleaved round by round, each run a fresh process, pinned to one and to
# two processors. It builds nothing and generates nothing. All trees are Release builds holding
# bin/file_open_bench with its `--opens` child, the same driver (bench/main_window/open_sequence.*)
# compiled against each tree's own sources:
#
#   cmake -S TREE -B TREE/build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
#   cmake --build TREE/build/release
#
# A reference commit older than the driver gets it copied in, uncommitted: this tree's
# bench/main_window/{open_sequence.h,open_sequence.cpp,file_open_bench.cpp} and
# bench/records/{bench_files.h,bench_files.cpp}, with open_sequence added to
# bench/main_window/CMakeLists.txt as a library linked into file_open_bench. The files are
# written once, by this build:
#
#   BUILD/bin/write_bench_files FILES 1000 30000 100000 --refused 30000
#
# Usage:
#   bench/compare_file_open.sh [-n ROUNDS] [-c "0 0-1"] [-r] [-b 'BUSY COMMAND'] \
#       NEW_BUILD REF_BUILD [REF_BUILD...] FILES
#     -n ROUNDS rounds per processor set, each running every build once (default 5)
#     -c SETS   processor sets for taskset -c, blank-separated (default "0 0-1")
#     -r        also run, once per build and processor set,
#                 taskset -c S BUILD/bin/records_bench \
#                   --benchmark_filter='^(load_data|reload_data|plain_read)/30000/' \
#                   --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#               (the load alone into a fresh data set each round, and where the build has it, into
#               a data set holding the file, as File > Open loads, against a plain fgets read of
#               the same file; each run first generates its own files, about a minute). A build
#               whose records come from the heap reuses there the memory of the data set its loop
#               dropped, which a File > Open never finds: the data set it replaces lives until the
#               new file is read.
#     -b CMD    a load to run on the processors not in use (taskset -c 2-(N-1)), in a loop, for
#               the whole comparison, to measure "busy"; stopped (its process group) at the end,
#               e.g. -b 'CCACHE_DISABLE=1 cmake --build /tmp/busy_build --clean-first -j 6
#               >/dev/null 2>&1' with /tmp/busy_build a configured Release tree of the project.
#               Without -b it runs on whatever the machine does meanwhile: the load average is
#               printed before and after each set and round, so that an idle run shows as one.
#
# What it runs, for each processor set S, for each round i and each build (the order of the builds
# turns by one every round, so that none always goes first or follows the same one), each command
# a fresh process:
#
#   taskset -c S /usr/bin/time -f '%e %M' BUILD/bin/file_open_bench --opens \
#       FILES/30000.staff 30000 0   (x5: 1st in a fresh process, 2nd, 3rd, 4th, 5th)
#       FILES/30000.staff 30000 5000          (after the window stood idle 5 s)
#       FILES/refused_30000.staff -1 0        (refused: the 30,000 stay open)
#       FILES/1000.staff 1000 0               (1,000 in place of 30,000)
#   taskset -c S /usr/bin/time -f '%e %M' BUILD/bin/file_open_bench --opens FILES/100000.staff 100000 0
#   taskset -c S /usr/bin/time -f '%e %M' BUILD/bin/file_open_bench --opens FILES/1000.staff 1000 0
#
# The child opens each file through File > Open in one main window (offscreen, a desktop-sized
# screen) and prints per open "ms,cpu_ms,minor_faults,resident_MiB,held_MiB": ms from the menu
# command until the window has settled; minor faults count the pages the system handed the
# process, mapped in ahead or on first use; held is the resident memory but what the process gave
# back lazily (LazyFree in /proc/PID/smaps_rollup), which the system takes when it needs it.
# Each child runs with QT_QPA_PLATFORM=offscreen and its own XDG_RUNTIME_DIR. A child whose open
# did not end as expected exits non-zero and the script says so.
#
# It prints, per processor set and reference build, for each position: the median ms of both
# builds, the median of the round-by-round ratios new/ref with their smallest and largest, the
# median cpu ms and faults; then the whole process's wall seconds. Then, per build, the resident
# and the held memory after each step, as MiB and as a ratio to a fresh process that opened the
# same file (the 1st open for the 30,000 steps and the refused one, the fresh 1,000 run for the
# 1,000 step). Raw figures go to a log folder (printed at the start).
set -euo pipefail

usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d'
  exit 2
}

rounds=5
cpu_sets="0 0-1"
records=0
busy_cmd=""
while getopts "n:c:rb:h" opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    c) cpu_sets=$OPTARG ;;
    r) records=1 ;;
    b) busy_cmd=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 3 ] || usage
builds=()
while [ $# -gt 1 ]; do
  builds+=("$(realpath "$1")")
  shift
done
files=$(realpath "$1")
for build in "${builds[@]}"; do
  [ -x "$build/bin/file_open_bench" ] || { echo "no $build/bin/file_open_bench" >&2; exit 2; }
done
for f in 1000 30000 100000 refused_30000; do
  [ -f "$files/$f.staff" ] || { echo "no $files/$f.staff" >&2; exit 2; }
done

log=$(mktemp -d /tmp/speed_compare.XXXXXX)
# The child turns plain "offscreen" into its desktop-sized offscreen screen.
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$log/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "log folder: $log"
# Build k is b<k> in the log, b0 the new one; the tables name each by its tree's commit.
names=()
for k in "${!builds[@]}"; do
  name=$(git -C "${builds[$k]}/../.." describe --always --dirty 2>/dev/null || echo "b$k")
  names+=("$name")
  echo "$([ "$k" = 0 ] && echo new || echo ref): ${builds[$k]} ($name)"
done
echo "files: $files; rounds: $rounds; processor sets: $cpu_sets; machine: $(nproc) processors"

busy_pid=""
stop_busy() {
  if [ -n "$busy_pid" ]; then
    kill -- "-$busy_pid" 2>/dev/null || true
    wait "$busy_pid" 2>/dev/null || true
    busy_pid=""
  fi
}
trap stop_busy EXIT
if [ -n "$busy_cmd" ]; then
  setsid taskset -c "2-$(($(nproc) - 1))" sh -c "while :; do $busy_cmd; done" \
    >"$log/busy.out" 2>&1 &
  busy_pid=$!
  echo "busy load on processors 2-$(($(nproc) - 1)): $busy_cmd (pid $busy_pid)"
fi

large=$files/30000.staff
sequence_args=(--opens
  "$large" 30000 0 "$large" 30000 0 "$large" 30000 0 "$large" 30000 0 "$large" 30000 0
  "$large" 30000 5000 "$files/refused_30000.staff" -1 0 "$files/1000.staff" 1000 0)
national_args=(--opens "$files/100000.staff" 100000 0)
small_args=(--opens "$files/1000.staff" 1000 0)

# run NAME BUILD SET ARGS...: one fresh process; appends "figures|wall maxrss_kib" to the log.
run() {
  local name=$1 build=$2 set=$3
  shift 3
  local out=$log/$name.$set.out
  local time_file=$log/time.tmp
  if ! taskset -c "$set" /usr/bin/time -o "$time_file" -f '%e %M' \
      "$build/bin/file_open_bench" "$@" >"$log/child.tmp" 2>>"$log/child.stderr"; then
    echo "FAILED: $name on $set: $build/bin/file_open_bench $*" >&2
    echo "FAILED" >>"$out"
    return
  fi
  echo "$(head -n1 "$log/child.tmp")|$(tail -n1 "$time_file")" >>"$out"
}

records_run() {
  local name=$1 build=$2 set=$3
  taskset -c "$set" "$build/bin/records_bench" \
    --benchmark_filter='^(load_data|reload_data|plain_read)/30000/' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true >"$log/records.$name.$set.out" 2>&1 || true
}

count=${#builds[@]}
for set in $cpu_sets; do
  echo
  echo "== processors $set: load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
  for i in $(seq 1 "$rounds"); do
    for j in $(seq 0 $((count - 1))); do
      k=$(((i - 1 + j) % count))
      run "seq.b$k" "${builds[$k]}" "$set" "${sequence_args[@]}"
      run "national.b$k" "${builds[$k]}" "$set" "${national_args[@]}"
      run "small.b$k" "${builds[$k]}" "$set" "${small_args[@]}"
    done
    echo "   round $i done (load average $(cut -d' ' -f1 /proc/loadavg))"
  done
  if [ "$records" = 1 ]; then
    for k in "${!builds[@]}"; do
      records_run "b$k" "${builds[$k]}" "$set"
    done
  fi
  echo "   load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
stop_busy

python3 - "$log" "$cpu_sets" "$records" "${names[@]}" <<'EOF'
import re, statistics, sys
log, sets, records, names = sys.argv[1], sys.argv[2].split(), sys.argv[3] == "1", sys.argv[4:]
positions = ["1st, fresh process", "2nd", "3rd", "4th", "5th", "after a 5 s pause",
             "refused", "1,000 after 30,000"]

def read(name, set_):
    runs = []
    try:
        lines = open(f"{log}/{name}.{set_}.out").read().split("\n")
    except FileNotFoundError:
        return runs
    for line in lines:
        if not line.strip():
            continue
        if line.startswith("FAILED"):
            runs.append(None)
            continue
        steps, whole = line.split("|")
        figures = [[float(v) for v in s.split(",")] for s in steps.split()]
        # A driver without the held figure: all resident memory counts as held.
        figures = [f if len(f) > 4 else f + [f[3]] for f in figures]
        wall, rss = whole.split()
        runs.append((figures, float(wall), float(rss) / 1024))
    return runs

def med(values):
    return statistics.median(values) if values else float("nan")

for set_ in sets:
    seq = [read(f"seq.b{k}", set_) for k in range(len(names))]
    nat = [read(f"national.b{k}", set_) for k in range(len(names))]
    small = [read(f"small.b{k}", set_) for k in range(len(names))]
    for r in range(1, len(names)):
        pairs = [(a, b) for a, b in zip(seq[0], seq[r]) if a and b]
        npairs = [(a, b) for a, b in zip(nat[0], nat[r]) if a and b]
        failed = sum(x is None for k in (0, r) for x in seq[k] + nat[k] + small[k])
        print(f"\n=== taskset -c {set_}: new {names[0]} against ref {names[r]}: {len(pairs)} "
              f"rounds (sequence), {len(npairs)} rounds (100,000)"
              f"{', FAILED runs: %d' % failed if failed else ''}")
        print(f"{'open':22} {'ref ms':>8} {'new ms':>8} {'ratio':>6} {'min':>5} {'max':>5}"
              f"  {'ref cpu':>8} {'new cpu':>8}  {'ref flt':>8} {'new flt':>8}")
        rows = [(p, [(a[0][k], b[0][k]) for a, b in pairs]) for k, p in enumerate(positions)]
        rows.append(("100,000, fresh process", [(a[0][0], b[0][0]) for a, b in npairs]))
        for name, steps in rows:
            if not steps:
                continue
            ratios = [a[0] / b[0] for a, b in steps]
            print(f"{name:22} {med([b[0] for a, b in steps]):8.0f} "
                  f"{med([a[0] for a, b in steps]):8.0f} {med(ratios):6.2f} {min(ratios):5.2f} "
                  f"{max(ratios):5.2f}  {med([b[1] for a, b in steps]):8.0f} "
                  f"{med([a[1] for a, b in steps]):8.0f}  {med([b[2] for a, b in steps]):8.0f} "
                  f"{med([a[2] for a, b in steps]):8.0f}")
        print("round-by-round ratios new/ref:")
        for name, steps in rows:
            if steps:
                print(f"  {name:22} " + " ".join(f"{a[0] / b[0]:.2f}" for a, b in steps))
        for label, data in (("sequence", pairs), ("100,000", npairs)):
            if data:
                print(f"whole process wall s, {label}: ref {med([b[1] for a, b in data]):.2f} "
                      f"new {med([a[1] for a, b in data]):.2f} ratio "
                      f"{med([a[1] / b[1] for a, b in data]):.2f}")
    # Figure 3 is the resident memory, 4 what of it the system cannot take back (held).
    for figure, what in ((3, "resident"), (4, "held (resident minus LazyFree)")):
        print(f"\n{what} MiB after each step (median), and / a fresh process with that file:")
        for k, name in enumerate(names):
            runs = [x for x in seq[k] if x]
            if not runs:
                continue
            fresh_small = med([x[0][0][figure] for x in small[k] if x])
            mib = [med([x[0][p][figure] for x in runs]) for p in range(len(positions))]
            fresh = [mib[0]] * 7 + [fresh_small]
            print(f"  {name}: " + ", ".join(f"{p} {m:.0f} ({m / f:.2f})"
                                             for p, m, f in zip(positions, mib, fresh)))
            worst = max(max(x[0][p][figure] / x[0][0][figure] for x in runs) for p in range(7))
            nr = [x for x in nat[k] if x]
            print(f"  {name}: largest 30,000 step / its own fresh 1st open {worst:.2f}; fresh "
                  f"1,000 {fresh_small:.0f}; 100,000 fresh {med([x[0][0][figure] for x in nr]):.0f}"
                  + (f"; peak of the sequence process {med([x[2] for x in runs]):.0f}"
                     if figure == 3 else ""))
    if records:
        print("\nrecords_bench (median of 5 repetitions, ms real, and / plain_read/30000):")
        for k, name in enumerate(names):
            text = open(f"{log}/records.b{k}.{set_}.out").read()
            found = {}
            for bench in ("load_data", "reload_data", "plain_read"):
                m = re.search(rf"^{bench}/30000/real_time_median\s+([\d.]+) ms", text, re.M)
                found[bench] = float(m.group(1)) if m else float("nan")
            read_ms = found["plain_read"]
            print(f"  {name}: plain_read {read_ms:.0f}; load_data {found['load_data']:.0f} "
                  f"({found['load_data'] / read_ms:.2f}); reload_data {found['reload_data']:.0f} "
                  f"({found['reload_data'] / read_ms:.2f})")
EOF
