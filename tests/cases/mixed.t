# Made by mixed.py, which works the output out from the register's rules:
#   python3 tests/cases/mixed.py > tests/cases/mixed.t

=== 400 steps of insertions, deletions, listings and answers that are no choice

MENU«2 -51»
Please insert number of student for delete : 
MENU«2 -179»
Please insert number of student for delete : 
MENU«1 abcdefghijklmnopqrstu2 163 8186.43»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été3 150 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«1 n5 158 9»

 Insert ave :
 Insert ave :
MENU
MENU«2 198»
Please insert number of student for delete : 
 The number student is not here!
MENU«4»

MENU«3»
e / 1 // 158
été3 / 150 // 4
abcdefghijklmnopqrs / 163 // 8186.43

MENU«1 été9 77 -9.901»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été10 -112 21742e-30»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu11 -108 -57.836»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu12 102 12332e-4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 38»
Please insert number of student for delete : 
 The number student is not here!
MENU«+»

MENU«1 n15 140 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été16 164 2114.29»

 Insert neme :
 insert number student :
 Insert ave :
MENU«+»

MENU«1 n18 176 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu19 118 446.429»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu20 -56 838.8e8»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n21 -16 833.45e21»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n22 -179 6533.57»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«+»

 insert number student :«x»

 insert number student :«x»

 insert number student :«1 n27 184 4»

 Insert ave :
 Insert ave :
MENU
MENU«1 n28 -144 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«4»

MENU«1 été30 -148 36142e-32»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été31 -152 23707e-17»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu32 -21 1228.57»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu33 104 -55.241»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu34 83 318.59e5»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n35 -131 25332e-32»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n36 177 938.45e3»

 Insert neme :
 insert number student :
 Insert ave :
MENU«+»

MENU«4»

MENU«1e»

 Insert neme :
 insert number student :«+»

 insert number student :«1 été41 137 220»

 Insert ave :
 Insert ave :
MENU
MENU«1 n42 113 50037e-35»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu43 198 2462.86»

 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
n22 / -179 // 6533.57
été31 / -152 // 2.3707e-13
été30 / -148 // 3.6142e-28
n28 / -144 // 9
n35 / -131 // 2.5332e-28
été10 / -112 // 2.1742e-26
abcdefghijklmnopqrs / -108 // -57.836
abcdefghijklmnopqrs / -56 // 8.388e+10
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
e / 1 // 137
e / 1 // 184
e / 1 // 158
été9 / 77 // -9.901
abcdefghijklmnopqrs / 83 // 3.1859e+07
abcdefghijklmnopqrs / 102 // 1.2332
abcdefghijklmnopqrs / 104 // -55.241
n42 / 113 // 5.0037e-31
abcdefghijklmnopqrs / 118 // 446.429
n15 / 140 // 4
été3 / 150 // 4
abcdefghijklmnopqrs / 163 // 8186.43
été16 / 164 // 2114.29
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 198 // 2462.86

MENU«1 abcdefghijklmnopqrstu45 -127 -51.401»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n46 69 3.71e27»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n47 -189 52542e-10»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu48 -117 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu49 122 -48.041»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 192»
Please insert number of student for delete : 
 The number student is not here!
MENU«+»

MENU«4»

MENU«1 abcdefghijklmnopqrstu53 -61 -31.016»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«1 n55 103 1590»

 Insert ave :
 Insert ave :
MENU
MENU«x»

MENU«1 n57 180 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu58 17 4785.71»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -87»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 -11»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 128»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 -107»
Please insert number of student for delete : 
 The number student is not here!
MENU«1e»

 Insert neme :
 insert number student :«1 n64 -97 218.46e3»

 Insert ave :
 Insert ave :
MENU
MENU
MENU«1 n65 155 8357.14»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu66 178 62132e-32»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -170»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n68 104 7834.29»

 Insert neme :
 insert number student :
 Insert ave :
MENU«x»

MENU«1 été70 -56 63502e-22»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 151»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été72 -145 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n73 -192 47727e-25»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu74 -100 -40.601»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 172»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n76 -197 -55.341»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu77 -36 818.90e17»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu78 -22 -63.536»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu79 -106 6658.57»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 108»
Please insert number of student for delete : 
 The number student is not here!
MENU«+»

MENU«x»

MENU«1 abcdefghijklmnopqrstu83 142 40442e-8»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n84 -124 18522e-30»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -85»
Please insert number of student for delete : 
 The number student is not here!
MENU«4»

MENU«x»

MENU«1 été88 75 623.65e31»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«3»

 Insert ave :«x»

 Insert ave :«1 n92 -18 14217e-3»

MENU
MENU
MENU
MENU
MENU«2 -87»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été94 57 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 136»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été96 -98 56242e-30»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -3»
Please insert number of student for delete : 
 The number student is not here!
MENU«1e»

 Insert neme :
 insert number student :«4»

 Insert ave :«1 été100 -149 3387.14»

MENU
MENU
MENU
MENU
MENU«1 abcdefghijklmnopqrstu101 -197 1260.71»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«1 n103 54 4962.86»

 Insert ave :
 Insert ave :
MENU
MENU
MENU«1 abcdefghijklmnopqrstu104 108 -49.631»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été105 -3 52327e-25»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été106 -28 -57.916»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu107 87 18332e-24»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été108 -126 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n109 -60 423.55e0»

 Insert neme :
 insert number student :
 Insert ave :
MENU«4»

MENU«1e»

 Insert neme :
 insert number student :«+»

 insert number student :«1 abcdefghijklmnopqrstu113 119 33602e-22»

 Insert ave :
 Insert ave :
MENU
MENU
MENU«1 été114 -56 818.39e22»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -54»
Please insert number of student for delete : 
 The number student is not here!
MENU«1e»

 Insert neme :
 insert number student :«+»

 insert number student :«2 56»

 Insert ave :
MENU«+»

MENU«1e»

 Insert neme :
 insert number student :«2 -13»

 Insert ave :
MENU«2 16»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 58»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n124 -167 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été125 65 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«4»

MENU«1 été127 173 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -198»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été129 101 8722e-28»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«+»

 insert number student :«1 abcdefghijklmnopqrstu132 19 47537e-19»

 Insert ave :
 Insert ave :
MENU
MENU
MENU«2 86»
Please insert number of student for delete : 
 The number student is not here!
MENU«4»

MENU«1 été135 116 50842e-12»

 Insert neme :
 insert number student :
 Insert ave :
MENU«+»

MENU«1 n137 9 943.11e6»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n138 123 48042e-18»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu139 -134 -64.226»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n140 142 823.37e24»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n141 -162 5275.71»

 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
abcdefghijklmnopqrs / -197 // 1260.71
n76 / -197 // -55.341
n73 / -192 // 4.7727e-21
n47 / -189 // 5.2542e-06
n22 / -179 // 6533.57
n124 / -167 // 4
n141 / -162 // 5275.71
été31 / -152 // 2.3707e-13
été30 / -148 // 3.6142e-28
été72 / -145 // 4
n28 / -144 // 9
abcdefghijklmnopqrs / -134 // -64.226
n35 / -131 // 2.5332e-28
abcdefghijklmnopqrs / -127 // -51.401
été108 / -126 // 4
n84 / -124 // 1.8522e-26
abcdefghijklmnopqrs / -117 // 4
été10 / -112 // 2.1742e-26
abcdefghijklmnopqrs / -108 // -57.836
abcdefghijklmnopqrs / -106 // 6658.57
abcdefghijklmnopqrs / -100 // -40.601
été96 / -98 // 5.6242e-26
abcdefghijklmnopqrs / -61 // -31.016
n109 / -60 // 423.55
été114 / -56 // 8.1839e+24
été70 / -56 // 6.3502e-18
abcdefghijklmnopqrs / -56 // 8.388e+10
abcdefghijklmnopqrs / -36 // 8.189e+19
été106 / -28 // -57.916
abcdefghijklmnopqrs / -22 // -63.536
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
été105 / -3 // 5.2327e-21
e / 1 // 19
e / 1 // 119
e / 1 // 54
e / 1 // -97
e / 1 // 103
e / 1 // 137
e / 1 // 184
e / 1 // 158
e / 2 // -13
e / 2 // 56
e / 3 // 1
e / 4 // 1
n137 / 9 // 9.4311e+08
abcdefghijklmnopqrs / 17 // 4785.71
été94 / 57 // 9
été125 / 65 // 4
n46 / 69 // 3.71e+27
été88 / 75 // 6.2365e+33
été9 / 77 // -9.901
abcdefghijklmnopqrs / 83 // 3.1859e+07
abcdefghijklmnopqrs / 87 // 1.8332e-20
été129 / 101 // 8.722e-25
abcdefghijklmnopqrs / 102 // 1.2332
n68 / 104 // 7834.29
abcdefghijklmnopqrs / 104 // -55.241
abcdefghijklmnopqrs / 108 // -49.631
n42 / 113 // 5.0037e-31
été135 / 116 // 5.0842e-08
abcdefghijklmnopqrs / 118 // 446.429
abcdefghijklmnopqrs / 122 // -48.041
n138 / 123 // 4.8042e-14
n15 / 140 // 4
n140 / 142 // 8.2337e+26
abcdefghijklmnopqrs / 142 // 0.00040442
été3 / 150 // 4
n65 / 155 // 8357.14
abcdefghijklmnopqrs / 163 // 8186.43
été16 / 164 // 2114.29
été127 / 173 // 9
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 178 // 6.2132e-28
n57 / 180 // 9
abcdefghijklmnopqrs / 198 // 2462.86

