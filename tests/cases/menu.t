# The menu and the main loop; the first case shows the menu in full.

=== the menu in full; choice 5 ends the run with status 1

    -------------------* MENU *-------------------
1. Insert student.
2. Delete student.
3. Display all student.
5. Exit.


 Pleas select a prosses : «5»
[exit 1]

=== choices that are on no menu line change nothing and show the menu again

MENU«4»

MENU«0»

MENU«-1»

MENU«2147483647»

MENU«-2147483648»

MENU«3»
 Do not find any student!
MENU«5»
[exit 1]

=== answers that are no number in range show the menu again and are dropped whole

MENU«abc»

MENU«99999999999»

MENU«-99999999999»

MENU«+»

MENU«- 4»

MENU
MENU«99999999999 4»

MENU
MENU[eof]

[exit 1]

=== a number ends at the first character that cannot continue it

MENU«3x3»
 Do not find any student!
MENU
MENU«4.5»

MENU
MENU«5»
[exit 1]

=== typed-ahead answers at the menu insert a record; every prompt is still shown

MENU«1 Ann 5 17.5 3»

 Insert neme :
 insert number student :
 Insert ave :
MENUAnn / 5 // 17.5

MENU«5»
[exit 1]

=== standard input ending at the menu ends the run like choice 5, with a line end

MENU[eof]

[exit 1]

=== input from a file written with CR LF line ends

MENU«1\r»

 Insert neme :«Ann\r»

 insert number student :«5\r»

 Insert ave :«17.5\r»

MENU«3\r»
Ann / 5 // 17.5

MENU«5\r»
[exit 1]
