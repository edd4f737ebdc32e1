#!/usr/bin/env python3
"""Writes core/codetables.cpp: the Shift_JIS, EUC-JP and UTF-16 code tables and the kana
composition pairs.

Sources: Python's cp932 codec, which is Microsoft's code page 932 (Windows-31J) mapping, for every
two-byte Shift_JIS code; the standard JIS row/cell transform for EUC-JP; unicodedata's canonical
composition for the kana and their combining voiced and semi-voiced marks.

Usage: gen_codetables.py [OUTPUT]   (default: core/codetables.cpp beside this script's parent)
"""

import os
import sys
import unicodedata

SJIS_LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
SJIS_TRAILS = range(0x40, 0xFD)
HALFWIDTH_KANA = range(0xA1, 0xE0)  # bytes that stand for U+FF61..U+FF9F


def build_sjis_to_ucs():
    table = {}
    for b in range(0x01, 0x100):
        table[b] = 0xFF61 + b - 0xA1 if b in HALFWIDTH_KANA else b
    for lead in SJIS_LEADS:
        for trail in SJIS_TRAILS:
            try:
                text = bytes([lead, trail]).decode("cp932")
            except UnicodeDecodeError:
                continue
            assert len(text) == 1 and ord(text) <= 0xFFFF
            table[(lead << 8) | trail] = ord(text)
    return table


def jis_to_sjis(row, cell):
    """Shift_JIS code of JIS X 0208 row and cell (both 1..94)."""
    j1, j2 = row + 0x20, cell + 0x20
    s1 = ((j1 + 1) >> 1) + (0x70 if j1 <= 0x5E else 0xB0)
    if j1 & 1:
        s2 = j2 + (0x20 if j2 >= 0x60 else 0x1F)
    else:
        s2 = j2 + 0x7E
    return (s1 << 8) | s2


# Row-13 codes whose characters code page 932 also has in the IBM extension rows: EUC-JP leaves
# them unmapped so that each character has one EUC-JP code.
EUC_UNMAPPED = set(range(0xADB5, 0xADBF)) | {0xADE2, 0xADE4, 0xADEA, 0xADFA}
EUC_ROWS = list(range(1, 9)) + [13] + list(range(16, 85))


def build_euc_to_ucs(sjis):
    table = {b: b for b in range(0x01, 0x100)}
    for row in EUC_ROWS:
        for cell in range(1, 95):
            code = ((row + 0xA0) << 8) | (cell + 0xA0)
            if code in EUC_UNMAPPED:
                continue
            u = sjis.get(jis_to_sjis(row, cell), 0)
            if u:
                table[code] = u
    table[0xA2CC] = 0x00AC  # NOT SIGN, where code page 932 has the full-width form
    for b in HALFWIDTH_KANA:
        table[0x8E00 | b] = 0xFF61 + b - 0xA1
    return table


def invert(table):
    """Largest code wins where several codes give one character."""
    inverse = {}
    for code in sorted(table):
        inverse[table[code]] = code
    return inverse


def build_ucs_to_sjis(sjis):
    inverse = invert(sjis)
    latin = {0xA7: 0x8198, 0xA8: 0x814E, 0xB0: 0x818B, 0xB1: 0x817D,
             0xB4: 0x814C, 0xB6: 0x81F7, 0xD7: 0x817E, 0xF7: 0x8180}
    for u in range(0x01, 0x100):
        if u in latin:
            assert inverse[u] == latin[u], hex(u)
        else:
            assert inverse.get(u, u) == u or inverse[u] < 0x100, hex(u)
            inverse[u] = u
    for u in (0x2016, 0x2212, 0x301C):
        assert u not in inverse
    return inverse


def build_ucs_to_euc(euc):
    inverse = invert(euc)
    extra = {0x2016: 0xA1C2, 0x2212: 0xA1DD, 0x301C: 0xA1C1, 0x00A2: 0xA1F1, 0x00A3: 0xA1F2}
    latin = {0xA7: 0xA1F8, 0xA8: 0xA1AF, 0xAC: 0xA2CC, 0xB0: 0xA1EB, 0xB1: 0xA1DE,
             0xB4: 0xA1AD, 0xB6: 0xA2F9, 0xD7: 0xA1DF, 0xF7: 0xA1E0}
    inverse.update(extra)
    for u in range(0x01, 0x100):
        if u in latin:
            assert inverse[u] == latin[u], hex(u)
        elif u not in extra:
            assert inverse[u] == u, hex(u)
    assert 0xFFE2 not in inverse
    return inverse