MENU«1 n143 197 -50.121»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu144 82 3362.86»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été145 59 61612e-18»

 Insert neme :
 insert number student :
 Insert ave :
MENU«x»

MENU«2 35»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 abcdefghijklmnopqrstu148 52 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 147»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été150 -113 6485.71»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«3»

 Insert ave :«1 n153 -138 9»

MENU
MENU
MENU
MENU«1 été154 38 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 73»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 abcdefghijklmnopqrstu156 -192 688.571»

 Insert neme :
 insert number student :
 Insert ave :
MENU«4»

MENU«1 été158 -185 343.30e19»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 130»
Please insert number of student for delete : 
 The number student is not here!
MENU«4»

MENU«x»

MENU«2 119»
Please insert number of student for delete : 
 The number student is not here!
MENU«3»
abcdefghijklmnopqrs / -197 // 1260.71
n76 / -197 // -55.341
abcdefghijklmnopqrs / -192 // 688.571
n73 / -192 // 4.7727e-21
n47 / -189 // 5.2542e-06
été158 / -185 // 3.433e+21
n22 / -179 // 6533.57
n124 / -167 // 4
n141 / -162 // 5275.71
été31 / -152 // 2.3707e-13
été30 / -148 // 3.6142e-28
été72 / -145 // 4
n28 / -144 // 9
abcdefghijklmnopqrs / -134 // -64.226
n35 / -131 // 2.5332e-28
abcdefghijklmnopqrs / -127 // -51.401
été108 / -126 // 4
n84 / -124 // 1.8522e-26
abcdefghijklmnopqrs / -117 // 4
été150 / -113 // 6485.71
été10 / -112 // 2.1742e-26
abcdefghijklmnopqrs / -108 // -57.836
abcdefghijklmnopqrs / -106 // 6658.57
abcdefghijklmnopqrs / -100 // -40.601
été96 / -98 // 5.6242e-26
abcdefghijklmnopqrs / -61 // -31.016
n109 / -60 // 423.55
été114 / -56 // 8.1839e+24
été70 / -56 // 6.3502e-18
abcdefghijklmnopqrs / -56 // 8.388e+10
abcdefghijklmnopqrs / -36 // 8.189e+19
été106 / -28 // -57.916
abcdefghijklmnopqrs / -22 // -63.536
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
été105 / -3 // 5.2327e-21
e / 1 // 19
e / 1 // 119
e / 1 // 54
e / 1 // -97
e / 1 // 103
e / 1 // 137
e / 1 // 184
e / 1 // 158
e / 2 // -13
e / 2 // 56
e / 3 // 1
e / 3 // 1
e / 4 // 1
n137 / 9 // 9.4311e+08
abcdefghijklmnopqrs / 17 // 4785.71
été154 / 38 // 4
abcdefghijklmnopqrs / 52 // 9
été94 / 57 // 9
été145 / 59 // 6.1612e-14
été125 / 65 // 4
n46 / 69 // 3.71e+27
été88 / 75 // 6.2365e+33
été9 / 77 // -9.901
abcdefghijklmnopqrs / 82 // 3362.86
abcdefghijklmnopqrs / 83 // 3.1859e+07
abcdefghijklmnopqrs / 87 // 1.8332e-20
été129 / 101 // 8.722e-25
abcdefghijklmnopqrs / 102 // 1.2332
n68 / 104 // 7834.29
abcdefghijklmnopqrs / 104 // -55.241
abcdefghijklmnopqrs / 108 // -49.631
n42 / 113 // 5.0037e-31
été135 / 116 // 5.0842e-08
abcdefghijklmnopqrs / 118 // 446.429
abcdefghijklmnopqrs / 122 // -48.041
n138 / 123 // 4.8042e-14
n15 / 140 // 4
n140 / 142 // 8.2337e+26
abcdefghijklmnopqrs / 142 // 0.00040442
été3 / 150 // 4
n65 / 155 // 8357.14
abcdefghijklmnopqrs / 163 // 8186.43
été16 / 164 // 2114.29
été127 / 173 // 9
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 178 // 6.2132e-28
n57 / 180 // 9
n143 / 197 // -50.121
abcdefghijklmnopqrs / 198 // 2462.86

MENU«1 abcdefghijklmnopqrstu164 55 4046.43»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 198»
Please insert number of student for delete : 
MENU«1 n166 -131 13302e-8»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 33»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 129»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 -153»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été170 2 728.94e28»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n171 120 528.36e18»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n172 -80 -2.526»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 105»
Please insert number of student for delete : 
 The number student is not here!
MENU«+»

MENU«+»

MENU«1 abcdefghijklmnopqrstu176 45 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«4»

MENU«1e»

 Insert neme :
 insert number student :«4»

 Insert ave :«+»

 Insert ave :«1 abcdefghijklmnopqrstu181 139 -39.236»

MENU
MENU
MENU
MENU
MENU«2 -1»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 -67»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 173»
Please insert number of student for delete : 
MENU«1 été185 -137 17707e-43»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -84»
Please insert number of student for delete : 
 The number student is not here!
MENU«x»

MENU«1 n188 -157 -65.406»

 Insert neme :
 insert number student :
 Insert ave :
MENU«+»

MENU«4»

MENU«1 abcdefghijklmnopqrstu191 92 718.48e32»

 Insert neme :
 insert number student :
 Insert ave :
MENU«x»

MENU«1 été193 134 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu194 62 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n195 -185 338.62e3»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 77»
Please insert number of student for delete : 
MENU«1 n197 -104 -48.216»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n198 -90 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n199 -153 518.0e9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été200 -164 5962.86»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été201 10 7190.71»

 Insert neme :
 insert number student :
 Insert ave :
MENU«+»

MENU«2 -91»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 37»
Please insert number of student for delete : 
 The number student is not here!
MENU«4»

MENU«2 -42»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n207 -79 36612e-42»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -190»
Please insert number of student for delete : 
 The number student is not here!
