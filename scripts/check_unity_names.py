#!/usr/bin/env python3
"""Source and test files compile in batches (a unity build): the files of one
source folder, or of one test suite's folder, may land in one unit.  A name
that two of them define for themselves (in an anonymous namespace, or
static: a struct, a function, a constant) then clashes, and which files share
a unit shifts whenever a file is added.  This check fails on any such name,
whatever the batches are today.

A file-level `using enum` or `using namespace` reaches every later file of
its unit too.  The check fails on a `using enum` whose enumerator another file
of the folder, or a header one of them includes, names as well, and on a
`using namespace` in a file of a folder where another file defines names
outside that namespace without the same directive.  A namespace of literals
(`using namespace Qt::StringLiterals`) adds only literal suffixes: it passes.

Usage: check_unity_names.py <project folder>
"""
import collections
import functools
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
USING = re.compile(r'^using\s+(enum|namespace)\s+([\w:]+)\s*;')
LITERALS = re.compile(r'literals$', re.IGNORECASE)
COMMENTS = re.compile(r'//[^\n]*|/\*.*?\*/', re.DOTALL)
ENUM = re.compile(r'\benum\s+(?:class\s+|struct\s+)?(\w+)\s*(?::[\w:\s]+)?\{([^}]*)\}')


def braces(line):
    """The change of brace depth on a line, strings and comments left out."""
    code = QUOTED.sub('""', line.split('//', 1)[0])
    return code.count('{') - code.count('}')


def namespace_level_lines(path):
    """(line, namespaces) for each line at a namespace's level, namespaces
    being the names of those it lies in ('' for an anonymous one)."""
    namespaces = []  # (depth inside it, name)
    depth = 0
    with open(path, encoding='utf-8', errors='replace') as source:
        for line in source:
            at_namespace_level = depth == (namespaces[-1][0] if namespaces else 0)
            opened = NAMESPACE.match(line)
            if opened and at_namespace_level:
                depth += 1
                namespaces.append((depth, opened.group(1)))
                continue
            if at_namespace_level and line.strip() and (
                    line[0] not in ' \t}/#' or line.startswith('#define')):
                yield line, [name for _, name in namespaces]
            depth += braces(line)
            while namespaces and depth < namespaces[-1][0]:
                namespaces.pop()


def namespace_level_definitions(path):
    """(name, own, namespaces) for each name the file defines or declares at
    a namespace's level; own when it is the file's alone: in an anonymous
    namespace, or static."""
    for line, namespaces in namespace_level_lines(path):
        own = '' in namespaces or line.startswith('static ') or line.startswith('#define')
        for definition in DEFINITIONS:
            match = definition.match(line)
            if match and match.group(1) not in NOT_NAMES:
                yield match.group(1), own, namespaces
                break


def namespace_level_names(path):
    """(name, own) for each name the file defines or declares at a
    namespace's level."""
    for name, own, _ in namespace_level_definitions(path):
        yield name, own


def file_level_usings(path):
    """(kind, target, namespaces) for each `using enum` or `using namespace`
    made at a namespace's level rather than in a function."""
    for line, namespaces in namespace_level_lines(path):
        using = USING.match(line)
        if using:
            yield using.group(1), using.group(2), namespaces


@functools.cache
def enumerators(root):
    """Each enumeration's name, with the names of its enumerators, over the
    project's sources and headers."""
    found = collections.defaultdict(set)
    for folder in ('src', 'tests'):
        for where, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith(('.h', '.cpp')):
                    with open(os.path.join(where, name), encoding='utf-8', errors='replace') as source:
                        text = COMMENTS.sub('', source.read())
                    for enum in ENUM.finditer(text):
                        found[enum.group(1)].update(
                            re.match(r'\s*(\w*)', each).group(1) for each in enum.group(2).split(','))
    return {enum: names - {''} for enum, names in found.items()}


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


@functools.cache
def headers_of(path, root):
    return frozenset(included_headers(path, root))


@functools.cache
def names_of(path):
    return frozenset(name for name, _ in namespace_level_names(path))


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


def using_clashes_in(files, root):
    """A file-level `using enum` whose enumerator another file of the batch,
    or a header one of them includes, names too; a file-level `using
    namespace` where another file defines names outside that namespace and
    makes no such directive itself."""
    usings = {path: list(file_level_usings(path)) for path in files}
    for path, made in usings.items():
        others = [other for other in files if other != path]
        for kind, target, _ in made:
            where = os.path.relpath(path, root)
            if kind == 'enum':
                members = enumerators(root).get(target.split('::')[-1], set())
                named = collections.defaultdict(set)
                for other in others:
                    for header in [other, *headers_of(other, root)]:
                        for name in names_of(header) & members:
                            named[name].add(os.path.relpath(header, root))
                for name, paths in sorted(named.items()):
                    yield f'{name}: using enum {target} in {where}, also in {", ".join(sorted(paths))}'
            elif not LITERALS.search(target):
                outside = sorted(
                    os.path.relpath(other, root) for other in others
                    if ('namespace', target) not in {(k, t) for k, t, _ in usings[other]}
                    and any(target.split('::')[0] not in namespaces
                            for _, _, namespaces in namespace_level_definitions(other)))
                if outside:
                    yield (f'using namespace {target} in {where}: defined outside it in '
                           f'{", ".join(outside)}')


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
    found = [clash for files, headers in batches(root)
             for clash in [*clashes_in(files, root, headers), *using_clashes_in(files, root)]]
    for clash in found:
        print(clash)
    print(f'unity name check: {len(found)} name(s) defined or brought in by more than one file of a folder')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
