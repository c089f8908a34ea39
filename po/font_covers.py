#!/usr/bin/env python3
"""Every letter of the given catalogues' translations is one that the program's font carries:
the characters that cmake/FontSubset.cmake cuts Liberation Sans down to.
Usage: font_covers.py FONTSUBSET_CMAKE PO..."""
import re
import sys


def font_characters(cmake_file):
    ranges = re.search(r'set\(FONT_CHARACTERS "([^"]+)"\)', open(cmake_file, encoding='utf-8').read()).group(1)
    characters = set()
    for item in ranges.split(','):
        first, _, last = item.partition('-')
        start = int(first.removeprefix('U+'), 16)
        characters.update(chr(c) for c in range(start, int(last or first.removeprefix('U+'), 16) + 1))
    return characters


def translations(po_file):
    in_msgstr = False
    for line in open(po_file, encoding='utf-8'):
        in_msgstr = line.startswith('msgstr') or (in_msgstr and line.startswith('"'))
        body = re.match(r'^(?:msgstr(?:\[\d\])? )?"(.*)"$', line.rstrip('\n'))
        if in_msgstr and body:
            yield body.group(1)


def main(cmake_file, *po_files):
    carried = font_characters(cmake_file) | {'\\'}
    failed = False
    for po_file in po_files:
        missing = sorted({c for text in translations(po_file) for c in text} - carried)
        if missing:
            print(f'FAIL: {po_file} has letters that the font lacks: {" ".join(missing)}'
                  ' (add them to FONT_CHARACTERS in cmake/FontSubset.cmake)')
            failed = True
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
