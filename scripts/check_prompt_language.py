#!/usr/bin/env python3
"""Checks that every question and failure the program shows a clerk has its
English text for a program started with /ENG.

It walks the source for the prompt's calls that ask or report a failure
(`ask`, `askDefaultNo`, `warn`, `error`, `screenOutOfDate`), for the
program's own question helpers (any function that passes one of its text
parameters on to such a call, found here, not listed), and for
`throw Error(...)`, whose text the form at the edge shows.  It reads the text
argument of each: string literals, named constants, local variables of the
same function and functions that return a text.  A text that reads Afrikaans
(more distinctly Afrikaans words than English ones) fails unless it is chosen
by the language flag (`pick(`, `Eng`, `eng`, `english`) or stands in ALLOWED
with its reason.  Values put into a text with `.arg(...)` are not read: they
are stored values, not words of the message.

Prints each offending site as file:line and exits 1 when there is any.

usage: check_prompt_language.py [ROOT]   (ROOT holds src/)
"""
import pathlib
import re
import sys

# Words an English message would not hold.
AFRIKAANS = set('''
    die nie wil jy u vir moet indien kies sal weer reeds alle gaan voort seker
    asseblief asb werknemer werknemers geen hierdie daar wees kan oor tot ook
    eers nog lees stoor skep verwerk bereken betaal verlof ontslaan ingelees
    gevind bestaan lêer leêr lêers leêrs verwyder druk almal tarief tariewe volgens
    opgestelde oortyd skale rekening rekeninge periode datum datums syfers
    bevat geldige waarde blokkie ingevul uit een twee met van vanaf word
    verander taal fout foute rugsteun slegs gemaak boodskap tik voltooi eerste
    laaste hoeveelheid getal waarskuwing waarskywing persoon persone
    betaallêer betaallêers uitstaande gebruik huidige nuwe skoon maak
    verwerking verwerk opdateer gekies gekonsolideer transaksies
    sertifikate besigtig bladsy korrigeer bogenoemde swartlys plaas naamlys
    oorgedra balanse aftrekkings kon gebou is nie deur wat hoe waar dae
    oordra skakel dienskontrak engelse afrikaanse maand jaar jare ure
    eers asook moontlik ongeldig ongeldige verkeerd verkeerde
    bestaande bestaan reg sien lone opstelling tabelle belasting tipe
    te veel inskrywings doen spoed indelings
'''.split()) - {'is', 'met'}
# Words an Afrikaans message would not hold.
ENGLISH = set('''
    the not you your will be for must if choose again already all go continue
    sure please employee employees no this there can to also first yet read
    save create process calculate pay leave dismiss found exist file files
    remove print rate rates according overtime scales account accounts period
    dates date figures contains valid value box filled from change
    language error errors backup only message type complete last quantity
    number warning person people outstanding use current new clear make update
    selected transactions certificates view page correct above blacklist
    place list transferred balances deductions could built by what how where
    days month year years hours and or of are has have was were with without
    than then when which should does did do set see setup tables tax
    cannot could been being into onto on at it its they their them
'''.split())

ALLOWED = {
    # text (its first words, as the source spells them): why it may stay
    'Sien die foute bladsy en korrigeer eers / See fault page':
        'holds both languages, as the clerk reads it',
}

TEXT_CALLS = {'ask': 0, 'warn': 0, 'error': 0, 'screenOutOfDate': 0, 'askDefaultNo': 1}
LANGUAGE = re.compile(r'\bpick\s*\(|\b(?:\w+\.)*(?:Eng|eng|english|English)\b')
# A call that passes an English text beside the Afrikaans one lets the helper choose.
ENGLISH_BESIDE = re.compile(r'^\w*(?:Eng|English)$|^english\w*$')
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
IDENT = re.compile(r'(?<![\w.>:])((?:\w+::)*)([A-Za-z_]\w*)\b')
KEYWORDS = {'QStringLiteral', 'QString', 'QLatin1String', 'fromUtf8', 'u', 'tr', 'arg',
            'const', 'return', 'new', 'true', 'false', 'this', 'nullptr', 'auto', 'static',
            'inline', 'constexpr', 'QStringList', 'join', 'number', 's', 'L', 'u8'}


