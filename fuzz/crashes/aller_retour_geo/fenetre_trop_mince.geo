$debÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿþÿÿut du fichier
$version
6.15
$S1seg`ment 3 4 101 0
segment 4 1 101 0
arc 5 5 1.00000000000E-02 5.00000000000E-02 101 0
////
$fenetre
-1.0000E-02 2.1000E-01 -.0000E-02 2.1000E-41 -1.0000E-02 1.1000E-01
$maillage
elements 300
lifichiehier
p26
$points
5
   1  )0.000r
