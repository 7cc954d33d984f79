#!/usr/bin/env python3
"""Checks `tracauto --report dynamics` against the engine dynamics written
here from the formulas, for random engines of every kind (petrol, diesel,
turbocharged or not, both speed units, in-line and V with any bank angle,
one to twelve cylinders) and random exhaust angles, masses and flywheel data.

The thermal results come from `tracauto --report thermal` for the same
engine. Every `state.` value of the dynamics report must agree with the
calculation here to 1e-9 relative (1e-9 of the peak pressure absolute near
zero); every table cell and field is rebuilt from the report's own numbers (read
with "." whatever the decimal separator of the locale).

Usage: report_crosscheck.py PATH/TO/tracauto [COUNT] [SEED]
"""

import math
import random
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal

REL = 1e-9


def pw(a, b):
    return math.exp(a * math.log(b))


def half_even(x):
    return int(round(x))


# ---------------------------------------------------------------------------
# The calculation

def volume(s, fi):
    lam = s["lam"]
    fr = fi * math.pi / 180
    beta = math.asin(lam * math.sin(fr))
    return s["Vc"] + s["Vh"] / 2 * ((1 - math.cos(fr)) + (1 - math.cos(beta)) / lam)


def bezier(t, a0, a1, a2, a3):
    u = 1 - t
    return u ** 3 * a0 + 3 * t * u * u * a1 + 3 * t * t * u * a2 + t ** 3 * a3


def points(s, diesel, psi):
    V = lambda fi: volume(s, fi)
    Vc, Vh, Vz, Va, Pz, n1, n2 = s["Vc"], s["Vh"], s["Vz"], s["Va"], s["Pz"], s["n1"], s["n2"]
    r = {}
    r["FiB1"] = 540 - psi
    r["Vb1"] = V(r["FiB1"])
    if diesel:
        r["Vc1"] = Vc + 0.04 * Vh
        r["Pzd"] = Pz
        r["VzdMid"] = (Vc + Vz) / 2
        r["Vzd"] = V(375)
        r["Pz2"] = 0.9 * Pz
        r["Vz2"] = Vz * (Pz / r["Pz2"]) ** (1 / n2)
        r["Pb1"] = Pz * (Vz / r["Vb1"]) ** n2
    else:
        r["Vc1"] = Vc + 0.08 * Vh
        r["Pzd"] = 0.85 * Pz
        r["Vzd"] = Vc * (Pz / r["Pzd"]) ** (1 / n2)
        r["Pb1"] = Pz * (Vc / r["Vb1"]) ** n2
    r["Pc1"] = s["Pa"] * (Va / r["Vc1"]) ** n1
    r["Pc2"] = s["Pc"] + (Pz - s["Pc"]) / 3
    r["Pb2"] = (s["Pa"] + s["Pb"]) / 2
    r["Vr1"] = Va - 0.14 * Vh
    r["Va1"] = Vc + 0.08 * Vh
    r.update(FiR=0, FiA=180, FiC=360, FiB=540, FiZd=375)

    def search(ks, test, none):
        for k in ks:
            if test(V(k / 10)):
                return half_even(k / 10)
        return half_even(none / 10)

    r["FiA1"] = search(range(0, 1791), lambda v: v > r["Va1"], 1791)
    r["FiC1"] = search(range(3610, 1809, -1), lambda v: v > r["Vc1"], 1809)
    if diesel:
        hi = (r["FiB1"] - 1) * 10
        r["FiZ"] = search(range((375 + 1) * 10, hi + 1), lambda v: v > Vz, hi + 1)
        r["FiZ2"] = search(range((r["FiZ"] + 1) * 10, hi + 1), lambda v: v > r["Vz2"], hi + 1)
    else:
        r["FiZ"] = 360
    r["FiR1"] = search(range(5410, 7191), lambda v: v < r["Vr1"], 7191)
    return r


