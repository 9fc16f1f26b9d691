$debut du fichier
$version
6.15
$SI unites
$nom du fichier
plaque.geo
$date
26/12/2026
$points
5
   1  0.00000000000E+00  0.00000000000E+00 0  1.00
   2  2.00000000000E-01  0.00000000000E+00 0  1.00
   3  2.00000000000E-01  1.00000000000E-01 0  1.00
   4  0.00000000000E+00  1.00000000000E-01 0  1.00
   5  1.20000000000E-01  5.00000000000E-02 0  1.00
$courbes
segment 1 2 101 0
segment 2 3 101 0
segment 3 4 101 0
segment 4 1 101 0
arc 5 5 1.00000000000E-01 5.00000000000E-02 101 0
////
$fenetre
-1.0000E-02 2.1000E-01 -1.0000E-02 1.1000E-01
$maillage
elements 300
lissage 3
jacobien 0.70
////
$fin du fichier
