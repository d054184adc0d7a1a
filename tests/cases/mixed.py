#!/usr/bin/env python3
"""Writes mixed.t, a long session of insertions, deletions of numbers present
and absent, listings and answers that are no choice, from a fixed
pseudo-random sequence, with the output worked out here from the register's
rules on their own, never by running the program:

    python3 tests/cases/mixed.py > tests/cases/mixed.t

The rules: answers are items between white space; a choice or a student
number is an optional sign and decimal digits within 32 bits signed, an
average an optional sign, digits with at most one point among them and an
exponent after a digit, rounded to the nearest float (ties to the even one)
and refused when that is infinite; what follows a number in its item is the
next answer, and an item that is no number in range, or longer than 255
characters, is dropped and its question asked again. A name keeps the whole
UTF-8 characters that end within 19 bytes, each byte of no whole character
counting as one. The listing runs by number, the newest of equal numbers
first, and a deletion takes the first one listed.
"""

import sys
from fractions import Fraction

# Steps of the sequence: enough for some 190 students, on several leaves of
# the register's index, in a case of a few thousand lines.
STEPS = 400

MENU = (
    b"    -------------------* MENU *-------------------\n"
    b"1. Insert student.\n2. Delete student.\n3. Display all student.\n5. Exit.\n"
    b"\n\n Pleas select a prosses : "
)
BLANKS = b" \t\n\v\f\r"


def awk(value):
    """A number as awk prints it: whole ones as integers, others by %.6g."""
    return str(int(value)) if value == int(value) else "%.6g" % value


def typedaverage(x):
    """Averages of every form: fractions, negatives, exponents small and
    large (some past the largest float), and whole numbers."""
    form = x % 5
    if form == 0:
        return awk(x / 7)
    if form == 1:
        return awk(-x / 1000)
    if form == 2:
        return "%de-%d" % (x, x % 46)
    if form == 3:
        return "%d.%de%d" % (x % 1000, x % 97, x % 39)
    return str(x % 10)


def steps(count):
    """The answers, a line at a time: an LCG picks each step. Names are
    short, past 19 bytes, or not ASCII; numbers from -200 to 200 repeat."""
    x = 1
    for i in range(count):
        x = (x * 75 + 74) % 65537
        r = x % 100
        n = x % 401 - 200
        if r < 45:
            name = ("n", "\u00e9t\u00e9", "abcdefghijklmnopqrstu")[x % 3] + str(i)
            yield "1 %s %d %s" % (name, n, typedaverage(x))
        elif r < 70:
            yield "2 %d" % n
        elif r < 73 or i % 200 == 0:
            yield "3"
        else:
            yield ("x", "4", "+", "1e")[x % 4]
    yield "3"
    yield "5"


def typed(data):
    """Bytes as a case types them: a character that does not show, a byte of
    no UTF-8 character and the case's own marks as escapes."""
    out = ""
    for ch in data.decode("utf-8", "surrogateescape"):
        if ch in "\\\t\r\n":
            out += {"\\": "\\\\", "\t": "\\t", "\r": "\\r", "\n": "\\n"}[ch]
        elif "\udc80" <= ch <= "\udcff":
            out += "\\x%02X" % (ord(ch) - 0xDC00)
        elif not ch.isprintable() or ch in "\u00ab\u00bb":
            out += "".join("\\x%02X" % b for b in ch.encode())
        else:
            out += ch
    return out


class Ended(Exception):
    """Standard input has ended where an answer was due."""


class Chosen(Exception):
    """Choice 5 ends the run."""


class Input:
    """Standard input as the program reads it, typed a line at a time: each
    line is given only when the program waits for more, and the session
    shows it there."""

    def __init__(self, lines, out):
        self.lines = iter(lines)
        self.out = out
        self.data = b""
        self.at = 0
        self.ended = False

    def peek(self):
        while self.at == len(self.data) and not self.ended:
            line = next(self.lines, None)
            if line is None:
                self.ended = True
                self.out += b"[eof]\n"
            else:
                self.out += ("\u00ab" + typed(line) + "\u00bb\n").encode()
                self.data += line + b"\n"
        return None if self.at == len(self.data) else self.data[self.at]

    def next(self):
        c = self.peek()
        self.at += 1
        return c

    def take(self, accepted):
        c = self.peek()
        if c is None or c not in accepted:
            return b""
        self.at += 1
        return bytes([c])

    def digits(self):
        text = b""
        while True:
            d = self.take(b"0123456789")
            if not d:
                return text
            text += d

    def skipspace(self):
        while self.peek() is not None and self.peek() in BLANKS:
            self.next()
        if self.peek() is None:
            raise Ended

    def item(self):
        word = b""
        while self.peek() is not None and self.peek() not in BLANKS:
            word += bytes([self.next()])
        return word