def strip_comments(text):
    """The text with comments blanked, strings and line numbers kept."""
    def blank(match):
        part = match.group(0)
        if part.startswith('"'):
            return part
        if part.startswith("'"):
            return "' '"
        return re.sub(r'[^\n]', ' ', part)
    text = re.sub(r'R"(\w*)\((.*?)\)\1"', lambda m: '""' + '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', blank, text,
                  flags=re.S)


def closing(text, start, open_mark='(', close_mark=')'):
    """The index just after the bracket matching the one before `start`."""
    depth, index = 1, start
    while index < len(text) and depth:
        if text[index] == '"':
            index = STRING.match(text, index).end()
            continue
        if text[index] == open_mark:
            depth += 1
        elif text[index] == close_mark:
            depth -= 1
        index += 1
    return index


def top_level(text, start=0):
    """(index, character) of the characters outside strings and brackets."""
    depth, index = 0, start
    while index < len(text):
        char = text[index]
        if char == '"':
            index = STRING.match(text, index).end()
            continue
        if char in '([{':
            depth += 1
        elif char in ')]}':
            depth -= 1
        elif depth == 0:
            yield index, char
        index += 1


def arguments(text):
    """The top-level comma-separated arguments of an argument list."""
    commas = [index for index, char in top_level(text) if char == ',']
    bounds = zip([-1] + commas, commas + [len(text)])
    return [part for part in (text[begin + 1:end].strip() for begin, end in bounds) if part]


def statement_end(text, start):
    """The index of the `;` that ends the statement from `start`."""
    return next((index for index, char in top_level(text, start) if char == ';'), len(text))


def without_inserted_values(expression):
    """The expression without the values `.arg(...)` puts into it and the
    stored names it reads (`field("Van")`)."""
    while True:
        match = re.search(r'\.arg\s*\(|\b(?:field|value|fieldByName)\s*\(', expression)
        if not match:
            return expression
        expression = expression[:match.start()] + expression[closing(expression, match.end()):]


def decoded(literal):
    body = literal[1:-1]
    body = re.sub(r'\\u([0-9A-Fa-f]{4})', lambda m: chr(int(m.group(1), 16)), body)
    return re.sub(r'\\(.)', lambda m: {'n': ' ', 't': ' ', 'r': ' '}.get(m.group(1), m.group(1)), body)