MENU«3»
abcdefghijklmnopqrs / -197 // 1260.71
n76 / -197 // -55.341
abcdefghijklmnopqrs / -192 // 688.571
n73 / -192 // 4.7727e-21
n47 / -189 // 5.2542e-06
n195 / -185 // 338620
été158 / -185 // 3.433e+21
n22 / -179 // 6533.57
n124 / -167 // 4
été200 / -164 // 5962.86
n141 / -162 // 5275.71
n188 / -157 // -65.406
n199 / -153 // 5.18e+11
été31 / -152 // 2.3707e-13
été30 / -148 // 3.6142e-28
été72 / -145 // 4
n28 / -144 // 9
été185 / -137 // 1.7707e-39
abcdefghijklmnopqrs / -134 // -64.226
n166 / -131 // 0.00013302
n35 / -131 // 2.5332e-28
abcdefghijklmnopqrs / -127 // -51.401
été108 / -126 // 4
n84 / -124 // 1.8522e-26
abcdefghijklmnopqrs / -117 // 4
été150 / -113 // 6485.71
été10 / -112 // 2.1742e-26
abcdefghijklmnopqrs / -108 // -57.836
abcdefghijklmnopqrs / -106 // 6658.57
n197 / -104 // -48.216
abcdefghijklmnopqrs / -100 // -40.601
été96 / -98 // 5.6242e-26
n198 / -90 // 9
n172 / -80 // -2.526
n207 / -79 // 3.6612e-38
abcdefghijklmnopqrs / -61 // -31.016
n109 / -60 // 423.55
été114 / -56 // 8.1839e+24
été70 / -56 // 6.3502e-18
abcdefghijklmnopqrs / -56 // 8.388e+10
abcdefghijklmnopqrs / -36 // 8.189e+19
été106 / -28 // -57.916
abcdefghijklmnopqrs / -22 // -63.536
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
été105 / -3 // 5.2327e-21
e / 1 // 19
e / 1 // 119
e / 1 // 54
e / 1 // -97
e / 1 // 103
e / 1 // 137
e / 1 // 184
e / 1 // 158
été170 / 2 // 7.2894e+30
e / 2 // -13
e / 2 // 56
e / 3 // 1
e / 3 // 1
e / 4 // 1
e / 4 // 1
n137 / 9 // 9.4311e+08
été201 / 10 // 7190.71
abcdefghijklmnopqrs / 17 // 4785.71
été154 / 38 // 4
abcdefghijklmnopqrs / 45 // 4
abcdefghijklmnopqrs / 52 // 9
abcdefghijklmnopqrs / 55 // 4046.43
été94 / 57 // 9
été145 / 59 // 6.1612e-14
abcdefghijklmnopqrs / 62 // 4
été125 / 65 // 4
n46 / 69 // 3.71e+27
été88 / 75 // 6.2365e+33
abcdefghijklmnopqrs / 82 // 3362.86
abcdefghijklmnopqrs / 83 // 3.1859e+07
abcdefghijklmnopqrs / 87 // 1.8332e-20
abcdefghijklmnopqrs / 92 // 7.1848e+34
été129 / 101 // 8.722e-25
abcdefghijklmnopqrs / 102 // 1.2332
n68 / 104 // 7834.29
abcdefghijklmnopqrs / 104 // -55.241
abcdefghijklmnopqrs / 108 // -49.631
n42 / 113 // 5.0037e-31
été135 / 116 // 5.0842e-08
abcdefghijklmnopqrs / 118 // 446.429
n171 / 120 // 5.2836e+20
abcdefghijklmnopqrs / 122 // -48.041
n138 / 123 // 4.8042e-14
été193 / 134 // 4
n15 / 140 // 4
n140 / 142 // 8.2337e+26
abcdefghijklmnopqrs / 142 // 0.00040442
été3 / 150 // 4
n65 / 155 // 8357.14
abcdefghijklmnopqrs / 163 // 8186.43
été16 / 164 // 2114.29
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 178 // 6.2132e-28
n57 / 180 // 9
n143 / 197 // -50.121

MENU«1 été210 76 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -43»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été212 -138 8487.14»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 84»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été214 -123 -13.711»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu215 -169 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«2 5»

 Insert ave :
MENU«x»

MENU«1 été219 -189 -10.036»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -12»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 91»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été222 -30 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu223 -11 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été224 174 -57.316»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 173»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été226 143 -31.621»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu227 87 12317e-35»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été228 116 -6.331»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n229 -100 2305.71»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu230 -169 908.62e20»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«1 abcdefghijklmnopqrstu232 -147 8428.57»

 Insert ave :
 Insert ave :
MENU
MENU
MENU«1e»

 Insert neme :
 insert number student :«2 -147»

 Insert ave :
MENU«1 n235 66 28737e-33»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -180»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 abcdefghijklmnopqrstu237 -85 37007e-23»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -12»
Please insert number of student for delete : 
 The number student is not here!
MENU«1e»

 Insert neme :
 insert number student :«2 160»

 Insert ave :
MENU«2 -167»
Please insert number of student for delete : 
MENU«1 été242 103 -15.541»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été243 -8 7360»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n244 172 928.72e21»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu245 8 144.286»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«x»

 insert number student :«1 n248 -174 828.52e9»

 Insert ave :
 Insert ave :
MENU
MENU
MENU«+»

MENU«4»

MENU«1 été251 -130 28942e-8»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu252 184 3.49e8»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -160»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été254 158 64117e-39»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -13»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n256 -196 638.58e27»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -30»
Please insert number of student for delete : 
MENU«x»

MENU«1 été259 133 162.143»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -187»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n261 -172 4701.43»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -53»
Please insert number of student for delete : 
 The number student is not here!
MENU«+»

MENU«1 abcdefghijklmnopqrstu264 196 -52.526»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu265 -114 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«+»

MENU«2 102»
Please insert number of student for delete : 
MENU«1 n268 198 523.83e18»

 Insert neme :
 insert number student :
 Insert ave :
MENU«+»

MENU«2 -5»
Please insert number of student for delete : 
 The number student is not here!
MENU«+»

MENU«1 n272 -124 -58.221»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu273 105 41207e-37»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 135»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 -173»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n276 -14 -18.231»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -82»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n278 -6 -55.131»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -147»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 -2»
Please insert number of student for delete : 
 The number student is not here!
MENU«x»

MENU«1e»

 Insert neme :
 insert number student :«1 été283 -84 -4.126»

 Insert ave :
 Insert ave :
MENU
MENU
MENU«x»

MENU«x»

MENU«+»

MENU«1e»

 Insert neme :
 insert number student :«2 108»

 Insert ave :
MENU«3»
abcdefghijklmnopqrs / -197 // 1260.71
n76 / -197 // -55.341
n256 / -196 // 6.3858e+29
abcdefghijklmnopqrs / -192 // 688.571
n73 / -192 // 4.7727e-21
été219 / -189 // -10.036
n47 / -189 // 5.2542e-06
n195 / -185 // 338620
été158 / -185 // 3.433e+21
n22 / -179 // 6533.57
n261 / -172 // 4701.43
abcdefghijklmnopqrs / -169 // 9.0862e+22
abcdefghijklmnopqrs / -169 // 4
été200 / -164 // 5962.86
n141 / -162 // 5275.71
n188 / -157 // -65.406
n199 / -153 // 5.18e+11
été31 / -152 // 2.3707e-13
été30 / -148 // 3.6142e-28
été72 / -145 // 4
n28 / -144 // 9
été212 / -138 // 8487.14
été185 / -137 // 1.7707e-39
abcdefghijklmnopqrs / -134 // -64.226
n166 / -131 // 0.00013302
n35 / -131 // 2.5332e-28
été251 / -130 // 0.00028942
abcdefghijklmnopqrs / -127 // -51.401
été108 / -126 // 4
n272 / -124 // -58.221
n84 / -124 // 1.8522e-26
été214 / -123 // -13.711
abcdefghijklmnopqrs / -117 // 4
abcdefghijklmnopqrs / -114 // 4
été150 / -113 // 6485.71
été10 / -112 // 2.1742e-26
abcdefghijklmnopqrs / -108 // -57.836
abcdefghijklmnopqrs / -106 // 6658.57
n197 / -104 // -48.216
n229 / -100 // 2305.71
abcdefghijklmnopqrs / -100 // -40.601
été96 / -98 // 5.6242e-26
n198 / -90 // 9
abcdefghijklmnopqrs / -85 // 3.7007e-19
n172 / -80 // -2.526
n207 / -79 // 3.6612e-38
abcdefghijklmnopqrs / -61 // -31.016
n109 / -60 // 423.55
été114 / -56 // 8.1839e+24
été70 / -56 // 6.3502e-18
abcdefghijklmnopqrs / -56 // 8.388e+10
abcdefghijklmnopqrs / -36 // 8.189e+19
été106 / -28 // -57.916
abcdefghijklmnopqrs / -22 // -63.536
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
n276 / -14 // -18.231
abcdefghijklmnopqrs / -11 // 9
été243 / -8 // 7360
n278 / -6 // -55.131
été105 / -3 // 5.2327e-21
e / 1 // -84
e / 1 // -174
e / 1 // -147
e / 1 // 19
e / 1 // 119
e / 1 // 54
e / 1 // -97
e / 1 // 103
e / 1 // 137
e / 1 // 184
e / 1 // 158
e / 2 // 108
e / 2 // 160
e / 2 // -147
e / 2 // 5
été170 / 2 // 7.2894e+30
e / 2 // -13
e / 2 // 56
e / 3 // 1
e / 3 // 1
e / 4 // 1
e / 4 // 1
abcdefghijklmnopqrs / 8 // 144.286
n137 / 9 // 9.4311e+08
été201 / 10 // 7190.71
abcdefghijklmnopqrs / 17 // 4785.71
été154 / 38 // 4
abcdefghijklmnopqrs / 45 // 4
abcdefghijklmnopqrs / 52 // 9
abcdefghijklmnopqrs / 55 // 4046.43
été94 / 57 // 9
été145 / 59 // 6.1612e-14
abcdefghijklmnopqrs / 62 // 4
été125 / 65 // 4
n235 / 66 // 2.8737e-29
n46 / 69 // 3.71e+27
été88 / 75 // 6.2365e+33
été210 / 76 // 9
abcdefghijklmnopqrs / 82 // 3362.86
abcdefghijklmnopqrs / 83 // 3.1859e+07
abcdefghijklmnopqrs / 87 // 1.2317e-31
abcdefghijklmnopqrs / 87 // 1.8332e-20
abcdefghijklmnopqrs / 92 // 7.1848e+34
été129 / 101 // 8.722e-25
été242 / 103 // -15.541
n68 / 104 // 7834.29
abcdefghijklmnopqrs / 104 // -55.241
abcdefghijklmnopqrs / 105 // 4.1207e-33
abcdefghijklmnopqrs / 108 // -49.631
n42 / 113 // 5.0037e-31
été228 / 116 // -6.331
été135 / 116 // 5.0842e-08
abcdefghijklmnopqrs / 118 // 446.429
n171 / 120 // 5.2836e+20
abcdefghijklmnopqrs / 122 // -48.041
n138 / 123 // 4.8042e-14
été259 / 133 // 162.143
été193 / 134 // 4
n15 / 140 // 4
n140 / 142 // 8.2337e+26
abcdefghijklmnopqrs / 142 // 0.00040442
été226 / 143 // -31.621
été3 / 150 // 4
n65 / 155 // 8357.14
été254 / 158 // 6.4117e-35
abcdefghijklmnopqrs / 163 // 8186.43
été16 / 164 // 2114.29
n244 / 172 // 9.2872e+23
été224 / 174 // -57.316
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 178 // 6.2132e-28
n57 / 180 // 9
abcdefghijklmnopqrs / 184 // 3.49e+08
abcdefghijklmnopqrs / 196 // -52.526
n143 / 197 // -50.121
n268 / 198 // 5.2383e+20

