#!/usr/bin/env python3
"""Checks that no source file includes a header of a higher layer, whether the
include names it in quotes, in angle brackets or by a relative path.

The layers, the subsystems and the directions in which one subsystem may
include another are read from the ```layers block of docs/architecture.md, so
the rule a newcomer reads is the rule CI applies.  Prints each offending
include as file:line and exits 1 when there is any.

usage: check_layers.py [ROOT]   (ROOT holds src/ and docs/architecture.md)
"""
import pathlib
import posixpath
import re
import sys

# An include in either form: "path" or <path>.
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')


def read_rules(doc):
    block = re.search(r'```layers\n(.*?)```', doc.read_text(encoding='utf-8'), re.S)
    if not block:
        sys.exit(f'{doc}: no ```layers block')
    layers, subsystems, directions, exceptions = [], set(), set(), set()
    for line in block.group(1).splitlines():
        line = line.strip()
        if line.startswith('layers:'):
            layers = line.split(':', 1)[1].split()
        elif line.startswith('subsystems:'):
            subsystems = set(line.split(':', 1)[1].split())
        elif line.startswith('may include any layer:'):
            exceptions.update(line.split(':', 1)[1].split())
        elif '->' in line:
            lower, higher = (part.strip() for part in line.split('->'))
            directions.add((lower, higher))
    return layers, subsystems, directions, exceptions


def rank_of(folder, layers, subsystems):
    if folder in subsystems:
        folder = 'subsystems'
    return layers.index(folder) if folder in layers else None


def included_folder(src, including, form, name):
    """The folder of src/ an include reaches, looked for as the compiler looks:
    a quoted name first beside the including file, then, like a name in angle
    brackets, under src/ (the include directory).  A name found in neither
    place counts beside the file when it starts with "." and under src/
    otherwise.  None for a header outside src/ or directly in it."""
    beside = posixpath.normpath(posixpath.join(posixpath.dirname(including), name))
    under = posixpath.normpath(name)
    if form == '"' and ((src / beside).is_file()
                        or name.startswith('.') and not (src / under).is_file()):
        path = beside
    else:
        path = under
    if path == '..' or path.startswith('../') or posixpath.isabs(path) or '/' not in path:
        return None
    return path.split('/', 1)[0]


def offending_includes(root):
    layers, subsystems, directions, exceptions = read_rules(root / 'docs' / 'architecture.md')
    src = root / 'src'
    for path in sorted(src.rglob('*')):
        if path.suffix not in ('.h', '.cpp') or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        if relative in exceptions:
            continue
        folder = relative.split('/', 1)[0]
        own = rank_of(folder, layers, subsystems)
        for number, text in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
            match = INCLUDE.match(text)
            if not match:
                continue
            target = included_folder(src, relative, match.group(1), match.group(2))
            if target is None or target == folder:
                continue
            other = rank_of(target, layers, subsystems)
            if own is None or other is None:
                continue
            same_rank_allowed = folder in subsystems and (folder, target) in directions
            if other > own or (other == own and not same_rank_allowed):
                yield f'src/{relative}:{number}: {folder} includes {target} ("{text.strip()}")'


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    faults = list(offending_includes(root.resolve()))
    for fault in faults:
        print(fault)
    print(f'layer check: {len(faults)} include(s) against the layers')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
