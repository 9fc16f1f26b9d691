
   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
portique.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
plane
$noeuds ( 4 )
   1 0 0 0
   2 0 3 0
   3 4 3 0
   4 4 0 0
   0
$poutres ( 3 )
   1 RIRI     1    2  0 0 1  1 11
   2 RIRI     2    3  0 0 1  1 11
   3 RIRI     3    4  0 0 1  1 11
   0
$SECTIONS
1
TYPE QUELCONQUE
AIRE 0.01
IYY 1e-4
IZZ 1e-4
TORSION 1e-5
///
0
$MATERIAUX
 1
NOM acier
MOD 2.1e11
POI 0.3
MAS 7850
DIL 1.2e-5
LIM 2.35e8
///
0
$LIAISONS ( 2 )
encastrement 1
encastrement 4
///
$CAS DE CHARGES
1
NOM vent
FNOD 2 1000 0 0
////
$modes propres
nombre 3
////
$maillage
20
$FIN DU FICHIER
