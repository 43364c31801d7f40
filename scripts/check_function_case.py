#!/usr/bin/env python3
"""Functions, member functions and the widgets a class points to are named in
camelCase, types in PascalCase, as Qt names its own.  This check fails, naming
each, on a function or a pointer member declared in a header of src/ with a
PascalCase name.  A constructor or destructor, a name
that is also a type's, a macro (ALL_CAPS), an override of a base class the
tree does not declare (Qt's, the standard library's) and the exported
functions of an `extern "C"` header pass.

    check_function_case.py ROOT
"""
import re
import sys
from pathlib import Path

COMMENTS = re.compile(r'//[^\n]*|/\*.*?\*/', re.DOTALL)
LITERALS = re.compile(r'R"(?P<d>[^(\s]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                      re.DOTALL)
DIRECTIVES = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.MULTILINE)
TYPES = [re.compile(r'\b(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)'),
         re.compile(r'\busing\s+(\w+)\s*='),
         re.compile(r'\btypedef\b[^;]*?\b(\w+)\s*;'),
         re.compile(r'\b(?:typename|class)\s+(\w+)\s*[,>=]')]
NAME = re.compile(r'(?<![\w~.>:])((?:\w+::)*)([A-Za-z_]\w*)\s*\(')
NOT_TYPES = {'return', 'throw', 'new', 'delete', 'case', 'else', 'do', 'co_return', 'co_await',
             'sizeof', 'alignof', 'decltype', 'operator', 'goto', 'if', 'while', 'for', 'switch',
             'catch', 'noexcept', 'requires', 'static_assert', 'typeid', 'and', 'or', 'not'}
BUILTINS = {'void', 'bool', 'char', 'int', 'long', 'short', 'unsigned', 'signed', 'float',
            'double', 'auto', 'char16_t', 'char32_t', 'wchar_t', 'size_t', 'qint64', 'qint32',
            'quint64', 'quint32', 'qsizetype', 'qreal', 'uchar', 'uint', 'const'}


def is_pascal(name):
    """PascalCase: a capital first and a small letter somewhere (not a macro)."""
    return name[0].isupper() and any(c.islower() for c in name)


def code_of(text):
    """The text without comments, string literals or preprocessor lines; the
    line breaks stay so that line numbers hold."""
    blank = lambda match: re.sub(r'[^\n]', ' ', match.group(0))
    text = LITERALS.sub(lambda m: '""' + blank(m)[2:], text)
    text = COMMENTS.sub(blank, text)
    return DIRECTIVES.sub(blank, text)


def type_names(texts):
    names = set()
    for text in texts:
        for pattern in TYPES:
            names.update(pattern.findall(text))
    return names


def looks_like_parameters(params):
    """Whether a parenthesis holds parameters (a declaration) rather than the
    arguments of a variable's initialisation: `QDate Epoch(2000, 1, 1)`."""
    params = params.strip()
    if not params or params == 'void':
        return True
    for param in re.split(r',(?![^<]*>)', params):
        param = param.split('=', 1)[0].strip()
        if not param or not re.match(r'[A-Za-z_:]', param):
            return False
        words = re.findall(r'[A-Za-z_]\w*', param)
        if len(words) == 1 and not re.search(r'[<&*:]', param) and words[0] not in BUILTINS \
                and not words[0][0].isupper():
            return False
    return True


def closing(code, at):
    """The index just past the parenthesis that closes the one at `at`."""
    depth = 0
    for index in range(at, len(code)):
        depth += {'(': 1, ')': -1}.get(code[index], 0)
        if depth == 0:
            return index + 1
    return len(code)


def after_a_type(before):
    """Whether the code before a name ends in a type, as a declaration's
    return type does (`QString`, `Money &`, `std::optional<Row>`)."""
    before = before.rstrip().rstrip('*&').rstrip()
    if before.endswith('>') and not before.endswith('->'):
        return True
    word = re.search(r'([A-Za-z_]\w*)$', before)
    return bool(word) and word.group(1) not in NOT_TYPES and \
        not re.search(r'(\.|->)\s*$', before[:word.start()])