MENU«1 abcdefghijklmnopqrstu290 -98 16142e-42»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -19»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été292 141 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 43»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n294 -13 603.7e12»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n295 -151 5220»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 24»
Please insert number of student for delete : 
 The number student is not here!
MENU«x»

MENU«4»

MENU«1 abcdefghijklmnopqrstu299 198 518.18e2»

 Insert neme :
 insert number student :
 Insert ave :
MENU«4»

MENU«1 abcdefghijklmnopqrstu301 -152 -23.306»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 153»
Please insert number of student for delete : 
 The number student is not here!
MENU«+»

MENU«4»

MENU«3»
abcdefghijklmnopqrs / -197 // 1260.71
n76 / -197 // -55.341
n256 / -196 // 6.3858e+29
abcdefghijklmnopqrs / -192 // 688.571
n73 / -192 // 4.7727e-21
été219 / -189 // -10.036
n47 / -189 // 5.2542e-06
n195 / -185 // 338620
été158 / -185 // 3.433e+21
n22 / -179 // 6533.57
n261 / -172 // 4701.43
abcdefghijklmnopqrs / -169 // 9.0862e+22
abcdefghijklmnopqrs / -169 // 4
été200 / -164 // 5962.86
n141 / -162 // 5275.71
n188 / -157 // -65.406
n199 / -153 // 5.18e+11
abcdefghijklmnopqrs / -152 // -23.306
été31 / -152 // 2.3707e-13
n295 / -151 // 5220
été30 / -148 // 3.6142e-28
été72 / -145 // 4
n28 / -144 // 9
été212 / -138 // 8487.14
été185 / -137 // 1.7707e-39
abcdefghijklmnopqrs / -134 // -64.226
n166 / -131 // 0.00013302
n35 / -131 // 2.5332e-28
été251 / -130 // 0.00028942
abcdefghijklmnopqrs / -127 // -51.401
été108 / -126 // 4
n272 / -124 // -58.221
n84 / -124 // 1.8522e-26
été214 / -123 // -13.711
abcdefghijklmnopqrs / -117 // 4
abcdefghijklmnopqrs / -114 // 4
été150 / -113 // 6485.71
été10 / -112 // 2.1742e-26
abcdefghijklmnopqrs / -108 // -57.836
abcdefghijklmnopqrs / -106 // 6658.57
n197 / -104 // -48.216
n229 / -100 // 2305.71
abcdefghijklmnopqrs / -100 // -40.601
abcdefghijklmnopqrs / -98 // 1.6142e-38
été96 / -98 // 5.6242e-26
n198 / -90 // 9
abcdefghijklmnopqrs / -85 // 3.7007e-19
n172 / -80 // -2.526
n207 / -79 // 3.6612e-38
abcdefghijklmnopqrs / -61 // -31.016
n109 / -60 // 423.55
été114 / -56 // 8.1839e+24
été70 / -56 // 6.3502e-18
abcdefghijklmnopqrs / -56 // 8.388e+10
abcdefghijklmnopqrs / -36 // 8.189e+19
été106 / -28 // -57.916
abcdefghijklmnopqrs / -22 // -63.536
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
n276 / -14 // -18.231
n294 / -13 // 6.037e+14
abcdefghijklmnopqrs / -11 // 9
été243 / -8 // 7360
n278 / -6 // -55.131
été105 / -3 // 5.2327e-21
e / 1 // -84
e / 1 // -174
e / 1 // -147
e / 1 // 19
e / 1 // 119
e / 1 // 54
e / 1 // -97
e / 1 // 103
e / 1 // 137
e / 1 // 184
e / 1 // 158
e / 2 // 108
e / 2 // 160
e / 2 // -147
e / 2 // 5
été170 / 2 // 7.2894e+30
e / 2 // -13
e / 2 // 56
e / 3 // 1
e / 3 // 1
e / 4 // 1
e / 4 // 1
abcdefghijklmnopqrs / 8 // 144.286
n137 / 9 // 9.4311e+08
été201 / 10 // 7190.71
abcdefghijklmnopqrs / 17 // 4785.71
été154 / 38 // 4
abcdefghijklmnopqrs / 45 // 4
abcdefghijklmnopqrs / 52 // 9
abcdefghijklmnopqrs / 55 // 4046.43
été94 / 57 // 9
été145 / 59 // 6.1612e-14
abcdefghijklmnopqrs / 62 // 4
été125 / 65 // 4
n235 / 66 // 2.8737e-29
n46 / 69 // 3.71e+27
été88 / 75 // 6.2365e+33
été210 / 76 // 9
abcdefghijklmnopqrs / 82 // 3362.86
abcdefghijklmnopqrs / 83 // 3.1859e+07
abcdefghijklmnopqrs / 87 // 1.2317e-31
abcdefghijklmnopqrs / 87 // 1.8332e-20
abcdefghijklmnopqrs / 92 // 7.1848e+34
été129 / 101 // 8.722e-25
été242 / 103 // -15.541
n68 / 104 // 7834.29
abcdefghijklmnopqrs / 104 // -55.241
abcdefghijklmnopqrs / 105 // 4.1207e-33
abcdefghijklmnopqrs / 108 // -49.631
n42 / 113 // 5.0037e-31
été228 / 116 // -6.331
été135 / 116 // 5.0842e-08
abcdefghijklmnopqrs / 118 // 446.429
n171 / 120 // 5.2836e+20
abcdefghijklmnopqrs / 122 // -48.041
n138 / 123 // 4.8042e-14
été259 / 133 // 162.143
été193 / 134 // 4
n15 / 140 // 4
été292 / 141 // 9
n140 / 142 // 8.2337e+26
abcdefghijklmnopqrs / 142 // 0.00040442
été226 / 143 // -31.621
été3 / 150 // 4
n65 / 155 // 8357.14
été254 / 158 // 6.4117e-35
abcdefghijklmnopqrs / 163 // 8186.43
été16 / 164 // 2114.29
n244 / 172 // 9.2872e+23
été224 / 174 // -57.316
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 178 // 6.2132e-28
n57 / 180 // 9
abcdefghijklmnopqrs / 184 // 3.49e+08
abcdefghijklmnopqrs / 196 // -52.526
n143 / 197 // -50.121
abcdefghijklmnopqrs / 198 // 51818
n268 / 198 // 5.2383e+20

