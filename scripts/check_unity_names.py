#!/usr/bin/env python3
"""Source and test files compile in batches (a unity build): the files of one
source folder, or of one test suite's folder, may land in one unit.  A name
that two of them define for themselves (in an anonymous namespace, or
static: a struct, a function, a constant) then clashes, and which files share
a unit shifts whenever a file is added.  This check fails on any such name,
whatever the batches are today.

Usage: check_unity_names.py <project folder>
"""
import collections
import os
import re
import sys

DEFINITIONS = [
    re.compile(r'^(?:struct|class|enum class|enum|union)\s+(\w+)\s*[:{;]?'),
    re.compile(r'^(?:static\s+|inline\s+|constexpr\s+|const\s+)+[\w:<>,\s\*&]*?\b(\w+)\s*(?:\[|=|\{)'),
    re.compile(r'^(?:static\s+|inline\s+|constexpr\s+)?[\w:<>,\*&]+(?:\s+[\w:<>,\*&]+)*\s+\**&?(\w+)\s*\('),
    re.compile(r'^#define\s+(\w+)'),
    re.compile(r'^using\s+(\w+)\s*='),
]
NOT_NAMES = {'TEST', 'TEST_F', 'TEST_P', 'INSTANTIATE_TEST_SUITE_P', 'main', 'struct', 'class',
             'enum', 'union', 'void'}
INCLUDE = re.compile(r'^#include\s+"([^"]+)"')
QUOTED = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')
NAMESPACE = re.compile(r'^namespace\s*(\w*)\s*\{')


def braces(line):
    """The change of brace depth on a line, strings and comments left out."""
    code = QUOTED.sub('""', line.split('//', 1)[0])
    return code.count('{') - code.count('}')


def namespace_level_names(path):
    """(name, own) for each name the file defines or declares at a
    namespace's level; own when it is the file's alone: in an anonymous
    namespace, or static."""
    namespaces = []  # (depth inside it, anonymous)
    depth = 0
    with open(path, encoding='utf-8', errors='replace') as source:
        for line in source:
            at_namespace_level = depth == (namespaces[-1][0] if namespaces else 0)
            anonymous = bool(namespaces) and namespaces[-1][1]
            opened = NAMESPACE.match(line)
            if opened and at_namespace_level:
                depth += 1
                namespaces.append((depth, opened.group(1) == ''))
                continue
            if at_namespace_level and line.strip() and (
                    line[0] not in ' \t}/#' or line.startswith('#define')):
                own = anonymous or line.startswith('static ') or line.startswith('#define')
                for definition in DEFINITIONS:
                    match = definition.match(line)
                    if match and match.group(1) not in NOT_NAMES:
                        yield match.group(1), own
                        break
            depth += braces(line)
            while namespaces and depth < namespaces[-1][0]:
                namespaces.pop()


def included_headers(path, root, seen=None):
    """The project's headers the file includes, directly or through others."""
    seen = set() if seen is None else seen
    with open(path, encoding='utf-8', errors='replace') as source:
        for line in source:
            included = INCLUDE.match(line)
            if not included:
                continue
            for base in (os.path.dirname(path), os.path.join(root, 'src'),
                         os.path.join(root, 'tests')):
                header = os.path.normpath(os.path.join(base, included.group(1)))
                if os.path.isfile(header):
                    if header not in seen:
                        seen.add(header)
                        included_headers(header, root, seen)
                    break
    return seen


def clashes_in(files, root, headers):
    """A name of a file's own that another file of the batch defines too, or
    (with `headers`) that a header one of them includes declares: a file of the
    batch that means the header's name would find the own one first."""
    own_in = collections.defaultdict(set)
    shared_in = collections.defaultdict(set)
    for path in files:
        for name, own in namespace_level_names(path):
            (own_in if own else shared_in)[name].add(path)
    if headers:
        for header in set().union(*(included_headers(path, root) for path in files)):
            for name, _ in namespace_level_names(header):
                shared_in[name].add(header)
    for name, paths in sorted(own_in.items()):
        if len(paths) > 1 or name in shared_in:
            where = sorted(os.path.relpath(each, root) for each in paths | shared_in[name])
            yield f'{name}: defined in {", ".join(where)}'


def sources_below(folder, recursive):
    for where, folders, files in os.walk(folder):
        folders.sort()
        yield [os.path.join(where, name) for name in sorted(files) if name.endswith('.cpp')]
        if not recursive:
            return


def batches(root):
    """The files that may share a unit: each folder of src on its own, each
    test suite's folder with its subfolders."""
    for where, folders, _ in os.walk(os.path.join(root, 'src')):
        folders.sort()
        for files in sources_below(where, recursive=False):
            yield files, True
    tests = os.path.join(root, 'tests')
    for suite in sorted(os.listdir(tests)):
        folder = os.path.join(tests, suite)
        if os.path.isdir(folder) and suite != 'support':
            # Test helpers overload the shared ones (PrintTo, rands): files only.
            yield [path for files in sources_below(folder, recursive=True) for path in files], False


def main():
    root = sys.argv[1]
    found = [clash for files, headers in batches(root) for clash in clashes_in(files, root, headers)]
    for clash in found:
        print(clash)
    print(f'unity name check: {len(found)} name(s) defined in more than one file of a folder')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
