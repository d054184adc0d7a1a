# Names: one word, cut at 19 bytes before a UTF-8 character that does not
# fit whole, a byte that is no part of a whole character counting as one of
# its own. The listing shows the bytes kept as they were typed, so some of
# its lines here hold bytes that are no UTF-8.

=== a name keeps the whole characters that end within 19 bytes, of one to four bytes each, after a UTF-8 mark at the start

MENU«\xEF\xBB\xBF1 Łukasz 1 1»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 日本語の名前です 2 2»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 ééééééééééé 3 3»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 aaaaaaaaaaaaaaaaa😀 4 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 aaaaaaaaaaaaaaa😀x 5 5»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 aaaaaaaaaaaaaaaaaaé 6 6»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 محمدΩहि𐍈xyz 12 12»

 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
Łukasz / 1 // 1
日本語の名前 / 2 // 2
ééééééééé / 3 // 3
aaaaaaaaaaaaaaaaa / 4 // 4
aaaaaaaaaaaaaaa😀 / 5 // 5
aaaaaaaaaaaaaaaaaa / 6 // 6
محمدΩहि / 12 // 12

MENU«5»
[exit 1]

# Only the lead byte after 18 others stands at the limit here; the cut at the
# limit with every class of lead byte is answer_test's.
=== bytes of no whole character are kept as they came, each counting one: a lead as the 19th byte, lone continuations, overlong, surrogate, past U+10FFFF, FF and FE; no-break spaces and 85 are no white space, vertical tab and form feed are

MENU«1 aaaaaaaaaaaaaaaaaa\xC3 7 7»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 \xFF\xFEÀ\x80 8 8»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 \xE0\x80\x80\xED\xA0\x80\xF4\x90\x80\x80 9 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 x\xC2\xA0y\x85z\xA0 10 10»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1\x0Btab\x0C11\t11\r»

 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
aaaaaaaaaaaaaaaaaa� / 7 // 7
��À� / 8 // 8
���������� / 9 // 9
x y�z� / 10 // 10
tab / 11 // 11

MENU«2 7 2 99 3»
Please insert number of student for delete : 
MENUPlease insert number of student for delete : 
 The number student is not here!
MENU��À� / 8 // 8
���������� / 9 // 9
x y�z� / 10 // 10
tab / 11 // 11

MENU«5»
[exit 1]
