# symbols.sh LIBRARY NM OBJDUMP: it exports exactly its own functions and, if it is a DLL, imports
# only from DLLs that every Windows has and does not compute on the x87 unit, which nothing guards.
set -euo pipefail
file=$1 nm=$2 objdump=$3
name=$(basename "$file")

expected() {
  local A=
  [[ $name != *kvif* ]] || A=A
  printf '%s\n' kalvetra_{tsat,psat,xyss}${A}{,_str} kalvetra_{const,info}$A
  [[ $name == *kvif67* ]] || echo kalvetra_config$A
}

# The functions with x87 instructions, up to the table that ends the code. The runtime's own do not
# count: its reset of the unit, and the printf that only std::terminate calls.
x87_functions() {
  "$objdump" -d --no-show-raw-insn "$file" | awk '
    /^[0-9a-f]+ <.*>:$/ { name = $2 }
    name ~ /CTOR_LIST/ { past_code = 1 }
    !past_code && $2 ~ /^f[a-z0-9]+$/ && name !~ /_fpreset|pformat/ && !seen[name]++ { print name }'
}

if [[ $file == *.dll ]]; then
  exported=$("$objdump" -p "$file" | sed -n '/Ordinal\/Name Pointer/,/^$/s/^\s*\[ *[0-9]*\].* //p')
  imported=$("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
  if grep -vixE '(kernel32|user32|msvcrt)\.dll' <<<"$imported"; then
    echo "$name needs the above"
    exit 1
  fi
  on_x87=$(x87_functions)
  if [[ -n $on_x87 ]]; then
    echo "$name computes on the x87 unit in" $on_x87
    exit 1
  fi
else
  exported=$("$nm" -D --defined-only "$file" | awk '{ print $3 }')
fi
diff <(expected | sort) <(sort <<<"$exported")
