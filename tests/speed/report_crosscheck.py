#!/usr/bin/env python3
"""Checks `tracauto --report speed` against the external speed characteristic
computed here from its formulas, for random engines of all three kinds
(petrol, diesel with undivided and with divided chamber) in both speed units.

Every `state.` value must agree to 1e-9 relative (1e-12 absolute near zero);
every field and cell text must be the value rounded as shown, a rounding
that lies within 1e-9 of a half accepting either neighbour. Meaningless
inputs must be refused with status 2 and nothing on stdout. Under a Russian
locale the demonstrations differ only by the decimal comma of shown numbers.

Usage: report_crosscheck.py PATH/TO/tracauto [COUNT] [SEED]
"""

import math
import os
import random
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

REL = 1e-9
ABS = 1e-12

# a, b, c, c1, c2, c3, Km, km, ke, kg by engine kind
COEFF = [
    (1, 1, -1, 1.2, -1, 0.8, 1.25, 0.5, 0.625, 0.8875),
    (0.87, 1.13, -1, 1.55, -1.55, 1, 1.189225, 0.565, 0.775, 0.949375),
    (0.7, 1.3, -1, 1.35, -1.35, 1, 1.1225, 0.65, 0.675, 0.894375),
]
KM = (9550, 1000)
KN = (3.6, 1)


def whole(v):
    """Half away from zero, exactly."""
    f = Fraction(v)
    return float(math.floor(f + Fraction(1, 2))) if f >= 0 else float(math.ceil(f - Fraction(1, 2)))


def in_unit(kmh, measure):
    """A speed of a demonstration as it is typed in m/s: five significant digits."""
    return float("%.5g" % (kmh / 3.6)) if measure else kmh


def demo_nen(kind, measure):
    if kind == 0:
        mg, gmax, vmax, psi, kpd, k, b, h = 4.2, 2.25, in_unit(81, measure), 0.019, 0.9, 0.65, 1.69, 2.22
        go = mg * 1000 / (gmax - 1) * 9.81 + 9.81 * mg * 1000
        kn = KN[measure]
        return (k * b * h * vmax ** 2 / kn ** 2 + go * psi) * vmax / (kn * 1000 * kpd)
    pn1, vn1, f, fi, lamk, kpd, xe, kpdb = 14.5, in_unit(7.9, measure), 0.08, 0.6, 0.8, 0.9, 0.85, 0.82
    km = COEFF[kind][6]
    xp = (fi * lamk - f) * km / (fi * lamk * xe - f * (km - xe))
    mt = pn1 * xp * 1000 / ((fi * lamk - f) * 9.81)
    return (pn1 * 1000 + 9.81 * f * mt) * vn1 / (KN[measure] * 1000 * kpd * kpdb * xe)


def characteristic(kind, measure, Nen, nn, gen, Delno, Deltareg, DelGtx):
    """Regime values, table and scale values, or None when there is none."""
    diesel = kind > 0
    a, b, c, c1, c2, c3, Km, km, ke, kg = COEFF[kind]
    s = {"Nen": Nen}
    s["Mn"] = KM[measure] * Nen / nn
    s["Mmax"] = Km * s["Mn"]
    s["Gtn"] = Nen * gen / 1000
    if diesel:
        s["Gtx"] = DelGtx * s["Gtn"]
    s["gemin"] = kg * gen
    s["no"], s["nMmax"], s["ngemin"] = Delno * nn, km * nn, ke * nn
    s["nx"] = nn * (1 + Deltareg) if diesel else Deltareg * nn
    no, nm, ne, nx = s["no"], s["nMmax"], s["ngemin"], s["nx"]
    if diesel:
        nr = whole(nn + (nx - nn) * 0.5)
        mid = ([whole(nm + (ne - nm) / 2), ne, whole(ne + (nn - ne) / 2)] if kind == 1
               else [ne, whole(ne + (nn - ne) / 3), whole(ne + (nn - ne) * 2 / 3)])
        nd = [no, whole(no + (nm - no) / 2), nm] + mid + [nn, whole(nn + (nr - nn) / 3),
                                                         whole(nn + (nr - nn) * 2 / 3), nr, nx]
    else:
        nd = [no, whole(no + (nm - no) / 2), nm, ne, whole(ne + (nn - ne) / 2), nn, nx]
    if any(n == 0 for n in nd):
        return None
    Ne, Md, Gt, ge = [], [], [], []
    gemax, nmax, gtmax = 0.0, 0.0, s["Gtn"]
    for i, n in enumerate(nd):
        if i < 7:
            x = n / nn
            p = Nen * x * (a + b * x + c * x * x)
            g = gen * (c1 + c2 * x + c3 * x * x)
            Ne.append(p); Md.append(KM[measure] * p / n); ge.append(g); Gt.append(p * g / 1000)
            gemax, nmax, gtmax = max(gemax, g), max(nmax, n), max(gtmax, Gt[-1])
        else:
            p = Nen * (nx - n) / (nx - nn)
            Ne.append(p); Md.append(KM[measure] * p / n)
            Gt.append(s["Gtn"] + (s["Gtx"] - s["Gtn"]) * (n - nn) / (nx - nn))
            if p >= 0.005:
                ge.append(Gt[-1] * 1000 / p)
                gemax, nmax = max(gemax, ge[-1]), max(nmax, n)
            else:
                ge.append(-1.0)
    s.update(nd=nd, Ne=Ne, Md=Md, Gt=Gt, ge=ge, gemax=gemax, nmax=nmax, Gtmax=gtmax, Mdo=Md[0],
             Nex=0.0 if diesel else Ne[-1])
    return s


