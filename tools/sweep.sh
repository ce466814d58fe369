#!/usr/bin/env bash
# Balance and soak sweeps over seeded headless matches, at low priority on several processes.
#
#   tools/sweep.sh balance [K]   the balance table: K matches (default 400) per cell and quarter;
#                                CELLS (an extended regular expression) keeps only the cells it names
#   tools/sweep.sh stuck [K]     K matches (default 5000) of each quarter length over 50 pairings
#                                of clubs, levels and bot skills; lists every stuck match
#
# FASTBREAK (default build/fastbreak), JOBS (default 8), SEED (default 700000) and QUARTERS
# (default "60 120") change what runs.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-balance}"
fastbreak="${FASTBREAK:-build/fastbreak}"
jobs="${JOBS:-8}"
seed="${SEED:-700000}"
quarters="${QUARTERS:-60 120}"
[ -x "$fastbreak" ] || { echo "sweep: no $fastbreak (build first)" >&2; exit 1; }

# One series: prints its totals block (the exit status of a stuck series is 3, which is fine).
series() { # quarter matches seed user com userLevel comLevel skill
    nice -n 10 "$fastbreak" --headless --simulate --data-dir "$tmp" --jobs "$jobs" --quarter "$1" \
        --matches "$2" --seed "$3" --user-team "$4" --com-team "$5" --user-level "$6" --com-level "$7" \
        --skill "$8" || [ $? -eq 3 ]
}
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

if [ "$mode" = balance ]; then
    k="${2:-400}"
    # name user com userLevel comLevel skill
    cells=(
        "equal A (7)|7|7|5|5|50" "equal B (3)|3|3|5|5|50" "equal D (0)|0|0|5|5|50"
        "level 10 v 1|7|7|10|1|50" "level 6 v 5|7|7|6|5|50"
        "S v D (30 v 0)|30|0|5|5|50" "D v S (0 v 30)|0|30|5|5|50"
        "A v B (7 v 3)|7|3|5|5|50" "B v A (3 v 7)|3|7|5|5|50"
        "skill 0|7|7|5|5|0" "skill 50|7|7|5|5|50" "skill 100|7|7|5|5|100"
    )
    # blk: the side's shots blocked a match, b%: of its field-goal attempts; lay: lay-ups taken
    printf '%-16s %4s | %-59s | %-59s\n' "" "" "user side" "computer side"
    printf '%-16s %4s |' "cell" "qtr"
    for side in 1 2; do printf ' %5s %5s %5s %5s %5s %5s %5s %5s %5s %5s |' win pts fg% 3p% blk b% lay stl reb tip; done
    echo
    for q in $quarters; do
        for cell in "${cells[@]}"; do
            IFS='|' read -r name u c ul cl sk <<<"$cell"
            if [ -n "${CELLS:-}" ] && ! grep -Eq -- "$CELLS" <<<"$name"; then
                continue
            fi
            series "$q" "$k" "$seed" "$u" "$c" "$ul" "$cl" "$sk" >"$tmp/out"
            awk -v name="$name" -v q="$q" '
                /^Wins %/ { w1=$3; w2=$4 } /^Points/ { p1=$2; p2=$3 }
                /^Field goals %/ { f1=$4; f2=$5 } /^Three points %/ { t1=$4; t2=$5 }
                /^Blocks against/ { b1=$3; b2=$4 } /^Shots blocked %/ { bp1=$4; bp2=$5 }
                /^Lay-ups taken/ { l1=$3; l2=$4 } /^Steals/ { s1=$2; s2=$3 }
                /^Rebounds/ { r1=$2; r2=$3 } /^Tips won %/ { i1=$4; i2=$5 }
                /stuck [0-9]+$/ { stuck=$NF }
                END {
                    f = "%5.1f %5.1f %5.1f %5.1f %5.1f %5.1f %5.1f %5.1f %5.1f %5.1f"
                    printf "%-16s %4s | " f " | " f " |%s\n",
                        name, q, w1, p1, f1, t1, b1, bp1, l1, s1, r1, i1, w2, p2, f2, t2, b2, bp2, l2, s2, r2, i2,
                        ((stuck + 0) > 0 ? " stuck " stuck : "")
                }' "$tmp/out"
        done
    done
elif [ "$mode" = stuck ]; then
    k="${2:-5000}"
    per=$(((k + 49) / 50))
    for q in $quarters; do
        total=0 stuck=0 s="$seed"
        for i in $(seq 0 49); do
            u=$(((i * 7) % 32)) c=$(((i * 13 + 5) % 39)) ul=$((1 + (i * 3) % 10)) cl=$((1 + (i * 7) % 10))
            sk=$(((i * 37) % 101))
            series "$q" "$per" "$s" "$u" "$c" "$ul" "$cl" "$sk" >"$tmp/out"
            n=$(grep -c 'STUCK' "$tmp/out" || true)
            if [ "$n" -gt 0 ]; then
                grep 'STUCK' "$tmp/out" | sed "s/^/  q$q user $u L$ul com $c L$cl skill $sk: /"
            fi
            total=$((total + per)) stuck=$((stuck + n)) s=$((s + per))
        done
        echo "quarter $q: $total matches, $stuck stuck"
    done
else
    echo "sweep: mode is balance or stuck, not '$mode'" >&2
    exit 2
fi
