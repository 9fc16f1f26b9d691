
   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
partielle_spatiale.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
spatiale
$noeuds ( 2 )
   1 0 0 0
   2 4 0 0
   0
$poutres ( 1 )
   1 RIRI     1    2  0 -1 0  1 11
   0
$SECTIONS
1
TYPE QUELCONQUE
AIRE 0.01
IYY 1e-6
IZZ 1e-6
TORSION 1e-5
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
rotule 1
supprimer 4 1
supprimer 2 2
supprimer 3 2
///
$CAS DE CHARGES
1
NOM partielles
FPAR 1 0 1.5 0 0 -1000 0 0 -1000
FPAR 1 0 2.5 0 2000 0 0 2000 0
////
$modes propres
nombre 3
precision 0.00001
////
$maillage
20
$FIN DU FICHIER
