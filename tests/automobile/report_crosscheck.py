#!/usr/bin/env python3
"""Checks `tracauto --report automobile` against the automobile traction
calculation written here from the formulas: weights and nominal power, the
speed characteristic, the gear table, the dynamic and the fuel economy
characteristics, for random automobiles of every engine kind, both top gear
kinds (computed and given overdrive) and both speed units.

Every `state.` value must agree to 1e-9 relative (1e-12 absolute near zero);
every number of the grids must agree with the value here to half a unit of
its last shown decimal; "∞" and "-" must stand exactly where they are due.

Usage: report_crosscheck.py PATH/TO/tracauto [COUNT] [SEED]
"""

import math
import random
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

REL = 1e-9
ABS = 1e-12

KM = (9550, 1000)
KV = (0.377, 1)
KN = (3.6, 1)
KT = (0.0254, 0.001)
COEF = {  # a, b, c, c1, c2, c3, Km, km, ke, kg
    0: (1, 1, -1, 1.2, -1, 0.8, 1.25, 0.5, 0.625, 0.8875),
    1: (0.87, 1.13, -1, 1.55, -1.55, 1, 1.189225, 0.565, 0.775, 0.949375),
    2: (0.7, 1.3, -1, 1.35, -1.35, 1, 1.1225, 0.65, 0.675, 0.894375),
}
PICK = {0: (1, 2, 3, 4, 5, 6, 7), 1: (1, 2, 3, 5, 7, 9, 11), 2: (1, 2, 3, 4, 7, 9, 11)}


def round_n(d, x):
    """Half away from zero to d decimals."""
    q = abs(x) * 10 ** d
    r = math.floor(q + 0.5) / 10 ** d
    return math.copysign(r, x) if r else 0.0


def even(x):
    return int(round(x))


def k_n(U, diesel):
    if diesel:
        return 1.53 - 1.17 * U - 0.27 * U * U + 0.91 * U ** 3
    return 2.08 - 2.03 * U - 0.25 * U * U + 1.2 * U ** 3


