#!/usr/bin/env bash
# executer.sh PROGRAM SOURCE CASE: runs kelmbeam on the script CASE.txt in a
# home of its own, then checks what the run left against the expected files.
# The images of the run stay in $KELM_E2E_IMAGES when it is set.
set -euo pipefail
programme=$1
source=$2
cas=$3
maison=$(mktemp -d /tmp/kelm_e2e_beam_XXXXXX)
[ -n "${KELM_E2E_GARDER:-}" ] || trap 'rm -rf "$maison"' EXIT
sortie=$maison/sortie
mkdir -p "$sortie" "$maison/kelm6/donnees" "$maison/xdg"
chmod 700 "$maison/xdg"
dossier_programme=$(dirname "$programme")
# The report's editor keeps a copy: the scratch report goes with the run.
printf '#!/bin/sh\ncp "$1" "%s/rapport.txt"\n' "$sortie" > "$maison/editeur.sh"
chmod +x "$maison/editeur.sh"
sed "s|^edit=.*|edit=$maison/editeur.sh|" "$dossier_programme/kelmdat.ini" > "$maison/kelm6/donnees/kelmdat.ini"
cp "$source"/data/*.fle "$sortie/"
sed "s|@SORTIE@|$sortie|g" "$source/$cas.txt" > "$maison/script.txt"
arguments=()
[ "$cas" = fichier ] && arguments=("$sortie/travee.fle")
[ "$cas" = articulation ] && arguments=("$sortie/articulee.fle")
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} HOME=$maison XDG_RUNTIME_DIR=$maison/xdg KELM_SCRIPT=$maison/script.txt \
  timeout 50 "$programme" "${arguments[@]}"
if [ -n "${KELM_E2E_IMAGES:-}" ]; then
  mkdir -p "$KELM_E2E_IMAGES"
  cp "$sortie"/*.png "$KELM_E2E_IMAGES/" 2>/dev/null || true
fi
# The date lines of reports and files change from run to run.
# The run's folder is masked in the document name.
masquer() { LC_ALL=C sed -e 's/^\(Date : \).*/\1<date>/' -e '/^\$date$/{n;s/.*/<date>/}' \
                 -e 's/^\(   Version - \).*/\1<version>/' -e "s|$sortie/||" "$1"; }
case "$cas" in
  fichier)
    # The editor runs on its own: give it a moment.
    for _ in $(seq 50); do [ -s "$sortie/rapport.txt" ] && break; sleep 0.1; done
    masquer "$sortie/rapport.txt" | iconv -f cp1252 -t utf-8 > "$sortie/rapport_masque.txt"
    diff "$sortie/rapport_masque.txt" "$source/attendu/rapport_travee.txt"
    grep -q '^nom Cercle plein$' "$sortie/optimisee.fle"
    grep -q '^des D = 108\.[0-9][0-9] (mm)$' "$sortie/optimisee.fle"
    ;;
  articulation)
    # The moment is gone and no rotation was imposed at the hinge.
    ! grep -q '^nodale' "$sortie/articulee_modifiee.fle"
    ! grep -q '^imp ' "$sortie/articulee_modifiee.fle"
    grep -q '^rot 2$' "$sortie/articulee_modifiee.fle"
    ;;
  dialogues)
    masquer "$sortie/nouvelle.fle" | iconv -f cp1252 -t utf-8 > "$sortie/nouvelle_masquee.fle"
    diff "$sortie/nouvelle_masquee.fle" "$source/attendu/nouvelle.fle"
    ;;
esac
for image in "$sortie"/*.png; do [ -s "$image" ]; done
echo "e2e kelmbeam $cas: ok"
