
   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
rectangle.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
plane
$noeuds ( 2 )
   1 0 0 0
   2 4 0 0
   0
$poutres ( 1 )
   1 RIRI     1    2  0 0 1  1 11
   0
$SECTIONS
1
TYPE PARAMETREE
NOM *Rectangle plein
DESIGNATION *200x400mm
LOGO 5
DIMENSIONS 2
 2.000000E-01
 4.000000E-01
AIRE  8.00000000000E-02
IYY  1.06666666667E-03
IZZ  2.66666666667E-04
TORSION  7.32000000000E-04
KYY  0.8333333
KZZ  0.8333333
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
supprimer 2 2
///
$CAS DE CHARGES
1
NOM uniforme
FUNI 1 0 -1000 0
////
$modes propres
nombre 3
precision 0.00001
////
$maillage
20
$FIN DU FICHIER