MENU«2 -52»
Please insert number of student for delete : 
 The number student is not here!
MENU«x»

MENU«1 n308 -78 638.78e33»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -198»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 abcdefghijklmnopqrstu310 138 9328.57»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été311 -83 -47.836»

 Insert neme :
 insert number student :
 Insert ave :
MENU«x»

MENU«1 n313 -195 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n314 61 32742e-36»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 179»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été316 154 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été317 -34 23.34e13»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été318 181 22837e-21»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«1 n320 -199 9»

 Insert ave :
 Insert ave :
MENU
MENU«1 abcdefghijklmnopqrstu321 -134 7972.14»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu322 -123 618.67e29»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 127»
Please insert number of student for delete : 
 The number student is not here!
MENU«1e»

 Insert neme :
 insert number student :«1 n325 -95 308.47e21»

 Insert ave :
 Insert ave :
MENU
MENU
MENU«1 n326 -44 32637e-23»

 Insert neme :
 insert number student :
 Insert ave :
MENU«x»

MENU«1 été328 164 19612e-16»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 88»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 93»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 -92»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été332 -128 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu333 16 42722e-34»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 103»
Please insert number of student for delete : 
MENU«1 abcdefghijklmnopqrstu335 -113 58232e-42»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu336 128 42032e-34»

 Insert neme :
 insert number student :
 Insert ave :
MENU«+»

MENU«2 157»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n339 78 -63.636»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu340 176 7730»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -184»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 -105»
Please insert number of student for delete : 
 The number student is not here!
MENU«4»

MENU«1 été344 56 143.29e4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n345 84 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n346 -56 25407e-15»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été347 14 -5.026»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été348 -184 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été349 152 30427e-21»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 n350 -93 -53.841»

 Insert neme :
 insert number student :
 Insert ave :
MENU«x»

MENU«3»
abcdefghijklmnopqrs / -197 // 1260.71
n76 / -197 // -55.341
n256 / -196 // 6.3858e+29
n313 / -195 // 9
abcdefghijklmnopqrs / -192 // 688.571
n73 / -192 // 4.7727e-21
été219 / -189 // -10.036
n47 / -189 // 5.2542e-06
n195 / -185 // 338620
été158 / -185 // 3.433e+21
été348 / -184 // 9
n22 / -179 // 6533.57
n261 / -172 // 4701.43
abcdefghijklmnopqrs / -169 // 9.0862e+22
abcdefghijklmnopqrs / -169 // 4
été200 / -164 // 5962.86
n141 / -162 // 5275.71
n188 / -157 // -65.406
n199 / -153 // 5.18e+11
abcdefghijklmnopqrs / -152 // -23.306
été31 / -152 // 2.3707e-13
n295 / -151 // 5220
été30 / -148 // 3.6142e-28
été72 / -145 // 4
n28 / -144 // 9
été212 / -138 // 8487.14
été185 / -137 // 1.7707e-39
abcdefghijklmnopqrs / -134 // 7972.14
abcdefghijklmnopqrs / -134 // -64.226
n166 / -131 // 0.00013302
n35 / -131 // 2.5332e-28
été251 / -130 // 0.00028942
été332 / -128 // 9
abcdefghijklmnopqrs / -127 // -51.401
été108 / -126 // 4
n272 / -124 // -58.221
n84 / -124 // 1.8522e-26
abcdefghijklmnopqrs / -123 // 6.1867e+31
été214 / -123 // -13.711
abcdefghijklmnopqrs / -117 // 4
abcdefghijklmnopqrs / -114 // 4
abcdefghijklmnopqrs / -113 // 5.8232e-38
été150 / -113 // 6485.71
été10 / -112 // 2.1742e-26
abcdefghijklmnopqrs / -108 // -57.836
abcdefghijklmnopqrs / -106 // 6658.57
n197 / -104 // -48.216
n229 / -100 // 2305.71
abcdefghijklmnopqrs / -100 // -40.601
abcdefghijklmnopqrs / -98 // 1.6142e-38
été96 / -98 // 5.6242e-26
n350 / -93 // -53.841
n198 / -90 // 9
abcdefghijklmnopqrs / -85 // 3.7007e-19
été311 / -83 // -47.836
n172 / -80 // -2.526
n207 / -79 // 3.6612e-38
n308 / -78 // 6.3878e+35
abcdefghijklmnopqrs / -61 // -31.016
n109 / -60 // 423.55
n346 / -56 // 2.5407e-11
été114 / -56 // 8.1839e+24
été70 / -56 // 6.3502e-18
abcdefghijklmnopqrs / -56 // 8.388e+10
n326 / -44 // 3.2637e-19
abcdefghijklmnopqrs / -36 // 8.189e+19
été317 / -34 // 2.334e+14
été106 / -28 // -57.916
abcdefghijklmnopqrs / -22 // -63.536
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
n276 / -14 // -18.231
n294 / -13 // 6.037e+14
abcdefghijklmnopqrs / -11 // 9
été243 / -8 // 7360
n278 / -6 // -55.131
été105 / -3 // 5.2327e-21
e / 1 // -95
e / 1 // -199
e / 1 // -84
e / 1 // -174
e / 1 // -147
e / 1 // 19
e / 1 // 119
e / 1 // 54
e / 1 // -97
e / 1 // 103
e / 1 // 137
e / 1 // 184
e / 1 // 158
e / 2 // 108
e / 2 // 160
e / 2 // -147
e / 2 // 5
été170 / 2 // 7.2894e+30
e / 2 // -13
e / 2 // 56
e / 3 // 1
e / 3 // 1
e / 4 // 1
e / 4 // 1
abcdefghijklmnopqrs / 8 // 144.286
n137 / 9 // 9.4311e+08
été201 / 10 // 7190.71
été347 / 14 // -5.026
abcdefghijklmnopqrs / 16 // 4.2722e-30
abcdefghijklmnopqrs / 17 // 4785.71
été154 / 38 // 4
abcdefghijklmnopqrs / 45 // 4
abcdefghijklmnopqrs / 52 // 9
abcdefghijklmnopqrs / 55 // 4046.43
été344 / 56 // 1.4329e+06
été94 / 57 // 9
été145 / 59 // 6.1612e-14
n314 / 61 // 3.2742e-32
abcdefghijklmnopqrs / 62 // 4
été125 / 65 // 4
n235 / 66 // 2.8737e-29
n46 / 69 // 3.71e+27
été88 / 75 // 6.2365e+33
été210 / 76 // 9
n339 / 78 // -63.636
abcdefghijklmnopqrs / 82 // 3362.86
abcdefghijklmnopqrs / 83 // 3.1859e+07
n345 / 84 // 9
abcdefghijklmnopqrs / 87 // 1.2317e-31
abcdefghijklmnopqrs / 87 // 1.8332e-20
abcdefghijklmnopqrs / 92 // 7.1848e+34
été129 / 101 // 8.722e-25
n68 / 104 // 7834.29
abcdefghijklmnopqrs / 104 // -55.241
abcdefghijklmnopqrs / 105 // 4.1207e-33
abcdefghijklmnopqrs / 108 // -49.631
n42 / 113 // 5.0037e-31
été228 / 116 // -6.331
été135 / 116 // 5.0842e-08
abcdefghijklmnopqrs / 118 // 446.429
n171 / 120 // 5.2836e+20
abcdefghijklmnopqrs / 122 // -48.041
n138 / 123 // 4.8042e-14
abcdefghijklmnopqrs / 128 // 4.2032e-30
été259 / 133 // 162.143
été193 / 134 // 4
abcdefghijklmnopqrs / 138 // 9328.57
n15 / 140 // 4
été292 / 141 // 9
n140 / 142 // 8.2337e+26
abcdefghijklmnopqrs / 142 // 0.00040442
été226 / 143 // -31.621
été3 / 150 // 4
été349 / 152 // 3.0427e-17
été316 / 154 // 4
n65 / 155 // 8357.14
été254 / 158 // 6.4117e-35
abcdefghijklmnopqrs / 163 // 8186.43
été328 / 164 // 1.9612e-12
été16 / 164 // 2114.29
n244 / 172 // 9.2872e+23
été224 / 174 // -57.316
abcdefghijklmnopqrs / 176 // 7730
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 178 // 6.2132e-28
n57 / 180 // 9
été318 / 181 // 2.2837e-17
abcdefghijklmnopqrs / 184 // 3.49e+08
abcdefghijklmnopqrs / 196 // -52.526
n143 / 197 // -50.121
abcdefghijklmnopqrs / 198 // 51818
n268 / 198 // 5.2383e+20

