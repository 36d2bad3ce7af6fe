# symbols.sh LIBRARY NM OBJDUMP: it exports exactly its own functions and, if it is a DLL, imports
# only from DLLs that every Windows has.
set -euo pipefail
file=$1 nm=$2 objdump=$3
name=$(basename "$file")

expected() {
  local A=
  [[ $name != *kvif* ]] || A=A
  printf '%s\n' kalvetra_{tsat,psat,xyss}${A}{,_str} kalvetra_{const,info}$A
  [[ $name == *kvif67* ]] || echo kalvetra_config$A
}

if [[ $file == *.dll ]]; then
  exported=$("$objdump" -p "$file" | sed -n '/Ordinal\/Name Pointer/,/^$/s/^\s*\[ *[0-9]*\].* //p')
  imported=$("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
  if grep -vixE '(kernel32|user32|msvcrt)\.dll' <<<"$imported"; then
    echo "$name needs the above"
    exit 1
  fi
else
  exported=$("$nm" -D --defined-only "$file" | awk '{ print $3 }')
fi
diff <(expected | sort) <(sort <<<"$exported")