def check(sjis, euc, to_sjis, to_euc):
    two_byte = lambda t: sum(1 for c in t if c > 0xFF)
    assert two_byte(sjis) == 9604, two_byte(sjis)
    assert two_byte(euc) == 7011, two_byte(euc)
    assert len(to_sjis) == 9516, len(to_sjis)
    assert len(to_euc) == 7252, len(to_euc)
    for code, u in [(0x815F, 0xFF3C), (0x8160, 0xFF5E), (0x8161, 0x2225), (0x817C, 0xFF0D),
                    (0x8191, 0xFFE0), (0x8192, 0xFFE1), (0x81CA, 0xFFE2), (0x8740, 0x2460),
                    (0xED40, 0x7E8A), (0xFA40, 0x2170), (0x82A0, 0x3042), (0xF040, 0xE000),
                    (0xF9FC, 0xE757)]:
        assert sjis[code] == u, hex(code)
    for code, u in [(0xA1C0, 0xFF3C), (0xA1C1, 0xFF5E), (0xA1C2, 0x2225), (0xA1DD, 0xFF0D),
                    (0xA1EF, 0xFFE5), (0xA1F1, 0xFFE0), (0xA2CC, 0x00AC), (0xADA1, 0x2460),
                    (0xA4A2, 0x3042), (0xF4A6, 0x7199)]:
        assert euc[code] == u, hex(code)
    assert to_sjis[0xFFE2] == 0xFA54 and to_sjis[0x2160] == 0xFA4A and to_sjis[0x2252] == 0x8790
    assert to_euc[0x2252] == 0xADF0


def build_kana(mark):
    """Composed character for each of U+3040..U+30FF followed by mark, 0 for none."""
    out = []
    for base in range(0x3040, 0x3100):
        composed = unicodedata.normalize("NFC", chr(base) + chr(mark))
        out.append(ord(composed) if len(composed) == 1 else 0)
    return out


def emit_values(lines, name, values):
    lines.append(f"const uint16_t {name}[] = {{")
    for i in range(0, len(values), 12):
        lines.append("    " + ", ".join(f"0x{v:04X}" for v in values[i:i + 12]) + ",")
    lines.append("};")


def emit_table(lines, name, table):
    values, rows = [], []
    for high in range(256):
        cells = [c & 0xFF for c in table if c >> 8 == high and table[c]]
        if not cells:
            rows.append((0, 1, 0))
            continue
        first, last = min(cells), max(cells)
        rows.append((len(values), first, last))
        values.extend(table.get((high << 8) | cell, 0) for cell in range(first, last + 1))
    lines.append("")
    emit_values(lines, name + "Values", values)
    lines.append(f"const CodeTableRow {name}Rows[256] = {{")
    for i in range(0, 256, 4):
        lines.append("    " + " ".join(f"{{{o}, 0x{f:02X}, 0x{l:02X}}}," for o, f, l in rows[i:i + 4]))
    lines.append("};")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "core", "codetables.cpp")
    sjis = build_sjis_to_ucs()
    euc = build_euc_to_ucs(sjis)
    to_sjis = build_ucs_to_sjis(sjis)
    to_euc = build_ucs_to_euc(euc)
    check(sjis, euc, to_sjis, to_euc)
    voiced, semi_voiced = build_kana(0x3099), build_kana(0x309A)
    assert sum(1 for v in voiced if v) == 48 and sum(1 for v in semi_voiced if v) == 10

    lines = [
        "// Generated by tools/gen_codetables.py from Python's cp932 codec (Microsoft code page 932)",
        "// and unicodedata's canonical composition; do not edit, run the script instead.",
        "",
        '#include "core/codetables.h"',
        "",
        "namespace vorn {",
        "namespace codetables {",
        "",
        "namespace {",
    ]
    names = [("sjisToUcs", sjis), ("eucToUcs", euc), ("ucsToSjis", to_sjis), ("ucsToEuc", to_euc)]
    for name, table in names:
        emit_table(lines, name, table)
    lines += ["", "} // namespace", ""]
    for name, _ in names:
        lines.append(f"const CodeTable {name} = {{{name}Rows, {name}Values}};")
    lines.append("")
    emit_values(lines, "kanaVoiced", voiced)
    lines.append("")
    emit_values(lines, "kanaSemiVoiced", semi_voiced)
    lines += ["", "} // namespace codetables", "} // namespace vorn", ""]
    with open(out_path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
