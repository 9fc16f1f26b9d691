   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
donnees_spatial.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
spatiale
$noeuds ( 5 )
   1 0 0 0
   2 0 0 3
   3 4 0 3
   4 4 0 0
   5 4 2 3
   0
$poutres ( 4 )
   1 RIRI  1 2  0 -1 0  1 11
   2 RIRI  2 3  0 -1 0  2 11
   3 RIRI  3 4  0 -1 0  3 11
   4 RIRI  3 5  0 0 1  4 11
   0
$ressorts
line   4   5  1.00000E+05  2.00000E+00 0 0
line   1   5  2.00000E+05  0.00000E+00 0 0
////
$repere
  1   7.071067812E-01  0.000000000E+00  7.071067812E-01  0.000000000E+00  1.000000000E+00  0.000000000E+00
  0
$SECTIONS
1
TYPE PARAMETREE
NOM *Rectangle
DESIGNATION *
LOGO -5
DIMENSIONS 2
0.2
0.1
KYY 0.8333333
KZZ 0.8333333
///
2
TYPE VARIABLE
NOM *Rectangle variable
DESIGNATION *
LOGO 5
DIMENSIONS 2
0.3 0.2
0.1 0.1
///
3
TYPE GEOMETRIE
NOM *Carre
DESIGNATION *C100
LOGO 0
GEOMETRIE
point -0.05 -0.05
point 0.05 -0.05
point 0.05 0.05
point -0.05 0.05
segment 1 2
segment 2 3
segment 3 4
segment 4 1
fin de la geometrie
TORSION 1.4e-5
///
4
TYPE QUELCONQUE
NOM *Tige
DESIGNATION *
AIRE 1e-4
IYY 8e-10
IZZ 8e-10
TORSION 1.6e-9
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
$LIAISONS ( 2 )
encastrement 1
rotule 4
///
$CAS DE CHARGES
1
NOM poids seul
poids
////
$masses ( 2 )
nodale 2  1.50000E+02
uniforme 3  3.00000E+01
///
$modes propres
nombre 3
precision 0.00001
////
$cisaillement
$maillage
20
$FIN DU FICHIER
