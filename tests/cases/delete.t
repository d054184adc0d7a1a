# Deleting students by number.

=== deleting from an empty register says nothing

MENU«2»
Please insert number of student for delete : «7»

MENU«3»
 Do not find any student!
MENU«5»
[exit 1]

=== the only record: deleting it empties the register; another number is not there

MENU«1 Ann 7 1»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2»
Please insert number of student for delete : «8»

 The number student is not here!
MENU«3»
Ann / 7 // 1

MENU«2»
Please insert number of student for delete : «7»

MENU«3»
 Do not find any student!
MENU«1 Bob 9 2 3»

 Insert neme :
 insert number student :
 Insert ave :
MENUBob / 9 // 2

MENU«5»
[exit 1]

=== two records: the one left is head and tail, and later insertions link around it

MENU«1 A 10 0 1 B 20 0 2 10 1 C 15 0 1 D 25 0 3»

 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUPlease insert number of student for delete : 
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUC / 15 // 0
B / 20 // 0
D / 25 // 0

MENU«2 20 2 15 1 E 30 0 1 F 1 0 3»
Please insert number of student for delete : 
MENUPlease insert number of student for delete : 
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUF / 1 // 0
D / 25 // 0
E / 30 // 0

MENU«5»
[exit 1]

=== three records: from the middle, the head and the tail, each followed by insertions

MENU«1 A 10 0 1 B 20 0 1 C 30 0 2 20 1 D 20 0 3»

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
MENUPlease insert number of student for delete : 
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUA / 10 // 0
D / 20 // 0
C / 30 // 0

MENU«2 10 1 E 5 0 1 F 25 0 3»
Please insert number of student for delete : 
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUE / 5 // 0
D / 20 // 0
F / 25 // 0
C / 30 // 0

MENU«2 30 1 G 40 0 1 H 26 0 3»
Please insert number of student for delete : 
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENUE / 5 // 0
D / 20 // 0
F / 25 // 0
H / 26 // 0
G / 40 // 0

MENU«5»
[exit 1]

=== of equal numbers only the one nearest the head goes, the newest

MENU«1 Old 5 0 1 New 5 0 1 Sev 7 0 2 5 3»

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
MENUPlease insert number of student for delete : 
MENUOld / 5 // 0
Sev / 7 // 0

MENU«5»
[exit 1]

=== numbers below, between and above those present are not there; nothing changes

MENU«1 A 10 0 1 B 20 0»

 Insert neme :
 insert number student :
 Insert ave :
MENU
 Insert neme :
 insert number student :
 Insert ave :
MENU«2 5 2 15 2 25 3»
Please insert number of student for delete : 
 The number student is not here!
MENUPlease insert number of student for delete : 
 The number student is not here!
MENUPlease insert number of student for delete : 
 The number student is not here!
MENUA / 10 // 0
B / 20 // 0

MENU«5»
[exit 1]

=== an answer at the delete prompt that is no number asks again

MENU«1 A 10 0 2 ten»

 Insert neme :
 insert number student :
 Insert ave :
MENUPlease insert number of student for delete : Please insert number of student for delete : «2147483648»
Please insert number of student for delete : «10x»

MENU
MENU«3»
 Do not find any student!
MENU«5»
[exit 1]
