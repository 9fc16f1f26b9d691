$OSSATURE
spatiale
$noeuds
1 0 0 0
2 4 1.1e-8 0
3 4000000 0.000000008 0
0
$poutres
1 RIRI 1 2 0 -1 0 1 1
2 RIRI 1 3 0 -1 0 1 1
0
$FIN