def declarations(text):
    """(line, name, overrides) for each function the text declares or
    defines: a name after a type, with parameters."""
    code = code_of(text)
    for match in NAME.finditer(code):
        if not after_a_type(code[max(0, match.start() - 200):match.start()]):
            continue
        open_at = match.end() - 1
        close_at = closing(code, open_at)
        if not looks_like_parameters(code[open_at + 1:close_at - 1]):
            continue
        tail = re.match(r'[^;{}]*', code[close_at:]).group(0)
        line = code.count('\n', 0, match.start(2)) + 1
        yield line, match.group(2), re.search(r'\b(override|final)\b', tail) is not None


POINTER_MEMBER = re.compile(r'^[ \t]+(?:const\s+)?[A-Za-z_][\w:]*(?:<[^;()\n]*>)?\s*\*\s*'
                            r'([A-Za-z_]\w*)\s*(?:=\s*nullptr\s*|\{\s*\})?;', re.MULTILINE)
# A list of pointers, as a row of boxes: `std::array<QCheckBox *, 4> filterBoxes;`.
POINTER_LIST_MEMBER = re.compile(r'^[ \t]+[A-Za-z_][\w:]*<[^;()\n]*\*[^;()\n]*>\s+([A-Za-z_]\w*)\s*'
                                 r'(?:=[^;\n]*|\{[^;\n]*\})?;', re.MULTILINE)


def pascal_pointer_members(files):
    """{name: [(path, line)]} of pointer members (`QLabel *Title;`) and lists
    of pointers named in PascalCase in `files`."""
    found = {}
    for path in files:
        code = code_of(path.read_text(encoding='utf-8', errors='replace'))
        for match in [*POINTER_MEMBER.finditer(code), *POINTER_LIST_MEMBER.finditer(code)]:
            if is_pascal(match.group(1)):
                line = code.count('\n', 0, match.start(1)) + 1
                found.setdefault(match.group(1), []).append((path, line))
    return found


def headers(root):
    return sorted((root / 'src').rglob('*.h'))


def pascal_functions(root, files=None):
    """{name: [(path, line)]} of PascalCase functions declared in `files`
    (the headers of src/ when not given), with the exceptions left out."""
    root = Path(root)
    files = headers(root) if files is None else files
    every = [p for d in ('src', 'tests', 'bench') for p in (root / d).rglob('*')
             if p.suffix in ('.h', '.cpp')]
    types = type_names(code_of(p.read_text(encoding='utf-8', errors='replace')) for p in every)
    found, own_bases = {}, set()
    for path in files:
        text = path.read_text(encoding='utf-8', errors='replace')
        if 'extern "C"' in text:
            continue  # a library's exported names, which others implement
        for line, name, overrides in declarations(text):
            if not is_pascal(name) or name in types or re.match(r'Q[A-Z]', name):
                continue
            if not overrides:
                own_bases.add(name)
            found.setdefault(name, []).append((path, line, overrides))
    # An override of a function no header of src declares overrides Qt's or the
    # standard library's, whose names are theirs.
    return {name: [(path, line) for path, line, _ in places] for name, places in found.items()
            if name in own_bases or not all(over for _, _, over in places)}


def main():
    root = Path(sys.argv[1]).resolve()
    found = pascal_functions(root)
    members = pascal_pointer_members(headers(root))
    for kind, names in (('function', found), ('member', members)):
        for name, places in sorted(names.items()):
            for path, line in places:
                print(f'{path.relative_to(root)}:{line}: {name}: a {kind} is named in camelCase')
    print(f'function case check: {len(found)} PascalCase function name(s), '
          f'{len(members)} PascalCase member name(s)')
    return 1 if found or members else 0


if __name__ == '__main__':
    sys.exit(main())