class Source:
    """The files of src/ with what a text argument may name."""

    DEFINITION = re.compile(
        r'^[ \t]*(?:(?:static|inline|constexpr|const|extern)\s+)*'
        r'(?:const\s+)?(?:QString|QLatin1String|QStringView|auto|char\s*\*\s*const|const\s+char\s*\*)\s+'
        r'(\w+)(?:\[\])?\s*(=|\{|\()', re.M)
    # A loop over texts: `for (const QString &question : Questions)`.
    RANGE_FOR = re.compile(r'\bfor\s*\(\s*(?:const\s+)?(?:QString|auto)\s*&?\s*(\w+)\s*:(?!:)')
    FUNCTION = re.compile(r'^(?:(?:static|inline)\s+)?(?:const\s+)?QString\s+(?:\w+::)?(\w+)\s*\(([^)]*)\)\s*(?:const\s*)?\{',
                          re.M)
    HELPER = re.compile(r'^(?:(?:static|inline)\s+)?[\w:<>]+\s+(?:\w+::)?(\w+)\s*\(([^;{)]*(?:\([^)]*\))?[^;{)]*)\)\s*(?:const\s*)?\{',
                        re.M)

    def __init__(self, root):
        self.files = {}
        for path in sorted((root / 'src').rglob('*')):
            if path.suffix in ('.h', '.cpp') and path.is_file():
                self.files[path.relative_to(root).as_posix()] = strip_comments(
                    path.read_text(encoding='utf-8'))
        self.definitions = {}     # name -> [(file, offset, expression)]
        self.functions = {}       # name -> [(params, body)]
        for name, text in self.files.items():
            for match in self.DEFINITION.finditer(text):
                start = match.end()
                if match.group(2) == '=':
                    end = statement_end(text, start)
                else:
                    end = closing(text, start, match.group(2), '}' if match.group(2) == '{' else ')') - 1
                self.definitions.setdefault(match.group(1), []).append((name, match.start(), text[start:end]))
            for match in self.RANGE_FOR.finditer(text):
                end = closing(text, match.end(), '(', ')')
                self.definitions.setdefault(match.group(1), []).append(
                    (name, match.start(), text[match.end():end - 1]))
            for match in self.FUNCTION.finditer(text):
                body = text[match.end():closing(text, match.end(), '{', '}')]
                self.functions.setdefault(match.group(1), []).append((match.group(2), body))
        self.text_calls = dict((name, {index}) for name, index in TEXT_CALLS.items())
        self.choosing = {}        # helper name -> {(required, all) parameter counts}
        self.find_helpers()

    def find_helpers(self):
        """Functions that pass a text parameter on to a text call, until no
        more are found: they ask or report as the prompt does.  One that
        chooses between its texts by the language flag is a choosing helper:
        its callers pass both texts."""
        found = True
        while found:
            found = False
            for file, text in self.files.items():
                # The prompt's own implementations pass every message on;
                # they are the prompt, not helpers of the program's.
                if file.startswith('src/platform/prompt/'):
                    continue
                for match in self.HELPER.finditer(text):
                    name, params = match.group(1), arguments(match.group(2))
                    body = text[match.end():closing(text, match.end(), '{', '}')]
                    for position, param in enumerate(params):
                        words = re.findall(r'(\w+)\s*(?:=.*)?$', param)
                        if not words or not re.search(r'QString(List)?\s*&', param):
                            continue
                        for call, args, _ in self.calls(body):
                            for index in self.text_calls[call]:
                                shown = without_inserted_values(args[index]) if index < len(args) else ''
                                if not re.search(rf'\b{words[-1]}\b', shown):
                                    continue
                                if LANGUAGE.search(STRING.sub('""', shown)):
                                    arity = (len([p for p in params if '=' not in p]), len(params))
                                    self.choosing.setdefault(name, set()).add(arity)
                                elif position not in self.text_calls.setdefault(name, set()):
                                    self.text_calls[name].add(position)
                                    found = True

    def chooses(self, call, args):
        """Whether the call goes to a helper that picks its text by language."""
        return any(low <= len(args) <= high for low, high in self.choosing.get(call, ()))

    def calls(self, text):
        """(name, arguments, offset) of every text call in the text."""
        names = '|'.join(sorted(self.text_calls, key=len, reverse=True))
        for match in re.finditer(rf'(?<![\w:])({names})\s*\(', text):
            before = text[max(0, match.start() - 40):match.start()]
            if re.search(r'(?:\b(?:void|bool|Answer|QString|int)\s+(?:\w+::)?|override\s*)$', before):
                continue  # a definition or declaration, not a call
            end = closing(text, match.end())
            args = arguments(text[match.end():end - 1])
            if any(re.match(r'const\s+[\w:<>]+\s*&\s*\w+$', arg) for arg in args):
                continue  # a declaration
            yield match.group(1), args, match.start()

    def throws(self, text):
        for match in re.finditer(r'\bthrow\s+Error\s*\(', text):
            end = closing(text, match.end())
            yield 'throw Error', [text[match.end():end - 1]], match.start()

    def texts(self, expression, file, offset, depth=0):
        """The words an expression shows; None when it is chosen by language."""
        expression = without_inserted_values(expression)
        if LANGUAGE.search(STRING.sub('""', expression)):
            return None
        shown = [decoded(literal) for literal in STRING.findall(expression)]
        if depth > 3:
            return shown
        rest = STRING.sub('""', expression)
        for match in IDENT.finditer(rest):
            scope, name = match.group(1), match.group(2)
            if name in KEYWORDS or name in TEXT_CALLS or scope[:1].isupper():
                continue  # a word of the language, or an enumerator such as Buttons::YesNo
            after = rest[match.end():]
            if after.lstrip().startswith('('):
                opening = match.end() + after.index('(') + 1
                count = len(arguments(rest[opening:closing(rest, opening) - 1]))
                more = self.function_texts(name, count, file, offset, depth)
            else:
                more = self.named_texts(name, file, offset, depth)
            if more is None:
                return None
            shown += more
        return shown

    def named_texts(self, name, file, offset, depth):
        """A local of the function before `offset`, else a constant of any file."""
        text = self.files[file]
        function_start = text.rfind('\n}', 0, offset)
        everywhere = self.definitions.get(name, [])
        local = [d for d in everywhere if d[0] == file and function_start < d[1] < offset]
        if local or name[0].islower():
            chosen = local[-1:]
        else:
            file_level = [d for d in everywhere if not self.files[d[0]][d[1]:d[1] + 1].isspace()]
            reached = self.reached(file)
            chosen = [d for d in file_level if d[0] in reached] or file_level
        shown = []
        for where, at, expression in chosen:
            more = self.texts(expression, where, at, depth + 1)
            if more is None:
                return None
            shown += more
        return shown

    def reached(self, file):
        """The file and the headers it includes, and those they include."""
        seen, waiting = set(), [file]
        while waiting:
            current = waiting.pop()
            if current in seen or current not in self.files:
                continue
            seen.add(current)
            waiting += ['src/' + name for name in re.findall(r'^#include\s+"([^"]+)"', self.files[current], re.M)]
            if current.endswith('.cpp'):
                waiting.append(current[:-4] + '.h')
        return seen

    def function_texts(self, name, count, file, offset, depth):
        """What the overloads of a function taking `count` arguments return."""
        shown = []
        for params, body in self.functions.get(name, []):
            given = arguments(params)
            if not len([p for p in given if '=' not in p]) <= count <= len(given):
                continue
            if LANGUAGE.search(params):
                return None
            for match in re.finditer(r'\breturn\b', body):
                more = self.texts(body[match.end():statement_end(body, match.end())], file, offset,
                                  depth + 1)
                if more is None:
                    return None
                shown += more
        return shown


def reads_afrikaans(text):
    words = [word.lower() for word in re.findall(r"[A-Za-zÀ-ÿ']+", text)]
    afrikaans = sum(word in AFRIKAANS for word in words)
    english = sum(word in ENGLISH for word in words)
    return afrikaans > english


def allowed(text):
    text = ' '.join(text.split())
    return any(text.startswith(start) for start in ALLOWED)


def afrikaans_only(root):
    source = Source(root)
    for file, text in source.files.items():
        sites = list(source.calls(text)) + list(source.throws(text))
        for call, args, offset in sites:
            if any(ENGLISH_BESIDE.match(arg) for arg in args) or source.chooses(call, args):
                continue
            positions = source.text_calls.get(call, {0})
            for position in sorted(positions):
                if position >= len(args):
                    continue
                shown = source.texts(args[position], file, offset)
                if not shown:
                    continue
                message = ' '.join(shown)
                if reads_afrikaans(message) and not allowed(message):
                    line = text.count('\n', 0, offset) + 1
                    yield f'{file}:{line}: {call}: "{message[:100]}"'


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    faults = sorted(set(afrikaans_only(root.resolve())))
    for fault in faults:
        print(fault)
    print(f'prompt language check: {len(faults)} question(s) or failure(s) without English text')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
