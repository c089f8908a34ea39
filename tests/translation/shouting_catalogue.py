#!/usr/bin/env python3
"""A made-up language for tests: po/en.po with every translation in capitals, as the catalogue
of the language CODE. Escapes (\\n, \\") and placeholders (%1) stay as they are.
Usage: shouting_catalogue.py EN_PO CODE > CODE.po"""
import re
import sys

ESCAPE_OR_TEXT = re.compile(r'(\\.)|([^\\]+)')


def shout(quoted):
    return ''.join(escape or text.upper() for escape, text in ESCAPE_OR_TEXT.findall(quoted))


def main(en_po, code):
    in_header = True  # the first entry, up to the end of its msgstr
    in_msgstr = False
    for line in open(en_po, encoding='utf-8'):
        if line.startswith('msgstr'):
            in_msgstr = True
        elif not line.startswith('"'):
            if in_msgstr:
                in_header = False
            in_msgstr = False
        body = re.match(r'^(msgstr )?"(.*)"$', line.rstrip('\n'))
        if in_msgstr and body:
            if in_header:
                line = line.replace('Language: en', 'Language: ' + code)
            else:
                line = (body.group(1) or '') + '"' + shout(body.group(2)) + '"\n'
        sys.stdout.write(line)


if __name__ == '__main__':
    main(*sys.argv[1:])
