R$LIA
ela  6 5
///
$FIN