def per_degree(s, r, diesel, Measure, nn, mmp, mms):
    out = {}
    lam, Vc, Vh, Va, Pa, Pg, Pz = s["lam"], s["Vc"], s["Vh"], s["Va"], s["Pa"], s["Pg"], s["Pz"]
    omega = nn * math.pi / 30 if Measure == 0 else nn
    mmvp, mmsk = 0.275 * mms + mmp, 0.725 * mms
    k = 1e-6 * s["Rm"] * omega * omega
    Pj0, mPs = -mmvp * k, -mmsk * k
    out.update(omega=omega, mmvp=mmvp, mmsk=mmsk, Pj0=Pj0, mPs=mPs, mCB=Vh * lam / 4)
    Vq1 = Vc + 0.29 * (r["Vc1"] - Vc)
    Pq1 = r["Pc1"] + 0.55 * (s["Pc"] - r["Pc1"])
    Pq2 = s["Pc"] + 0.28 * (r["Pc2"] - s["Pc"])
    X = lambda t: (1 - t) ** 3 * r["Vc1"] + 3 * t * (1 - t) ** 2 * Vq1 + t * t * (3 - 2 * t) * Vc
    ar, dPr = 0.08 * Vh, Pg - Pa
    az, dPz = r["Vzd"] - Vc, r["Pzd"] - r["Pc2"]
    kz = (r["Pz2"] - Pz) / (r["Vz2"] - r["Vzd"]) ** 2 if diesel else 0
    kb = (r["Vb1"] - Va) / (r["Pb1"] - r["Pb2"]) ** 2
    ab, dPb = 0.14 * Vh, r["Pb2"] - Pg
    low = 0.0
    arrays = {n: [] for n in ("VFi", "PgFi", "dPgFi", "PjFi", "PsumFi", "TFi", "ZFi")}
    for j in range(721):
        V = volume(s, j)
        if j == 0:
            P = Pg
        elif j < r["FiA1"]:
            P = Pg - dPr * math.sqrt(max(ar * ar - (r["Va1"] - V) ** 2, 0)) / ar
        elif j <= 180:
            P = Pa
        elif j <= r["FiC1"]:
            P = Pa * (Va / V) ** s["n1"]
        elif j < 360:
            high = 1.0
            while True:
                mid = (low + high) / 2
                if (X(low) - V) * (X(mid) - V) <= 0:
                    high = mid
                else:
                    low = mid
                if abs(high - low) <= 0.0001:
                    break
            low = mid
            P = bezier(mid, r["Pc1"], Pq1, Pq2, r["Pc2"])
        elif j == 360:
            P = r["Pc2"]
        elif j < 375:
            P = r["Pc2"] + dPz * math.sqrt(max(az * az - (r["Vzd"] - V) ** 2, 0)) / az
        elif j == 375:
            P = r["Pzd"]
        elif not diesel and j < r["FiB1"]:
            P = Pz * (Vc / V) ** s["n2"]
        elif diesel and j < r["FiZ2"]:
            P = max(Pz + kz * (V - r["Vzd"]) ** 2, r["Pz2"])
        elif diesel and j < r["FiB1"]:
            P = Pz * (s["Vz"] / V) ** s["n2"]
        elif j == r["FiB1"]:
            P = r["Pb1"]
        elif j < 540:
            P = r["Pb2"] + math.sqrt((V - Va) / kb)
        elif j == 540:
            P = r["Pb2"]
        elif j < r["FiR1"]:
            P = r["Pb2"] - dPb * math.sqrt(max(ab * ab - (V - r["Vr1"]) ** 2, 0)) / ab
        else:
            P = Pg
        fi = j * math.pi / 180
        beta = math.asin(math.sin(fi) * lam)
        dPg = P - 0.1
        Pj = Pj0 * (math.cos(fi) + lam * math.cos(2 * fi))
        Psum = dPg + Pj
        if diesel and j == r["FiZ2"]:
            P = r["Pz2"]
        for n, v in zip(arrays, (V, P, dPg, Pj, Psum, Psum * math.sin(fi + beta) / math.cos(beta),
                                 Psum * math.cos(fi + beta) / math.cos(beta))):
            arrays[n].append(v)
    out.update(arrays)
    out["Tmax"] = max(0, max(arrays["TFi"]))
    out["Tmin"] = min(0, min(arrays["TFi"]))
    out["Zmax"] = max(0, max(arrays["ZFi"]))
    out["Zmin"] = min(0, min(arrays["ZFi"]))
    out["PjMin"] = min(0, min(arrays["PjFi"]))
    out["PsumMin"] = min(0, min(arrays["PsumFi"]))
    return out