MENU«+»

MENU«2 -11»
Please insert number of student for delete : 
MENU«1 été355 91 52822e-14»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu356 31 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -172»
Please insert number of student for delete : 
MENU«1 abcdefghijklmnopqrstu358 76 3705.71»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été359 -111 -45.001»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 81»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 75»
Please insert number of student for delete : 
MENU«1 n362 26 261.429»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 35»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 -160»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 été365 158 34042e-2»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été366 62 818.59e28»

 Insert neme :
 insert number student :
 Insert ave :
MENU«4»

MENU«1 abcdefghijklmnopqrstu368 191 46907e-33»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été369 -73 638.18e22»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu370 124 5537e-17»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu371 -128 22127e-1»

 Insert neme :
 insert number student :
 Insert ave :
MENU«+»

MENU«1 abcdefghijklmnopqrstu373 199 -15.236»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -26»
Please insert number of student for delete : 
 The number student is not here!
MENU«2 138»
Please insert number of student for delete : 
MENU«1 n376 -106 803.56e6»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -172»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 abcdefghijklmnopqrstu378 7 -43.916»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été379 -118 4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«3»
abcdefghijklmnopqrs / -197 // 1260.71
n76 / -197 // -55.341
n256 / -196 // 6.3858e+29
n313 / -195 // 9
abcdefghijklmnopqrs / -192 // 688.571
n73 / -192 // 4.7727e-21
été219 / -189 // -10.036
n47 / -189 // 5.2542e-06
n195 / -185 // 338620
été158 / -185 // 3.433e+21
été348 / -184 // 9
n22 / -179 // 6533.57
abcdefghijklmnopqrs / -169 // 9.0862e+22
abcdefghijklmnopqrs / -169 // 4
été200 / -164 // 5962.86
n141 / -162 // 5275.71
n188 / -157 // -65.406
n199 / -153 // 5.18e+11
abcdefghijklmnopqrs / -152 // -23.306
été31 / -152 // 2.3707e-13
n295 / -151 // 5220
été30 / -148 // 3.6142e-28
été72 / -145 // 4
n28 / -144 // 9
été212 / -138 // 8487.14
été185 / -137 // 1.7707e-39
abcdefghijklmnopqrs / -134 // 7972.14
abcdefghijklmnopqrs / -134 // -64.226
n166 / -131 // 0.00013302
n35 / -131 // 2.5332e-28
été251 / -130 // 0.00028942
abcdefghijklmnopqrs / -128 // 2212.7
été332 / -128 // 9
abcdefghijklmnopqrs / -127 // -51.401
été108 / -126 // 4
n272 / -124 // -58.221
n84 / -124 // 1.8522e-26
abcdefghijklmnopqrs / -123 // 6.1867e+31
été214 / -123 // -13.711
été379 / -118 // 4
abcdefghijklmnopqrs / -117 // 4
abcdefghijklmnopqrs / -114 // 4
abcdefghijklmnopqrs / -113 // 5.8232e-38
été150 / -113 // 6485.71
été10 / -112 // 2.1742e-26
été359 / -111 // -45.001
abcdefghijklmnopqrs / -108 // -57.836
n376 / -106 // 8.0356e+08
abcdefghijklmnopqrs / -106 // 6658.57
n197 / -104 // -48.216
n229 / -100 // 2305.71
abcdefghijklmnopqrs / -100 // -40.601
abcdefghijklmnopqrs / -98 // 1.6142e-38
été96 / -98 // 5.6242e-26
n350 / -93 // -53.841
n198 / -90 // 9
abcdefghijklmnopqrs / -85 // 3.7007e-19
été311 / -83 // -47.836
n172 / -80 // -2.526
n207 / -79 // 3.6612e-38
n308 / -78 // 6.3878e+35
été369 / -73 // 6.3818e+24
abcdefghijklmnopqrs / -61 // -31.016
n109 / -60 // 423.55
n346 / -56 // 2.5407e-11
été114 / -56 // 8.1839e+24
été70 / -56 // 6.3502e-18
abcdefghijklmnopqrs / -56 // 8.388e+10
n326 / -44 // 3.2637e-19
abcdefghijklmnopqrs / -36 // 8.189e+19
été317 / -34 // 2.334e+14
été106 / -28 // -57.916
abcdefghijklmnopqrs / -22 // -63.536
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
n276 / -14 // -18.231
n294 / -13 // 6.037e+14
été243 / -8 // 7360
n278 / -6 // -55.131
été105 / -3 // 5.2327e-21
e / 1 // -95
e / 1 // -199
e / 1 // -84
e / 1 // -174
e / 1 // -147
e / 1 // 19
e / 1 // 119
e / 1 // 54
e / 1 // -97
e / 1 // 103
e / 1 // 137
e / 1 // 184
e / 1 // 158
e / 2 // 108
e / 2 // 160
e / 2 // -147
e / 2 // 5
été170 / 2 // 7.2894e+30
e / 2 // -13
e / 2 // 56
e / 3 // 1
e / 3 // 1
e / 4 // 1
e / 4 // 1
abcdefghijklmnopqrs / 7 // -43.916
abcdefghijklmnopqrs / 8 // 144.286
n137 / 9 // 9.4311e+08
été201 / 10 // 7190.71
été347 / 14 // -5.026
abcdefghijklmnopqrs / 16 // 4.2722e-30
abcdefghijklmnopqrs / 17 // 4785.71
n362 / 26 // 261.429
abcdefghijklmnopqrs / 31 // 4
été154 / 38 // 4
abcdefghijklmnopqrs / 45 // 4
abcdefghijklmnopqrs / 52 // 9
abcdefghijklmnopqrs / 55 // 4046.43
été344 / 56 // 1.4329e+06
été94 / 57 // 9
été145 / 59 // 6.1612e-14
n314 / 61 // 3.2742e-32
été366 / 62 // 8.1859e+30
abcdefghijklmnopqrs / 62 // 4
été125 / 65 // 4
n235 / 66 // 2.8737e-29
n46 / 69 // 3.71e+27
abcdefghijklmnopqrs / 76 // 3705.71
été210 / 76 // 9
n339 / 78 // -63.636
abcdefghijklmnopqrs / 82 // 3362.86
abcdefghijklmnopqrs / 83 // 3.1859e+07
n345 / 84 // 9
abcdefghijklmnopqrs / 87 // 1.2317e-31
abcdefghijklmnopqrs / 87 // 1.8332e-20
été355 / 91 // 5.2822e-10
abcdefghijklmnopqrs / 92 // 7.1848e+34
été129 / 101 // 8.722e-25
n68 / 104 // 7834.29
abcdefghijklmnopqrs / 104 // -55.241
abcdefghijklmnopqrs / 105 // 4.1207e-33
abcdefghijklmnopqrs / 108 // -49.631
n42 / 113 // 5.0037e-31
été228 / 116 // -6.331
été135 / 116 // 5.0842e-08
abcdefghijklmnopqrs / 118 // 446.429
n171 / 120 // 5.2836e+20
abcdefghijklmnopqrs / 122 // -48.041
n138 / 123 // 4.8042e-14
abcdefghijklmnopqrs / 124 // 5.537e-14
abcdefghijklmnopqrs / 128 // 4.2032e-30
été259 / 133 // 162.143
été193 / 134 // 4
n15 / 140 // 4
été292 / 141 // 9
n140 / 142 // 8.2337e+26
abcdefghijklmnopqrs / 142 // 0.00040442
été226 / 143 // -31.621
été3 / 150 // 4
été349 / 152 // 3.0427e-17
été316 / 154 // 4
n65 / 155 // 8357.14
été365 / 158 // 340.42
été254 / 158 // 6.4117e-35
abcdefghijklmnopqrs / 163 // 8186.43
été328 / 164 // 1.9612e-12
été16 / 164 // 2114.29
n244 / 172 // 9.2872e+23
été224 / 174 // -57.316
abcdefghijklmnopqrs / 176 // 7730
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 178 // 6.2132e-28
n57 / 180 // 9
été318 / 181 // 2.2837e-17
abcdefghijklmnopqrs / 184 // 3.49e+08
abcdefghijklmnopqrs / 191 // 4.6907e-29
abcdefghijklmnopqrs / 196 // -52.526
n143 / 197 // -50.121
abcdefghijklmnopqrs / 198 // 51818
n268 / 198 // 5.2383e+20
abcdefghijklmnopqrs / 199 // -15.236

