"""The components bundled in Qt's source that the shipped Qt files carry.

Qt names each in a qt_attribution.json (scripts/windows/build-qt.sh keeps them). Every
one is decided here, by hand, against the features the Windows Qt is built with: in the
file it is built into (listed when in doubt), or not built into anything shipped, with
the reason. One that is neither (a new Qt) stops the build until it is decided.
"""
import json
import sys

CORE, GUI, JPEG = "Qt6Core.dll", "Qt6Gui.dll", "imageformats/qjpeg.dll"
QT_BUNDLED = {
    # Qt Core: hashes, number conversion, easing curves, regular expressions, CBOR,
    # compression, the Unicode and CLDR tables, QHash's seed.
    "blake2": CORE, "doubleconversion": CORE, "easing": CORE, "md4": CORE, "md5": CORE,
    "pcre2": CORE, "pcre2-sljit": CORE, "rfc6234": CORE, "sha1": CORE, "sha3_endian": CORE,
    "sha3_keccak": CORE, "tinycbor": CORE, "zlib": CORE, "unicode-character-database": CORE,
    "unicode-cldr": CORE, "siphash": CORE,
    # Qt Gui: fonts (FreeType with its parts, HarfBuzz), PNG, the PDF writer's
    # colour profile and glyph names, the rasteriser, image scaling, regions, gradients.
    "freetype": GUI, "freetype-zlib": GUI, "freetype-bdf": GUI, "freetype-pcf": GUI,
    "harfbuzz-ng": GUI, "libpng": GUI, "icc-sRGB-color-profile": GUI,
    "aglfn": GUI, "grayraster": GUI, "smooth-scaling-algorithm": GUI, "xserverhelper": GUI,
    "webgradients": GUI,
    # The JPEG reader plug-in: libjpeg-turbo.
    "libjpeg": JPEG,
}
QT_NOT_SHIPPED = {
    "extra-cmake-modules": "build system only", "kwin": "build system only",
    "android-native-style": "Android only", "android-gradle-wrapper": "Android only",
    "forkfd": "Unix only", "pixman": "ARM NEON only", "libpsl": "Qt Network is off",
    "psl": "Qt Network is off", "vera_font": "WebAssembly only", "dejayvu": "WebAssembly only",
    "xcb-xinput": "X11 only", "qeventdispatcher_cf": "macOS only",
    "cocoa-platform-plugin": "macOS only", "libdbus-1-headers": "Qt D-Bus is off",
    "opengl-headers": "OpenGL is off", "opengl-es2-headers": "OpenGL is off",
    "valgrind": "Qt Test (not shipped)", "cycle": "Qt Test (not shipped)",
    "linuxperf": "Qt Test (not shipped)", "catch2": "Qt's own tests",
    "md4c": "Markdown is off",
}
# Whole folders of Qt's source not built into anything shipped.
QT_NOT_SHIPPED_DIRS = {
    "src/gui/vulkan": "Vulkan is off", "src/3rdparty/VulkanMemoryAllocator": "Vulkan is off",
}
# Qt's licence names that are not SPDX identifiers.
SPDX = {
    "FTL or GPL-2.0": "FTL OR GPL-2.0-or-later", "FTL OR GPL-2.0": "FTL OR GPL-2.0-or-later",
    "ICC License": "LicenseRef-Qt-ICC", "None": "LicenseRef-public-domain",
    "urn:dje:license:bitstream": "Bitstream-Vera",
}


def entries(attribution):
    for path in sorted(attribution.rglob("qt_attribution.json")):
        # Some hold control characters (tabs) inside their strings.
        data = json.loads(path.read_text(), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield path.parent.relative_to(attribution).as_posix(), entry


def qt_bundled(attribution, files):
    if not attribution.is_dir():
        sys.exit(f"notices: {attribution} is missing (Qt's attribution files, build-qt.sh)")
    result, undecided = [], []
    for directory, e in entries(attribution):
        ident = e["Id"]
        if ident in QT_NOT_SHIPPED or directory in QT_NOT_SHIPPED_DIRS:
            continue
        if ident not in QT_BUNDLED:
            undecided.append(f"{ident} ({directory})")
            continue
        if QT_BUNDLED[ident] not in files:
            continue
        names = e.get("LicenseFiles") or e.get("LicenseFile") or []
        licence = str(e.get("LicenseId") or "None")
        result.append({
            "id": ident, "name": e.get("Name", ident), "version": str(e.get("Version", "")),
            "licence": SPDX.get(licence, licence), "dir": directory,
            "licence-file-names": [names] if isinstance(names, str) else names,
            "copyright": e.get("Copyright", ""), "file": QT_BUNDLED[ident],
            "homepage": e.get("Homepage", ""),
        })
    if undecided:
        sys.exit("notices: Qt bundles components not yet decided in scripts/windows/qt_bundled.py "
                 "(shipped in a file, or not built): " + ", ".join(undecided))
    return result
