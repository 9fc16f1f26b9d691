$noeuds
1 0 0 0
2 0 0 3
0
$poutres
1 RIRI 1 2 0 0 1 1 1
0
$OSSATURE
spatiale
$FIN
