#!/usr/bin/env python3
"""Functions, member functions and data members are named in camelCase, types
in PascalCase, as Qt names its own.  This check fails, naming each, on what a
header of src/ declares with a wrong case:

- a function or member function named in PascalCase or in capitals
  (`Total()`, `OORTYD1()`).  A constructor or destructor, a name that is also
  a type's, a macro (a name the tree `#define`s, or Qt's `Q_...`), an override
  of a base class the tree does not declare (Qt's, the standard library's) and
  the exported functions of an `extern "C"` header pass;
- a pointer member (`QLabel *Title;`) or list of pointers named in PascalCase;
- a data member of a class, struct or union named in PascalCase (`QString
  DataRoot;`).  Static, const and constexpr members (constants, which are
  PascalCase by habit), enumerators, nested types, and a member named exactly
  as a table or field of docs/stored-names.md (it mirrors the stored field:
  `Nommer`, `Bedrag`; a family `Hoev1`..`Hoev10` names every number between)
  pass.  Members declared inside a function's body are local variables, not
  members.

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


def is_capitals(name):
    """ALL_CAPS: capitals, digits and underscores only, with a letter."""
    return any(c.isupper() for c in name) and not any(c.islower() for c in name)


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
    """The index just past the bracket that closes the one at `at`."""
    depth, pair = 0, {code[at]: 1, {'(': ')', '[': ']', '{': '}'}[code[at]]: -1}
    for index in range(at, len(code)):
        depth += pair.get(code[index], 0)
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


def every_file(root):
    return [p for d in ('src', 'tests', 'bench') for p in (root / d).rglob('*')
            if p.suffix in ('.h', '.cpp')]


MACRO = re.compile(r'^[ \t]*#[ \t]*define[ \t]+(\w+)', re.MULTILINE)


def pascal_functions(root, files=None):
    """{name: [(path, line)]} of PascalCase or ALL_CAPS functions declared in
    `files` (the headers of src/ when not given), with the exceptions left out."""
    root = Path(root)
    files = headers(root) if files is None else files
    texts = [p.read_text(encoding='utf-8', errors='replace') for p in every_file(root)]
    types = type_names(code_of(text) for text in texts)
    macros = {name for text in texts for name in MACRO.findall(text)}
    found, own_bases = {}, set()
    for path in files:
        text = path.read_text(encoding='utf-8', errors='replace')
        if 'extern "C"' in text:
            continue  # a library's exported names, which others implement
        for line, name, overrides in declarations(text):
            if not (is_pascal(name) or is_capitals(name)) or name in types \
                    or name in macros or re.match(r'Q[A-Z_]', name):
                continue
            if not overrides:
                own_bases.add(name)
            found.setdefault(name, []).append((path, line, overrides))
    # An override of a function no header of src declares overrides Qt's or the
    # standard library's, whose names are theirs.
    return {name: [(path, line) for path, line, _ in places] for name, places in found.items()
            if name in own_bases or not all(over for _, _, over in places)}


def stored_names(root):
    """The tables and fields docs/stored-names.md names, families spelt out."""
    glossary = root / 'docs' / 'stored-names.md'
    if not glossary.exists():
        return set()
    text = glossary.read_text(encoding='utf-8')
    names = set(re.findall(r'^## `([^`]+)`', text, re.MULTILINE))
    for cell in re.findall(r'^\|([^|\n]*)\|', text, re.MULTILINE):
        for first, last in re.findall(r'`([^`]+)`\.\.`([^`]+)`', cell):
            stem, low, tail = re.match(r'(\D*)(\d+)(.*)$', first).groups()
            high = int(re.match(r'\D*(\d+)', last).group(1))
            names.update(f'{stem}{number}{tail}' for number in range(int(low), high + 1))
        names.update(re.findall(r'`([^`]+)`', cell))
    return names


ACCESS = re.compile(r'^\s*(?:(?:public|private|protected)(?:\s+(?:slots|Q_SLOTS))?|signals|Q_SIGNALS)\s*:'
                    r'|^\s*Q_[A-Z_]+\b(?:\s*\((?:[^()]|\([^()]*\))*\))?')
CLASS_HEAD = re.compile(r'^\s*(?:template\s*<[^{;]*>\s*)?(class|struct|union|enum)\b')
SPECIFIERS = {'static', 'const', 'constexpr', 'constinit', 'using', 'typedef', 'friend',
              'template', 'static_assert', 'operator'}


def member_names(statement):
    """The names a data member's declaration declares (`int first, Second;`),
    none when the statement is no data member (a function, a type, a
    constant)."""
    statement = re.sub(r'\[\[.*?\]\]', ' ', statement).strip()
    while re.search(r'<[^<>;]*>', statement):
        statement = re.sub(r'<[^<>;]*>', ' ', statement)  # template arguments
    if not statement or set(re.findall(r'\w+', statement)) & SPECIFIERS or CLASS_HEAD.match(statement):
        return []
    if '(' in re.split(r'=|\{', statement, maxsplit=1)[0]:
        return []  # a function, or a function's pointer
    while re.search(r'\{[^{}]*\}|\([^()]*\)', statement):
        statement = re.sub(r'\{[^{}]*\}|\([^()]*\)', ' ', statement)  # initialisers
    names = []
    for number, declarator in enumerate(statement.split(',')):
        declarator = re.sub(r'\[[^\]]*\]', ' ', re.split(r'=|(?<!:):(?!:)', declarator)[0]).strip()
        shape = r'[\w&*]\s*[&*]*\s*(\w+)$' if number == 0 else r'^[&*\s]*(\w+)$'
        name = re.search(shape, declarator)
        if not name or number == 0 and not re.search(r'\w[\s&*]+\w+$', declarator):
            return []  # a lone word: a macro's call, not a declaration
        names.append(name.group(1))
    return names


def without_access(text):
    """The statement without the access labels and Qt macros before it."""
    while ACCESS.match(text):
        text = ACCESS.sub('', text, count=1)
    return text


def class_members(code, at, found):
    """Appends (offset, name) of each data member of the class body whose
    brace is at `at` (and of the classes nested in it) to `found`; returns
    the index past its closing brace."""
    index = start = at + 1
    while index < len(code):
        char = code[index]
        if char == '}':
            return index + 1
        if char in '([':
            index = closing(code, index)
        elif char == ';':
            for name in member_names(without_access(code[start:index])):
                found.append((start + re.search(rf'\b{name}\b', code[start:index]).start(), name))
            index = start = index + 1
        elif char == '{':
            head = without_access(code[start:index])
            kind = CLASS_HEAD.match(head)
            if kind and kind.group(1) != 'enum':
                index = class_members(code, index, found)
            elif kind or re.search(r'\)[^=]*$', head) and '=' not in head.split('(')[0]:
                index = start = closing(code, index)  # an enum's list or a function's body
            else:
                index = closing(code, index)  # an initialiser: the statement goes on
        else:
            index += 1
    return index


def data_members(code):
    """(offset, name) of each data member of each class in the code; the
    bodies of functions are skipped."""
    found, index = [], 0
    for match in re.finditer(r'\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?\w+'
                             r'(?:\s+final)?\s*(?::[^;{()]*)?\{', code):
        if match.start() < index:
            continue  # nested in a class already read
        index = class_members(code, match.end() - 1, found)
    return found


def pascal_value_members(root, files, skip=()):
    """{name: [(path, line)]} of data members named in PascalCase in `files`,
    stored names and the places in `skip` left out."""
    stored = stored_names(root)
    found = {}
    for path in files:
        code = code_of(path.read_text(encoding='utf-8', errors='replace'))
        for offset, name in data_members(code):
            line = code.count('\n', 0, offset) + 1
            if is_pascal(name) and name not in stored and (path, line) not in skip:
                found.setdefault(name, []).append((path, line))
    return found


def main():
    root = Path(sys.argv[1]).resolve()
    found = pascal_functions(root)
    members = pascal_pointer_members(headers(root))
    pointer_places = {place for places in members.values() for place in places}
    for name, places in pascal_value_members(root, headers(root), pointer_places).items():
        members.setdefault(name, []).extend(places)
    for kind, names in (('function', found), ('member', members)):
        for name, places in sorted(names.items()):
            for path, line in places:
                print(f'{path.relative_to(root)}:{line}: {name}: a {kind} is named in camelCase')
    print(f'function case check: {len(found)} PascalCase function name(s), '
          f'{len(members)} PascalCase member name(s)')
    return 1 if found or members else 0


if __name__ == '__main__':
    sys.exit(main())
