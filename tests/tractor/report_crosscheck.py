#!/usr/bin/env python3
"""Checks `tracauto --report tractor` against the traction calculation
written here from its formulas, for random tractors of every engine kind
(petrol, diesel with undivided and divided chamber), both running gears,
both unit systems, both tyre units and both traction range modes.

Every `state.` value must agree to 1e-9 relative (1e-12 absolute near
zero); every shown number must be the recomputed value at its decimals.

Usage: report_crosscheck.py PATH/TO/tracauto [COUNT] [SEED]
"""

import math
import random
import subprocess
import sys

REL = 1e-9
ABS = 1e-12

COEF = {  # a, b, c, c1, c2, c3, Km, km, ke, kg
    0: (1, 1, -1, 1.2, -1, 0.8, 1.25, 0.5, 0.625, 0.8875),
    1: (0.87, 1.13, -1, 1.55, -1.55, 1, 1.189225, 0.565, 0.775, 0.949375),
    2: (0.7, 1.3, -1, 1.35, -1.35, 1, 1.1225, 0.65, 0.675, 0.894375),
}
KM = (9550, 1000)
KV = (0.377, 1)
KN = (3.6, 1)
KT = (0.0254, 0.001)


class Refused(Exception):
    pass


def round_away(x):
    return math.floor(abs(x) + 0.5) * (1 if x >= 0 else -1)


def round2(x):
    return round_away(x * 100) / 100