def total_force(T, vee, icil, teta, s, nn, Measure, Nen, omega, fly):
    out = {}
    if vee:
        Tl = [T[u - teta + (720 if u - teta < 0 else 0)] for u in range(721)]
        Tpl = [T[u] + Tl[u] for u in range(721)]
        out.update(TlFi=Tl, TplFi=Tpl, TplMax=max(0, max(Tpl)), TplMin=min(0, min(Tpl)))
        nT = half_even(icil / 2)
        period = half_even(720 / nT)
    else:
        nT = icil
        period = 720 if icil == 2 else half_even(720 / icil)
    twin = not vee and icil == 2
    Tcyl = [[0.0] * (period + 1) for _ in range(nT)]
    Tsum = []
    for u in range(period + 1):
        total = 0.0
        for d in range(nT):
            if twin:
                g = u - 180 * d
                g += 720 if g < 0 else 0
            else:
                g = period * d + u
                g -= 720 if g > 720 else 0
            Tcyl[d][u] = out["TplFi"][g] if vee else T[g]
            total += Tcyl[d][u]
        Tsum.append(total)
    out.update(nT=nT, FiPeriod=period, Tcyl=Tcyl, TsumFi=Tsum, FiTsum=[float(u) for u in range(period + 1)],
               TsumMax=max(0, max(Tsum)), TsumMin=min(0, min(Tsum)))
    mTsr = sum((Tsum[u] + Tsum[u + 1]) / 2 for u in range(period)) / period
    kk = 9550 if Measure == 0 else 1000
    mNe = math.pi * mTsr * s["Dm"] ** 2 * s["Rm"] * nn * s["KPDm"] * 1e6 / (4 * kk)
    mFizb = sum(x for x in ((Tsum[u] + Tsum[u + 1]) / 2 - mTsr for u in range(period)) if x > 0)
    mAizb = 1e5 * mFizb * math.pi ** 2 * s["Dm"] ** 2 * s["Rm"] / 72
    mIo = mAizb / (fly["mDeln"] * omega ** 2)
    mIm = fly["mkIm"] * mIo
    mDm = fly["mkDm"] * 2 * s["Rm"]
    out.update(mTsr=mTsr, mNe=mNe, mFizb=mFizb, mAizb=mAizb, mIo=mIo, mIm=mIm, mDm=mDm,
               mmm=4 * mIm / mDm ** 2, DelNe=(mNe - Nen) * 100 / Nen)
    return out


# ---------------------------------------------------------------------------
# Texts as the program writes them

def fmt(decimals, value):
    q = Decimal(value).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    text = format(q.normalize(), "f")
    return "0" if text in ("-0", "0") else text


# ---------------------------------------------------------------------------
# Running the program

def run(binary, report, args):
    proc = subprocess.run([binary, "--report", report] + args, capture_output=True, text=True)
    return proc.returncode, proc.stdout, proc.stderr


def parse(stdout):
    state, grids, fields = {}, {}, {}
    grid = None
    for line in stdout.split("\n"):
        if line.startswith("state."):
            name, values = line[6:].split("\t")
            nums = [float(v) for v in values.split(" ")]
            state[name] = nums if len(nums) > 1 or name.endswith("]") else nums[0]
        elif line.startswith("# "):
            grid = grids.setdefault(line[2:], [])
        elif line.startswith("## "):
            grid = None
        elif line == "":
            grid = None
        elif grid is not None:
            grid.append(line.replace(",", ".").split("\t"))
        elif "\t" in line:
            name, text = line.split("\t")
            fields[name] = text.replace(",", ".")
    return state, grids, fields


def close(got, want, scale):
    return abs(got - want) <= max(REL * abs(want), REL * scale)


def random_case(rng):
    diesel = rng.random() < 0.5
    nadduv = rng.random() < 0.3
    Measure = 1 if rng.random() < 0.25 else 0
    vee = rng.random() < 0.4
    icil = rng.choice([2, 4, 6, 8, 10, 12]) if vee else rng.randint(1, 8)
    rpm = rng.uniform(1600, 4200)
    nn = rpm * math.pi / 30 if Measure else rpm
    case = {
        "motor": "diesel" if diesel else "petrol", "nadduv": str(int(nadduv)), "Measure": str(Measure),
        "nnMot": repr(round(nn, 4)), "Nen": repr(round(rng.uniform(30, 150), 2)), "i": str(icil),
        "RL": repr(round(rng.uniform(0.24, 0.30), 3)),
    }
    dyn = {
        "mFiPsi": str(rng.randint(30, 90) if rng.random() < 0.8 else rng.choice([1, 164, rng.randint(1, 164)])), "mmp": repr(round(rng.uniform(50, 400), 1)),
        "mms": repr(round(rng.uniform(60, 500), 1)), "bVobr": str(int(vee)),
        "mFiTeta": str(rng.choice([60, 90, 120, 180, rng.randint(1, 179)])),
        "mDeln": repr(round(rng.uniform(0.003, 0.03), 4)), "mkIm": repr(round(rng.uniform(0.7, 0.95), 3)),
        "mkDm": repr(round(rng.uniform(2, 3.5), 2)), "bNoZ": str(int(rng.random() < 0.3)),
    }
    return case, dyn


