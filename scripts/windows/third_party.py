"""THIRD-PARTY.txt of the Windows installation folder (Serbian, for the IT service)."""


def snapshot(c):
    version = c["source-version"].replace("+", "%2B").replace(":", "%3A")
    return f"https://snapshot.debian.org/package/{c['source']}/{version}/"


def patches(c):
    """Debian's patches, in Serbian."""
    state = c["patches"]
    if state == "applied":
        return f"primenjene ({len(c['applied'])}): {', '.join(c['applied'])}"
    if state == "none in the package":
        return "izvorni paket ih nema"
    if state == "NOT applied":
        return ("NISU primenjene: arhiva nije dala Debianov deo izvornog paketa, izgrađen je samo"
                " izvorni kod autora (KB_ALLOW_UNPATCHED_SOURCE)")
    return "primenjene (Debianov binarni paket, izgradio ga je Debian)"


def rebuild(c):
    if c["rebuild"].startswith("Debian's binary package"):
        return f"Debianov binarni paket {c['rebuild'].split()[3]}, izgrađen iz ovog izvora"
    return c["rebuild"]


def component_text(key, c, files):
    lines = [f"{c['name']}", f"  Datoteke: {', '.join(files)}"]
    if key == "kontrolni-broj":
        lines += [f"  Verzija: {c['version']}", f"  Licenca: {c['licence']}",
                  "  Kod programa je vlasništvo Prekršajnog suda u Kalnoru; licenca nije data, sva",
                  "  prava su zadržana. Amblem i ikone su pod licencom MIT (flag-icons 7.6.0).",
                  f"  Gradi se ponovo: {c['rebuild']} (izvorni kod programa)."]
    else:
        lines += [
            f"  Verzija: {c['version']} (Debianov izvorni paket {c['source']} {c['source-version']})",
            f"  Licenca (SPDX): {c['licence']}",
            f"  Izvorni kod: Debianov izvorni paket {c['source']} {c['source-version']}",
            f"    (apt-get source {c['source']}={c['source-version']}; {snapshot(c)})",
            f"  Gradi se ponovo: {rebuild(c)}",
            f"  Debianove zakrpe: {patches(c)}",
        ]
    if c.get("changed"):
        lines.append("  Izmenjeno u ovom projektu (scripts/windows/build-qt.sh, pre gradnje): "
                     + ", ".join(c["changed"]))
    if c.get("added"):
        lines.append(f"  Dodato u ovom projektu ({c['added-by']}, pod licencom biblioteke): "
                     + ", ".join(c["added"]))
    lines.append(f"  Tekst licence: {', '.join(c['licence-texts'])}")
    if c.get("lgpl"):
        lines += [
            "  Zamena biblioteke (LGPL): biblioteka je zasebna datoteka (DLL) koju program",
            "    učitava iz svoje fascikle. Korisnik sme da je zameni izmenjenom ili novijom",
            "    verzijom: napravite je iz izvornog koda gore (mingw-w64, x86_64, posix niti,",
            "    isti ABI; skripta navedena gore to radi) i njome zamenite datoteku istog imena",
            "    u fascikli programa (C:\\Program Files\\Kontrolni Broj ili raspakovani ZIP).",
            "    Zamenjena datoteka nije potpisana potpisom suda.",
        ]
    return lines


def text(files, comps, inside, bundled):
    version = comps["kontrolni-broj"]["version"]
    out = [
        f"Kontrolni Broj {version} za Windows: licence i napomene o delovima drugih autora",
        "",
        "Fascikla licenses/ sadrži pune tekstove licenci svih isporučenih delova. Spisak",
        f"materijala (CycloneDX 1.5, SHA-256 svake datoteke) je KontrolniBroj-{version}-win64.cdx.json,",
        "objavljen uz MSI i ZIP. Biblioteke su izgrađene iz Debianovih izvornih paketa",
        "(Debian 12) skriptama u scripts/windows/ izvornog koda programa; ista verzija",
        "koda daje iste bajtove programa.",
        "",
        "DATOTEKE",
        "",
    ]
    by_component = {}
    for f in files:
        key = next(k for k in comps if comps[k].get("files") and f in comps[k]["files"])
        by_component.setdefault(key, []).append(f)
        extra = [comps[i["key"]]["name"] if "key" in i else f"{i['name']} {i['version']}".strip()
                 for i in inside[f]]
        out.append(f"{f}: {comps[key]['name']} {comps[key]['version']}; {comps[key]['licence']}"
                   + (f"; sadrži i: {', '.join(extra)}" if extra else ""))
    out += ["", "KOMPONENTE", ""]
    for key, c in comps.items():
        if key in by_component or any(i.get("key") == key for v in inside.values() for i in v):
            shown = by_component.get(key) or sorted(f for f, v in inside.items()
                                                    if any(i.get("key") == key for i in v))
            out += component_text(key, c, shown) + [""]
    out += ["DELOVI UGRAĐENI U QT (iz Qt-ovih qt_attribution.json; Debianove zakrpe kao za Qt)", ""]
    for b in bundled:
        texts = ", ".join(b["licence-texts"]) or "javno dobro (bez teksta licence)"
        out.append(f"{b['name']} {b['version']}".strip() + f" u {b['file']}: {b['licence']}; {texts}")
    return "\n".join(out) + "\n"
