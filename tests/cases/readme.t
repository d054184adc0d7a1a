# The sessions that the README shows, checked against it by the test
# "readme": the example session whole, and of the answers file in docs/
# the students it lists.

=== the example session: a student inserted one answer at a time, listed, and choice 5

MENU«1»

 Insert neme :«Ann»

 insert number student :«12»

 Insert ave :«17.5»

MENU«3»
Ann / 12 // 17.5

MENU«5»
[exit 1]

=== the answers file inserts a class, lists it in order of number, and its end ends the run
[stdin ../../docs/answers.txt]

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
MENUBen / 7 // 18
Ann / 12 // 17.5
Dan / 21 // 1e-05
Cleo / 30 // 1.23457e+08

MENU[eof]

[exit 1]