def calculate(v):
    """Every shared value the report writes, from the inputs v."""
    s = {}
    m, t = v["Measure"], v["MotorType"]
    diesel = t > 0
    a, b, c, c1, c2, c3, Km, km, ke, kg = COEF[t]
    g = 9.81
    s["ma"] = v["mg"] * 1000 / (v["Gmax"] - 1)
    s["Ga"] = s["ma"] * g
    s["Gg"] = g * v["mg"] * 1000
    s["Go"] = s["Ga"] + s["Gg"]
    F = s["Flob"] = v["B"] * v["H"]
    vm = v["vmax"]
    Nen = s["Nen"] = (v["K"] * F * vm * vm / KN[m] ** 2 + s["Go"] * v["Psipr"]) * vm / (KN[m] * 1000 * v["KPDtr"])
    nn, gen = v["nn"], v["gen"]
    Mn = s["Mn"] = KM[m] * Nen / nn
    s["Mmax"] = Km * Mn
    Gtn = s["Gtn"] = Nen * gen / 1000
    if diesel:
        s["Gtx"] = v["DelGtx"] * Gtn
    s["gemin"] = kg * gen
    no = s["no"] = v["Delno"] * nn
    nm = s["nMmax"] = km * nn
    ne = s["ngemin"] = ke * nn
    nx = s["nx"] = nn * (1 + v["Deltareg"]) if diesel else v["Deltareg"] * nn
    # Speed characteristic points.
    if not diesel:
        nd = [no, round_n(0, no + (nm - no) / 2), nm, ne, round_n(0, ne + (nn - ne) / 2), nn, nx]
    else:
        nd = [0.0] * 11
        nd[0], nd[1], nd[2], nd[6], nd[10] = no, round_n(0, no + (nm - no) / 2), nm, nn, nx
        nd[9] = round_n(0, nn + (nx - nn) * 0.5)
        nd[7] = round_n(0, nn + (nd[9] - nn) / 3)
        nd[8] = round_n(0, nn + (nd[9] - nn) * 2 / 3)
        if t == 1:
            nd[3], nd[4], nd[5] = round_n(0, nm + (ne - nm) / 2), ne, round_n(0, ne + (nn - ne) / 2)
        else:
            nd[3], nd[4], nd[5] = ne, round_n(0, ne + (nn - ne) / 3), round_n(0, ne + (nn - ne) * 2 / 3)
    Ne, Md, Gt, ge = [], [], [], []
    for k, n in enumerate(nd):
        x = n / nn
        if k < 7:
            p = Nen * x * (a + b * x + c * x * x)
            gs = gen * (c1 + c2 * x + c3 * x * x)
            gt = p * gs * 0.001
        else:
            p = Nen * (nx - n) / (nx - nn)
            gt = Gtn + (s["Gtx"] - Gtn) * (n - nn) / (nx - nn)
            gs = gt * 1000 / p if round_n(2, p) > 0 else -1
        Ne.append(p)
        Md.append(KM[m] * p / n)
        Gt.append(gt)
        ge.append(gs)
    s.update(nd=nd, Ne=Ne, Md=Md, Gt=Gt, ge=ge)
    # Gears.
    z, P = v["z"], v["PramUskor"]
    j = z - P + 1
    rk = s["rk"] = v["lamkol"] * v["delkol"] * v["bkol"] * KT[v["TyrB"]] + 0.5 * v["dkol"] * KT[v["TyrD"]]
    io = s["io"] = KV[m] * nn * rk / vm
    ik = [0.0] * z
    ik[0] = v["Psimax"] * s["Go"] * rk / (s["Mmax"] * v["KPDtr"] * io)
    ik[j] = 1
    q = s["qz"] = math.exp(math.log(ik[0] / ik[j]) / j)
    for r in range(2, z + 1):
        ik[r - 1] = v["Uskor"] if (r == z and P == 3 and v["Uskor"] is not None) else ik[r - 2] / q
    iz = [io * i for i in ik]
    s.update(ik=ik, iz=iz, v=[KV[m] * nn * rk / i for i in iz])
    # Dynamic characteristic.
    G = s["Go"] if v["bGruzDin"] else s["Ga"]
    vDin = [[0.0] * z for _ in range(7)]
    DDin = [[0.0] * z for _ in range(7)]
    for gi in range(z):
        for p in range(7):
            k = PICK[t][p] - 1
            sp = KV[m] * nd[k] * rk / iz[gi]
            Pk = Md[k] * iz[gi] * v["KPDtr"] / rk
            Pv = v["K"] * F * sp * sp / KN[m] ** 2
            vDin[p][gi], DDin[p][gi] = sp, (Pk - Pv) / G
    s.update(vDin=vDin, DDin=DDin, vmaxDin=vDin[6][z - 1], Dmax=DDin[2][0])
    gs = 1.5
    while round_n(7, v["Gmax"]) > round_n(7, gs):
        gs += 0.5
    s["Gscale"] = gs
    # Fuel economy characteristic.
    G = s["Go"] if v["bGruzEcon"] else s["Ga"]
    idir = iz[j]
    ro = v["ro"]

    def speed(n):
        return KV[m] * n * rk / idir

    def power(sp, psi):
        return (v["K"] * F * sp * sp / KN[m] ** 2 + G * psi) * sp / (KN[m] * 1000 * v["KPDtr"])

    def qs(g_, N, sp):
        return g_ * N * KN[m] / (36 * sp * ro)

    def external(n, psi):
        sp = speed(n)
        N = power(sp, psi)
        x = n / nn
        U = N / (Nen * x * (a + b * x + c * x * x))
        K = k_n(U, diesel)
        g_ = K * gen * (c1 + c2 * x + c3 * x * x)
        return dict(n=n, v=sp, N=N, U=U, K=K, ge=g_, Qs=qs(g_, N, sp))

    def governor(n, psi, below):
        sp = speed(n)
        N = power(sp, psi)
        if not below:
            return dict(n=n, v=sp, N=N, U=-1, K=-1, ge=-1, Qs=-1)
        Nx = (nx - n) * Nen / (nx - nn)
        U = N / Nx
        GT = (s["Gtx"] - Gtn) * (n - nn) / (nx - nn) + Gtn
        K = k_n(U, diesel)
        g_ = K * 1000 * GT / Nx
        return dict(n=n, v=sp, N=N, U=U, K=K, ge=g_, Qs=qs(g_, N, sp))

    def limit(psi):
        v0 = speed(nn)
        N0 = power(v0, psi)
        if round_n(3, N0) == round_n(3, Nen):
            return dict(n=nn, v=v0, N=N0, U=1, K=1, ge=gen, Qs=qs(gen, N0, v0))
        found = external(nn, psi)
        if round_n(3, N0) < round_n(3, Nen):
            top = even(nx)
            for n in range(top, even(nn), -1):
                found = governor(n, psi, n < top) if diesel else external(n, psi)
                if round_n(3, found["U"]) <= 1 and found["U"] > 0:
                    break
        else:
            for n in range(even(nn) - 1, even(no) - 1, -1):
                found = external(n, psi)
                if round_n(3, found["U"]) <= 1:
                    break
        return found

    def picked(k, psi):
        sp = speed(nd[k])
        N = power(sp, psi)
        U = -1 if round_n(2, Ne[k]) <= 0 else N / Ne[k]
        if round_n(3, U) > 1 or U == -1:
            return dict(n=nd[k], v=sp, N=N, U=U, K=-1, ge=-1, Qs=-1)
        K = k_n(U, diesel)
        g_ = -1 if ge[k] == -1 else K * ge[k]
        return dict(n=nd[k], v=sp, N=N, U=U, K=K, ge=g_, Qs=-1 if g_ == -1 else qs(g_, N, sp))

    lines = len(v["PsiEcon"])
    vE = [[0.0] * lines for _ in range(8)]
    QE = [[0.0] * lines for _ in range(8)]
    Qmax, vmaxL, Qn = [0.0] * lines, [0.0] * lines, [0.0] * lines
    s["Qsmax"] = s["vmaxEcon"] = 0.0
    rows_all = []
    for i, psi in enumerate(v["PsiEcon"]):
        lim = limit(psi)
        rows, inserted, p = [], False, 0
        while p < 7:
            k = PICK[t][p] - 1
            if not inserted and even(lim["n"]) <= even(nd[k]):
                rows.append(lim)
                inserted = True
                if even(lim["n"]) == even(nd[k]):
                    p += 1
                continue
            rows.append(picked(k, psi))
            p += 1
        for r, row in enumerate(rows):
            if not (round_n(3, row["U"]) > 1 or row["U"] == -1):
                Qmax[i] = max(Qmax[i], row["Qs"])
                s["Qsmax"] = max(s["Qsmax"], row["Qs"])
                vmaxL[i] = max(vmaxL[i], row["v"])
                s["vmaxEcon"] = max(s["vmaxEcon"], row["v"])
            if round_n(7, row["n"]) == round_n(7, nn):
                Qn[i] = row["Qs"]
                s["vnEcon"] = row["v"]
            vE[r][i], QE[r][i] = row["v"], row["Qs"]
        rows_all.append((psi, rows))
    s.update(vEcon=vE, QsEcon=QE, QsmaxLin=Qmax, vmaxLin=vmaxL, QsnLin=Qn)
    return s, rows_all


