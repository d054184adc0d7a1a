# How numbers are read: the characters that fit the shape of the number asked
# for, whatever C++ library the program is built with, and items that the end
# of input cuts short.

=== infinities, not-a-numbers and hexadecimal are not averages

MENU«1 A 1»

 Insert neme :
 insert number student :
 Insert ave :«inf»

 Insert ave :«nan»

 Insert ave :«NAN»

 Insert ave :«-Infinity»

 Insert ave :«0x10»

MENU
MENU«3»
A / 1 // 0

MENU«5»
[exit 1]

=== hexadecimal is not an integer either: 0x10 is 0, then a bad item

MENU«0x10»

MENU
MENU«1 A 0x10»

 Insert neme :
 insert number student :
 Insert ave :
 Insert ave :«1»

MENU«3»
A / 0 // 1

MENU«5»
[exit 1]

=== averages too small for a float are kept as zero or a subnormal; an exponent ends the number

MENU«1 A 1 1e-50 1 B 2 1e-45 1 C 3 1.5e3x»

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
MENU«3»
A / 1 // 0
B / 2 // 1.4013e-45
C / 3 // 1500

MENU«5»
[exit 1]

=== signs, leading zeros and bare points: which are numbers

MENU«1 A +7 .5 1 B 007 5. 1 C -0 -.5e+1 1 D --5»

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
 insert number student :«5-3»

 Insert ave :
MENU«3»
C / 0 // -5
D / 5 // -3
B / 7 // 5
A / 7 // 0.5

MENU«5»
[exit 1]

=== a number item of more than 255 characters is refused, whatever it spells

MENU«1 A 0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001»

 Insert neme :
 insert number student :
 insert number student :«000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001»

 Insert ave :«0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001»

 Insert ave :«2.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000»

MENU«3»
A / 1 // 2

MENU«5»
[exit 1]

=== a bad item cut short by the end of input at the menu asks again, then the end ends the run

MENU«+»[eof]

MENU
[exit 1]

=== a bad item cut short at the student number prompt

MENU«1 Ann»

 Insert neme :
 insert number student :«-»[eof]

 insert number student :
[exit 1]

=== a bad item cut short at the average prompt

MENU«1 Ann 5»

 Insert neme :
 insert number student :
 Insert ave :«1e»[eof]

 Insert ave :
[exit 1]

=== a bad item cut short at the delete prompt

MENU«2»
Please insert number of student for delete : «+»[eof]
Please insert number of student for delete : 
[exit 1]

=== a number cut short by the end of input is taken

MENU«3»[eof]
 Do not find any student!
MENU
[exit 1]

=== student numbers and choices at the ends of 32 bits and past them, -0 and +, equal largest numbers, and the end of input at an average

MENU«1 min -2147483648 1»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 max 2147483647 2»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 over 2147483648 -2147483649 99999999999 +7 3»

 Insert neme :
 insert number student :
 insert number student :
 insert number student :
 insert number student :
 Insert ave :
MENU«1 zero -0 -0»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 max2 +2147483647 5»

 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
min / -2147483648 // 1
zero / 0 // -0
over / 7 // 3
max2 / 2147483647 // 5
max / 2147483647 // 2

MENU«2 -2147483648 3»
Please insert number of student for delete : 
MENUzero / 0 // -0
over / 7 // 3
max2 / 2147483647 // 5
max / 2147483647 // 2

MENU«2 2147483647 3»
Please insert number of student for delete : 
MENUzero / 0 // -0
over / 7 // 3
max / 2147483647 // 2

MENU«2147483647»

MENU«-2147483648»

MENU«2147483648»

MENU«4294967297»

MENU«2 0 2 1 3»
Please insert number of student for delete : 
MENUPlease insert number of student for delete : 
 The number student is not here!
MENUover / 7 // 3
max / 2147483647 // 2

MENU«1 last 12»

 Insert neme :
 insert number student :
 Insert ave :[eof]

[exit 1]
