#!/usr/bin/env bash
# Makes the game's sounds in content/audio: the voice lines of tools/audio/voices.tsv spoken
# by espeak-ng in a bright voice, trimmed and encoded to OGG by sox; twenty giggles; and the
# sound effects, synthesised by sox. The OGG files are committed, so building and playing
# need neither tool; run this only to change the sounds. With --new it speaks only the voice
# lines that have no clip yet (a new activity's), and leaves every other file as it is.
# Needs: espeak-ng, sox with OGG support (tools/install-deps.sh --art installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/content/audio"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
voice=(-v en-us+f3 -p 80 -s 170)
# Leading and trailing silence off, loudness evened out, mono 44.1 kHz.
finish() { sox "$1" -r 44100 -c 1 "$2" silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse norm -2; }

only_new=0
[[ ${1:-} == --new ]] && only_new=1
count=0
while IFS=$'\t' read -r name sentence; do
  [[ -z "${name:-}" || "$name" == \#* ]] && continue
  [[ $only_new -eq 1 && -f "$out/$name.ogg" ]] && continue
  espeak-ng "${voice[@]}" -w "$work/v.wav" "$sentence"
  finish "$work/v.wav" "$out/$name.ogg"
  count=$((count + 1))
done < "$root/tools/audio/voices.tsv"
if [[ $only_new -eq 1 ]]; then
  echo "wrote $count new voice lines to $out"
  exit 0
fi

# Giggles: short syllables at rising and falling pitch, each a little different.
giggles=("hee hee hee" "ha ha ha" "hi hi hi hi" "he he" "ha ha ha ha" "hee hee" "hoo hoo hee"
         "ah ha ha" "teehee" "ha hee ha")
for i in $(seq 1 20); do
  text="${giggles[$(( (i - 1) % ${#giggles[@]} ))]}"
  espeak-ng -v en-us+f4 -p $((70 + (i * 7) % 30)) -s $((190 + (i * 13) % 60)) -w "$work/l.wav" "$text"
  finish "$work/l.wav" "$out/laugh$i.ogg"
  count=$((count + 1))
done

fx() { local name=$1; shift; sox -n -r 44100 -c 1 "$work/$name.wav" "$@"; }
# coin: two bright notes
fx c1 synth 0.06 sine 1319 fade q 0.002 0.06 0.01
fx c2 synth 0.28 sine 1976 fade q 0.002 0.28 0.25
sox "$work/c1.wav" "$work/c2.wav" "$out/coin.ogg" gain -3
# tick: one count of a counter
fx tick synth 0.05 sine 2637 fade q 0.001 0.05 0.045 gain -6
sox "$work/tick.wav" "$out/tick.ogg"
# pop: a quick rising blip
fx pop synth 0.09 sine 300:1400 fade q 0.002 0.09 0.06
sox "$work/pop.wav" "$out/pop.ogg" gain -2
# thump: a stamp pressed on paper, a low soft knock
fx thump synth 0.14 sine 160:70 fade q 0.002 0.14 0.12
sox "$work/thump.wav" "$out/thump.ogg" lowpass 900 gain -3
# click: a soft tap for buttons
fx click synth 0.03 triangle 900 fade q 0.001 0.03 0.025
sox "$work/click.wav" "$out/click.ogg" gain -4
# splash: filtered noise that dies away
fx splash synth 0.7 brownnoise fade q 0.01 0.7 0.6 highpass 300 lowpass 3500
sox "$work/splash.wav" "$out/splash.ogg" norm -3
# water: a loop of running water
fx water synth 3 pinknoise highpass 800 lowpass 6000 tremolo 7 10
sox "$work/water.wav" "$out/water.ogg" norm -10
# spray: the hiss of a pump spray, a puff of bright noise that fades
fx spray synth 0.55 whitenoise highpass 2500 lowpass 9000 fade q 0.02 0.55 0.35
sox "$work/spray.wav" "$out/spray.ogg" norm -8
# sparkle: a run of high bells
for n in 2093 2637 3136 4186; do fx "s$n" synth 0.09 sine "$n" fade q 0.002 0.09 0.08; done
sox "$work/s2093.wav" "$work/s2637.wav" "$work/s3136.wav" "$work/s4186.wav" "$out/sparkle.ogg" gain -8 reverb 40 norm -4
# drop: a coin landing
fx drop synth 0.12 sine 1568:784 fade q 0.001 0.12 0.1
sox "$work/drop.wav" "$out/drop.ogg" gain -4
# whoosh: air moving past
fx whoosh synth 0.45 pinknoise sinc 400-2500 fade q 0.15 0.45 0.3
sox "$work/whoosh.wav" "$out/whoosh.ogg" norm -6
# clapping: a dozen claps, not quite evenly spaced
claps=()
for i in $(seq 1 12); do
  fx "clap$i" synth 0.04 whitenoise sinc 800-4000 fade q 0.001 0.04 0.035 pad 0 "0.$((8 + i % 5))"
  claps+=("$work/clap$i.wav")
done
sox "${claps[@]}" "$out/clapping.ogg" gain -8 reverb 30 norm -3
# fanfare: a small rising tune for a finished activity
for n in 523 659 784 1047; do fx "f$n" synth 0.16 pluck "$n" fade q 0.005 0.16 0.05; done
fx f1047l synth 0.6 pluck 1047 fade q 0.005 0.6 0.5
sox "$work/f523.wav" "$work/f659.wav" "$work/f784.wav" "$work/f1047l.wav" "$out/fanfare.ogg" norm -3
# music: a gentle tune of plucked notes over a soft bass, eight seconds that loop cleanly
note() { fx "$1" synth "$2" pluck "$3" fade q 0.005 "$2" 0.1 gain "${4:-0}"; }
melody=(523 659 784 659 698 880 784 659 587 698 880 698 659 523 587 523)
parts=()
for i in "${!melody[@]}"; do note "m$i" 0.5 "${melody[$i]}" -6; parts+=("$work/m$i.wav"); done
sox "${parts[@]}" "$work/tune.wav"
bass=(131 175 196 131)
parts=()
for i in "${!bass[@]}"; do note "b$i" 2 "${bass[$i]}" -10; parts+=("$work/b$i.wav"); done
sox "${parts[@]}" "$work/bass.wav"
sox -m "$work/tune.wav" "$work/bass.wav" "$out/music.ogg" norm -8
count=$((count + 12))
# squeak: the rubber duck
fx squeak synth 0.18 sine 1800:2600 sine 900:1300 fade q 0.01 0.18 0.08
sox "$work/squeak.wav" "$out/squeak.ogg" norm -4
# bubbles: a handful of little pops at rising pitch
parts=()
for i in 1 2 3 4 5; do fx "bb$i" synth 0.05 sine $((500 + i * 230)):$((1400 + i * 260)) fade q 0.002 0.05 0.03 pad 0 0.03; parts+=("$work/bb$i.wav"); done
sox "${parts[@]}" "$out/bubbles.ogg" norm -5
# rub: soft scrubbing, noise swept up and down
fx rub synth 0.8 brownnoise sinc 900-3000 tremolo 9 80 fade q 0.05 0.8 0.2
sox "$work/rub.wav" "$out/rub.ogg" norm -9
# wipe: a squeaky finger on a misty mirror
fx wipe synth 0.22 sine 2400:3400 tremolo 40 60 fade q 0.02 0.22 0.1
sox "$work/wipe.wav" "$out/wipe.ogg" norm -10
# paper crumple: a page of the colouring book screwed up and thrown away, crackling bursts
fx crumple synth 0.55 whitenoise highpass 1200 lowpass 7000 tremolo 23 90 fade q 0.01 0.55 0.25
sox "$work/crumple.wav" "$out/paper crumple.ogg" norm -6
count=$((count + 4))
# click1 to click6: a clothes-rustle and a bright click, each a little different
for i in 1 2 3 4 5 6; do
  fx "cr$i" synth 0.12 pinknoise sinc $((1500 + i * 300))-$((5000 + i * 400)) fade q 0.005 0.12 0.09
  fx "ck$i" synth 0.05 sine $((700 + i * 140)):$((1400 + i * 180)) fade q 0.002 0.05 0.04
  sox -m "$work/cr$i.wav" "$work/ck$i.wav" "$out/click$i.ogg" norm -6
done
count=$((count + 6))
# lampOn and lampOff: a switch clicking, up then down
fx lon1 synth 0.03 square 1200 fade q 0.001 0.03 0.02
fx lon2 synth 0.06 sine 1760 fade q 0.002 0.06 0.05 pad 0.02
sox "$work/lon1.wav" "$work/lon2.wav" "$out/lampOn.ogg" gain -8 norm -6
fx loff1 synth 0.03 square 900 fade q 0.001 0.03 0.02
fx loff2 synth 0.08 sine 660:440 fade q 0.002 0.08 0.07 pad 0.02
sox "$work/loff1.wav" "$work/loff2.wav" "$out/lampOff.ogg" gain -8 norm -6
# lullaby: a slow rocking tune in three, soft bells over a low hum, twelve seconds that loop
melody=(392 330 392 440 392 330 349 294 349 392 349 294 330 262 330 349 330 262 294 247 294 262 262 262)
parts=()
for i in "${!melody[@]}"; do fx "l$i" synth 0.5 pluck "${melody[$i]}" fade q 0.01 0.5 0.3 gain -8; parts+=("$work/l$i.wav"); done
sox "${parts[@]}" "$work/lul.wav"
fx lhum synth 12 sine 131 sine 196 tremolo 0.5 40 fade q 0.5 12 0.5 gain -22
sox -m "$work/lul.wav" "$work/lhum.wav" "$out/lullaby.ogg" reverb 50 norm -10
count=$((count + 3))
# WrongItemSnd: a soft "uh-uh", two low hums falling
fx uh1 synth 0.16 sine 330:300 fade q 0.02 0.16 0.06 pad 0 0.07
fx uh2 synth 0.22 sine 260:220 fade q 0.02 0.22 0.12
sox "$work/uh1.wav" "$work/uh2.wav" "$out/WrongItemSnd.ogg" norm -6
# eating: a munch, three soft crunches of filtered noise
parts=()
for i in 1 2 3; do fx "mu$i" synth 0.14 brownnoise sinc 200-$((1400 + i * 200)) fade q 0.01 0.14 0.1 pad 0 0.1; parts+=("$work/mu$i.wav"); done
sox "${parts[@]}" "$out/eating.ogg" norm -5
count=$((count + 2))
# gurgle2: a gargle, bubbling low noise that wobbles fast
fx gurgle synth 2.2 brownnoise lowpass 700 tremolo 14 90 tremolo 3 50 fade q 0.1 2.2 0.5
sox "$work/gurgle.wav" "$out/gurgle2.ogg" norm -6
# spoon: a little clink of a spoon on a bowl, two bright bell notes with a short ring
fx sp1 synth 0.05 sine 2794 sine 4186 fade q 0.001 0.05 0.04 gain -4
fx sp2 synth 0.32 sine 3136 fade q 0.001 0.32 0.3
sox "$work/sp1.wav" "$work/sp2.wav" "$out/spoon.ogg" gain -6 reverb 20 norm -6
count=$((count + 1))
echo "wrote $count sounds to $out"