def integer(inp):
    """A 32-bit signed number, or None (the rest of its item dropped)."""
    inp.skipspace()
    text = inp.take(b"+-")
    digits = inp.digits()
    text += digits
    if digits and len(text) <= 255 and -(2**31) <= int(text) < 2**31:
        return int(text)
    inp.item()
    return None


def roundfloat(value):
    """The float nearest the exact value, ties to the even one; None past
    the largest."""
    size = abs(value)
    if size == 0:
        return 0
    exponent = size.numerator.bit_length() - size.denominator.bit_length()
    if Fraction(2) ** exponent > size:
        exponent -= 1
    quantum = Fraction(2) ** (max(exponent, -126) - 23)
    steps, rest = divmod(size / quantum, 1)
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and steps % 2 == 1):
        steps += 1
    kept = steps * quantum
    if kept >= Fraction(2) ** 128:
        return None
    return kept if value > 0 else -kept


def average(inp):
    """An average as the float it is listed by, or None (item dropped)."""
    inp.skipspace()
    sign = inp.take(b"+-")
    whole = inp.digits()
    point = inp.take(b".")
    part = inp.digits() if point else b""
    text = sign + whole + point + part
    shaped = bool(whole or part)
    power = 0
    if shaped and inp.take(b"eE"):
        esign = inp.take(b"+-")
        edigits = inp.digits()
        text += b"e" + esign + edigits
        shaped = bool(edigits)
        power = int(esign + edigits) if edigits else 0
    if shaped and len(text) <= 255:
        exact = Fraction(int(whole + part or b"0"), 10 ** len(part)) * Fraction(10) ** power
        kept = roundfloat(-exact if sign == b"-" else exact)
        if kept is not None:
            # Python's float holds every float exactly; -0 keeps its sign.
            return -0.0 if kept == 0 and sign == b"-" else float(kept)
    inp.item()
    return None


def wholechar(word, at):
    """The bytes of the well-formed UTF-8 character at word[at], or 0."""
    lead = word[at]
    if lead < 0x80:
        return 1
    ranges = [
        (0xC2, 0xDF, 1, 0x80, 0xBF),
        (0xE0, 0xE0, 2, 0xA0, 0xBF),
        (0xE1, 0xEC, 2, 0x80, 0xBF),
        (0xED, 0xED, 2, 0x80, 0x9F),
        (0xEE, 0xEF, 2, 0x80, 0xBF),
        (0xF0, 0xF0, 3, 0x90, 0xBF),
        (0xF1, 0xF3, 3, 0x80, 0xBF),
        (0xF4, 0xF4, 3, 0x80, 0x8F),
    ]
    for first, last, more, low, high in ranges:
        if first <= lead <= last:
            tail = word[at + 1 : at + 1 + more]
            if len(tail) < more or not low <= tail[0] <= high:
                return 0
            return 1 + more if all(0x80 <= b <= 0xBF for b in tail[1:]) else 0
    return 0


def name(inp):
    inp.skipspace()
    word = inp.item()
    end = 0
    while end < len(word):
        step = wholechar(word, end) or 1
        if end + step > 19:
            break
        end += step
    return word[:end]


def ask(inp, out, prompt, read):
    while True:
        out += prompt
        value = read(inp)
        if value is not None:
            return value


def choose(inp, out, register):
    choice = ask(inp, out, b"\n" + MENU, integer)
    if choice == 1:
        out += b"\n Insert neme :"
        student = name(inp)
        number = ask(inp, out, b"\n insert number student :", integer)
        ave = ask(inp, out, b"\n Insert ave :", average)
        at = next((i for i, s in enumerate(register) if s[1] >= number), len(register))
        register.insert(at, (student, number, ave))
    elif choice == 2:
        number = ask(inp, out, b"Please insert number of student for delete : ", integer)
        at = next((i for i, s in enumerate(register) if s[1] == number), None)
        if at is not None:
            del register[at]
        elif register:
            out += b"\n The number student is not here!"
    elif choice == 3:
        if not register:
            out += b" Do not find any student!"
        for student, number, ave in register:
            out += b"%s / %d // %s\n" % (student, number, (b"%g" % ave))
    elif choice == 5:
        raise Chosen


def session(lines):
    """The session's lines in a case: the output, with each typed line where
    the program waits for it and MENU for the menu; the exit status last."""
    out = bytearray()
    inp = Input(lines, out)
    register = []
    try:
        while True:
            choose(inp, out, register)
    except Ended:
        out += b"\n"
    except Chosen:
        pass
    return bytes(out).replace(b"\n" + MENU, b"\nMENU") + b"[exit 1]\n"


def main():
    sys.stdout.buffer.write(
        b"# Made by mixed.py, which works the output out from the register's rules:\n"
        b"#   python3 tests/cases/mixed.py > tests/cases/mixed.t\n"
        b"\n=== %d steps of insertions, deletions, listings and answers that are no choice\n"
        % STEPS
        + session(line.encode() for line in steps(STEPS))
    )


if __name__ == "__main__":
    main()