MENU«1 abcdefghijklmnopqrstu381 -108 6200»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 -148»
Please insert number of student for delete : 
MENU«1e»

 Insert neme :
 insert number student :«4»

 Insert ave :«1 n385 -45 -58.701»

MENU
MENU
MENU
MENU
MENU«3»
abcdefghijklmnopqrs / -197 // 1260.71
n76 / -197 // -55.341
n256 / -196 // 6.3858e+29
n313 / -195 // 9
abcdefghijklmnopqrs / -192 // 688.571
n73 / -192 // 4.7727e-21
été219 / -189 // -10.036
n47 / -189 // 5.2542e-06
n195 / -185 // 338620
été158 / -185 // 3.433e+21
été348 / -184 // 9
n22 / -179 // 6533.57
abcdefghijklmnopqrs / -169 // 9.0862e+22
abcdefghijklmnopqrs / -169 // 4
été200 / -164 // 5962.86
n141 / -162 // 5275.71
n188 / -157 // -65.406
n199 / -153 // 5.18e+11
abcdefghijklmnopqrs / -152 // -23.306
été31 / -152 // 2.3707e-13
n295 / -151 // 5220
été72 / -145 // 4
n28 / -144 // 9
été212 / -138 // 8487.14
été185 / -137 // 1.7707e-39
abcdefghijklmnopqrs / -134 // 7972.14
abcdefghijklmnopqrs / -134 // -64.226
n166 / -131 // 0.00013302
n35 / -131 // 2.5332e-28
été251 / -130 // 0.00028942
abcdefghijklmnopqrs / -128 // 2212.7
été332 / -128 // 9
abcdefghijklmnopqrs / -127 // -51.401
été108 / -126 // 4
n272 / -124 // -58.221
n84 / -124 // 1.8522e-26
abcdefghijklmnopqrs / -123 // 6.1867e+31
été214 / -123 // -13.711
été379 / -118 // 4
abcdefghijklmnopqrs / -117 // 4
abcdefghijklmnopqrs / -114 // 4
abcdefghijklmnopqrs / -113 // 5.8232e-38
été150 / -113 // 6485.71
été10 / -112 // 2.1742e-26
été359 / -111 // -45.001
abcdefghijklmnopqrs / -108 // 6200
abcdefghijklmnopqrs / -108 // -57.836
n376 / -106 // 8.0356e+08
abcdefghijklmnopqrs / -106 // 6658.57
n197 / -104 // -48.216
n229 / -100 // 2305.71
abcdefghijklmnopqrs / -100 // -40.601
abcdefghijklmnopqrs / -98 // 1.6142e-38
été96 / -98 // 5.6242e-26
n350 / -93 // -53.841
n198 / -90 // 9
abcdefghijklmnopqrs / -85 // 3.7007e-19
été311 / -83 // -47.836
n172 / -80 // -2.526
n207 / -79 // 3.6612e-38
n308 / -78 // 6.3878e+35
été369 / -73 // 6.3818e+24
abcdefghijklmnopqrs / -61 // -31.016
n109 / -60 // 423.55
n346 / -56 // 2.5407e-11
été114 / -56 // 8.1839e+24
été70 / -56 // 6.3502e-18
abcdefghijklmnopqrs / -56 // 8.388e+10
n326 / -44 // 3.2637e-19
abcdefghijklmnopqrs / -36 // 8.189e+19
été317 / -34 // 2.334e+14
été106 / -28 // -57.916
abcdefghijklmnopqrs / -22 // -63.536
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
n276 / -14 // -18.231
n294 / -13 // 6.037e+14
été243 / -8 // 7360
n278 / -6 // -55.131
été105 / -3 // 5.2327e-21
e / 1 // -95
e / 1 // -199
e / 1 // -84
e / 1 // -174
e / 1 // -147
e / 1 // 19
e / 1 // 119
e / 1 // 54
e / 1 // -97
e / 1 // 103
e / 1 // 137
e / 1 // 184
e / 1 // 158
e / 2 // 108
e / 2 // 160
e / 2 // -147
e / 2 // 5
été170 / 2 // 7.2894e+30
e / 2 // -13
e / 2 // 56
e / 3 // 1
e / 3 // 1
e / 4 // 1
e / 4 // 1
e / 4 // 1
abcdefghijklmnopqrs / 7 // -43.916
abcdefghijklmnopqrs / 8 // 144.286
n137 / 9 // 9.4311e+08
été201 / 10 // 7190.71
été347 / 14 // -5.026
abcdefghijklmnopqrs / 16 // 4.2722e-30
abcdefghijklmnopqrs / 17 // 4785.71
n362 / 26 // 261.429
abcdefghijklmnopqrs / 31 // 4
été154 / 38 // 4
abcdefghijklmnopqrs / 45 // 4
abcdefghijklmnopqrs / 52 // 9
abcdefghijklmnopqrs / 55 // 4046.43
été344 / 56 // 1.4329e+06
été94 / 57 // 9
été145 / 59 // 6.1612e-14
n314 / 61 // 3.2742e-32
été366 / 62 // 8.1859e+30
abcdefghijklmnopqrs / 62 // 4
été125 / 65 // 4
n235 / 66 // 2.8737e-29
n46 / 69 // 3.71e+27
abcdefghijklmnopqrs / 76 // 3705.71
été210 / 76 // 9
n339 / 78 // -63.636
abcdefghijklmnopqrs / 82 // 3362.86
abcdefghijklmnopqrs / 83 // 3.1859e+07
n345 / 84 // 9
abcdefghijklmnopqrs / 87 // 1.2317e-31
abcdefghijklmnopqrs / 87 // 1.8332e-20
été355 / 91 // 5.2822e-10
abcdefghijklmnopqrs / 92 // 7.1848e+34
été129 / 101 // 8.722e-25
n68 / 104 // 7834.29
abcdefghijklmnopqrs / 104 // -55.241
abcdefghijklmnopqrs / 105 // 4.1207e-33
abcdefghijklmnopqrs / 108 // -49.631
n42 / 113 // 5.0037e-31
été228 / 116 // -6.331
été135 / 116 // 5.0842e-08
abcdefghijklmnopqrs / 118 // 446.429
n171 / 120 // 5.2836e+20
abcdefghijklmnopqrs / 122 // -48.041
n138 / 123 // 4.8042e-14
abcdefghijklmnopqrs / 124 // 5.537e-14
abcdefghijklmnopqrs / 128 // 4.2032e-30
été259 / 133 // 162.143
été193 / 134 // 4
n15 / 140 // 4
été292 / 141 // 9
n140 / 142 // 8.2337e+26
abcdefghijklmnopqrs / 142 // 0.00040442
été226 / 143 // -31.621
été3 / 150 // 4
été349 / 152 // 3.0427e-17
été316 / 154 // 4
n65 / 155 // 8357.14
été365 / 158 // 340.42
été254 / 158 // 6.4117e-35
abcdefghijklmnopqrs / 163 // 8186.43
été328 / 164 // 1.9612e-12
été16 / 164 // 2114.29
n244 / 172 // 9.2872e+23
été224 / 174 // -57.316
abcdefghijklmnopqrs / 176 // 7730
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 178 // 6.2132e-28
n57 / 180 // 9
été318 / 181 // 2.2837e-17
abcdefghijklmnopqrs / 184 // 3.49e+08
abcdefghijklmnopqrs / 191 // 4.6907e-29
abcdefghijklmnopqrs / 196 // -52.526
n143 / 197 // -50.121
abcdefghijklmnopqrs / 198 // 51818
n268 / 198 // 5.2383e+20
abcdefghijklmnopqrs / 199 // -15.236

MENU«1 n387 -115 343.63e21»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 été388 121 46837e-9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«x»

MENU«1 abcdefghijklmnopqrstu390 -3 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 145»
Please insert number of student for delete : 
 The number student is not here!
MENU«1 n392 139 9»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1e»

 Insert neme :
 insert number student :«1 été394 97 -11.926»

 Insert ave :
 Insert ave :
