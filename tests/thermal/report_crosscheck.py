#!/usr/bin/env python3
"""Checks `tracauto --report thermal` against a thermal calculation written
here from the handbook's steps, for a few hundred random engines of every
kind (petrol, turbocharged petrol, diesel, turbocharged diesel with and
without intercooling, both chambers, both speed units).

Every numeric result and every `state.` value must agree to 1e-9 relative
(1e-12 absolute near zero). The field texts, the usual/unusual marks, the
range labels and the combustion equation are rebuilt from the report's own
numbers, so that they are checked without depending on the last bits.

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

REL = 1e-9
ABS = 1e-12
F_RAD = 30 / math.pi  # rad/s to min⁻¹


class Refused(Exception):
    pass


def pw(a, b):
    """b to the real power a, the way the program raises every real power."""
    if not b > 0:
        raise Refused("power of a non-positive base")
    return math.exp(a * math.log(b))


def round_half_even(x):
    return int(round(x))


# ---------------------------------------------------------------------------
# Kinds, limits, typical ranges

def motor_kind(sw):
    if not sw["diesel"]:
        return 1
    return 3 if sw["nadduv"] else 2


def by_kind(kind, petrol, diesel, turbo):
    return {1: petrol, 2: diesel, 3: turbo}[kind]


def limits(name, sw, P0):
    k = motor_kind(sw)
    d = sw["diesel"]
    table = {
        "T0": (203, 333),
        "dT": by_kind(k, (5, 25), (20, 40), (0, 10)),
        "P0": (0.05, 1.2),
        "Tg": by_kind(k, (900, 1100), (600, 800), (700, 900)),
        "Kvn": by_kind(k, (0.75, 0.87), (0.80, 0.90), (0.82, 0.95)),
        "B2Q": (2.5, 4.0),
        "Vzar": (50, 130),
        "nk": (1.4, 1.8) if sw["ohl"] else (1.8, 2.0),
        "Hn": (41500, 42500) if d else (43500, 44500),
        "a": by_kind(k, (0.85, 0.95), (1.15, 1.30), (1.20, 1.65)),
        "ksi": (0.70, 0.90) if d else (0.85, 0.95),
        "Lp": by_kind(k, (3.2, 4.2), (1.7, 2.5), (1.4, 1.8)),
        "n2": (1.18, 1.28) if d else (1.25, 1.33),
        "nu": (0.92, 0.96) if d else (0.94, 0.97),
    }
    if name == "Pg":
        f = by_kind(k, (1.1, 1.25), (1.05, 1.2), (1.1, 1.25))
        return (P0 * f[0], P0 * f[1])
    if name == "Pk":
        return (P0 * 1.5, P0 * 2.5)
    return table[name]


# (range, label decimals or None when coloured without a label)
def typical(name, sw, Pin):
    k = motor_kind(sw)
    d = sw["diesel"]
    rows = {
        "Pa": (tuple(Pin * f for f in by_kind(k, (0.78, 0.88), (0.85, 0.88), (0.90, 0.96))), 3),
        "Pb": (by_kind(k, (0.3, 0.5), (0.2, 0.5), (0.2, 0.5)), 1),
        "Pc": (by_kind(k, (0.8, 2.0), (3.0, 4.5), (5.0, 8.0)), 1),
        "Pz": (by_kind(k, (3.0, 5.5), (5.0, 7.0), (7.0, 12.0)), 1),
        "Ta": (by_kind(k, (340, 400), (310, 350), (325, 425)), 0),
        "Tc": (by_kind(k, (600, 800), (700, 900), (850, 1050)), 0),
        "Tz": (by_kind(k, (2300, 2800), (1800, 2200), (1900, 2300)), 0),
        "Tb": (by_kind(k, (1200, 1700), (1100, 1200), (1200, 1400)), 0),
        "Yg": (by_kind(k, (0.06, 0.12), (0.02, 0.06), (0, 0.04)), 2),
        "n1": (by_kind(k, (1.30, 1.38), (1.34, 1.40), (1.36, 1.42)), 2),
        "mu": ((1.01, 1.06) if d else (1.02, 1.12), 2),
        "Pii": (by_kind(k, (0.7, 1.6), (0.6, 1.1), (0.8, 2.2)), 1),
        "Pe": (by_kind(k, (0.5, 1.3), (0.55, 0.85), (0.7, 1.75)), 2),
        "KPDm": (by_kind(k, (0.7, 0.9), (0.7, 0.82), (0.8, 0.9)), 2),
        "KPDi": ((0.40, 0.52) if d else (0.28, 0.38), 2),
        "KPDe": ((0.35, 0.48) if d else (0.22, 0.33), 2),
        "gi": ((165, 220) if d else (235, 290), 0),
        "geMot": ((200, 280) if d else (290, 350), 0),
        "Nl": (by_kind(k, (20, 45), (7, 13), (15, 22)), 0),
        "Del": ((9, 11), 0),
        "roMot": ((1.4, 1.8), 1),
        "Tgs": (by_kind(k, (900, 1100), (600, 800), (700, 900)), None),
        "dTgs": ((-5, 5), None),
    }
    return rows.get(name)


# Results in table order with the decimals of their field (None: no field).
RESULTS = [
    ("Pin", None), ("Tk", 1), ("Yg", 3), ("Ta", 1), ("Ro0", 3), ("dPa", 3), ("Pa", 3),
    ("n1", 3), ("Pc", 3), ("Tc", 1), ("ll0", 3), ("L0", 3), ("Ma", 3), ("Mg", 3),
    ("Mc", 3), ("M", 3), ("Mz", 3), ("mu", 3), ("Cvc", 3), ("dHu", None), ("Az", None),
    ("Bz", None), ("Cz", None), ("Tz", 1), ("Cpvz", 3), ("Pz", 3), ("roMot", 3),
    ("Del", 3), ("Pb", 3), ("Tb", 1), ("Phi", 3), ("Pii", 3), ("Pm", 3), ("Pe", 3),
    ("KPDm", 3), ("KPDi", 3), ("KPDe", 3), ("gi", 1), ("geMot", 0), ("GtMot", 2),
    ("Vh", 3), ("Vc", 3), ("Vl", 3), ("Nl", 1), ("D", 3), ("S", None), ("R", 3),
    ("L", 3), ("Tgs", 1), ("dTgs", 1),
]
STATE = ["Pg", "Pa", "Pc", "Pz", "Pb", "Vh", "Vc", "Va", "Vz", "n1", "n2", "lam", "Rm", "Dm", "KPDm"]


# ---------------------------------------------------------------------------
# The calculation

def thermal(x, sw):
    """x: the inputs as read; sw: the switches. Returns (results, state)."""
    kind = motor_kind(sw)
    diesel = sw["diesel"]
    F = F_RAD if sw["Measure"] == 1 else 1.0

    eps = x["E"]
    if not eps > 1:
        raise Refused("E")
    if not x["nnMot"] > 0:
        raise Refused("nn")
    takt = round_half_even(x["takt"]) if math.isfinite(x["takt"]) else 0
    cyl = round_half_even(x["i"]) if math.isfinite(x["i"]) else 0
    # A two- or four-stroke cycle; up to 24 cylinders, as the dynamics add them.
    if takt not in (2, 4) or not 1 <= cyl <= 24:
        raise Refused("takt/i")
    # A moving piston, no faster than the wizards take it.
    if not 0 < x["Vp"] <= 30:
        raise Refused("Vp")
    # Compression heats the charge: n1 = 1.41 - 100/n above 1.
    if x["nnMot"] < (27 if sw["Measure"] == 1 else 250):
        raise Refused("nn below n1 = 1")
    if not x["SD"] > 0 or not x["RL"] > 0 or not x["Nen"] > 0:
        raise Refused("SD/RL/Ne")
    # Plausible ranges of the inputs without limits of their own.
    if x["Nen"] > 10000 or x["SD"] > 5 or x["RL"] > 0.5:
        raise Refused("Ne/SD/RL beyond plausible")
    if x["nnMot"] > (3000 if sw["Measure"] == 1 else 30000):
        raise Refused("nn beyond plausible")

    r = {}
    T0, P0 = x["T0"], x["P0"]
    # 1. intake state
    if sw["nadduv"]:
        nk, Pk = x["nk"], x["Pk"]
        r["Tk"] = T0 * pw((nk - 1) / nk, Pk / P0)
        r["Pin"] = Pk
    else:
        r["Tk"] = T0
        r["Pin"] = P0
    Tk, Pin = r["Tk"], r["Pin"]
    # 2-6. residual gases, end of intake
    r["Yg"] = x["Pg"] * Tk / (Pin * x["Tg"] * x["Kvn"] * (eps - 1))
    Yg = r["Yg"]
    r["Ta"] = (Tk + x["dT"] + Yg * x["Tg"]) / (1 + Yg)
    r["Ro0"] = Pin * 1e6 / (287.1 * Tk)
    r["dPa"] = x["B2Q"] * x["Vzar"] ** 2 * r["Ro0"] * 1e-6 / 2
    r["Pa"] = Pin - r["dPa"]
    # 7-8. compression
    n1 = r["n1"] = 1.41 - 100 / (x["nnMot"] * F)
    r["Pc"] = r["Pa"] * pw(n1, eps)
    r["Tc"] = r["Ta"] * pw(n1 - 1, eps)
    # 9-12. fuel, air, charge and products
    C, H, O = (0.85, 0.15, 0.0) if kind == 1 else (0.856, 0.136, 0.008)
    r["ll0"] = (2.67 * C + 8 * H - O) / 0.23
    r["L0"] = r["ll0"] / 28.96
    a, L0 = x["a"], r["L0"]
    r["Ma"] = a * L0
    r["Mg"] = Yg * r["Ma"]
    r["Mc"] = r["Ma"] + r["Mg"]
    M = a * L0 + H / 4 + O / 32
    if a < 1:
        M += 0.21 * L0 * (1 - a)
    r["M"] = M
    r["Mz"] = M + r["Mg"]
    r["mu"] = r["Mz"] / r["Mc"]
    mu = r["mu"]
    # 13-15. combustion
    r["Cvc"] = 20.16 + 0.00174 * r["Tc"]
    Tc = r["Tc"]
    if kind == 1:
        Bz = 18.43 + 2.6 * a
        Az = 0.00155 + 0.00138 * a
        r["dHu"] = 119600 * (1 - a) * L0
        Cz = (x["ksi"] * (x["Hn"] - r["dHu"]) / ((1 + Yg) * r["Ma"]) + r["Cvc"] * Tc) / mu
    else:
        Bz = 28.43 + 0.92 / a
        Az = 0.00155 + 0.00138 / a
        Cz = (x["ksi"] * x["Hn"] / ((1 + Yg) * r["Ma"]) + (8.314 * x["Lp"] + r["Cvc"]) * Tc) / mu
    r["Az"], r["Bz"], r["Cz"] = Az, Bz, Cz
    Tz = r["Tz"] = (math.sqrt(Bz * Bz + 4 * Az * Cz) - Bz) / (2 * Az)
    r["Cpvz"] = Bz + Az * Tz
    # 16-17. compression and expansion terms
    U = (1 - 1 / pw(n1 - 1, eps)) / (n1 - 1)
    n2, Lp, Pc = x["n2"], x["Lp"], r["Pc"]
    if not diesel:
        r["Pz"] = mu * Pc * Tz / Tc
        r["Pb"] = r["Pz"] / pw(n2, eps)
        r["Tb"] = Tz / pw(n2 - 1, eps)
        W = Lp * (1 - 1 / pw(n2 - 1, eps)) / (n2 - 1)
        r["Phi"] = (W - U) * Pc / (eps - 1)
        r["Pm"] = 0.04 + 0.013 * x["Vp"]
    else:
        r["Pz"] = Lp * Pc
        ro = r["roMot"] = mu * Tz / (Lp * Tc)
        de = r["Del"] = eps / ro
        r["Pb"] = r["Pz"] / pw(n2, de)
        r["Tb"] = Tz / pw(n2 - 1, de)
        W = Lp * ro * (1 - 1 / pw(n2 - 1, de)) / (n2 - 1)
        r["Phi"] = (Lp * (ro - 1) + W - U) * Pc / (eps - 1)
        r["Pm"] = 0.09 + (0.014 if sw["kamera"] == 1 else 0.012) * x["Vp"]
    if not r["Pb"] / x["Pg"] > 0:
        raise Refused("Pb")
    # 18. residual gas check
    r["Tgs"] = r["Tb"] / pw(1 / 3, r["Pb"] / x["Pg"])
    r["dTgs"] = (x["Tg"] - r["Tgs"]) * 100 / x["Tg"]
    # 19-21. indicated and effective figures
    r["Pii"] = x["nu"] * r["Phi"] - x["Pg"] + r["Pa"]
    if not r["Phi"] > 0:
        raise Refused("P'i")
    if not r["Pii"] > 0:
        raise Refused("Pi")
    r["Pe"] = r["Pii"] - r["Pm"]
    if not r["Pe"] > 0:
        raise Refused("Pe")
    r["KPDm"] = r["Pe"] / r["Pii"]
    r["KPDi"] = a * r["ll0"] * r["Pii"] * 1000 / (x["Hn"] * x["Kvn"] * r["Ro0"])
    if not r["KPDi"] < 1:
        raise Refused("KPDi")
    r["KPDe"] = r["KPDi"] * r["KPDm"]
    r["gi"] = 3.6e6 / (x["Hn"] * r["KPDi"])
    r["geMot"] = r["gi"] / r["KPDm"]
    r["GtMot"] = r["geMot"] * x["Nen"] / 1000
    # 22-23. cylinder and crank
    r["Vh"] = 30 * takt * x["Nen"] / (r["Pe"] * x["nnMot"] * F * cyl)
    r["Vl"] = cyl * r["Vh"]
    r["Vc"] = r["Vh"] / (eps - 1)
    r["Nl"] = x["Nen"] / r["Vl"]
    r["D"] = pw(1 / 3, 4 * r["Vh"] / (math.pi * x["SD"]))
    r["S"] = x["SD"] * r["D"]
    r["R"] = r["S"] / 2
    r["L"] = r["R"] / x["RL"]
    for name, v in r.items():
        if not math.isfinite(v):
            raise Refused(name + " not finite")
    # A result field holds eight characters.
    for name, d in RESULTS:
        if d is None or (name in ("roMot", "Del") and not diesel) or (name == "dHu" and diesel):
            continue
        if name == "Tk" and not sw["nadduv"]:
            continue
        if len(fixed(r[name], d)) > 8:
            raise Refused(name + " does not fit its field")

    st = {
        "Pg": x["Pg"], "Pa": r["Pa"], "Pc": r["Pc"], "Pz": r["Pz"], "Pb": r["Pb"],
        "Vh": r["Vh"], "Vc": r["Vc"], "Va": r["Vc"] + r["Vh"],
        "Vz": r["roMot"] * r["Vc"] if diesel else r["Vc"],
        "n1": n1, "n2": n2, "lam": x["RL"], "Rm": r["R"] / 10, "Dm": r["D"] / 10,
        "KPDm": r["KPDm"],
    }
    return r, st


# ---------------------------------------------------------------------------
# Texts as the window writes them

def fixed(value, decimals):
    """Fixed point, halves of the stored value away from zero, no '-0'."""
    q = Decimal(value).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    if q == 0:
        q = abs(q)
    return "{:f}".format(q)


def round_n(decimals, value):
    return float(Decimal(value).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP))


def near_half(value, decimals):
    """True when the value lies within a hair of a rounding half, where
    extended precision and exact decimals may part ways."""
    scaled = abs(Decimal(value).scaleb(decimals))
    frac = scaled - int(scaled)
    return abs(frac - Decimal("0.5")) < Decimal("1e-9") * max(Decimal(1), scaled)


def general(value):
    """General format, up to 15 significant digits, no trailing zeros."""
    if value == 0:
        return "0"
    text = "%.15g" % value
    if "e" in text or "E" in text:
        return None  # exponent form is the platform's business
    return text


def in_limits(value, lo, hi):
    return lo * 0.9999 <= value and value * 0.9999 <= hi


def in_limits_outwards(value, lo, hi):
    """The same tolerance taken away from the range also for a negative
    limit: the only reading under which a ΔTг of exactly −5.0 is usual."""
    return lo - abs(lo) * 0.0001 <= value and value - abs(hi) * 0.0001 <= hi


# ---------------------------------------------------------------------------
# Random engines

def random_engine(rng, sw):
    """Typed texts of every input for these switches."""
    kind = motor_kind(sw)
    diesel = sw["diesel"]
    x = {}
    x["Nen"] = rng.uniform(20, 300)
    x["takt"] = rng.choice([4, 4, 4, 2, 3.5, 4.4, 2.5])
    x["i"] = rng.choice([1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 4.5, 5.5, 7.9])
    x["E"] = rng.uniform(14, 22) if diesel else rng.uniform(6, 11)
    x["Vp"] = rng.uniform(6, 14)
    x["SD"] = rng.uniform(0.7, 1.3)
    rpm = rng.uniform(1500, 3200) if diesel else rng.uniform(2500, 6500)
    x["nnMot"] = rpm / F_RAD if sw["Measure"] == 1 else rpm
    x["RL"] = rng.uniform(0.2, 0.32)

    def inside(name, P0=0.1):
        lo, hi = limits(name, sw, P0)
        pick = rng.random()
        if pick < 0.04:
            return lo
        if pick < 0.08:
            return hi
        return rng.uniform(lo, hi)

    x["P0"] = 0.1 if rng.random() < 0.6 else inside("P0")
    for name in ["T0", "dT", "Tg", "Kvn", "B2Q", "Vzar", "Hn", "a", "ksi", "Lp", "n2", "nu"]:
        x[name] = inside(name)
    x["Pg"] = inside("Pg", x["P0"])
    if sw["nadduv"]:
        x["nk"] = inside("nk")
        x["Pk"] = inside("Pk", x["P0"])
    del kind
    return x


def wild_engine(rng, sw):
    """An engine inside every limit but with odd plain inputs: compression
    ratios near 1, crawling or racing shafts, pistons too fast for their
    losses. Some of these the program must refuse, the rest compute."""
    x = random_engine(rng, sw)
    x["E"] = 1 + 10 ** rng.uniform(-3, 1.6)
    rpm = 10 ** rng.uniform(1.7, 4.5)
    x["nnMot"] = rpm / F_RAD if sw["Measure"] == 1 else rpm
    x["Vp"] = rng.uniform(-20, 80)
    x["SD"] = 10 ** rng.uniform(-2, 1)
    x["RL"] = 10 ** rng.uniform(-2, 0.5)
    x["Nen"] = 10 ** rng.uniform(-2, 4)
    return x


def as_text(value, rng):
    text = repr(float(value))
    if text.endswith(".0") and rng.random() < 0.5:
        text = text[:-2]
    if "." in text and rng.random() < 0.25:
        text = text.replace(".", ",")  # the other separator
    return text


def read_back(text):
    return float(text.replace(",", "."))


def dotted(text):
    """A shown text with "." for the decimal separator of the user's locale."""
    return re.sub(r"(?<=\d),(?=\d)", ".", text)