def shown_ok(text, value, decimals):
    """text is value rounded to `decimals` (either neighbour at a half)."""
    try:
        got = Decimal(text)
    except Exception:
        return False
    exact = Decimal(value)
    step = Decimal(1).scaleb(-decimals)
    if got == exact.quantize(step, rounding=ROUND_HALF_UP) and text == fmt(got):
        return True
    scaled = abs(value) * 10 ** decimals
    near_half = abs(scaled - math.floor(scaled) - 0.5) <= REL * max(scaled, 1)
    return near_half and abs(got - exact) <= step and text == fmt(got)


def fmt(d):
    t = format(d.normalize(), "f")
    return "0" if t in ("-0", "0") else t


def close(a, b):
    return abs(a - b) <= max(REL * max(abs(a), abs(b)), ABS)


def dotted(text):
    """A shown text with "." for the decimal separator of the user's locale."""
    return re.sub(r"(?<=\d),(?=\d)", ".", text)


def parse(out):
    """Fields and table cells as shown, but with "." whatever the locale."""
    fields, rows, state, in_grid = {}, [], {}, False
    for line in out.split("\n"):
        if line.startswith("# sgSkor"):
            in_grid = True
        elif in_grid and line:
            rows.append(dotted(line).split("\t"))
        elif in_grid:
            in_grid = False
        elif line.startswith("state."):
            name, value = line[6:].split("\t")
            vals = [float(v) for v in value.split(" ")]
            state[name] = vals if len(vals) > 1 or name in ("nd", "Ne", "Md", "Gt", "ge") else vals[0]
        elif "\t" in line:
            name, value = line.split("\t", 1)
            fields[name] = dotted(value)
    return fields, rows, state


def check(case):
    kind, measure, args, inputs = case
    proc = subprocess.run([EXE, "--report", "speed", "--state"] + args, capture_output=True, text=True)
    expected = None if inputs is None else characteristic(kind, measure, *inputs)
    problems = []
    if expected is None:
        if proc.returncode != 2 or proc.stdout or not proc.stderr:
            problems.append("not refused")
        return args, problems
    if proc.returncode != 0:
        return args, ["status %d: %s" % (proc.returncode, proc.stderr.strip())]
    fields, rows, state = parse(proc.stdout)
    for name, want in expected.items():
        got = state.get(name)
        if isinstance(want, list):
            if got is None or len(got) != len(want) or not all(close(g, w) for g, w in zip(got, want)):
                problems.append("state.%s %s != %s" % (name, got, want))
        elif got is None or not close(got, want):
            problems.append("state.%s %s != %s" % (name, got, want))
    for name, key, dec in [("txtno", "no", 0), ("txtnMmax", "nMmax", 0), ("txtMmax", "Mmax", 1),
                           ("txtngemin", "ngemin", 0), ("txtgemin", "gemin", 1), ("txtnx", "nx", 0),
                           ("txtNen", "Nen", 1), ("txtGtn", "Gtn", 1), ("txtMn", "Mn", 1)]:
        if not shown_ok(fields.get(name, ""), expected[key], dec):
            problems.append("%s %r for %r" % (name, fields.get(name), expected[key]))
    if kind > 0 and not shown_ok(fields.get("txtGtx", ""), expected["Gtx"], 1):
        problems.append("txtGtx %r" % fields.get("txtGtx"))
    if kind == 0 and "txtGtx" in fields:
        problems.append("txtGtx shown for a petrol engine")
    if len(rows) != len(expected["nd"]) + 1:
        return args, problems + ["%d rows" % len(rows)]
    for i, row in enumerate(rows[1:]):
        ok = row[0] == str(i + 1) and shown_ok(row[1], expected["nd"][i], 0)
        ok = ok and all(shown_ok(row[k], expected[key][i], 1) for k, key in ((2, "Ne"), (3, "Md"), (4, "Gt")))
        g = expected["ge"][i]
        if g == -1:
            ok = ok and row[5] == "∞"
        elif g > 9999.95:
            mantissa, _, power = row[5].partition("·10")
            ok = ok and power.isdigit() and abs(float(mantissa) * 10 ** int(power) - g) <= 0.006 * g
        else:
            ok = ok and shown_ok(row[5], g, 1)
        if not ok:
            problems.append("row %d %s" % (i + 1, row))
    return args, problems


