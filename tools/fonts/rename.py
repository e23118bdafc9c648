"""Gives a font file another family name, for faces that the program's themes ask for by a name the file lacks.

Qt's font substitution cannot make a bold face the only one of a family, so the font itself gets the name: a naming
table is appended, and the table directory pointed at it. Done when the program is built, so that a start registers
the fonts where they lie in the program instead of copying each.
"""

import argparse
import struct
from pathlib import Path

WINDOWS_PLATFORM, UTF16_ENCODING, ENGLISH = 3, 1, 0x409
DIRECTORY_START, TABLE_ALIGNMENT = 12, 4


def postscript_name(family, style):
    """The program looks the renamed face up by this name."""
    return f"{family}-{style}".replace(" ", "")


def naming_table(family, style):
    """An OpenType naming table with the family, style, full and PostScript names (ids 1, 2, 4 and 6)."""
    names = [(1, family), (2, style), (4, f"{family} {style}"), (6, postscript_name(family, style))]
    header_size, record_size = 6, 12
    records, texts = b"", b""
    for name_id, name in names:
        encoded = name.encode("utf-16-be")
        records += struct.pack(">6H", WINDOWS_PLATFORM, UTF16_ENCODING, ENGLISH, name_id, len(encoded), len(texts))
        texts += encoded
    return struct.pack(">3H", 0, len(names), header_size + record_size * len(names)) + records + texts


def renamed(font, family, style):
    tables = struct.unpack_from(">H", font, 4)[0]
    for index in range(tables):
        entry = DIRECTORY_START + 16 * index
        if font[entry : entry + 4] == b"name":
            break
    else:
        raise ValueError("the font has no naming table")
    table = naming_table(family, style)
    result = bytearray(font)
    result += b"\0" * (-len(result) % TABLE_ALIGNMENT)
    struct.pack_into(">2I", result, entry + 8, len(result), len(table))
    return bytes(result + table)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("font", type=Path)
    parser.add_argument("family")
    parser.add_argument("style")
    parser.add_argument("output", type=Path)
    options = parser.parse_args()
    options.output.parent.mkdir(parents=True, exist_ok=True)
    options.output.write_bytes(renamed(options.font.read_bytes(), options.family, options.style))


if __name__ == "__main__":
    main()