# ---------------------------------------------------------------------------

def random_variant(rnd):
    t = rnd.choice((0, 1, 2))
    m = rnd.choice((0, 1))
    P = rnd.choice((2, 3))
    rad = 30 / math.pi
    nn = rnd.uniform(2600, 5600) if t == 0 else rnd.uniform(1800, 2800)
    vmax = rnd.uniform(70, 130)
    v = dict(MotorType=t, Measure=m, PramUskor=P, z=rnd.randint(P, 7), mg=round(rnd.uniform(0.5, 12), 2),
             Gmax=round(rnd.uniform(1.6, 3.2), 3), Psipr=round(rnd.uniform(0.012, 0.03), 4),
             Psimax=round(rnd.uniform(0.25, 0.45), 3), KPDtr=round(rnd.uniform(0.82, 0.93), 3),
             K=round(rnd.uniform(0.3, 0.7), 3), B=round(rnd.uniform(1.3, 2), 3), H=round(rnd.uniform(1.4, 3), 3),
             gen=round(rnd.uniform(220, 340), 1), Delno=round(rnd.uniform(0.2, 0.4), 3),
             Deltareg=round(rnd.uniform(1.1, 1.25), 3) if t == 0 else round(rnd.uniform(0.06, 0.09), 3),
             DelGtx=round(rnd.uniform(0.2, 0.3), 3), lamkol=round(rnd.uniform(0.85, 0.95), 3),
             delkol=round(rnd.uniform(0.7, 1), 2), TyrB=rnd.choice((0, 1)), TyrD=rnd.choice((0, 1)),
             bGruzDin=rnd.choice((0, 1)), bUniversDin=rnd.choice((0, 1)), bGruzEcon=rnd.choice((0, 1)),
             ro=0.725 if t == 0 else 0.835)
    v["nn"] = round(nn / rad, 2) if m else round(nn)
    v["vmax"] = round(vmax / 3.6, 2) if m else round(vmax, 1)
    v["bkol"] = round(rnd.uniform(6, 12), 2) if v["TyrB"] == 0 else round(rnd.uniform(150, 300))
    v["dkol"] = rnd.choice((15, 16, 17.5, 20, 22.5)) if v["TyrD"] == 0 else rnd.choice((381, 406, 508))
    v["Uskor"] = round(rnd.uniform(0.7, 0.9), 2) if P == 3 and rnd.random() < 0.5 else None
    lines = rnd.choice((1, 3))
    mult = [round(rnd.uniform(0.6, 0.95), 2), 1, round(rnd.uniform(1.05, 1.4), 2)] if lines == 3 else [1]
    v["mult"] = mult
    v["PsiEcon"] = [x * v["Psipr"] for x in mult]
    return v


