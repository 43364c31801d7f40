#!/usr/bin/env python3
"""Test files compile in batches (unity build), so two files of one test folder
may land in one unit.  A name that both define at file level (in their
anonymous namespaces: a struct, a function, a constant) then clashes, and
which files share a unit shifts whenever a file is added.  This check fails
on any such name, whatever the batches are today.

Usage: check_test_names.py <tests folder>
"""
import collections
import os
import re
import sys

DEFINITIONS = [
    re.compile(r'^(?:struct|class|enum class|enum|union)\s+(\w+)\s*[:{;]?'),
    re.compile(r'^(?:static\s+|inline\s+|constexpr\s+|const\s+)+[\w:<>,\s\*&]*?\b(\w+)\s*(?:\[|=|\{)'),
    re.compile(r'^(?:static\s+|inline\s+|constexpr\s+)?[\w:<>,\*&]+(?:\s+[\w:<>,\*&]+)*\s+\**&?(\w+)\s*\([^;]*$'),
    re.compile(r'^#define\s+(\w+)'),
]
NOT_NAMES = {'TEST', 'TEST_F', 'TEST_P', 'INSTANTIATE_TEST_SUITE_P', 'main'}


def file_level_names(path):
    with open(path, encoding='utf-8', errors='replace') as source:
        for line in source:
            if not line.strip() or (line[0] in ' \t}/#' and not line.startswith('#define')):
                continue
            for definition in DEFINITIONS:
                match = definition.match(line)
                if match and match.group(1) not in NOT_NAMES:
                    yield match.group(1)
                    break


def clashes(tests):
    for suite in sorted(os.listdir(tests)):
        folder = os.path.join(tests, suite)
        if not os.path.isdir(folder) or suite == 'support':
            continue
        defined_in = collections.defaultdict(set)
        for where, _, files in os.walk(folder):
            for name in files:
                if name.endswith('.cpp'):
                    path = os.path.join(where, name)
                    for defined in file_level_names(path):
                        defined_in[defined].add(os.path.relpath(path, tests))
        for defined, paths in sorted(defined_in.items()):
            if len(paths) > 1:
                yield f'{defined}: defined in {", ".join(sorted(paths))}'


def main():
    found = list(clashes(sys.argv[1]))
    for clash in found:
        print(clash)
    print(f'test name check: {len(found)} name(s) defined in more than one file of a folder')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
