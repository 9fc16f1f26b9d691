
   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
tube.por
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
NOM *Tube rond
DESIGNATION *200x10mm
LOGO 2
DIMENSIONS 2
 2.000000E-01
 1.000000E-02
AIRE  5.96902604182E-03
IYY  2.70098427642E-05
IZZ  2.70098427642E-05
TORSION  5.40196855284E-05
KYY  0.5
KZZ  0.5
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