def arguments(v):
    args = ["motor=" + ("petrol" if v["MotorType"] == 0 else "diesel"), "kamera=%d" % (v["MotorType"] == 2),
            "LinEcon=%d" % len(v["mult"]), "Uskor=" + ("calc" if v["Uskor"] is None else repr(v["Uskor"]))]
    for name in ("Measure", "PramUskor", "TyrB", "TyrD", "bGruzDin", "bUniversDin", "bGruzEcon"):
        args.append("%s=%d" % (name, v[name]))
    for name in ("nn", "gen", "z", "mg", "Gmax", "vmax", "Psipr", "Psimax", "KPDtr", "K", "B", "H", "Delno",
                 "Deltareg", "DelGtx", "lamkol", "delkol", "bkol", "dkol", "ro"):
        args.append("%s=%r" % (name, v[name]))
    if len(v["mult"]) == 3:
        args += ["DelPsi%d=%r" % (i + 1, x) for i, x in enumerate(v["mult"])]
    return args + ["--state"]


def parse(text):
    state, grids, name = {}, {}, None
    for line in text.split("\n"):
        if line.startswith("state."):
            key, value = line[6:].split("\t")
            state[key] = [float(x) for x in value.split()] if value else []
        elif line.startswith("# "):
            name = line[2:]
            grids[name] = []
        elif name is not None:
            if line == "":
                name = None
            else:
                grids[name].append(line.split("\t"))
    return state, grids


def close(a, b):
    return abs(a - b) <= max(ABS, REL * max(abs(a), abs(b)))


def check_value(errors, key, got, want):
    if not close(got, want):
        errors.append("%s: report %r, here %r" % (key, got, want))


def check_state(errors, state, s):
    for key, want in s.items():
        if isinstance(want, list) and want and isinstance(want[0], list):
            for i, row in enumerate(want):
                got = state.get("%s[%d]" % (key, i))
                if got is None or len(got) != len(row):
                    errors.append("%s[%d] missing or of another length" % (key, i))
                    continue
                for k, (g_, w) in enumerate(zip(got, row)):
                    check_value(errors, "%s[%d][%d]" % (key, i, k), g_, w)
        elif isinstance(want, list):
            got = state.get(key)
            if got is None or len(got) != len(want):
                errors.append("%s missing or of another length" % key)
                continue
            for k, (g_, w) in enumerate(zip(got, want)):
                check_value(errors, "%s[%d]" % (key, k), g_, w)
        else:
            if key not in state:
                errors.append("%s missing" % key)
            else:
                check_value(errors, key, state[key][0], want)


