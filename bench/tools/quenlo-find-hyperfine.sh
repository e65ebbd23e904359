#!/usr/bin/env bash
# quenlo-find end to end with hyperfine, measured side by side in one run, in rounds that
# alternate the order of the commands (the machine is shared and noisy):
#   - a single query against a QtCore program that does nothing (the start-up floor);
#   - --batch over 1,000,000 random 11-digit numbers of segments 130-199 (one in 50 invalid),
#     tsv into /dev/null, against `cat` of the same file (the floor of moving the bytes);
#   - --batch over 1,000,000 numbers in the forms address books and forms write them (labels,
#     +86 in parentheses, full-width digits, dots, landlines, extensions, 400/95xxx numbers,
#     trailing TABs; most valid), against `cat` of that file;
#   - --batch over 1,000,000 lines that GBK cannot hold (refused, each an invalid record and a
#     note) against 1,000,000 found numbers, notes to a file: a refused line should cost no more;
#   - --batch id over 1,000,000 made-up 18-digit ID numbers on codes of every edition since 1981
#     (one in 20 with a wrong check character, one in 50 with a bad date), against `cat` of them.
# With BEFORE=path/to/an/older/quenlo-find the plain batch of that binary runs beside it.
# hyperfine prints wall time (mean ± σ, range) and CPU time (User, System) for every command.
#   bench/tools/quenlo-find-hyperfine.sh [build-folder] [rounds]
set -euo pipefail

build=${1:-build}
rounds=${2:-2}
find=$build/tools/quenlo-find
empty=$build/bench/empty_qtcore
numbers=$build/bench/numbers-1000000.txt
written=$build/bench/written-1000000.txt
found=$build/bench/found-1000000.txt
refused=$build/bench/refused-1000000.txt
notes=$build/bench/notes.txt
ids=$build/bench/ids-1000000.txt

if [ ! -f "$numbers" ]; then
  python3 - "$numbers" <<'PY'
import random, sys
rng = random.Random(2025)
with open(sys.argv[1], "w") as out:
    for i in range(1_000_000):
        number = f"{rng.randint(1300000, 1999999)}{rng.randint(0, 9999):04d}"
        if i % 50 == 0:
            number = number[:rng.randint(3, 10)] + rng.choice(["x", "", "-", "9999"])
        out.write(number + "\n")
PY
fi
# `yes` ends on the closed pipe, which pipefail would count as a failure.
[ -f "$found" ] || { yes 13800138000 || true; } | head -n 1000000 > "$found"
[ -f "$refused" ] || { yes $'\U0001F600' || true; } | head -n 1000000 > "$refused"

if [ ! -f "$written" ]; then
  python3 - "$written" <<'PY'
import random, sys
rng = random.Random(2025)
WIDE = str.maketrans("0123456789+ ", "０１２３４５６７８９＋　")
def mobile():
    return f"{rng.randint(1300000, 1999999)}{rng.randint(0, 9999):04d}"
def written():
    m, k = mobile(), rng.randrange(20)
    return [
        m, f"{m[:3]} {m[3:7]} {m[7:]}", f"{m[:3]}-{m[3:7]}-{m[7:]}", f"+86 {m}", f"(+86){m}",
        m.translate(WIDE), f"{m}\t", f"{m[:3]}.{m[3:7]}.{m[7:]}", f"手机:{m}", f"Tel: +86 {m}",
        f"电话：{m}", f"(0571)8{rng.randint(0, 9999999):07d}", f"021-6{rng.randint(0, 9999999):07d} 转{rng.randint(1, 999)}",
        f"0755-8{rng.randint(0, 9999999):07d}", f"tel:+86-10-6{rng.randint(0, 9999999):07d}",
        f"400{rng.randint(0, 9999999):07d}", f"955{rng.randint(0, 99):02d}", m, f"+86 {m} ext 12",
        m[:rng.randint(3, 10)] + rng.choice(["x", "", "-", "?"]),
    ][k]
with open(sys.argv[1], "w", encoding="utf-8") as out:
    for i in range(1_000_000):
        out.write(written() + "\n")
PY
fi

if [ ! -f "$ids" ]; then
  python3 - "$ids" "$(dirname "$0")/../../resources/idcard/Divisions.txt" <<'PY'
import random, sys
rng = random.Random(2025)
codes = sorted({line.split(b"\t")[0].decode() for line in open(sys.argv[2], "rb")})
weights = (7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2)
with open(sys.argv[1], "w") as out:
    for i in range(1_000_000):
        body = (f"{rng.choice(codes)}{rng.randint(1930, 2020)}{rng.randint(1, 12):02d}"
                f"{rng.randint(1, 28):02d}{rng.randint(0, 999):03d}")
        check = "10X98765432"[sum(int(c) * w for c, w in zip(body, weights)) % 11]
        if i % 20 == 1:
            check = "0" if check != "0" else "1"
        if i % 50 == 2:
            body = body[:10] + "13" + body[12:]
        out.write(body + check + "\n")
PY
fi

# hyperfine OPTIONS... -- COMMANDS...: the commands in the order given in odd rounds, reversed
# in even ones.
alternating() {
  local options=() commands=()
  while [ "$1" != "--" ]; do options+=("$1"); shift; done
  shift
  if [ $((round % 2)) -eq 1 ]; then
    commands=("$@")
  else
    for command in "$@"; do commands=("$command" "${commands[@]}"); done
  fi
  hyperfine "${options[@]}" "${commands[@]}"
}

for round in $(seq "$rounds"); do
  echo "== round $round: single query against the start-up floor"
  alternating -N --warmup 5 --runs 100 -- "$empty" "$find city 10" "$find phone 13800138000"
  echo "== round $round: batch of 1,000,000 numbers"
  commands=("$find --batch --format=tsv phone < $numbers > /dev/null" "cat $numbers > /dev/null")
  if [ -n "${BEFORE:-}" ]; then
    commands+=("$BEFORE --batch --format=tsv phone < $numbers > /dev/null")
  fi
  alternating -i --warmup 1 --runs 10 -- "${commands[@]}"
  echo "== round $round: batch of 1,000,000 numbers in written forms"
  alternating -i --warmup 1 --runs 10 -- \
    "$find --batch --format=tsv phone < $written > /dev/null" "cat $written > /dev/null"
  echo "== round $round: 1,000,000 refused lines against 1,000,000 found ones"
  alternating -i --warmup 1 --runs 10 -- \
    "$find --batch phone < $refused > /dev/null 2> $notes" \
    "$find --batch phone < $found > /dev/null 2> $notes"
  echo "== round $round: batch of 1,000,000 ID numbers"
  alternating -i --warmup 1 --runs 10 -- \
    "$find --batch --format=tsv --on=2025-06-15 id < $ids > /dev/null" "cat $ids > /dev/null"
done