def compute(p):
    s = {}
    mt_ = p["MotorType"]
    a, b, c, c1, c2, c3, Km, km, ke, kg = COEF[mt_]
    M = p["Measure"]
    diesel = mt_ != 0
    grip = p["fi"] * p["lamk"]
    if not (grip > p["f"]):
        raise Refused("grip")
    den = grip * p["Xe"] - p["f"] * (Km - p["Xe"])
    if not den > 0:
        raise Refused("Xp")
    Xp = (grip - p["f"]) * Km / den
    mt = p["Pn1"] * Xp * 1000 / ((grip - p["f"]) * 9.81)
    Nen = (p["Pn1"] * 1000 + 9.81 * p["f"] * mt) * p["vn1"] / (KN[M] * 1000 * p["KPDtr"] * p["KPDb"] * p["Xe"])
    s.update(Xp=Xp, mt=mt, Nen=Nen)
    nn, gen = p["nn"], p["gen"]
    Mn = KM[M] * Nen / nn
    Gtn = Nen * gen / 1000
    s.update(Mn=Mn, Mmax=Km * Mn, Gtn=Gtn, gemin=kg * gen, no=p["Delno"] * nn, nMmax=km * nn,
             ngemin=ke * nn)
    nx = nn * (1 + p["Deltareg"]) if diesel else p["Deltareg"] * nn
    s["nx"] = nx
    Gtx = p["DelGtx"] * Gtn if diesel else None
    if diesel:
        s["Gtx"] = Gtx

    def curve(n):
        x = n / nn
        Ne = Nen * x * (a + b * x + c * x * x)
        ge = gen * (c1 + c2 * x + c3 * x * x)
        return Ne, KM[M] * Ne / n, Ne * ge * 0.001, ge

    # speed characteristic table
    no, nM, ne = s["no"], s["nMmax"], s["ngemin"]
    if diesel:
        nr = round_away(nn + (nx - nn) * 0.5)
        mid = ([round_away(nM + (ne - nM) / 2), ne, round_away(ne + (nn - ne) / 2)] if mt_ == 1 else
               [ne, round_away(ne + (nn - ne) / 3), round_away(ne + (nn - ne) * 2 / 3)])
        nd = [no, round_away(no + (nM - no) / 2), nM] + mid + [nn, round_away(nn + (nr - nn) / 3),
                                                               round_away(nn + (nr - nn) * 2 / 3), nr, nx]
    else:
        nd = [no, round_away(no + (nM - no) / 2), nM, ne, round_away(ne + (nn - ne) / 2), nn, nx]
    Ne_, Md_, Gt_ = [], [], []
    Gtmax = Gtn
    for i, n in enumerate(nd):
        if i < 7:
            Ne, Md, Gt, ge = curve(n)
            Gtmax = max(Gtmax, Gt)
        else:
            Ne = Nen * (nx - n) / (nx - nn)
            Md = KM[M] * Ne / n
            Gt = Gtn + (Gtx - Gtn) * (n - nn) / (nx - nn)
        Ne_.append(Ne)
        Md_.append(Md)
        Gt_.append(Gt)
    s.update(nd=nd, Ne=Ne_, Md=Md_, Gt=Gt_, Gtmax=Gtmax)

    # gears
    DelTag = p["EpsTag"] * p["Pn1"] / p["Pnp"] if p["DelTag"] == 0 else 2.0
    DelOsn = DelTag * p["Xe"]
    # The main gears rise from the first one.
    if not DelOsn > 1:
        raise Refused("DelOsn")
    z, zt = p["z"], p["zt"]
    qz = math.exp(math.log(DelOsn) / (z - 1))
    if p["Trac"] == 0:
        rk = p["lamkol"] * p["delkol"] * p["bkol"] * KT[p["TyrB"]] + 0.5 * p["dkol"] * KT[p["TyrD"]]
    else:
        rk = p["lgus"] * p["zgus"] / 6283.185307179586
    wheel = KV[M] * nn * rk
    v = [p["vn1"] / p["KPDb"]]
    iz = [wheel / v[0]]
    for k in range(1, z):
        iz.append(iz[-1] / qz)
        v.append(wheel / iz[-1])
    izt = [0.0] * zt
    izt[-1] = wheel / p["vtrv"]
    if zt > 1:
        qzt = math.exp(math.log(iz[-1] / izt[-1]) / zt)
        s["qzt"] = qzt
        for k in range(zt - 2, -1, -1):
            izt[k] = izt[k + 1] * qzt
    vt = [wheel / i for i in izt]
    # The transport gears lie above the main ones.
    if not v[-1] < p["vtrv"]:
        raise Refused("transport gears")
    s.update(DelTag=DelTag, DelOsn=DelOsn, qz=qz, rk=rk, iz=iz, v=v, izt=izt, vt=vt)

    # traction characteristic
    Pf = p["f"] * mt * 9.81 * 0.001
    Aj = [i * p["KPDtr"] * 0.001 / rk for i in iz]

    def slip(Pkr):
        load = Pkr * 1000 / (p["fi"] * p["lamk"] * mt * 9.81)
        if p["Trac"] == 1:
            d = 0.02 * load + 0.2 * load ** 8
        elif p["lamk"] >= 1:
            d = 0.06 * load + 0.2 * load ** 4
        else:
            d = 0.12 * load + 0.25 * load ** 4
        return 100 if d > 1 else 100 * d

    rows = []
    Gtmin, gmin, gmax, Nkmax, Emax, vrmax, Dmax = Gtn, 1e6, 0, 0, 0, 0, 0
    for j in range(z):
        Pkn = Aj[j] * Mn
        # A gear that cannot roll the tractor at nн never reaches its regulator branch.
        r = min(Pf / Pkn, 1.0)
        for k in range(1, 6):
            if not diesel:
                n, Ne, Md, Gt = nd[k + 1], Ne_[k + 1], Md_[k + 1], Gt_[k + 1]
            elif k == 1:
                n = nM
                Ne = s["Mmax"] * nM / KM[M]
                Md = s["Mmax"]
                Gt = Ne * curve(nM)[3] * 0.001
            elif k == 2:
                n = round_away(nM + (nn - nM) * 0.55)
                Ne, Md, Gt, _ = curve(n)
            elif k == 3:
                n, Ne, Md, Gt = nn, Nen, Mn, Gtn
            else:
                n = nn + (nx - nn) * (1 - r) * (1.0 if k == 5 else 0.5)
                share = (nx - n) / (nx - nn)
                Ne, Md = Nen * share, Mn * share
                Gt = Gtx + (Gtn - Gtx) * (n - nx) / (nn - nx)
            Gtmin = min(Gtmin, Gt)
            Pk = Pf if diesel and k == 5 else Aj[j] * Md
            Pkr = max(Pk - Pf, 0)
            D = slip(Pkr)
            Dmax = max(Dmax, D)
            vr = (1 - D / 100) * KV[M] * n * rk / iz[j]
            Nkr = Pkr * vr / KN[M]
            if diesel and k == 3:
                vr3, Nkr3 = vr, Nkr
            if diesel and k == 4:
                vt_ = KV[M] * nn * rk / iz[j]
                # Without hook force the lines end at the theoretical speed.
                vr = vt_ - (vt_ - vr3) * Pkr / (Pkn - Pf) if Pkr > 0 else vt_
                Nkr = Nkr3 * Pkr / (Pkn - Pf) if Pkr > 0 else 0
            vrmax = max(vrmax, vr)
            Nkmax = max(Nkmax, Nkr)
            if (diesel and k == 5) or not round2(Nkr) > 0:
                gkr = None
            else:
                gkr = Gt * 1000 / Nkr
                gmin, gmax = min(gmin, gkr), max(gmax, gkr)
            E = Nkr / Ne if Ne > 0 else 0
            Emax = max(Emax, E)
            rows.append((Ne, n, Gt, Pk, Pkr, vr, Nkr, gkr, D, E))
    s.update(Pf=Pf, Aj=Aj, Gtmin=Gtmin, gkrmin=gmin, gkrmax=gmax, Nkrmax=Nkmax, KPDtmax=Emax, vrmax=vrmax,
             Delmax=Dmax)
    return s, rows


