# How averages are listed: six significant digits as C's %g gives them,
# ties between two such digits going to the even one, the same whatever
# C++ library or C run-time the program is built with. Student numbers
# are listed as plain decimals. And the longest line of the listing, each
# of its fields at its widest.

=== averages at the edges of a float and halfway between six-digit neighbours

MENU«1 Zero 1 -0»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Plus 2 0»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Tiny 3 1e-45»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Sub 4 1e-40»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Least 5 1.17549435e-38»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Small 6 1e-05»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Tenk 7 0.0001»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Mid 8 123456.7»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Even 9 1.015625»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Odd 10 1.046875»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Tie 11 999998.5»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Big 12 1234565»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Round 13 999999.5»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Lakh 14 100000»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Mega 15 1000000»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Neg 16 -123.25»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Max 17 3.4028235e38»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Past 18 3.40282356e38»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Over 19 3.4028236e38»

 Insert neme :
 insert number student :
 Insert ave :
 Insert ave :«1e39 -3.4028235e38»

 Insert ave :
MENU«1 Min -2147483648 1 1 Top 2147483647 2»

 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
Min / -2147483648 // 1
Zero / 1 // -0
Plus / 2 // 0
Tiny / 3 // 1.4013e-45
Sub / 4 // 9.99995e-41
Least / 5 // 1.17549e-38
Small / 6 // 1e-05
Tenk / 7 // 0.0001
Mid / 8 // 123457
Even / 9 // 1.01562
Odd / 10 // 1.04688
Tie / 11 // 999998
Big / 12 // 1.23456e+06
Round / 13 // 1e+06
Lakh / 14 // 100000
Mega / 15 // 1e+06
Neg / 16 // -123.25
Max / 17 // 3.40282e+38
Past / 18 // 3.40282e+38
Over / 19 // -3.40282e+38
Top / 2147483647 // 2

MENU«5»
[exit 1]

=== the longest line: a name of 19 bytes, the least number and the least normal float, negative

MENU«1 Nineteenbytesofname -2147483648 -1.17549435e-38»

 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
Nineteenbytesofname / -2147483648 // -1.17549e-38

MENU«5»
[exit 1]

# Each average is listed as the float nearest it. 16777217 lies halfway
# between two floats, which both list as 1.67772e+07: the tie's rounding
# to the even one shows in answer_test, not here.
=== averages rounded to the nearest float: either side of half the least subnormal, subnormals to zero and -0, a float just below a six-digit tie, 2^24 + 1, one past the largest asked again

MENU«1 Five 1 1e-5»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 NegSub 2 -1e-40»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Least 3 1.4e-45»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Above 4 7.1e-46»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Below 5 7e-46»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 NegTiny 6 -1e-50»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Over 7 3.5e38 2»

 Insert neme :
 insert number student :
 Insert ave :
 Insert ave :
MENU«1 Down 8 999999.4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Tie6 9 0.00009999995»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Mega 10 1e6»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Neg 11 -123.456»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Pi 12 3.14159265358979»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Small 13 1.5e-7»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Tie24 14 16777217»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Third 15 0.3»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Milli 16 2.5e-3»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Avogadro 17 6.02214076e23»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Normal 18 1e-38»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Double 19 5e-324»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Zeros 20 00000.00001e5»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 Point 21 +7.e-1»

 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
Five / 1 // 1e-05
NegSub / 2 // -9.99995e-41
Least / 3 // 1.4013e-45
Above / 4 // 1.4013e-45
Below / 5 // 0
NegTiny / 6 // -0
Over / 7 // 2
Down / 8 // 999999
Tie6 / 9 // 9.99999e-05
Mega / 10 // 1e+06
Neg / 11 // -123.456
Pi / 12 // 3.14159
Small / 13 // 1.5e-07
Tie24 / 14 // 1.67772e+07
Third / 15 // 0.3
Milli / 16 // 0.0025
Avogadro / 17 // 6.02214e+23
Normal / 18 // 1e-38
Double / 19 // 0
Zeros / 20 // 1
Point / 21 // 0.7

MENU«5»
[exit 1]
