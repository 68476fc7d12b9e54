#!/usr/bin/env python3
"""The manual page of kontrolni-broj-cli, made from what the command itself says.

Every command's --help is read, the command's own tree followed through the lists of
its commands, so the page names every command and option the program has, in the
program's words, and says nothing it does not: the description and the rules (the
top help's footer), each command with its arguments and options, the examples, the
exit status, then SEE ALSO to the pages of the two window programs. The headings are
the ones of those pages; the date is the sources' (SOURCE_DATE_EPOCH).

    manual.py PROGRAM VERSION NAME OUTPUT
"""
import datetime
import os
import re
import subprocess
import sys

MESECI = ["januar", "februar", "mart", "april", "maj", "jun", "jul", "avgust",
          "septembar", "oktobar", "novembar", "decembar"]
# The headings of a help's blocks: options, arguments; any other block of a command
# whose usage ends in [KOMANDA] lists its commands.
OPCIJE, ARGUMENTI = "Opcije:", "Argumenti:"
STAVKA = re.compile(r"^  (\S.*?)(?: {2,}(\S.*))?$")


def pomoc(program, reci):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run([program, *reci, "--help"], check=True, capture_output=True,
                          text=True, encoding="utf-8", env=env).stdout


def blokovi(tekst):
    """The help's blocks, separated by empty lines, each a list of lines."""
    out, blok = [], []
    for red in tekst.split("\n"):
        if red.strip():
            blok.append(red)
        elif blok:
            out.append(blok)
            blok = []
    if blok:
        out.append(blok)
    return out


def stavke(blok):
    """A block's entries: (name, description), a description's further lines joined."""
    out = []
    for red in blok[1:]:
        m = STAVKA.match(red)
        if m:
            out.append([m.group(1), m.group(2) or ""])
        elif out:
            out[-1][1] += " " + red.strip()
    return out


def komanda(program, reci):
    """A command's description, usage, entries by heading and the rest of its help."""
    tekst = pomoc(program, reci)
    b = blokovi(tekst)
    opis = b[0][0]
    upotreba = next(r for r in tekst.split("\n") if r.startswith("Upotreba:"))
    liste, ostalo = {}, []
    for blok in b[1:]:
        if blok[0].endswith(":") and not blok[0].startswith(" ") and len(blok) > 1 and \
                all(r.startswith("  ") for r in blok[1:]) and STAVKA.match(blok[1]).group(2):
            liste[blok[0]] = stavke(blok)
        else:
            ostalo.append(blok)
    return opis, upotreba, liste, ostalo


def roff(tekst):
    """Text safe in a roff line: backslashes and minus signs escaped."""
    return tekst.replace("\\", "\\e").replace("-", "\\-")


def red(tekst):
    tekst = roff(tekst)
    return "\\&" + tekst if tekst[:1] in (".", "'") else tekst


def pasus(blok):
    """A block of the help: indented lines as they stand, others as running text."""
    if all(r.startswith("  ") for r in blok):
        return [".PP", ".RS 2", ".nf"] + [red(r[2:]) for r in blok] + [".fi", ".RE"]
    return [".PP"] + [red(r) for r in blok]


def lisce(program, reci, put=()):
    """Every command that does the work, depth first: (words, description, usage, entries)."""
    opis, upotreba, liste, _ = komanda(program, reci)
    pod = [l for h, l in liste.items() if h not in (OPCIJE, ARGUMENTI)]
    if not upotreba.rstrip().endswith("[KOMANDA]") or not pod:
        return [(reci, opis, upotreba, liste)]
    out = []
    for ime, _ in pod[0]:
        out += lisce(program, reci + [ime])
    return out


def main():
    program, verzija, naziv, izlaz = sys.argv[1:5]
    ime = os.path.basename(program)
    kada = datetime.datetime.fromtimestamp(int(os.environ.get("SOURCE_DATE_EPOCH", "0")),
                                           datetime.timezone.utc)
    vrh = pomoc(program, [])
    b = blokovi(vrh)
    opis = [r for r in b[0]]
    opis[0] = opis[0].split(" - ", 1)[1]
    opis[0] = opis[0][:1].upper() + opis[0][1:]
    _, _, liste, ostalo = komanda(program, [])
    # The top help's footer: the rules, the examples after "Primeri:", the exit status.
    pravila, primeri, status = [], [], []
    for blok in ostalo:
        if blok[0].startswith("Upotreba:"):
            continue
        if blok[0] == "Primeri:":
            primeri.append(blok[1:])
        elif blok[0].startswith("Izlazni status"):
            status.append(blok)
        elif primeri:
            primeri.append(blok)
        else:
            pravila.append(blok)

    out = [f'.TH {ime.upper()} 1 "{MESECI[kada.month - 1]} {kada.year}" '
           f'"Kontrolni Broj {verzija}" "Korisničke komande"', ".nh",
           ".SH NAME", f"{roff(ime)} \\- {roff(naziv)}", ".SH SYNOPSIS"]
    komande = lisce(program, [])
    for reci, _, upotreba, _ in komande:
        posle = upotreba.split(" ".join([ime] + reci), 1)[1].strip()
        out += [f'.B {roff(" ".join([ime] + reci))}', red(posle), ".br"]
    out += [".SH DESCRIPTION", red(" ".join(opis))]
    for blok in pravila:
        out += pasus(blok)
    out += [".SH OPTIONS"]
    for ime_opcije, opis_opcije in liste.get(OPCIJE, []):
        out += [".TP", f"\\fB{roff(ime_opcije)}\\fR", red(opis_opcije)]
    for reci, opis_komande, _, stavke_komande in komande:
        out += [f'.SS "{roff(" ".join(reci))}"', red(opis_komande)]
        for naslov in (ARGUMENTI, OPCIJE):
            for ime_stavke, opis_stavke in stavke_komande.get(naslov, []):
                if ime_stavke == "-h,--help":
                    continue
                glava, _, vrednost = ime_stavke.partition(" ")
                out += [".TP", f"\\fB{roff(glava)}\\fR" +
                        (f" \\fI{roff(vrednost)}\\fR" if vrednost else ""), red(opis_stavke)]
    out += [".SH EXAMPLES"]
    for blok in primeri:
        out += pasus(blok)
    out += [".SH \"EXIT STATUS\""]
    for blok in status:
        out += pasus(blok)
    out += [".SH \"SEE ALSO\"", ".BR kontrolni-broj (1),", ".BR kontrolni-broj-nalog (1)"]
    with open(izlaz, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
