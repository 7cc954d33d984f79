#!/usr/bin/env python3
"""The program's outputs, recorded once and compared on every run, so that a
change of structure that should change no output is seen to change none:
every report's help, the demonstrations and a seeded set of random variants
of every report (with --state), the course PDF's text of each demonstration,
the result sheet of a class list and the variant file of each demonstration.

Usage: outputs.py record|check PATH/TO/tracauto FIXTURE_DIR
Each case is one file in FIXTURE_DIR: the command, the exit status, stdout
and stderr. `check` reports every case whose output differs; a change meant
to change an output records it again and shows the difference in its commit.
"""

import os
import random
import re
import subprocess
import sys
import tempfile

REPORTS = ["thermal", "speed", "dynamics", "tractor", "automobile"]
DEMOS = {
    "thermal": [[], ["motor=diesel"], ["motor=diesel", "nadduv=1"], ["nadduv=1", "ohl=1"], ["Measure=1"]],
    "speed": [[], ["motor=petrol"], ["kamera=1"], ["Measure=1"]],
    "dynamics": [[], ["bVobr=1"], ["bNoZ=0"], ["motor=petrol"]],
    "tractor": [[], ["thermal=1"], ["Trac=1"], ["Measure=1"], ["DelTag=2"], ["thermal=1", "bVobr=1", "bNoZ=0"]],
    "automobile": [[], ["thermal=1"], ["PramUskor=3"], ["Measure=1"], ["bUniversDin=1", "LinEcon=3"],
                   ["motor=diesel"]],
}
RANDOM_COUNT = 12
SEED = 20261218
LOCALES = ["C", "ru_RU.UTF-8"]


def run(binary, args, locale):
    with tempfile.TemporaryDirectory() as config:
        env = dict(os.environ, LC_ALL=locale, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=config)
        p = subprocess.run([binary] + args, capture_output=True, env=env, timeout=300)
    return p.returncode, p.stdout, p.stderr


def help_inputs(binary, report):
    """Switches with their values and numbers with their defaults, from the help."""
    _, out, _ = run(binary, ["--report", report, "--help"], "C")
    switches, numbers = [], []
    for line in out.decode().splitlines():
        m = re.match(r"^  (\w+)=([\w|]+)\s", line)
        if m:
            switches.append((m.group(1), m.group(2).split("|")))
            continue
        m = re.match(r"^  (\w+)\s.*По умолчанию (-?\d+(?:\.\d+)?)[ .]", line)
        if m:
            numbers.append((m.group(1), m.group(2)))
    return switches, numbers


def random_args(rng, switches, numbers):
    args = []
    for name, values in switches:
        if rng.random() < 0.5:
            args.append(f"{name}={rng.choice(values)}")
    for name, default in numbers:
        if rng.random() < 0.4:
            decimals = len(default.split(".")[1]) if "." in default else 0
            value = float(default) * rng.uniform(0.8, 1.2)
            args.append(f"{name}={value:.{decimals}f}")
    return args


def cases(binary):
    """(case name, arguments, locale, what to keep: 'out' or 'pdf' or 'file')."""
    yield "help", ["--help"], "C", "out"
    yield "batch-help", ["--batch", "--help"], "C", "out"
    rng = random.Random(SEED)
    for report in REPORTS:
        yield f"{report}-help", ["--report", report, "--help"], "C", "out"
        for k, demo in enumerate(DEMOS[report]):
            for locale in LOCALES:
                yield f"{report}-demo{k}-{locale}", ["--report", report] + demo + ["--state"], locale, "out"
        switches, numbers = help_inputs(binary, report)
        for k in range(RANDOM_COUNT):
            args = random_args(rng, switches, numbers)
            yield f"{report}-random{k:02}", ["--report", report] + args + ["--state"], "C", "out"
    for report in ["thermal", "tractor", "automobile"]:
        for k, demo in enumerate(DEMOS[report][:2]):
            for locale in LOCALES:
                yield (f"{report}-pdf{k}-{locale}", ["--report", report] + demo + ["student=Иванов И. И.", "group=АТ-31"],
                       locale, "pdf")
            yield f"{report}-variant{k}", ["--report", report] + demo, "C", "variant"
    yield "class-sheet", [], "C", "batch"


CLASS_LIST = """calculation;student;group;Pn1;vn1;mg;Gmax;Tg;E;motor
tractor;Иванов И. И.;АТ-31;14,5;7,9;;;;;diesel
tractor;Петров П. П.;АТ-31;20;8,2;;;;;petrol
automobile;Сидоров С. С.;АТ-32;;;3,5;1,4;;;
automobile;Кузнецов К. К.;АТ-32;;;5;1,5;;;diesel
thermal;Смирнов С. С.;АТ-33;;;;;800;16;diesel
thermal;Попов П. П.;АТ-33;;;;;0;;
tractor;Орлов О. О.;АТ-33;1000;;;;;;
"""


def output_of(binary, args, locale, keep):
    with tempfile.TemporaryDirectory() as tmp:
        if keep == "pdf":
            pdf = os.path.join(tmp, "out.pdf")
            code, out, err = run(binary, args + ["--pdf", pdf], locale)
            text = b""
            if os.path.exists(pdf):
                text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True).stdout
                # The title page's date is the day the PDF was made.
                text = re.sub(rb"\b\d\d\.\d\d\.\d{4}\b", b"DD.MM.YYYY", text)
            return code, text, err
        if keep == "variant":
            tav = os.path.join(tmp, "v.tav")
            code, out, err = run(binary, args + ["--save-variant", tav], locale)
            text = open(tav, "rb").read() if os.path.exists(tav) else b""
            return code, out + text, err
        if keep == "batch":
            lst = os.path.join(tmp, "class.csv")
            with open(lst, "w", encoding="utf-8") as f:
                f.write(CLASS_LIST)
            return run(binary, ["--batch", lst], locale)
        return run(binary, args, locale)


def render(args, code, out, err):
    return (b"$ tracauto " + " ".join(args).encode() + b"\n# exit " + str(code).encode() + b"\n# stdout\n" + out +
            b"\n# stderr\n" + err)


def main():
    mode, binary, folder = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(folder, exist_ok=True)
    differ = []
    for name, args, locale, keep in cases(binary):
        text = render(args, *output_of(binary, args, locale, keep))
        path = os.path.join(folder, name + ".txt")
        if mode == "record":
            with open(path, "wb") as f:
                f.write(text)
        elif not os.path.exists(path) or open(path, "rb").read() != text:
            differ.append(name)
    if differ:
        print("Outputs that changed: " + ", ".join(differ))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
