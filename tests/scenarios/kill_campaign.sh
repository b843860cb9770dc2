# A short kill campaign: bot play killed with SIGKILL at random moments on
# saved games of several ages; after each kill the stores are checked and a
# re-run plays (tools/kill_campaign.py says what is checked).
source "$(dirname "$0")/common.bash"
if [ -n "${SLICEMINT_SANITIZED:-}" ]; then  # ten times slower: fewer, younger games
  args=(--trials 8 --ages 0,0.01 --max-kill 2 --rerun-hours 0.005)
else
  args=(--trials 36 --ages 0,0.02,0.2 --max-kill 1.5)
fi
# Each run kills at other moments; KILL_SEED=N replays one.
seed=${KILL_SEED:-$RANDOM}
python3 "$HERE/../../tools/kill_campaign.py" --binary "$SLICEMINT" --jobs 2 --seed "$seed" "${args[@]}" ||
  fail "kill campaign with seed $seed (failed trials kept where it says)"
