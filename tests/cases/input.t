# Answers that are no number in range, standard input that ends early, and
# names longer than the record holds.

=== a bad number or average is dropped whole and its prompt shown again

MENU«1 A»

 Insert neme :
 insert number student :«x1»

 insert number student :«99999999999»

 insert number student :«-5»

 Insert ave :«abc»

 Insert ave :«1e39»

 Insert ave :«-1e39»

 Insert ave :«1e»

 Insert ave :«.»

 Insert ave :«2.5»

MENU«3»
A / -5 // 2.5

MENU«5»
[exit 1]

=== what follows a number in the same item is the next answer

MENU«1 A»

 Insert neme :
 insert number student :«12abc»

 Insert ave :
 Insert ave :«0x1p3»

MENU
MENU«3»
A / 12 // 0

MENU«5»
[exit 1]

=== input ending at the name prompt

MENU«1»

 Insert neme :[eof]

[exit 1]

=== input ending at the student number prompt, after a bad answer

MENU«1 Ann»

 Insert neme :
 insert number student :«x»

 insert number student :[eof]

[exit 1]

=== input ending at the average prompt

MENU«1 Ann 5»

 Insert neme :
 insert number student :
 Insert ave :[eof]

[exit 1]

=== input ending at the delete prompt

MENU«2»
Please insert number of student for delete : [eof]

[exit 1]

=== a long ASCII name keeps its first 19 bytes and the rest of the word is dropped

MENU«1 ABCDEFGHIJKLMNOPQRS 1 0 1 ABCDEFGHIJKLMNOPQRSTUVWXYZ 2 0 3»

 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUABCDEFGHIJKLMNOPQRS / 1 // 0
ABCDEFGHIJKLMNOPQRS / 2 // 0

MENU«5»
[exit 1]

=== a long UTF-8 name is cut before the character that does not fit whole

MENU«1 éééééééééé 1 0 1 ab€€€€€€ 2 0 1 😀😀😀😀😀 3 0 1 aaaaaaaaaaaaaaaaaa😀 4 0 1 a€€€€€€ 5 0 3»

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
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUééééééééé / 1 // 0
ab€€€€€ / 2 // 0
😀😀😀😀 / 3 // 0
aaaaaaaaaaaaaaaaaa / 4 // 0
a€€€€€€ / 5 // 0

MENU«5»
[exit 1]
