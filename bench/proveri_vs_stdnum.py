#!/usr/bin/python3
"""Side by side: `kontrolni-broj-cli proveri` against the same check written as a
plain Python loop over python-stdnum, on the same files of valid numbers.

Run by hand after building (Debian's python3 with python3-stdnum, which
`bash scripts/install-deps.sh --bench` installs):

    bench/proveri_vs_stdnum.py [--cli build/cli/kontrolni-broj-cli] [--lines 1000000]

Both sides run on one core (the first this process may use). The command's output
goes to /dev/null; each time is the best of --runs runs, wall clock. On a machine
shared with other work the wall clock counts their time too, so the processor time
each side used (user and system, the best of the same runs) is printed beside it.
"""

import argparse
import os
import random
import resource
import subprocess
import sys
import tempfile
import time

from stdnum.iso7064 import mod_11_10, mod_97_10
from stdnum.rs import pib
from stdnum.util import isdigits

JMBG_WEIGHTS = (7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2)


def jmbg_control(first12):
    m = 11 - sum(w * int(c) for w, c in zip(JMBG_WEIGHTS, first12)) % 11
    return 0 if m > 9 else m


def generate(kind, count, rng):
    """`count` valid numbers of `kind`, one a line."""
    lines = []
    for _ in range(count):
        if kind == "jmbg":
            body = "%012d" % rng.randrange(10**12)
            lines.append(body + str(jmbg_control(body)))
        elif kind == "pib":
            body = "%08d" % rng.randrange(10**7, 10**8)
            lines.append(body + mod_11_10.calc_check_digit(body))
        elif kind == "racun":
            body = "%016d" % rng.randrange(10**16)
            lines.append("%s-%s-%02d" % (body[:3], body[3:], 98 - int(body + "00") % 97))
        elif kind == "kb":  # check digits, "-", a body of up to 15 digits
            body = str(rng.randrange(10**rng.randrange(1, 16)))
            lines.append("%02d-%s" % (98 - int(body + "00") % 97, body))
        # The other forms the command takes, as banks, slips and the program write them.
        elif kind == "jmbg-":  # groups apart
            body = "%012d" % rng.randrange(10**12)
            n = body + str(jmbg_control(body))
            lines.append("%s-%s-%s" % (n[:6], n[6:12], n[12]))
        elif kind in ("racun18", "iban"):
            body = "%016d" % rng.randrange(10**16)
            n = "%s%02d" % (body, 98 - int(body + "00") % 97)
            if kind == "racun18":
                lines.append(n)
            else:
                iban = "RS35" + n
                lines.append(" ".join(iban[i:i + 4] for i in range(0, len(iban), 4)))
        else:  # kb97: 97-CC-<up to 21 digits>, as the program writes it
            body = str(rng.randrange(10**rng.randrange(1, 22)))
            lines.append("97-%02d-%s" % (98 - int(body + "00") % 97, body))
    return "\n".join(lines) + "\n"


# The plain Python loops, each doing what the command does: read the file a line at a
# time, check the number (stdnum where it has the rule; it has no JMBG module) and
# write the line with its answer. Each returns how many numbers were correct.
def jmbg_ok(n):
    return len(n) == 13 and isdigits(n) and jmbg_control(n[:12]) == int(n[12])


def racun_ok(n):
    return mod_97_10.is_valid(n.replace("-", ""))


def kb_ok(n):
    digits = n.replace("-", "")
    return mod_97_10.is_valid(digits[2:] + digits[:2])


def iban_ok(n):
    digits = n.replace(" ", "")
    return mod_97_10.is_valid(digits[4:] + "2728" + digits[2:4]) and racun_ok(digits[4:])


def kb97_ok(n):
    return kb_ok(n[3:])


CHECKS = {"jmbg": jmbg_ok, "pib": pib.is_valid, "racun": racun_ok, "kb": kb_ok,
          "jmbg-": lambda n: jmbg_ok(n.replace("-", "")), "racun18": racun_ok, "iban": iban_ok,
          "kb97": kb97_ok}
# The command's kind for each kind of file.
COMMAND = {"jmbg-": "jmbg", "racun18": "racun", "iban": "racun", "kb97": "kb"}


def python_loop(kind, path):
    check = CHECKS[kind]
    ok = 0
    with open(path) as src, open(os.devnull, "w") as sink:
        for line in src:
            n = line.rstrip("\n")
            valid = check(n)
            ok += valid
            sink.write(n + ("\tispravan\n" if valid else "\tneispravan\n"))
    return ok


def cpu_seconds():
    """Processor time used so far by this process and its finished children."""
    total = 0.0
    for who in (resource.RUSAGE_SELF, resource.RUSAGE_CHILDREN):
        usage = resource.getrusage(who)
        total += usage.ru_utime + usage.ru_stime
    return total


def best(runs, fn):
    """The best wall-clock time and the best processor time of `runs` runs."""
    wall, cpu = [], []
    for _ in range(runs):
        start, start_cpu = time.perf_counter(), cpu_seconds()
        fn()
        wall.append(time.perf_counter() - start)
        cpu.append(cpu_seconds() - start_cpu)
    return min(wall), min(cpu)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default=os.path.join(here, "..", "build", "cli", "kontrolni-broj-cli"))
    parser.add_argument("--lines", type=int, default=10**6)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--kinds", default="jmbg,pib,racun,kb",
                        help="also jmbg- (groups apart), racun18, iban, kb97 (97-CC-<up to 21 digits>)")
    args = parser.parse_args()

    if hasattr(os, "sched_setaffinity"):
        os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})
    rng = random.Random(97)
    print("%-6s %10s %14s %14s %8s %16s %16s %8s" % (
        "vrsta", "redova", "cli redova/s", "python red/s", "odnos",
        "cli redova/s cpu", "python red/s cpu", "odnos"))
    with tempfile.TemporaryDirectory() as tmp:
        for kind in args.kinds.split(","):
            path = os.path.join(tmp, kind + ".txt")
            with open(path, "w") as f:
                f.write(generate(kind, args.lines, rng))

            def cli():
                with open(path, "rb") as src, open(os.devnull, "wb") as sink:
                    status = subprocess.run([args.cli, "proveri", COMMAND.get(kind, kind)], stdin=src, stdout=sink).returncode
                if status != 0:
                    sys.exit("%s: the command found a number wrong (status %d)" % (kind, status))

            if python_loop(kind, path) != args.lines:
                sys.exit("%s: python-stdnum found a number wrong" % kind)

            cli_time, cli_cpu = best(args.runs, cli)
            py_time, py_cpu = best(max(1, args.runs // 2), lambda: python_loop(kind, path))
            n = args.lines
            print("%-6s %10d %14.0f %14.0f %7.0fx %16.0f %16.0f %7.0fx" % (
                kind, n, n / cli_time, n / py_time, py_time / cli_time,
                n / cli_cpu, n / py_cpu, py_cpu / cli_cpu))


if __name__ == "__main__":
    main()
