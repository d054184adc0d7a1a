# Input that ends in the middle of something: UTF-16 cut short after a high
# surrogate or an odd byte, and a single byte that could have begun a mark;
# and UTF-16 that a Ctrl-Z ends while the pipe stays open.

=== UTF-16LE ending in a high surrogate: a character of its own, no number

MENU«\xFF\xFE1\x00 \x00A\x00n\x00n\x00 \x007\x00 \x003\x00.\x005\x00\r\x00\n\x003\x00\r\x00\n\x00\x3D\xD8»[eof]

 Insert neme :
 insert number student :
 Insert ave :
MENUAnn / 7 // 3.5

MENU
MENU
[exit 1]

=== UTF-16BE ending in an odd byte 0: a character of its own after the choice

MENU«\xFE\xFF\x003\x00»[eof]
 Do not find any student!
MENU
MENU
[exit 1]

=== a single byte EF is an item of its own, no number

MENU«\xEF»[eof]

MENU
[exit 1]

=== a single byte FF is an item of its own, no number

MENU«\xFF»[eof]

MENU
[exit 1]

=== UTF-16LE ends at a Ctrl-Z, though the pipe stays open
[stdin open]

MENU«\xFF\xFE3\x00\r\x00\n\x00\x1A\x00»
 Do not find any student!
MENU
[exit 1]
