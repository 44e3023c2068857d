#!/usr/bin/env python3
"""The figures a player feels, taken in one run, side by side with a plain SDL2 program.

    python3 bench/figures.py [--build build] [--runs 5] [--out figures.md]

Needs a built tree (the game, bench/tavik-figures and bench/bench_answer) and a display; without
DISPLAY it starts its own Xvfb. It builds the plain SDL2 program (bench/figures/plain_window.cpp)
itself with the system's compiler. Every figure is the median of --runs runs (the whole
semester: of at most three), the game's and the plain program's runs taken in turn. The window
runs use SDL's dummy sound device, so the mixer really decodes and mixes the music, except where
a figure says silent.

Start times count from the moment this script starts the process (the programs print the
steady clock, CLOCK_MONOTONIC, which Python's time.monotonic() reads too).
"""

import argparse
import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def log(*args):
    print("[figures]", *args, file=sys.stderr, flush=True)


def parse(output):
    """'NAME VALUE' lines into a dict of floats."""
    values = {}
    for line in output.splitlines():
        parts = line.split()
        if len(parts) == 2:
            try:
                values[parts[0]] = float(parts[1])
            except ValueError:
                pass
    return values


class Bench:
    def __init__(self, build, runs, scratch):
        self.build = build
        self.assets = build / "assets"
        self.runs = runs
        self.scratch = scratch
        self.driver = build / "bench" / "tavik-figures"
        self.game = build / "app" / "tavik"
        self.answer = build / "bench" / "bench_answer"
        self.plain = build / "bench" / "plain_window"
        self.picture = self.assets / "IMG" / "BG" / "CLASSROOM.png"
        self.font = self.assets / "Fonts" / "main.ttf"
        self.raw = {}
        self.renderer = "?"

    # ---- running things ----

    def env(self, sound):
        env = dict(os.environ)
        # "dummy": SDL's device without a sound card, which still pulls the mix in real time;
        # "none": no device at all, the game runs silently (as on a machine without sound).
        env["SDL_AUDIODRIVER"] = "dummy" if sound else "none"
        return env

    def run(self, args, sound=True, timeout=900):
        spawned = time.monotonic()
        done = subprocess.run([str(a) for a in args], capture_output=True, text=True, env=self.env(sound),
                              timeout=timeout)
        if done.returncode != 0:
            raise RuntimeError(f"{args[0]} {args[1]}: exit {done.returncode}\n{done.stderr[-2000:]}")
        return spawned, done.stdout, done.stderr

    def data(self, name):
        path = self.scratch / name
        shutil.rmtree(path, ignore_errors=True)
        return path

    def drive(self, mode, assets=None, data=None, sound=True):
        spawned, out, _ = self.run([self.driver, mode, "--assets", assets or self.assets, "--data-dir",
                                    data or self.data(mode)], sound)
        values = parse(out)
        values["spawned"] = spawned
        return values

    def note(self, key, value):
        self.raw.setdefault(key, []).append(value)
        return value

    def median(self, key):
        return statistics.median(self.raw[key])

    # ---- the figures ----

    def build_plain(self):
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image", "SDL2_ttf"],
                               capture_output=True, text=True, check=True).stdout.split()
        compiler = os.environ.get("CXX", "c++")
        log("building the plain SDL2 program:", self.plain)
        subprocess.run([compiler, "-O2", "-std=c++17", str(ROOT / "bench" / "figures" / "plain_window.cpp"), "-o",
                        str(self.plain)] + flags, check=True)

    def first_frame(self):
        log("start to the first presented frame: the game and the plain program in turn")
        for _ in range(self.runs):
            data = self.data("first")
            spawned, _, err = self.run([self.game, "--assets", self.assets, "--data-dir", data, "--frames", "3"])
            line = next(l for l in err.splitlines() if "first frame presented" in l)
            steady = float(line.split("steady clock ")[1].split()[0])
            self.note("first_game", steady - spawned)
            # The plain program draws with the renderer the game took here.
            window = next(l for l in err.splitlines() if "renderer " in l and "window " in l)
            renderer = "software" if "(software)" in window else "accelerated"
            self.renderer = renderer
            spawned, out, _ = self.run([self.plain, "first", self.picture, self.font, renderer])
            self.note("first_plain", parse(out)["presented"] - spawned)

    def menu(self):
        log("start to the main menu's buttons (a first start: the language, the scroll, New Game)")
        for _ in range(self.runs):
            v = self.drive("menu")
            wall = v["buttons_usable"] - v["spawned"]
            self.note("menu_wall", wall)
            self.note("menu_designed", v["designed_logo_scroll_loading"])
            self.note("menu_own", wall - v["designed_logo_scroll_loading"])
            self.note("menu_language", v["language_usable"] - v["spawned"])

    def continue_run(self):
        log("Continue pressed to the first line (a run three answers in)")
        template = self.data("continue-template")
        self.drive("prepare", data=template)
        for _ in range(self.runs):
            data = self.data("continue")
            shutil.copytree(template, data)
            v = self.drive("continue", data=data)
            wall = v["line_presented"] - v["continue_tapped"]
            waited = v["line_presented"] - v["event_staged"]  # the event's presentation delay
            delay = 0.75 if waited >= 0.75 else 0.25 if waited >= 0.25 else 0.0
            # The game's own part of the way: Continue to the status page's Go, less its fade;
            # Go to the event staged (the loading screen and the play screen); staged to the line
            # shown, less the event's delay. The loading screen's hide plays beside the delay.
            own = (v["go_usable"] - v["continue_tapped"] - v["designed_status_fade"]) + \
                (v["event_staged"] - v["go_tapped"]) + (waited - delay)
            self.note("continue_wall", wall)
            self.note("continue_designed", wall - own)
            self.note("continue_own", own)
            self.note("continue_go_to_staged", v["event_staged"] - v["go_tapped"])

    def waiting(self):
        log("an event waiting for its answer, 15 s: silent, with music, and a silent game's memory")
        silent_assets = self.scratch / "assets-without-music"
        if not silent_assets.exists():
            (silent_assets / "Sounds").mkdir(parents=True)
            for entry in self.assets.iterdir():
                if entry.name != "Sounds":
                    (silent_assets / entry.name).symlink_to(entry.resolve())
            (silent_assets / "Sounds" / "SFX").symlink_to((self.assets / "Sounds" / "SFX").resolve())
        for _ in range(self.runs):
            v = self.drive("wait", sound=False)
            self.note("wait_cpu_silent", v["cpu_waiting_15s"])
            v = self.drive("wait", sound=True)
            if not v.get("audio"):
                raise RuntimeError("SDL's dummy sound device did not open")
            self.note("wait_cpu_music", v["cpu_waiting_15s"])
            self.note("mem_music", v["peak_mib"])
            v = self.drive("wait", assets=silent_assets, sound=True)
            self.note("mem_silent", v["peak_mib"])

    def typing(self):
        log("a line typing on the software renderer, 5 s: the game and the plain program in turn")
        for _ in range(self.runs):
            v = self.drive("typing", sound=False)
            self.note("typing_game", v["cpu_typing"] / v["typing_seconds"] * 5)
            _, out, _ = self.run([self.plain, "typing", self.picture, self.font, "5"], sound=False)
            self.note("typing_plain", parse(out)["cpu"])

    def semester(self):
        runs = min(self.runs, 3)
        log(f"the whole first semester in the window (software renderer), {runs} runs of about a minute")
        for _ in range(runs):
            v = self.drive("semester")
            self.note("semester_peak", v["peak_mib"])
            self.note("semester_events", v["events"])

    def answers(self):
        log("one answer, tap to the next event staged (bench_answer)")
        for _ in range(self.runs):
            _, out, _ = self.run([self.answer, "--benchmark_format=json"], sound=False)
            bench = json.loads(out)["benchmarks"][0]
            self.note("answer_p99_ms", bench["cpu_p99_us"] / 1000.0)  # the main thread's own work
            self.note("answer_wall_p99_ms", bench["p99_us"] / 1000.0)
            self.note("answer_median_ms", bench["cpu_median_us"] / 1000.0)

    def sounds(self):
        """The packaged Sounds/ folder, and what the same sounds took as 16-bit WAV."""
        packaged = wav = 0
        for f in (self.assets / "Sounds").rglob("*"):
            if f.is_file():
                packaged += f.stat().st_size
                if f.suffix == ".ogg":
                    wav += 44 + 4 * ogg_frames(f.read_bytes())
                elif f.suffix == ".wav":
                    wav += f.stat().st_size
        self.raw["sounds_packaged"] = [packaged]
        self.raw["sounds_wav"] = [wav]


