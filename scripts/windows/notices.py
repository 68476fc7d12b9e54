#!/usr/bin/env python3
"""The notices and the bill of materials of the Windows installation folder.

Usage: notices.py FOLDER VERSION BILL --qt QT_PREFIX --qrlibs QRLIBS_PREFIX

Writes into FOLDER the licence texts of every component shipped (licenses/) and
THIRD-PARTY.txt (each file: its component, the Debian source and version it was built
from, the licence, where the source is, Debian's patches, and for the LGPL libraries
how to replace them), then BILL: a CycloneDX 1.5 JSON of every file in FOLDER (SHA-256)
and every component in them, Qt's bundled ones included. A file no rule below
accounts for stops the build: nothing ships unaccounted.
"""
import argparse
import fnmatch
import pathlib
import re
import shutil
import subprocess
import sys

import bill
import third_party
from qt_bundled import qt_bundled

REPO = pathlib.Path(__file__).resolve().parents[2]
REBUILD = {
    "kontrolni-broj": "bash scripts/build-windows.sh",
    "qt6-base": "scripts/windows/build-qt.sh (qt-source.sh: dpkg-source -x of qt6-base)",
    "qrencode": "scripts/windows/build-qrlibs.sh (debian-source.sh)",
    "libpng1.6": "scripts/windows/build-qrlibs.sh (debian-source.sh)",
    "libjpeg-turbo": "scripts/windows/build-qrlibs.sh (debian-source.sh)",
    "giflib": "scripts/windows/build-qrlibs.sh (debian-source.sh)",
    "libstb": "scripts/windows/build-qrlibs.sh (debian-source.sh)",
    "zbar": "scripts/windows/build-qrlibs.sh (debian-source.sh)",
}
# Which component each shipped file is: the first pattern that matches it.
FILES = [
    ("KontrolniBroj.exe", "kontrolni-broj"),
    ("kontrolni-broj-cli.exe", "kontrolni-broj"),
    ("KontrolniBrojNalog.exe", "kontrolni-broj"),
    ("THIRD-PARTY.txt", "kontrolni-broj"),
    ("PolicyDefinitions/*", "kontrolni-broj"),
    # A licence text is its component's.
    *((f"licenses/{key}/*", key) for key in ("kontrolni-broj", "qt6-base", "qrencode", "libpng1.6",
                                              "libjpeg-turbo", "giflib", "libstb", "zbar",
                                              "libz-mingw-w64", "gcc-mingw-w64", "mingw-w64")),
    ("Qt6*.dll", "qt6-base"),
    ("platforms/*.dll", "qt6-base"),
    ("styles/*.dll", "qt6-base"),
    ("imageformats/*.dll", "qt6-base"),
    ("printsupport/*.dll", "qt6-base"),
    ("libqrencode.dll", "qrencode"),
    ("libzbar-0.dll", "zbar"),
    ("libstdc++-6.dll", "gcc-mingw-w64"),
    ("libgcc_s_seh-1.dll", "gcc-mingw-w64"),
    ("libssp-0.dll", "gcc-mingw-w64"),
    ("libwinpthread-1.dll", "mingw-w64"),
]
# What a program of the project carries inside, linked in statically, found by bytes of
# the library's own in it (any one of them): its copyright string where it has one.
STATIC_MARKERS = {
    "libpng1.6": [b"libpng version 1.6"],
    "libz-mingw-w64": [b"Jean-loup Gailly and Mark Adler"],
    # The copyright line of its message table (jerror.c, in every reader).
    "libjpeg-turbo": [b"The libjpeg-turbo Project and many others"],
    # giflib's GIF_STAMP, which DGifOpen checks a file's first bytes against (dgif_lib.c).
    "giflib": [b"GIFVER"],
    # stb_image's error for a compressed BMP, short and as the user's message
    # (STBI_FAILURE_USERMSG); a build with STBI_NO_FAILURE_STRINGS would carry neither.
    "libstb": [b"BMP JPEG/PNG", b"BMP type not supported"],
}


