   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
resultats_spatial.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
spatiale
$noeuds ( 3 )
   1 0 0 0
   2 0 0 3
   3 4 0 3
   0
$poutres ( 2 )
   1 RIRI  1 2  0 -1 0  1 11
   2 RIRI  2 3  0 -1 0  2 11
   0
$ressorts
line   3   1  1.00000E+05  0.00000E+00 0 0
////
$SECTIONS
1
TYPE QUELCONQUE
NOM *Profil
DESIGNATION *
AIRE 0.01
IYY 1e-5
IZZ 1e-5
TORSION 2e-5
///
2
TYPE QUELCONQUE
NOM *Profil fort
DESIGNATION *
AIRE 0.02
IYY 4e-5
IZZ 4e-5
TORSION 8e-5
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
imposer 3 -0.01 3
///
$CAS DE CHARGES
1
NOM laterale
FNOD    3  0 1000 0
////
$cisaillement
$maillage
20
$FIN DU FICHIER
