#!/usr/bin/env bash
# Makes the three clips of the exercise drills, in the formats the program
# ships them in. Needs sox and espeak-ng (Debian packages of the same names);
# the clips are committed, so neither the build nor CI runs this.
#   SonReponse.wav  MS ADPCM, 2 channels, 22050 Hz, 4 bits, blocks of 1024 bytes, 46553 frames
#   SonBravo.wav    PCM 16 bits, 1 channel, 22050 Hz, 34992 frames
#   SonFin.wav      PCM 16 bits, 2 channels, 22050 Hz, 20191 frames
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Right answer: a rising chime of three bell-like notes (C6, E6, G6), with a
# slight stereo spread, fading out.
sox -n -r 22050 -c 1 -b 16 "$tmp/n1.wav" synth 2.2 pluck C6 fade q 0.005 2.2 1.6
sox -n -r 22050 -c 1 -b 16 "$tmp/n2.wav" synth 2.2 pluck E6 fade q 0.005 2.2 1.6 pad 0.15
sox -n -r 22050 -c 1 -b 16 "$tmp/n3.wav" synth 2.2 pluck G6 fade q 0.005 2.2 1.6 pad 0.30
sox -m "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/chime.wav" norm -3
sox "$tmp/chime.wav" "$tmp/gauche.wav" remix 1 vol 1.0
sox "$tmp/chime.wav" "$tmp/droite.wav" remix 1 vol 0.8 pad 0.01
sox -M "$tmp/gauche.wav" "$tmp/droite.wav" "$tmp/stereo.wav"
sox "$tmp/stereo.wav" -r 22050 -c 2 -e ms-adpcm SonReponse.wav trim 0 46553s

# Congratulation: a French voice saying "Bravo !", padded to its length.
espeak-ng -v fr -s 140 -p 60 -a 180 -w "$tmp/bravo.wav" "Bravo !"
sox "$tmp/bravo.wav" -r 22050 -c 1 -b 16 -e signed-integer "$tmp/bravo22.wav" norm -2 pad 0.05 2
sox "$tmp/bravo22.wav" -r 22050 -c 1 -b 16 -e signed-integer SonBravo.wav trim 0 34992s

# End: a short falling two-tone, in stereo.
sox -n -r 22050 -c 2 -b 16 "$tmp/a.wav" synth 0.45 sine 660 fade q 0.01 0.45 0.05 vol 0.5
sox -n -r 22050 -c 2 -b 16 "$tmp/b.wav" synth 0.55 sine 440 fade q 0.01 0.55 0.25 vol 0.5
sox "$tmp/a.wav" "$tmp/b.wav" "$tmp/ab.wav"
sox "$tmp/ab.wav" -r 22050 -c 2 -b 16 -e signed-integer SonFin.wav trim 0 20191s
