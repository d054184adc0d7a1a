# Inserting students and listing them.

=== one answer at a time; the listing follows the choice on the prompt's line

MENU«1»

 Insert neme :«Ann»

 insert number student :«12»

 Insert ave :«17.5»

MENU«3»
Ann / 12 // 17.5

MENU«5»
[exit 1]

=== the listing runs from the smallest number to the largest

MENU«1 Carl 30 1 1 Ann 10 2 1 Bob 20 3 3»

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
MENUAnn / 10 // 2
Bob / 20 // 3
Carl / 30 // 1

MENU«5»
[exit 1]

=== inside, before the head, after the tail; an equal number goes before the old ones

MENU«1 A 10 0 1 B 20 0 1 C 30 0»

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
MENU«1 D 25 0 1 E 20 0 1 F 5 0 1 G 40 0 1 H 5 0 1 I 40 0 3»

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
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUH / 5 // 0
F / 5 // 0
A / 10 // 0
E / 20 // 0
B / 20 // 0
D / 25 // 0
C / 30 // 0
I / 40 // 0
G / 40 // 0

MENU«5»
[exit 1]

=== numbers compare as signed values, down to the ends of their range

MENU«1 Two 2 0 1 Max 2147483647 0 1 Neg -3 0 1 Min -2147483648 0 3»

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
MENUMin / -2147483648 // 0
Neg / -3 // 0
Two / 2 // 0
Max / 2147483647 // 0

MENU«5»
[exit 1]

=== averages in the default notation: six significant digits, exponent form when large or small

MENU«1 A0 0 17.5 1 A1 1 18 1 A2 2 1234567 1 A3 3 0.00001 1 A4 4 100000 1 A5 5 999999 1 A6 6 999999.9 1 A7 7 0.0001 1 A8 8 0.1 1 A9 9 -2.5 1 A10 10 -0 1 A11 11 3.4e38 1 A12 12 1E-40 1 A13 13 +.5e1 3»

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
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUA0 / 0 // 17.5
A1 / 1 // 18
A2 / 2 // 1.23457e+06
A3 / 3 // 1e-05
A4 / 4 // 100000
A5 / 5 // 999999
A6 / 6 // 1e+06
A7 / 7 // 0.0001
A8 / 8 // 0.1
A9 / 9 // -2.5
A10 / 10 // -0
A11 / 11 // 3.4e+38
A12 / 12 // 9.99995e-41
A13 / 13 // 5

MENU«5»
[exit 1]