def sh(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout.strip()


def debian_binary(package, source):
    """A component Debian builds (the compiler's run-time, zlib for Windows)."""
    version = sh("dpkg-query", "-W", "-f=${Version}", package)
    source_version = sh("dpkg-query", "-W", "-f=${source:Version}", package)
    return {
        "version": version, "source": source, "source-version": source_version,
        "patches": "applied (Debian's own build of the binary package " + package + ")",
        "applied": [], "purl": f"pkg:deb/debian/{package}@{version}?arch=amd64",
        "rebuild": f"Debian's binary package {package} (apt-get source {source}={source_version})",
    }


def provenance(directory, source, licence_files):
    read = lambda name: (directory / name).read_text().strip() if (directory / name).exists() else ""
    version = read("debian-version")
    applied = read("applied-patches").split()
    patches = read("patches") or ("applied" if applied else "none in the package")
    files = [(directory / f, f) for f in licence_files]
    if (directory / "copyright").exists():
        files.append((directory / "copyright", "debian-copyright"))
    return {
        # Without Debian's part the upstream release alone was built.
        "version": version.rsplit("-", 1)[0] if patches == "NOT applied" else version,
        "source": source, "source-version": version, "patches": patches, "applied": applied, "licence-files": files,
        "purl": f"pkg:deb/debian/{source}@{version.replace('+', '%2B')}?arch=source",
        "rebuild": REBUILD[source],
    }


def project_changes(script):
    """The files of Qt's source that the project's build script itself changes (sed -i)."""
    text = re.sub(r"\\\n\s*", " ", script.read_text())
    return sorted(set(re.findall(r'^\s*sed -i .*"\$src/([^"]+)"', text, re.MULTILINE)))


def components(version, qt_prefix, qrlibs_prefix):
    qt = qt_prefix / "share/kb-provenance"
    qr = qrlibs_prefix / "share/kb-provenance"
    common = pathlib.Path("/usr/share/common-licenses")
    result = {
        "kontrolni-broj": {
            "name": "Kontrolni Broj", "version": version, "source": "",
            "source-version": version, "patches": "", "applied": [],
            "licence": "LicenseRef-KontrolniBroj-all-rights-reserved AND MIT",
            "licence-files": [(REPO / "resources/linux/copyright", "copyright"),
                              (REPO / "resources/LICENSES.md", "LICENSES.md")],
            "purl": None, "rebuild": REBUILD["kontrolni-broj"],
        },
        "qt6-base": dict(
            provenance(qt, "qt6-base", []), name="Qt 6 (Core, Gui, Widgets, PrintSupport, plug-ins)",
            licence="LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only", lgpl=True),
        "qrencode": dict(provenance(qr / "qrencode", "qrencode", ["COPYING"]),
                         name="libqrencode", licence="LGPL-2.1-or-later", lgpl=True),
        "libpng1.6": dict(provenance(qr / "libpng1.6", "libpng1.6", ["LICENSE"]),
                          name="libpng", licence="libpng-2.0 AND Libpng"),
        # The libjpeg library: IJG's code (the IJG licence, Debian's BSD-BY-LC-NE), the
        # SIMD code (Zlib) and libjpeg-turbo's build system (BSD-3-Clause), as its
        # LICENSE.md and debian/copyright say.
        "libjpeg-turbo": dict(provenance(qr / "libjpeg-turbo", "libjpeg-turbo", ["LICENSE.md", "README.ijg"]),
                              name="libjpeg-turbo (libjpeg)", licence="IJG AND BSD-3-Clause AND Zlib"),
        # openbsd-reallocarray.c, part of libgif, is ISC (debian/copyright).
        "giflib": dict(provenance(qr / "giflib", "giflib", ["COPYING"]),
                       name="giflib", licence="MIT AND ISC"),
        # stb_image.h alone of stb: public domain (the Unlicense) or MIT, at the user's choice.
        "libstb": dict(provenance(qr / "libstb", "libstb", ["LICENSE"]),
                       name="stb_image (stb)", licence="MIT OR Unlicense"),
        # The image scanner and the QR decoder of ZBar, a DLL of its own: COPYING names
        # the authors and the licence, LICENSE.md is the LGPL's text. The iconv its QR
        # decoder includes is the project's (mingw-w64 has none), under zbar's licence.
        "zbar": dict(provenance(qr / "zbar", "zbar", ["COPYING", "LICENSE.md"]),
                     name="ZBar (libzbar: image scanner, QR decoder)", licence="LGPL-2.1-or-later",
                     lgpl=True, added=["scripts/windows/zbar/iconv.h"],
                     **{"added-by": "scripts/windows/build-qrlibs.sh"}),
        "libz-mingw-w64": dict(
            debian_binary("libz-mingw-w64-dev", "libz-mingw-w64"), name="zlib",
            licence="Zlib",
            **{"licence-files": [(pathlib.Path("/usr/share/doc/libz-mingw-w64-dev/copyright"),
                                  "debian-copyright")]}),
        "gcc-mingw-w64": dict(
            debian_binary("gcc-mingw-w64-x86-64-posix-runtime", "gcc-mingw-w64"),
            name="GCC run-time (libstdc++, libgcc, libssp)",
            licence="GPL-3.0-or-later WITH GCC-exception-3.1",
            **{"licence-files": [(common / "GPL-3", "GPL-3.0"),
                                 (pathlib.Path("/usr/share/doc/gcc-mingw-w64-base/copyright"),
                                  "debian-copyright")]}),
        "mingw-w64": dict(
            debian_binary("mingw-w64-x86-64-dev", "mingw-w64"),
            name="mingw-w64 run-time (winpthreads, start-up code)",
            licence="MIT AND ZPL-2.1 AND LicenseRef-mingw-w64-public-domain",
            **{"licence-files": [(pathlib.Path("/usr/share/doc/mingw-w64-x86-64-dev/copyright"),
                                  "debian-copyright")]}),
    }
    result["qt6-base"]["changed"] = project_changes(REPO / "scripts/windows/build-qt.sh")
    # The names scanners know them by, in the bill.
    for key, short in (("kontrolni-broj", "kontrolni-broj"), ("qt6-base", "qtbase"),
                       ("qrencode", "libqrencode"), ("libpng1.6", "libpng"), ("libz-mingw-w64", "zlib"),
                       ("libjpeg-turbo", "libjpeg-turbo"), ("giflib", "giflib"), ("libstb", "stb"),
                       ("zbar", "zbar"),
                       ("gcc-mingw-w64", "gcc-runtime"), ("mingw-w64", "mingw-w64-runtime")):
        result[key]["short"] = short
    for name in ("LGPL-3.0-only", "GPL-2.0-only", "GPL-3.0-only"):
        result["qt6-base"]["licence-files"].append((qt / "LICENSES" / f"{name}.txt", name))
    return result


def shipped(folder):
    return sorted(p.relative_to(folder).as_posix() for p in folder.rglob("*") if p.is_file())


def component_of(path):
    for pattern, key in FILES:
        if fnmatch.fnmatchcase(path, pattern):
            return key
    return None


def embedded(folder, path, bundled):
    """The components inside a shipped file besides its own."""
    inside = [b for b in bundled if b["file"] == path]
    if path.endswith(".exe") and component_of(path) == "kontrolni-broj":
        data = (folder / path).read_bytes()
        inside += [{"key": k} for k, markers in STATIC_MARKERS.items() if any(m in data for m in markers)]
        inside.append({"key": "mingw-w64"})  # its start-up code, in every program
    return inside


def write_licences(folder, comps, bundled, qt_prefix):
    out = folder / "licenses"
    for key, c in comps.items():
        for source, name in c.get("licence-files", []):
            if not source.is_file():
                sys.exit(f"notices: the licence text {source} of {c['name']} is missing")
            target = out / key / f"{name}.txt"
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
            c.setdefault("licence-texts", []).append(target.relative_to(folder).as_posix())
    attribution = qt_prefix / "share/kb-provenance/attribution"
    for b in bundled:
        b["licence-texts"] = []
        for f in b["licence-file-names"]:
            source = attribution / b["dir"] / f
            if not source.is_file():
                sys.exit(f"notices: the licence text {source} of Qt's bundled {b['id']} is missing")
            name = pathlib.Path(f).name
            target = out / "qt6-base" / "bundled" / b["id"] / (name if name.endswith(".txt") else name + ".txt")
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
            b["licence-texts"].append(target.relative_to(folder).as_posix())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("version")
    parser.add_argument("bill", type=pathlib.Path)
    parser.add_argument("--qt", type=pathlib.Path, required=True)
    parser.add_argument("--qrlibs", type=pathlib.Path, required=True)
    args = parser.parse_args()
    folder = args.folder
    shutil.rmtree(folder / "licenses", ignore_errors=True)
    (folder / "THIRD-PARTY.txt").unlink(missing_ok=True)

    files = shipped(folder)
    unmapped = [f for f in files if component_of(f) is None]
    if unmapped:
        sys.exit("notices: no component is known for these shipped files (add them to FILES in "
                 "scripts/windows/notices.py with their licence): " + ", ".join(unmapped))
    comps = components(args.version, args.qt, args.qrlibs)
    for f in files:
        comps[component_of(f)].setdefault("files", []).append(f)
    bundled = qt_bundled(args.qt / "share/kb-provenance/attribution", files)
    inside = {f: embedded(folder, f, bundled) for f in files}
    used = {component_of(f) for f in files} | {i["key"] for v in inside.values() for i in v if "key" in i}
    comps = {k: c for k, c in comps.items() if k in used or k == "kontrolni-broj"}
    write_licences(folder, comps, bundled, args.qt)
    (folder / "THIRD-PARTY.txt").write_text(third_party.text(files, comps, inside, bundled))
    bill.write(args.bill, folder, shipped(folder), comps, inside, bundled, component_of, REPO)


if __name__ == "__main__":
    main()
