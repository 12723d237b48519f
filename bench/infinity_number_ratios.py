#!/usr/bin/env python3
"""The big number's cost in cpp_int's: for each benchmark pair of infinity_number_bench
(BM_<call>_InfinityNumber<args> and BM_<call>_CppInt<args>), the big number's median time over
cpp_int's, each run's ratio from its own pair (interleaved in the same run), then the median over
the runs given. Usage: infinity_number_ratios.py RUN.txt [RUN.txt ...] (console output of the bench,
with --benchmark_repetitions and --benchmark_report_aggregates_only=true)."""
import collections
import statistics
import sys

UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6}


def medians(path):
    out = {}
    for line in open(path):
        parts = line.split()
        if len(parts) < 3 or not parts[0].startswith("BM_") or not parts[0].endswith("_median"):
            continue
        out[parts[0][: -len("_median")]] = float(parts[1]) * UNITS[parts[2]]
    return out


ratios = collections.defaultdict(list)
for path in sys.argv[1:]:
    run = medians(path)
    for name, t in run.items():
        if "_InfinityNumber" in name and name.replace("_InfinityNumber", "_CppInt") in run:
            ratios[name.replace("_InfinityNumber", "")].append(t / run[name.replace("_InfinityNumber", "_CppInt")])
for name in sorted(ratios):
    print(f"{name}\t{statistics.median(ratios[name]):.2f}")
