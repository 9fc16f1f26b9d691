
   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
spatial.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
spatiale
$noeuds ( 8 )
   1 0 0 0
   2 4 0 0
   3 4 3 0
   4 0 3 0
   5 0 0 3
   6 4 0 3
   7 4 3 3
   8 0 3 3
   0
$poutres ( 8 )
   1 RIRI     1    5  0 -1 0  1 11
   2 RIRI     2    6  0 -1 0  1 11
   3 RIRI     3    7  0 -1 0  1 11
   4 RIRI     4    8  0 -1 0  1 11
   5 RIRI     5    6  0 -1 0  2 11
   6 RIRI     6    7  1 0 0  5 11
   7 RIRI     7    8  0 -1 0  2 11
   8 RIRI     8    5  1 0 0  5 11
   0
$SECTIONS
1
TYPE QUELCONQUE
AIRE 0.01
IYY 2e-4
IZZ 1e-4
TORSION 1e-5
///
2
TYPE QUELCONQUE
AIRE 0.02
IYY 4e-4
IZZ 2e-4
TORSION 2e-5
///
5
TYPE QUELCONQUE
AIRE 0.015
IYY 3e-4
IZZ 1.5e-4
TORSION 1.5e-5
///
0
$MATERIAUX
 11
NOM acier
MOD 2.1e11
POI 0.3
MAS 7850
DIL 1.2e-5
LIM 2.35e8
///
0
$LIAISONS ( 4 )
encastrement 1
encastrement 2
encastrement 3
encastrement 4
///
$CAS DE CHARGES
1
NOM vent
FNOD 5 1000 0 0
FNOD 8 0 500 0
////
$masses ( 1 )
nodale 7  2.00000E+02
///
$modes propres
nombre 3
////
$maillage
20
$FIN DU FICHIER