def same_in_russian(args):
    """Under a Russian locale the shown numbers take "," and nothing else changes."""
    def run(locale):
        env = dict(os.environ, LC_ALL=locale)
        return subprocess.run([EXE, "--report", "speed", "--state"] + args, capture_output=True, text=True,
                              env=env).stdout
    plain, russian = run("C"), run("ru_RU.UTF-8")
    shown = [dotted(l) for l in russian.split("\n")]
    if shown != plain.split("\n") or "," not in russian:
        print(" ".join(args), "differs under ru_RU.UTF-8")
        return False
    return True


def random_case(rng):
    kind = rng.choice([0, 1, 2])
    measure = rng.choice([0, 1])
    speed = rng.uniform(1500, 4500) if measure == 0 else rng.uniform(150, 470)
    values = {
        "nn": speed,
        "gen": rng.uniform(190, 360),
        "Delno": rng.uniform(0.2, 0.4),
        "Deltareg": rng.uniform(0.05, 0.1) if kind else rng.uniform(1.05, 1.3),
        "DelGtx": rng.uniform(0.15, 0.35),
    }
    if rng.random() < 0.7:
        values["Nen"] = rng.uniform(15, 400)
    if rng.random() < 0.05:  # now and then a meaningless one
        values[rng.choice(["nn", "gen", "Nen", "Delno"])] = 0.0
    texts = {k: "%.6g" % v for k, v in values.items()}
    if kind == 0:
        texts.pop("DelGtx")
    args = ["motor=" + ("diesel" if kind else "petrol"), "kamera=%d" % (kind == 2), "Measure=%d" % measure]
    args += ["%s=%s" % kv for kv in texts.items()]
    read = {k: float(t) for k, t in texts.items()}
    Nen = read.get("Nen", demo_nen(kind, measure))
    inputs = (Nen, read["nn"], read["gen"], read["Delno"], read["Deltareg"], read.get("DelGtx", 0.0))
    if not (Nen > 0 and read["nn"] > 0 and read["gen"] > 0 and 0 < read["Delno"] < 1):
        return kind, measure, args, None
    return kind, measure, args, inputs


def main():
    global EXE
    EXE = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 7)
    cases = [random_case(rng) for _ in range(count)]
    # The two demonstrations with their own default power.
    for kind in (0, 1, 2):
        for measure in (0, 1):
            nn = 3200 if kind == 0 else 2200
            if measure:  # the demonstration types its speed in rad/s, five digits
                nn = float("%.5g" % (nn * math.pi / 30))
            args = ["motor=" + ("diesel" if kind else "petrol"), "kamera=%d" % (kind == 2), "Measure=%d" % measure]
            inputs = (demo_nen(kind, measure), nn, 326 if kind == 0 else 245, 0.2 if kind == 0 else 0.4,
                      1.2 if kind == 0 else 0.075, 0.25)
            cases.append((kind, measure, args, inputs))
    failures = sum(not same_in_russian(args) for _, _, args, _ in cases[-6:])
    with ThreadPoolExecutor(max_workers=2) as pool:
        for args, problems in pool.map(check, cases):
            if problems:
                failures += 1
                print(" ".join(args))
                for p in problems[:5]:
                    print("   ", p)
    print("%d of %d cases disagree" % (failures, len(cases)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
