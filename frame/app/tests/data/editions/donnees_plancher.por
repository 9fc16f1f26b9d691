   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
donnees_plancher.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
plancher
$noeuds ( 3 )
   1 0 0 0
   2 4 0 0
   3 4 3 0
   0
$poutres ( 2 )
   1 RIRI  1 2  0 -1 0  1 11
   2 RIRI  2 3  1 0 0  1 11
   0
$SECTIONS
1
TYPE QUELCONQUE
NOM *Poutre
DESIGNATION *
AIRE 0.01
IYY 1e-5
IZZ 1e-5
TORSION 2e-5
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
rotule 1
encastrement 3
///
$CAS DE CHARGES
1
NOM moments
FNOD    2  0 0 -1000
CNOD    2  10 20 30
CTRA    1  2.0 100 200 300
CTRL    2  1.5 100 200 300
FUNI    1  0 0 -500
////
$masses ( 1 )
nodale 2  5.00000E+01
///
$modes propres
nombre 0
precision 0.00001
////
$maillage
20
$FIN DU FICHIER