def switch_sets():
    for diesel in (False, True):
        for nadduv in (False, True):
            for ohl in (False, True):
                for kamera in (0, 1):
                    for measure in (0, 1):
                        yield {"diesel": diesel, "nadduv": nadduv, "ohl": ohl,
                               "kamera": kamera, "Measure": measure}


def switch_args(sw):
    return ["motor=" + ("diesel" if sw["diesel"] else "petrol"),
            "nadduv=%d" % sw["nadduv"], "ohl=%d" % sw["ohl"],
            "kamera=%d" % sw["kamera"], "Measure=%d" % sw["Measure"]]


# ---------------------------------------------------------------------------
# Comparison

def close(got, want):
    if got == want:
        return True
    if not (math.isfinite(got) and math.isfinite(want)):
        return False
    return abs(got - want) <= max(REL * max(abs(got), abs(want)), ABS)


def check_case(binary, args, sw, x):
    """Runs one report and returns a list of problems (empty when it agrees)."""
    proc = subprocess.run([binary, "--report", "thermal"] + args, capture_output=True, timeout=30)
    out = proc.stdout.decode("utf-8")
    err = proc.stderr.decode("utf-8")
    problems = []
    try:
        want, want_state = thermal(x, sw)
    except (Refused, ZeroDivisionError, OverflowError, ValueError) as why:
        if proc.returncode != 2 or out or not err.strip():
            problems.append("expected a refusal (%s), got status %d, stderr %r"
                            % (why, proc.returncode, err))
        return problems
    if proc.returncode != 0 or err:
        return ["status %d, stderr %r" % (proc.returncode, err)]

    lines = out.split("\n")
    if lines[-1] != "":
        problems.append("output does not end with a line break")
    lines = lines[:-1]
    diesel = sw["diesel"]
    names = [n for n, _ in RESULTS
             if not ((n in ("roMot", "Del") and not diesel) or (n == "dHu" and diesel))]
    expected_count = len(names) + 1 + len(STATE)
    if len(lines) != expected_count:
        return problems + ["%d lines, expected %d" % (len(lines), expected_count)]

    decimals = dict(RESULTS)
    got = {}
    for name, line in zip(names, lines):
        cols = line.split("\t")
        if len(cols) != 5 or cols[0] != name:
            problems.append("line %r, expected 5 columns for %s" % (line, name))
            continue
        _, value_text, text, usual, label = cols
        text, label = dotted(text), dotted(label)
        value = float(value_text)
        got[name] = value
        if value_text != "%.17g" % value:
            problems.append("%s written as %r, not 17 significant digits" % (name, value_text))
        if not close(value, want[name]):
            problems.append("%s = %r, expected %r" % (name, value, want[name]))
        # The field text, from the report's own number.
        d = decimals[name]
        if name == "Tk" and not sw["nadduv"]:
            d = None
        want_text = "" if d is None else fixed(value, d)
        if text != want_text and not (d is not None and near_half(value, d)):
            problems.append("%s text %r, expected %r" % (name, text, want_text))
        # Typical range and colour.
        t = typical(name, sw, got["Pin"] if "Pin" in got else want["Pin"])
        if t is None:
            if usual or label:
                problems.append("%s has no typical range but shows %r %r" % (name, usual, label))
            continue
        (lo, hi), rd = t
        want_label = "" if rd is None else fixed(lo, rd) + "…" + fixed(hi, rd)
        if label != want_label:
            problems.append("%s range %r, expected %r" % (name, label, want_label))
        v = round_n(decimals[name], value)
        rlo, rhi = (lo, hi) if rd is None else (round_n(rd, lo), round_n(rd, hi))
        want_usual = "usual" if in_limits(v, rlo, rhi) else "unusual"
        borderline = near_half(value, decimals[name]) or \
            abs(v * 0.9999 - rhi) < 1e-9 * max(1, abs(rhi)) or \
            abs(rlo * 0.9999 - v) < 1e-9 * max(1, abs(v)) or \
            in_limits(v, rlo, rhi) != in_limits_outwards(v, rlo, rhi)
        if usual != want_usual and not borderline:
            problems.append("%s = %r marked %r, expected %r (range %r…%r)"
                            % (name, value, usual, want_usual, lo, hi))

    # The combustion equation, from the report's own coefficients.
    cols = lines[len(names)].split("\t")
    parts = [(6, got.get("Az")), (2, got.get("Bz")), (1, got.get("Cz"))]
    if len(cols) != 2 or cols[0] != "lTz":
        problems.append("bad lTz line %r" % lines[len(names)])
    elif all(v is not None for _, v in parts):
        texts = [general(round_n(d, v)) for d, v in parts]
        if None not in texts and not any(near_half(v, d) for d, v in parts):
            want_eq = "%s∙Tz² + %s∙Tz – %s = 0" % tuple(texts)
            if dotted(cols[1]) != want_eq:
                problems.append("lTz %r, expected %r" % (cols[1], want_eq))

    for name, line in zip(STATE, lines[len(names) + 1:]):
        cols = line.split("\t")
        if len(cols) != 2 or cols[0] != "state." + name:
            problems.append("line %r, expected state.%s" % (line, name))
            continue
        value = float(cols[1])
        if not close(value, want_state[name]):
            problems.append("state.%s = %r, expected %r" % (name, value, want_state[name]))
    return problems


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    binary = sys.argv[1]
    per_kind = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 20240611
    rng = random.Random(seed)

    cases = []
    for sw in switch_sets():
        # The demonstration engine of the kind, then random ones.
        cases.append((switch_args(sw), sw, None))
        for _ in range(per_kind):
            typed = {k: as_text(v, rng) for k, v in random_engine(rng, sw).items()}
            args = switch_args(sw) + ["%s=%s" % kv for kv in typed.items()]
            cases.append((args, sw, {k: read_back(v) for k, v in typed.items()}))
        for _ in range(max(1, per_kind // 4)):
            typed = {k: as_text(v, rng) for k, v in wild_engine(rng, sw).items()}
            args = switch_args(sw) + ["%s=%s" % kv for kv in typed.items()]
            cases.append((args, sw, {k: read_back(v) for k, v in typed.items()}))

    demo = {
        1: dict(Nen=85, takt=4, i=8, E=6.7, Vp=8.5, SD=0.87, nnMot=3200, RL=0.254, T0=293, dT=20,
                P0=0.1, Pg=0.11, Tg=1050, Kvn=0.8, B2Q=3.0, Vzar=95, nk=1.8, Pk=0.17, Hn=44000,
                a=0.92, ksi=0.9, Lp=4.1, n2=1.26, nu=0.96),
        2: dict(Nen=60, takt=4, i=4, E=16, Vp=9.2, SD=1.136, nnMot=2200, RL=0.272, T0=293, dT=20,
                P0=0.1, Pg=0.105, Tg=750, Kvn=0.8, B2Q=2.6, Vzar=65, nk=1.8, Pk=0.17, Hn=42000,
                a=1.3, ksi=0.78, Lp=1.7, n2=1.27, nu=0.96),
        3: dict(Nen=77, takt=4, i=4, E=15.1, Vp=9.2, SD=1.136, nnMot=2200, RL=0.272, T0=293, dT=10,
                P0=0.1, Pg=0.11, Tg=750, Kvn=0.92, B2Q=2.7, Vzar=90, nk=1.8, Pk=0.17, Hn=42000,
                a=1.6, ksi=0.87, Lp=1.5, n2=1.26, nu=0.95),
    }
    ready = []
    for args, sw, x in cases:
        if x is None:
            x = dict(demo[motor_kind(sw)])
            if sw["Measure"] == 1:  # the demonstration types its speed in rad/s, five digits
                x["nnMot"] = float("%.5g" % (x["nnMot"] * math.pi / 30))
            if sw["ohl"] and sw["nadduv"]:
                x["nk"] = 1.8  # the top of the intercooled range
        ready.append((args, sw, x))

    with ThreadPoolExecutor(max_workers=max(2, os.cpu_count() or 2)) as pool:
        results = list(pool.map(lambda c: check_case(binary, *c), ready))

    failed = 0
    refused = 0
    for (args, sw, x), problems in zip(ready, results):
        try:
            thermal(x, sw)
        except Exception:
            refused += 1
        if problems:
            failed += 1
            print("MISMATCH: %s --report thermal %s" % (binary, " ".join("'%s'" % a for a in args)))
            for p in problems[:25]:
                print("    " + p)
    print("%d engines checked (%d expected refusals), %d disagree (seed %d)"
          % (len(ready), refused, failed, seed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
