#!/usr/bin/env python3
"""The figures of one run of vantrel_bench read as the ratios its goals are set in.

    taskset -c 12 Xvfb :N -screen 0 2560x1600x24 -nolisten tcp &
    DISPLAY=:N taskset -c 13 vantrel_bench --benchmark_out=run.json --benchmark_out_format=json
    bench/ratios.py run.json [more runs...]

The benchmarks of X want a local X server on DISPLAY (a screen of 1900 x 1280 or more for scale
3); pinned apart from the server, the game's figures and the server's are read on cores of their
own.

Each figure is read beside its reference of the same run; with several runs, each ratio is given
per run and as their median. A benchmark missing from a run, or stopped with an error, shows as
"-" (and its error is printed).
"""
import json
import statistics
import sys

UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load(path):
    with open(path) as f:
        run = json.load(f)
    found = {}
    for b in run["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        name = b["run_name"] if "run_name" in b else b["name"]
        if b.get("error_occurred"):
            print(f"{path}: {name}: {b.get('error_message')}", file=sys.stderr)
            continue
        b["ms"] = b["real_time"] * UNIT[b["time_unit"]]
        found[name] = b
    return found


def find(run, prefix):
    for name, b in run.items():
        if name == prefix or name.startswith(prefix + "/"):
            return b
    return None


def ratio(run, figure, reference):
    f, r = find(run, figure), find(run, reference)
    return f["ms"] / r["ms"] if f and r and r["ms"] > 0 else None


def counter(run, figure, name):
    f = find(run, figure)
    return f.get(name) if f else None


def share(run, figure, name, reference):
    """A counter of milliseconds per iteration beside the reference's time."""
    value, r = counter(run, figure, name), find(run, reference)
    return value / r["ms"] if value is not None and r and r["ms"] > 0 else None


def figures(run):
    rows = []
    for scale in (1, 2, 3):
        rows.append((f"whole window on X, scale {scale} / memcpy of a frame", "<= 3" if scale > 1 else "",
                     ratio(run, f"BM_X11MainWindowWholePresent/scale:{scale}", f"BM_FrameMemcpy/scale:{scale}")))
        # The two shares of it: the game's conversion and sending, and the server's copy.
        for side, name in (("game's", "game_cpu_ms"), ("X server's", "x_server_cpu_ms")):
            rows.append((f"  of which the {side} CPU / memcpy of a frame", "",
                         share(run, f"BM_X11MainWindowWholePresent/scale:{scale}", name, f"BM_FrameMemcpy/scale:{scale}")))
        rows.append(("  the X server's CPU / memcpy of a frame out of the caches", "",
                     share(run, f"BM_X11MainWindowWholePresent/scale:{scale}", "x_server_cpu_ms",
                           f"BM_FrameMemcpyOutOfCache/scale:{scale}")))
    for scale in (1, 2, 3):
        rows.append((f"one changed city on X, scale {scale} / memcpy of a frame", "<= 2",
                     ratio(run, f"BM_X11MainWindowOneCityPresent/scale:{scale}", f"BM_FrameMemcpy/scale:{scale}")))
    for city in (1, 17):
        rows.append((f"army marker moved, hopping, shaking at city {city}: X at scale 2 / dummy at scale 1", "",
                     ratio(run, f"BM_ArmyMarkerAnimationOnX11Scale2/{city}", f"BM_ArmyMarkerAnimation/{city}")))
    for scale in (1, 2):
        rows.append((f"person window shown and hidden on X, scale {scale} / memcpy of its frame", "",
                     ratio(run, f"BM_X11PersonWindowShowAndHide/scale:{scale}", f"BM_PersonWindowFrameMemcpy/scale:{scale}")))
    for scenario in (1, 2):
        rows.append((f"war year on X at scale 2 / dummy at scale 1, scenario {scenario}", "<= 5",
                     ratio(run, f"BM_GameYearOnX11Scale2/{scenario}", f"BM_GameYearOnScreen/{scenario}")))
        rows.append((f"war year on X at scale 2, pixels sent / changed, scenario {scenario}", "<= 1.5",
                     counter(run, f"BM_GameYearOnX11Scale2/{scenario}", "sent_over_changed")))
        rows.append((f"war year on X at scale 2, kpixel sent, scenario {scenario}", "",
                     counter(run, f"BM_GameYearOnX11Scale2/{scenario}", "kpixel_sent_per_year")))
    rows.append(("question closed over the main window at scale 2, kpixel sent", "<= 353",
                 counter(run, "BM_X11QuestionCloseOverMainWindow", "kpixel_sent")))
    rows.append(("question closed over the main window at scale 2, kpixel changed", "",
                 counter(run, "BM_X11QuestionCloseOverMainWindow", "kpixel_changed")))
    rows.append(("start to the painted title on X / bare SDL window", "<= 1.5",
                 counter(run, "BM_StartToTitleOnX11", "game_over_window")))
    for scenario in (1, 2):
        rows.append((f"resident growth over 200 war years (MB), scenario {scenario}", "<= 2",
                     counter(run, f"BM_GameYearsResidentSize/{scenario}", "rss_growth_mb")))
    for place in ("Title", "Prompt"):
        rows.append((f"idle at the {place.lower()}: % of a core / wake-ups per s", "0 / 0",
                     (counter(run, f"BM_IdleAt{place}", "cpu_percent_of_core"), counter(run, f"BM_IdleAt{place}", "wakeups_per_s"))))
    return rows


def show(value):
    if value is None:
        return "-"
    if isinstance(value, tuple):
        return " / ".join(show(v) for v in value)
    return f"{value:.3g}" if abs(value) < 1000 else f"{value:.0f}"


def median(values):
    values = [v for v in values if v is not None]
    if not values:
        return None
    if isinstance(values[0], tuple):
        return tuple(median(list(v)) for v in zip(*values))
    return statistics.median(values)


def main(paths):
    runs = [figures(load(p)) for p in paths]
    for i, (name, goal, _) in enumerate(runs[0]):
        values = [run[i][2] for run in runs]
        each = "  ".join(show(v) for v in values)
        print(f"{name:78} {goal:8} median {show(median(values)):>14}   runs: {each}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