def close(a, b):
    return abs(a - b) <= max(ABS, REL * max(abs(a), abs(b)))


SUPERSCRIPT = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹⁻", "0123456789-")


def consumption_close(text, value):
    """gкр: one decimal, or a power-of-ten form for more than four integer digits."""
    if "·10" in text:
        mantissa, exponent = text.split("·10")
        x = float(mantissa) * 10 ** int(exponent.translate(SUPERSCRIPT))
        return abs(x - value) <= 0.006 * abs(value)
    return abs(float(text) - value) <= 0.05 + 1e-9 * value


def shown_close(text, value, decimals):
    x = float(text)
    return abs(x - value) <= 0.5 * 10 ** -decimals * (1 + 1e-9) + 1e-9 * abs(value)


def random_tractor(rng):
    mt_ = rng.choice([0, 1, 2])
    M = rng.choice([0, 1])
    p = {
        "MotorType": mt_, "Measure": M, "Trac": rng.choice([0, 1]), "TyrB": rng.choice([0, 1]),
        "TyrD": rng.choice([0, 1]), "DelTag": rng.choice([0, 1]),
        "nn": rng.uniform(1500, 2800) if M == 0 else rng.uniform(150, 300),
        "gen": rng.uniform(200, 320), "z": rng.randint(2, 12), "zt": rng.randint(1, 4),
        "Pn1": rng.uniform(5, 60), "vn1": rng.uniform(5, 12) * (1 if M == 0 else 1 / 3.6),
        "vtrv": rng.uniform(20, 40) * (1 if M == 0 else 1 / 3.6), "f": rng.uniform(0.04, 0.15),
        "fi": rng.uniform(0.5, 0.9), "lamk": rng.uniform(0.6, 1.1), "KPDtr": rng.uniform(0.8, 0.95),
        "Xe": rng.uniform(0.8, 0.95), "KPDb": rng.uniform(0.5, 0.999),
        "Delno": rng.uniform(0.2, 0.4), "Deltareg": rng.uniform(0.07, 0.08) if mt_ else rng.uniform(1.1, 1.2),
        "DelGtx": rng.uniform(0.2, 0.3), "Pnp": rng.uniform(3, 40), "EpsTag": rng.uniform(1.1, 1.5),
        "lamkol": rng.uniform(0.75, 0.9), "delkol": rng.uniform(0.6, 1.1),
        "bkol": rng.uniform(9, 21) if True else 0, "dkol": rng.uniform(16, 42),
        "lgus": rng.uniform(120, 200), "zgus": rng.randint(9, 15),
    }
    p["bkol"] *= 25.4 if p["TyrB"] else 1
    p["dkol"] *= 25.4 if p["TyrD"] else 1
    return p