SUPERSCRIPT = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹", "0123456789")


def shown_number(text, decimals):
    """The number a cell shows and the decimals it is rounded to: a value
    that vanishes at its decimals is shown as "m·10-k", rounded to two more.
    The decimal separator is the user's locale's, "." or ","."""
    text = text.replace(",", ".")
    if "·10" in text:
        mantissa, exponent = text.split("·10")
        return float(mantissa) * 10.0 ** int(exponent.translate(SUPERSCRIPT)), decimals + 2
    return float(text), decimals


def check_cell(errors, where, text, value, decimals):
    try:
        shown, decimals = shown_number(text, decimals)
    except ValueError:
        errors.append("%s: %r is no number (here %r)" % (where, text, value))
        return
    if abs(shown - value) > 0.5 * 10 ** -decimals * (1 + 1e-9) + 1e-9 * abs(value):
        errors.append("%s: shown %r, here %r" % (where, text, value))


def check_econ(errors, grid, rows_all):
    r = 1
    for psi, rows in rows_all:
        for k, row in enumerate(rows):
            if r >= len(grid):
                errors.append("sgEcon too short")
                return
            cells = grid[r]
            where = "sgEcon row %d" % r
            if k == 0:
                check_cell(errors, where + " ψ", cells[0], psi, 3)
            elif cells[0] != "":
                errors.append(where + ": ψ where none is due")
            if cells[1] != str(k + 1):
                errors.append(where + ": point number %r" % cells[1])
            check_cell(errors, where + " n", cells[2], row["n"], 0)
            check_cell(errors, where + " v", cells[3], row["v"], 2)
            check_cell(errors, where + " Nψ", cells[4], row["N"], 1)
            if row["U"] == -1:
                if cells[5] != "∞":
                    errors.append(where + ": ∞ due, shown %r" % cells[5])
            else:
                check_cell(errors, where + " U", cells[5], row["U"], 3)
            if round_n(3, row["U"]) > 1 or row["U"] == -1:
                if cells[6:9] != ["-", "-", "-"]:
                    errors.append(where + ": dashes due, shown %r" % cells[6:9])
            else:
                check_cell(errors, where + " Kн", cells[6], row["K"], 3)
                check_cell(errors, where + " ge", cells[7], row["ge"], 1)
                check_cell(errors, where + " Qs", cells[8], row["Qs"], 1)
            r += 1
    if r != len(grid):
        errors.append("sgEcon has %d rows, %d due" % (len(grid) - 1, r - 1))


def check_din(errors, grid, s, v):
    z = v["z"]
    if len(grid) != 7 * z + 1:
        errors.append("sgDin has %d rows" % (len(grid) - 1))
        return
    for gi in range(z):
        for p in range(7):
            cells = grid[1 + gi * 7 + p]
            check_cell(errors, "sgDin v g%d p%d" % (gi + 1, p + 1), cells[3], s["vDin"][p][gi], 2)
            check_cell(errors, "sgDin D g%d p%d" % (gi + 1, p + 1), cells[7], s["DDin"][p][gi], 3)


def one(binary, v):
    run = subprocess.run([binary, "--report", "automobile"] + arguments(v), capture_output=True, text=True)
    if run.returncode != 0:
        return ["refused: %s" % run.stderr.strip()]
    state, grids = parse(run.stdout)
    s, rows_all = calculate(v)
    errors = []
    check_state(errors, state, s)
    check_din(errors, grids.get("sgDin", []), s, v)
    check_econ(errors, grids.get("sgEcon", []), rows_all)
    return errors


def main():
    binary = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 20261215
    rnd = random.Random(seed)
    variants = [random_variant(rnd) for _ in range(count)]
    failed = 0
    with ThreadPoolExecutor(max_workers=2) as pool:
        for v, errors in zip(variants, pool.map(lambda x: one(binary, x), variants)):
            if errors:
                failed += 1
                print("variant", " ".join(arguments(v)))
                for e in errors[:12]:
                    print("   ", e)
    print("%d of %d variants disagree" % (failed, count))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
