#!/bin/sh
# What evaluar says about a file it cannot load: the program's own words. Argument: the tool.
set -u
evaluar="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fallos=0

# caso <file> <text the error must contain>
caso() {
    salida=$("$evaluar" "$1" </dev/null 2>&1)
    codigo=$?
    case "$salida" in
    *"$2"*) [ "$codigo" -eq 1 ] || { echo "FALLO $1: salida $codigo"; fallos=1; } ;;
    *) echo "FALLO $1: se esperaba \"$2\" y dice: $salida"; fallos=1 ;;
    esac
}

caso "$dir/no.QOR" "el archivo no existe"
# One byte over 64 MB, sparse: nothing is read before the size is refused.
truncate -s 67108865 "$dir/grande.QOR"
caso "$dir/grande.QOR" "El archivo $dir/grande.QOR ocupa más de 64 MB y no se puede abrir."
exit $fallos