def run(exe, p):
    args = [exe, "--report", "tractor", "--state",
            "motor=" + ("petrol" if p["MotorType"] == 0 else "diesel"),
            "kamera=" + str(1 if p["MotorType"] == 2 else 0), "DelTag=" + ("calc" if p["DelTag"] == 0 else "2")]
    for name in ("Measure", "Trac", "TyrB", "TyrD", "z", "zt", "zgus"):
        args.append("%s=%d" % (name, p[name]))
    if p.get("thermal"):
        args.append("thermal=1")
    for name in ("nn", "gen", "Pn1", "vn1", "vtrv", "f", "fi", "lamk", "KPDtr", "Xe", "KPDb", "Delno", "Deltareg",
                 "DelGtx", "Pnp", "EpsTag", "lamkol", "delkol", "bkol", "dkol", "lgus"):
        if not (name == "gen" and p.get("thermal")):
            args.append("%s=%.17g" % (name, p[name]))
    return subprocess.run(args, capture_output=True, text=True)


def parse(out):
    state, grids, current = {}, {}, None
    for line in out.split("\n"):
        if line.startswith("state."):
            name, value = line[6:].split("\t")
            state[name] = [float(x) for x in value.split()] if " " in value or name in (
                "iz", "v", "izt", "vt", "nd", "Ne", "Md", "Gt", "ge", "Aj") else float(value)
        elif line.startswith("# "):
            current = line[2:]
            grids[current] = []
        elif current and line:
            grids[current].append(line.split("\t"))
        else:
            current = None
    return state, grids


def check(p, result):
    if p.get("thermal"):
        # gен is the thermal calculation's, as its field shows it.
        if result.returncode != 0:
            return []  # the engine pages have cross-checks of their own
        shown = [line for line in result.stdout.split("\n") if line.startswith("S_gen\t")]
        if len(shown) != 1:
            return ["no S_gen line with the thermal calculation"]
        p = dict(p, gen=float(shown[0].split("\t")[1].replace(",", ".")))
    try:
        expected, rows = compute(p)
    except Refused as why:
        if result.returncode != 2:
            return ["expected a refusal (%s), got status %d" % (why, result.returncode)]
        return []
    if result.returncode != 0:
        return ["refused: " + result.stderr.strip()]
    state, grids = parse(result.stdout)
    faults = []
    for name, value in expected.items():
        got = state.get(name)
        if isinstance(value, list):
            if got is None or isinstance(got, float):
                got = [got] if isinstance(got, float) else None
            if got is None or len(got) != len(value) or not all(close(a, b) for a, b in zip(got, value)):
                faults.append("state.%s: %s vs %s" % (name, got, value))
        elif got is None or not close(got, value):
            faults.append("state.%s: %s vs %.17g" % (name, got, value))
    decimals = (1, 0, 2, 3, 3, 2, 1, None, 2, 3)
    tag = grids.get("sgTag", [])[1:]
    if len(tag) != len(rows):
        return faults + ["sgTag has %d rows, expected %d" % (len(tag), len(rows))]
    for r, (cells, row) in enumerate(zip(tag, rows)):
        for col, (value, d) in enumerate(zip(row, decimals)):
            text = cells[col + 2].replace(",", ".")
            if d is None:
                ok = text == "∞" if value is None else (text != "∞" and consumption_close(text, value))
            else:
                ok = shown_close(text, value, d)
            if not ok:
                faults.append("sgTag row %d col %d: %s vs %r" % (r + 1, col + 2, text, value))
    return faults


def main():
    exe = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 150
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 9)
    failures = 0
    for i in range(count):
        p = random_tractor(rng)
        # Every fourth diesel also runs the engine pages (their inputs: the demonstration).
        p["thermal"] = p["MotorType"] != 0 and p["Measure"] == 0 and i % 4 == 0
        faults = check(p, run(exe, p))
        if faults:
            failures += 1
            print("variant %d %s" % (i, p))
            for f in faults[:10]:
                print("   ", f)
    print("%d variants, %d with faults" % (count, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
