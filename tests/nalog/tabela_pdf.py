#!/usr/bin/env python3
"""The slips of a table of 1,000 rows as the IT service makes them from a script:
kontrolni-broj-nalog --tabela T.csv --pdf T.pdf. Every code on the PDF's pages, read
back by zbarimg, is the payload kontrolni-broj-cli ips --csv gives the same row;
three slips to a page; the rows the command refuses are absent from the PDF and
listed by the slip program with their numbers, and the exit status says so.

    tabela_pdf.py KONTROLNI-BROJ-NALOG KONTROLNI-BROJ-CLI
"""
import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile

ROWS = 1000


def table():
    """Rows as an office exports them: semicolons, CR LF, a two-line payer in quotes;
    every 50th amount zero and every 77th reference with wrong check digits."""
    lines = ["Račun;Primalac;Iznos;Poziv;Platilac;Svrha"]
    for i in range(1, ROWS + 1):
        broj = str(100000 + i)
        kontrolni = 98 - int(broj + "00") % 97
        poziv = f"97-{kontrolni:02d}-{broj}" if i % 77 else f"97-00-{broj}"
        iznos = "0" if i % 50 == 0 else f"{1000 + i},00"
        platilac = f'"PETAR PETROVIĆ {i}\r\nNEMANJINA {i}"'
        lines.append(";".join(["840-743324843-18", "BUDŽET REPUBLIKE SRBIJE", iznos, poziv,
                               platilac, "UPLATA PO PREKRŠAJNOM NALOGU"]))
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


def main():
    nalog, cli = sys.argv[1:3]
    for tool in ("pdftoppm", "pdfinfo", "pdftotext", "zbarimg"):
        if not shutil.which(tool):
            print(f"SKIP: {tool} is not on this system")
            return
    work = tempfile.mkdtemp(prefix="kb-tabela-")
    try:
        path = os.path.join(work, "nalozi.csv")
        with open(path, "wb") as f:
            f.write(table())
        # What the command makes of each row.
        with open(path, "rb") as f:
            out = subprocess.run([cli, "ips", "--csv"], stdin=f, capture_output=True).stdout
        expected, refused = [], []
        for n, row in enumerate(csv.DictReader(io.StringIO(out.decode("utf-8-sig"), newline=""),
                                               delimiter=";"), start=1):
            (refused if row["ips"].startswith("greška: ") else expected).append(
                n if row["ips"].startswith("greška: ") else row["ips"])
        if len(expected) + len(refused) != ROWS or not refused:
            fail(f"the command answered {len(expected)} + {len(refused)} rows")

        pdf = os.path.join(work, "nalozi.pdf")
        env = dict(os.environ, KB_NALOG_CONF=os.path.join(work, "nema.conf"))
        run = subprocess.run([nalog, "--tabela", path, "--pdf", pdf], env=env,
                             capture_output=True, text=True)
        if run.returncode != 1:
            fail(f"exit status {run.returncode} with rows refused\n{run.stderr}")
        listed = [int(line.split("\t")[0].removeprefix("red "))
                  for line in run.stderr.splitlines() if line.startswith("red ")]
        if listed != refused:
            fail(f"refused rows listed {listed}, the command refused {refused}")

        pages = int(next(line.split()[-1] for line in subprocess.run(
            ["pdfinfo", pdf], capture_output=True, text=True).stdout.splitlines()
            if line.startswith("Pages:")))
        if pages != (len(expected) + 2) // 3:
            fail(f"{pages} pages for {len(expected)} slips")
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True).stdout.split("\f")
        per_page = [t.count("NALOG ZA UPLATU") for t in text[:pages]]
        if per_page != [3] * (pages - 1) + [len(expected) - 3 * (pages - 1)]:
            fail(f"slips a page: {per_page}")

        # The codes only, the right-hand strip of each page (from 165 mm), in black and
        # white at 200 dpi, as a scanner would: quick to render, every module whole.
        prefix = os.path.join(work, "strana")
        dots = lambda mm: str(round(mm * 200 / 25.4))
        subprocess.run(["pdftoppm", "-r", "200", "-mono", "-x", dots(165), "-y", "0",
                        "-W", dots(45), "-H", dots(297), pdf, prefix], check=True)
        pictures = sorted(p for p in os.listdir(work) if p.startswith("strana"))
        raw = subprocess.run(["zbarimg", "--raw", "-q", "-Sbinary",
                              *(os.path.join(work, p) for p in pictures)],
                             capture_output=True).stdout.decode("utf-8")
        read = ["K:PR|" + c.rstrip("\n") for c in raw.split("K:PR|")[1:]]
        if sorted(read) != sorted(expected):
            missing = set(expected) - set(read)
            fail(f"{len(read)} codes read for {len(expected)} slips; "
                 f"not read as the command wrote them: {sorted(missing)[:3]}")
        print(f"PASS: {len(expected)} slips on {pages} pages, {len(refused)} rows refused")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
