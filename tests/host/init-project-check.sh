#!/usr/bin/env bash
# Generates the initial project of a bundled chip and target, the project the chip file names for a new
# project of that target, and checks its code with scripts/check-generated: it compiles, links with
# newlib-nano, starts on the emulated Cortex-M7 and, for a board, runs the board's HSE. A board's
# project must also copy the board header and run SYSCLK 216 MHz from the PLL on that HSE.
#
# usage: init-project-check.sh TQ6HOST SOURCE_DIR CHIP TARGET WORK_DIR
set -euo pipefail
export LC_ALL=C # the plug-in's own echo of a log line is code page 932, not UTF-8

host=$1 root=$2 chip=$3 target=$4 work=$5
fail() {
    echo "init-project-check: $chip $target: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/out"
"$host" --chip "$chip" --target "$target" -e init-project >"$work/init-project.log" 2>&1 \
    || { cat "$work/init-project.log"; fail "tq6host gave no initial project"; }
project=$(sed -n 's/^init-project: 1 //p' "$work/init-project.log")
[ -f "$project" ] || { cat "$work/init-project.log"; fail "no initial project file '$project'"; }
"$host" --chip "$chip" --target "$target" -e "open $project" -e "generate $work/out" >"$work/generate.log" 2>&1 \
    || { cat "$work/generate.log"; fail "generating $project failed"; }
"$root/scripts/check-generated" "$work/out" "$chip"

[ "$target" = - ] && exit 0
[ -f "$work/out/tq6_board.h" ] || fail "generation copied no tq6_board.h"
macros=$(printf '#include "tq6_cpu_cfg.h"\n#include "tq6_board.h"\n' | arm-none-eabi-gcc -I"$work/out" -E -dM -x c -)
value() { awk -v name="$1" '$1 == "#define" && $2 == name { sub(/u$/, "", $3); print $3 }' <<<"$macros"; }
[ "$(value TQ6_SYSCLK_HZ)" = 216000000 ] || fail "SYSCLK is $(value TQ6_SYSCLK_HZ) Hz, not 216000000"
[ "$(value TQ6_SYSCLK_SOURCE)" = 2 ] && [ "$(value TQ6_PLL_SOURCE_HSE)" = 1 ] \
    || fail "SYSCLK does not come from the PLL on HSE (source $(value TQ6_SYSCLK_SOURCE), PLL source HSE $(value TQ6_PLL_SOURCE_HSE))"
echo "init-project-check: $project runs SYSCLK 216 MHz from the PLL on the $(value TQ6_BOARD_HSE_HZ) Hz HSE of $target"