def ogg_frames(data):
    """Frames a stream plays: its LOOPLENGTH when it marks a loop, else its last granule."""
    marker = data.find(b"LOOPLENGTH=")
    if marker >= 0:
        digits = data[marker + 11:marker + 31].split(b"\x00")[0]
        return int(bytes(c for c in digits if 48 <= c <= 57))
    last = data.rfind(b"OggS")
    return struct.unpack_from("<q", data, last + 6)[0]


def table(b):
    m = b.median
    rows = []

    def row(what, aim, measured, beside, ok):
        rows.append(f"| {what} | {aim} | {measured} | {beside} | {'yes' if ok else '**no**'} |")

    first_ratio = m("first_game") / m("first_plain")
    row("start to the first presented frame", "≤ 1.2× the plain program",
        f"{m('first_game') * 1000:.0f} ms ({first_ratio:.2f}×)",
        f"plain {m('first_plain') * 1000:.0f} ms, both on the {b.renderer} renderer",
        first_ratio <= 1.2)
    row("start to the main menu's buttons usable", "≤ 0.5 s",
        f"{m('menu_own'):.2f} s of the game's own", f"{m('menu_wall'):.2f} s in all, of it {m('menu_designed'):.2f} s "
        f"the logo, the loading screen's hide and the opening scroll (a first menu plays it whole); "
        f"language panel at {m('menu_language'):.2f} s",
        m("menu_own") <= 0.5)
    row("Continue pressed to the first line presented", "≤ 0.3 s",
        f"{m('continue_own'):.2f} s of the game's own", f"{m('continue_wall'):.2f} s in all, of it "
        f"{m('continue_designed'):.2f} s the status page's fade and the line's delay; Go to the event staged "
        f"{m('continue_go_to_staged'):.2f} s", m("continue_own") <= 0.3)
    row("CPU over 15 s of an event waiting for an answer", "≤ 0.02 s", f"{m('wait_cpu_silent'):.3f} s silent",
        f"{m('wait_cpu_music'):.3f} s with the music playing", m("wait_cpu_silent") <= 0.02)
    typing_ratio = m("typing_game") / m("typing_plain")
    row("CPU while a line types (software renderer, 5 s)", "≤ 1.2× the plain program",
        f"{m('typing_game'):.2f} s ({typing_ratio:.2f}×)", f"plain {m('typing_plain'):.2f} s", typing_ratio <= 1.2)
    row("peak memory over a whole semester in the window", "≤ 64 MB",
        f"{m('semester_peak') * 1.048576:.1f} MB", f"{m('semester_events'):.0f} events, with music",
        m("semester_peak") * 1.048576 <= 64)
    row("one answer, tap to the next event staged, p99", "≤ 1 ms main-thread work",
        f"{m('answer_p99_ms'):.3f} ms of the main thread's CPU",
        f"median {m('answer_median_ms'):.3f} ms; p99 of the wall time {m('answer_wall_p99_ms'):.3f} ms",
        m("answer_p99_ms") <= 1)
    extra = (m("mem_music") - m("mem_silent")) * 1.048576
    row("memory while music plays, above a silent game", "≤ 5 MB", f"{extra:+.1f} MB",
        f"{m('mem_music') * 1.048576:.1f} MB against {m('mem_silent') * 1.048576:.1f} MB", extra <= 5)
    ratio = m("sounds_packaged") / m("sounds_wav")
    row("the packaged Sounds/ folder", "≤ 1/10 of the WAVs", f"{m('sounds_packaged') / 1e6:.1f} MB ({ratio:.3f})",
        f"{m('sounds_wav') / 1e6:.1f} MB as 16-bit WAV", ratio <= 0.1)
    head = ["| What | Aim | Measured (median) | Beside it | Met |", "|---|---|---|---|---|"]
    return "\n".join(head + rows)


