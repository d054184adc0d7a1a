# Input that begins with a byte-order mark, as Windows tools write files:
# UTF-8's is skipped, and UTF-16's makes the rest UTF-16, read as UTF-8 with
# its CR LF as line ends. Only the very start is looked at.

=== a UTF-8 mark at the start is skipped, and the answer after it is the first

MENU«\xEF\xBB\xBF1 Anna 7 3.5»

 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
Anna / 7 // 3.5

MENU«5»
[exit 1]

=== the same bytes later in the input are no mark: the item is no number

MENU«4»

MENU«\xEF\xBB\xBF3»

MENU«3»
 Do not find any student!
MENU«5»
[exit 1]

=== UTF-16LE with its mark and CR LF, as PowerShell 5.1 writes it

MENU«\xFF\xFE1\x00 \x00A\x00n\x00n\x00a\x00 \x007\x00 \x003\x00.\x005\x00\r\x00\n\x003\x00\r\x00\n\x005\x00\r\x00\n\x00»[eof]

 Insert neme :
 insert number student :
 Insert ave :
MENUAnna / 7 // 3.5

MENU[eof]
[exit 1]

=== UTF-16BE with its mark and CR LF, a name beyond ASCII and one past U+FFFF among them

MENU«\xFE\xFF\x001\x00 \x01\x41\x00u\x00k\x00a\x00s\x00z\x00 \x007\x00 \x003\x00.\x005\x00\r\x00\n\x001\x00 \xD8\x3D\xDE\x00\x00 \x008\x00 \x001\x00\r\x00\n\x003\x00\r\x00\n\x005\x00\r\x00\n»[eof]

 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUŁukasz / 7 // 3.5
😀 / 8 // 1

MENU[eof]
[exit 1]

# utf16le-lone-surrogates-ctrl-z.txt: FF FE, then in UTF-16LE
# "1 Łukasz 1 1.5\r\n1 😀日本 2 2\n1 ", D800 alone, "x 3 3\r\n1 ", DC00 and
# D800, "y 4 4\r\n3\r\n", 001A, and "1 never 5 5\r\n3\r\n", left unread.
=== UTF-16LE from a file: CR LF and LF, a pair of surrogates, a high one alone, a low one alone, and a Ctrl-Z that ends the input
[stdin utf16le-lone-surrogates-ctrl-z.txt]

MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUŁukasz / 1 // 1.5
😀日本 / 2 // 2
�x / 3 // 3
��y / 4 // 4

MENU
[exit 1]

# utf16be-lone-low-odd-byte.txt: FE FF, then in UTF-16BE "1 Ωmega 1 1\r\n1 ",
# DC00 alone, "y 2 2\n1 محمد 3 3\r\n1 𐍈éa 4 -0\r\n3\r\n1 ", and one byte 41.
=== UTF-16BE from a file: a low surrogate alone, a name past U+FFFF, and an odd byte at the end, a character of its own
[stdin utf16be-lone-low-odd-byte.txt]

MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUΩmega / 1 // 1
�y / 2 // 2
محمد / 3 // 3
𐍈éa / 4 // -0

MENU
 Insert neme :
 insert number student :
[exit 1]