MENU
MENU
MENU«1 n395 -163 543.57e33»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu396 -89 23.15e17»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu397 127 34412e-4»

 Insert neme :
 insert number student :
 Insert ave :
MENU«1 abcdefghijklmnopqrstu398 -31 -25.031»

 Insert neme :
 insert number student :
 Insert ave :
MENU«2 58»
Please insert number of student for delete : 
 The number student is not here!
MENU«3»
abcdefghijklmnopqrs / -197 // 1260.71
n76 / -197 // -55.341
n256 / -196 // 6.3858e+29
n313 / -195 // 9
abcdefghijklmnopqrs / -192 // 688.571
n73 / -192 // 4.7727e-21
été219 / -189 // -10.036
n47 / -189 // 5.2542e-06
n195 / -185 // 338620
été158 / -185 // 3.433e+21
été348 / -184 // 9
n22 / -179 // 6533.57
abcdefghijklmnopqrs / -169 // 9.0862e+22
abcdefghijklmnopqrs / -169 // 4
été200 / -164 // 5962.86
n395 / -163 // 5.4357e+35
n141 / -162 // 5275.71
n188 / -157 // -65.406
n199 / -153 // 5.18e+11
abcdefghijklmnopqrs / -152 // -23.306
été31 / -152 // 2.3707e-13
n295 / -151 // 5220
été72 / -145 // 4
n28 / -144 // 9
été212 / -138 // 8487.14
été185 / -137 // 1.7707e-39
abcdefghijklmnopqrs / -134 // 7972.14
abcdefghijklmnopqrs / -134 // -64.226
n166 / -131 // 0.00013302
n35 / -131 // 2.5332e-28
été251 / -130 // 0.00028942
abcdefghijklmnopqrs / -128 // 2212.7
été332 / -128 // 9
abcdefghijklmnopqrs / -127 // -51.401
été108 / -126 // 4
n272 / -124 // -58.221
n84 / -124 // 1.8522e-26
abcdefghijklmnopqrs / -123 // 6.1867e+31
été214 / -123 // -13.711
été379 / -118 // 4
abcdefghijklmnopqrs / -117 // 4
n387 / -115 // 3.4363e+23
abcdefghijklmnopqrs / -114 // 4
abcdefghijklmnopqrs / -113 // 5.8232e-38
été150 / -113 // 6485.71
été10 / -112 // 2.1742e-26
été359 / -111 // -45.001
abcdefghijklmnopqrs / -108 // 6200
abcdefghijklmnopqrs / -108 // -57.836
n376 / -106 // 8.0356e+08
abcdefghijklmnopqrs / -106 // 6658.57
n197 / -104 // -48.216
n229 / -100 // 2305.71
abcdefghijklmnopqrs / -100 // -40.601
abcdefghijklmnopqrs / -98 // 1.6142e-38
été96 / -98 // 5.6242e-26
n350 / -93 // -53.841
n198 / -90 // 9
abcdefghijklmnopqrs / -89 // 2.315e+18
abcdefghijklmnopqrs / -85 // 3.7007e-19
été311 / -83 // -47.836
n172 / -80 // -2.526
n207 / -79 // 3.6612e-38
n308 / -78 // 6.3878e+35
été369 / -73 // 6.3818e+24
abcdefghijklmnopqrs / -61 // -31.016
n109 / -60 // 423.55
n346 / -56 // 2.5407e-11
été114 / -56 // 8.1839e+24
été70 / -56 // 6.3502e-18
abcdefghijklmnopqrs / -56 // 8.388e+10
n326 / -44 // 3.2637e-19
abcdefghijklmnopqrs / -36 // 8.189e+19
été317 / -34 // 2.334e+14
abcdefghijklmnopqrs / -31 // -25.031
été106 / -28 // -57.916
abcdefghijklmnopqrs / -22 // -63.536
abcdefghijklmnopqrs / -21 // 1228.57
n21 / -16 // 8.3345e+23
n276 / -14 // -18.231
n294 / -13 // 6.037e+14
été243 / -8 // 7360
n278 / -6 // -55.131
abcdefghijklmnopqrs / -3 // 9
été105 / -3 // 5.2327e-21
e / 1 // 97
e / 1 // -95
e / 1 // -199
e / 1 // -84
e / 1 // -174
e / 1 // -147
e / 1 // 19
e / 1 // 119
e / 1 // 54
e / 1 // -97
e / 1 // 103
e / 1 // 137
e / 1 // 184
e / 1 // 158
e / 2 // 108
e / 2 // 160
e / 2 // -147
e / 2 // 5
été170 / 2 // 7.2894e+30
e / 2 // -13
e / 2 // 56
e / 3 // 1
e / 3 // 1
e / 4 // 1
e / 4 // 1
e / 4 // 1
abcdefghijklmnopqrs / 7 // -43.916
abcdefghijklmnopqrs / 8 // 144.286
n137 / 9 // 9.4311e+08
été201 / 10 // 7190.71
été347 / 14 // -5.026
abcdefghijklmnopqrs / 16 // 4.2722e-30
abcdefghijklmnopqrs / 17 // 4785.71
n362 / 26 // 261.429
abcdefghijklmnopqrs / 31 // 4
été154 / 38 // 4
abcdefghijklmnopqrs / 45 // 4
abcdefghijklmnopqrs / 52 // 9
abcdefghijklmnopqrs / 55 // 4046.43
été344 / 56 // 1.4329e+06
été94 / 57 // 9
été145 / 59 // 6.1612e-14
n314 / 61 // 3.2742e-32
été366 / 62 // 8.1859e+30
abcdefghijklmnopqrs / 62 // 4
été125 / 65 // 4
n235 / 66 // 2.8737e-29
n46 / 69 // 3.71e+27
abcdefghijklmnopqrs / 76 // 3705.71
été210 / 76 // 9
n339 / 78 // -63.636
abcdefghijklmnopqrs / 82 // 3362.86
abcdefghijklmnopqrs / 83 // 3.1859e+07
n345 / 84 // 9
abcdefghijklmnopqrs / 87 // 1.2317e-31
abcdefghijklmnopqrs / 87 // 1.8332e-20
été355 / 91 // 5.2822e-10
abcdefghijklmnopqrs / 92 // 7.1848e+34
été129 / 101 // 8.722e-25
n68 / 104 // 7834.29
abcdefghijklmnopqrs / 104 // -55.241
abcdefghijklmnopqrs / 105 // 4.1207e-33
abcdefghijklmnopqrs / 108 // -49.631
n42 / 113 // 5.0037e-31
été228 / 116 // -6.331
été135 / 116 // 5.0842e-08
abcdefghijklmnopqrs / 118 // 446.429
n171 / 120 // 5.2836e+20
été388 / 121 // 4.6837e-05
abcdefghijklmnopqrs / 122 // -48.041
n138 / 123 // 4.8042e-14
abcdefghijklmnopqrs / 124 // 5.537e-14
abcdefghijklmnopqrs / 127 // 3.4412
abcdefghijklmnopqrs / 128 // 4.2032e-30
été259 / 133 // 162.143
été193 / 134 // 4
n392 / 139 // 9
n15 / 140 // 4
été292 / 141 // 9
n140 / 142 // 8.2337e+26
abcdefghijklmnopqrs / 142 // 0.00040442
été226 / 143 // -31.621
été3 / 150 // 4
été349 / 152 // 3.0427e-17
été316 / 154 // 4
n65 / 155 // 8357.14
été365 / 158 // 340.42
été254 / 158 // 6.4117e-35
abcdefghijklmnopqrs / 163 // 8186.43
été328 / 164 // 1.9612e-12
été16 / 164 // 2114.29
n244 / 172 // 9.2872e+23
été224 / 174 // -57.316
abcdefghijklmnopqrs / 176 // 7730
n18 / 176 // 4
n36 / 177 // 938450
abcdefghijklmnopqrs / 178 // 6.2132e-28
n57 / 180 // 9
été318 / 181 // 2.2837e-17
abcdefghijklmnopqrs / 184 // 3.49e+08
abcdefghijklmnopqrs / 191 // 4.6907e-29
abcdefghijklmnopqrs / 196 // -52.526
n143 / 197 // -50.121
abcdefghijklmnopqrs / 198 // 51818
n268 / 198 // 5.2383e+20
abcdefghijklmnopqrs / 199 // -15.236

MENU«5»
[exit 1]