def with_display(run):
    if os.environ.get("DISPLAY"):
        return run()
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    os.environ["DISPLAY"] = ":" + number
    log("virtual display", os.environ["DISPLAY"])
    try:
        return run()
    finally:
        xvfb.terminate()
        xvfb.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"), help="the build tree (default build/)")
    parser.add_argument("--runs", type=int, default=5, help="runs a figure (default 5)")
    parser.add_argument("--out", help="also write the table and the raw runs to this file")
    args = parser.parse_args()
    build = Path(args.build).resolve()
    for need in ["app/tavik", "bench/tavik-figures", "bench/bench_answer", "assets/Scenes/Boot.json"]:
        if not (build / need).exists():
            sys.exit(f"figures: {build / need} is missing: build the tree first (cmake --build {build})")

    def run():
        with tempfile.TemporaryDirectory(prefix="tavik-figures-") as scratch:
            b = Bench(build, args.runs, Path(scratch))
            b.build_plain()
            for step in (b.sounds, b.first_frame, b.menu, b.continue_run, b.waiting, b.typing, b.answers, b.semester):
                step()
            return b

    b = with_display(run)
    text = table(b)
    raw = "\n".join(f"- {k}: " + ", ".join(f"{v:.4g}" for v in vs) for k, vs in sorted(b.raw.items()))
    print(text)
    print("\nRuns:\n" + raw)
    if args.out:
        Path(args.out).write_text(text + "\n\nRuns:\n" + raw + "\n")


if __name__ == "__main__":
    main()