def check(binary, case, dyn):
    thermal_args = [f"{k}={v}" for k, v in case.items()]
    code, out, err = run(binary, "thermal", thermal_args)
    if code != 0:
        return None  # the thermal page refuses this engine; nothing to compare
    th = {line.split("\t")[0][6:]: float(line.split("\t")[1]) for line in out.split("\n") if line.startswith("state.")}
    code, out, err = run(binary, "dynamics", thermal_args + [f"{k}={v}" for k, v in dyn.items()] + ["--state"])
    if code != 0:
        return [f"refused: {err.strip()}"]
    got, grids, fields = parse(out)
    diesel = case["motor"] == "diesel"
    Measure = int(case["Measure"])
    nn, Nen, icil = float(case["nnMot"]), float(case["Nen"]), int(case["i"])
    vee = dyn["bVobr"] == "1"
    r = points(th, diesel, int(dyn["mFiPsi"]))
    want = dict(r)
    want.update(per_degree(th, r, diesel, Measure, nn, float(dyn["mmp"]), float(dyn["mms"])))
    fly = {k: float(dyn[k]) for k in ("mDeln", "mkIm", "mkDm")}
    want.update(total_force(want["TFi"], vee, icil, int(dyn["mFiTeta"]), th, nn, Measure, Nen, want["omega"], fly))
    scale = th["Pz"]
    problems = []
    for name, value in want.items():
        if name == "DelNe" or (name == "FiZ" and not diesel):
            continue
        if name not in got and name != "Tcyl":
            if name in ("VzdMid", "Vz2", "Pz2", "FiZ2") and not diesel:
                continue
            problems.append(f"{name} missing")
            continue
        g = got.get(name)
        if name == "Tcyl":
            flat_w = [v for row in value for v in row]
            flat_g = [v for k in range(len(value)) for v in got.get(f"Tcyl[{k}]", [])]
        else:
            flat_w = value if isinstance(value, list) else [value]
            flat_g = g if isinstance(g, list) else [g]
        if len(flat_w) != len(flat_g):
            problems.append(f"{name}: {len(flat_g)} values, expected {len(flat_w)}")
            continue
        big = scale if not name.startswith(("mA", "mI", "mm", "mN", "mF", "mD")) else max(abs(v) for v in flat_w)
        for k, (a, b) in enumerate(zip(flat_g, flat_w)):
            if not close(a, b, big):
                problems.append(f"{name}[{k}] = {a!r}, expected {b!r}")
                break
    # Texts from the report's own numbers.
    # Without the normal forces the window hides cos(φ+β)/cosβ, Z and Z1.
    with_z = dyn["bNoZ"] == "0"
    for row in grids["sgTZ"]:
        if len(row) != (7 if with_z else 4):
            problems.append(f"sgTZ has {len(row)} columns with bNoZ={dyn['bNoZ']}: {row}")
            break
    for row in grids["sgTZ"][1:]:
        fi = int(row[0])
        texts = [fmt(3, got["PsumFi"][fi]), fmt(3, got["TFi"][fi])]
        if with_z:
            texts += [fmt(3, got["ZFi"][fi]), fmt(3, got["ZFi"][fi] + got["mPs"])]
        if [row[1], row[3]] + (row[5:7] if with_z else []) != texts:
            problems.append(f"sgTZ row {fi}: {row}")
    for row in grids["sgTsum"][1:]:
        fi = int(row[0])
        cols = [fmt(3, got[f"Tcyl[{k}]"][fi]) for k in range(int(got["nT"]))] + [fmt(3, got["TsumFi"][fi])]
        if row[1:] != cols:
            problems.append(f"sgTsum row {fi}: {row}")
    shown = {"txtmTsr": (3, got["mTsr"]), "txtmNe": (1, got["mNe"]), "txtmAizb": (1, got["mAizb"]),
             "txtmIo": (3, got["mIo"]), "txtmIm": (3, got["mIm"]), "txtmDm": (3, got["mDm"]),
             "txtmmm": (1, got["mmm"]), "txtmDelNe": (1, (got["mNe"] - Nen) * 100 / Nen)}
    for name, (decimals, value) in shown.items():
        if fields.get(name) != fmt(decimals, value):
            problems.append(f"{name} = {fields.get(name)!r}, expected {fmt(decimals, value)!r}")
    for text in ("nan", "inf", "∞"):
        if text in out.split("state.")[0]:
            problems.append(f"'{text}' shown")
    return problems


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    rng = random.Random(seed)
    checked = failed = 0
    for n in range(count):
        case, dyn = random_case(rng)
        problems = check(binary, case, dyn)
        if problems is None:
            continue
        checked += 1
        if problems:
            failed += 1
            print("FAIL", case, dyn)
            for p in problems[:8]:
                print("   ", p)
    print(f"{checked} engines checked, {failed} failed")
    return 1 if failed or checked < count // 2 else 0


if __name__ == "__main__":
    sys.exit(main())
