   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
resultats_plan.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
plane
$noeuds ( 3 )
   1 0 0 0
   2 0 3 0
   3 4 3 0
   0
$poutres ( 2 )
   1 RIRI  1 2  0 0 1  1 11
   2 RIRI  2 3  0 0 1  1 11
   0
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
rotule 3
///
$CAS DE CHARGES
1
NOM horizontale
FNOD    2  1000 0 0
////
$CAS DE CHARGES
2
NOM uniforme
FUNI    2  0 -2000 0
////
$COMBINAISONS
1
2 1 1.5 2 1.35
$maillage
20
$FIN DU FICHIER
