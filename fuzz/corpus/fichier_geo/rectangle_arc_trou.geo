0$SI unites
$points
5
   1  0.0E+00  0.0E+00 0  1.00
   2  4.0E+00  0.0E+00 0  4.00
   3  4.0E+00  2.0E+00 2  1.00
   4  0.0E+00  2.0E+00 0  1.00
   5  1.0E+00  1.0E+00 0  1.00
$courbes
segment 1 2 101 0
segment 2 3 101 0
arc 3 4 2.0E+00 -1.0E+00 101 0
segment 4 1 101 0
segment 1 3 102 0
arc 5 5 1.2E+00 1.0E+00 101 0
//// fin
$fenetre
0 4 0 2
$maillage
elements 300
lissage -2
jacobien 0.70
////
$fin du fichier
