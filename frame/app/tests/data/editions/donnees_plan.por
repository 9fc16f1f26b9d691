   KELM

$debut du fichier
$version
6.15
$SI unites
$nom du fichier
donnees_plan.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
plane
$noeuds ( 7 )
   1 0 0 0
   2 0 3 0
   3 4 3 0
   4 4 0 0
   5 8 3 0
   6 8 0 0
   7 2 5 0
   0
$poutres ( 13 )
   1 NULL  1 2  0 0 1  1 11
   2 RIRI  2 3  0 0 1  1 11
   3 RORO  3 4  0 0 1  1 11
   4 PYRI  3 5  0 0 1  2 11
   5 PYPY  5 6  0 0 1  2 11
   6 PZRI  2 7  0 0 1  1 4
   7 PZPZ  7 3  0 0 1  1 4
   8 RORI  1 3  0 0 1  1 11
   9 CABL  2 4  0 0 1  1 11
  10 RIRO  4 5  0 0 1  1 11
  11 RIPY  3 6  0 0 1  1 11
  12 RIPZ  7 5  0 0 1  1 11
  13 RIRI  1 4  0 0 1  1 11
   0
$SECTIONS
1
TYPE QUELCONQUE
NOM *Tube rond
DESIGNATION *T60x5
AIRE 0.005
IYY 2e-5
IZZ 3e-6
TORSION 1e-7
///
2
TYPE QUELCONQUE
NOM *Plat
DESIGNATION *
AIRE 2e-4
IYY 1e-8
IZZ 2e-8
TORSION 3e-9
KYY 0.8333333
KZZ 0.85
///
0
$MATERIAUX
 4
NOM bois
MOD 1.1e10
POI 0.25
MAS 500
DIL 5e-6
LIM 3e7
///
 9
NOM inutile
MOD 7e10
POI 0.33
MAS 2700
DIL 2.3e-5
LIM 2e8
///
11
NOM acier
MOD 2.1e11
POI 0.3
MAS 7850
DIL 1.2e-5
LIM 2.35e8
///
0
$LIAISONS ( 20 )
supprimer 1 1
supprimer 2 1
supprimer 3 1
supprimer 4 1
supprimer 5 1
supprimer 6 1
imposer 1 0.01 4
imposer 2 -0.02 4
imposer 3 0.03 4
imposer 4 0.001 6
imposer 5 0.002 6
imposer 6 -0.003 6
elastique 1 1e6 5
elastique 2 2e6 5
elastique 3 3e6 5
elastique 4 4e5 7
elastique 5 5e5 7
elastique 6 6e5 7
rotule 2
encastrement 3
///
$symetrie
yzs 8.0 6
////
$CAS DE CHARGES
1
NOM permanent
poids
FNOD    2  1000 -2000 0
CNOD    3  0 0 500
FUNI    2  0 -5000 0
FLIN    4  0 -1000 0 0 -3000 0
FTRA    2  1.25 0 -7000 0
CTRA    2  0.5 0 0 2000
FPAR    3  0.5 2.5 0 -1000 0 0 -3000 0
FVER    6  -4000
crep    7  0.0 1.0 0 0 200 0 0 300
////
$CAS DE CHARGES
2
NOM vent
FUNL    1  0 300 0
FLIL    5  0 -100 0 0 -200 0
FTRL    8  1.5 0 -700 0
CTRL    9  0.75 0 0 250
FPAL    10 1.0 3.0 0 -100 0 0 -300 0
crel    11 0.5 2.0 0 0 50 0 0 80
TEMP  25
THPO -10 3
THPO 15 12
////
$COMBINAISONS
3
1 1 1.000001
1 2 1.0001
2 1 1.35 2 1.5
$masses ( 1 )
nodale 2  1.50000E+02
///
$maillage
20
$FIN DU FICHIER
