#!/usr/bin/env bash
# Shows whether the exporters write the same bytes as at another revision.
# Builds the engine's command line (vorlix-ocr-engine) at REV, from a copy of
# that commit, and at the working tree; recognises three fixture pages (a
# running title on each, a picture, red bold text, a shaded panel, links and
# doubtful characters) with each and exports them in every format, layout
# and option variant; then compares the files byte for byte.
#
#   scripts/compare-exports.sh [--work DIR] [--tree-build DIR] [--jobs N] [REV]
#
# REV defaults to main. --work keeps the builds and outputs in DIR for the
# next run (by default a temporary folder, removed at the end);
# --tree-build uses that Release build of the working tree instead of making
# one; --jobs runs that many exports at once (default 2).
#
# Recognition runs on one thread (--jobs 1 of the command line): a page then
# always meets the recogniser in the same state, and the document comes out
# the same on every run, which the script checks. Exports are stamped with
# SOURCE_DATE_EPOCH; a side whose writers do not read it stamps the current
# time instead, so a PDF or ZIP file that differs is compared again with its
# dates, PDF identifier and ZIP entry times set to zero, and counted apart.
# Exit 0 when everything matches, 1 when anything differs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
rev=main
work=
treeBuild=
jobs=2
while [ $# -gt 0 ]; do
  case "$1" in
    --work) work=$2; shift 2 ;;
    --tree-build) treeBuild=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -h|--help) sed -n '2,23p' "$0"; exit 0 ;;
    -*) echo "compare-exports: unknown option $1" >&2; exit 2 ;;
    *) rev=$1; shift ;;
  esac
done

commit=$(git -C "$root" rev-parse --verify "$rev^{commit}")
if [ -z "$work" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/compare-exports.XXXXXX")
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi

# Configures (once) and builds targets: build SOURCE BUILD TARGET...
build() {
  local src=$1 dir=$2
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$src" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 \
      || { tail -20 "$work/configure.log" >&2; exit 1; }
  fi
  cmake --build "$dir" -j2 --target "$@" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
}

old=$work/rev-$commit
echo "building $rev ($commit) in $old"
if [ ! -d "$old/src" ]; then
  mkdir -p "$old/src"
  git -C "$root" archive "$commit" | tar -x -C "$old/src"
fi
build "$old/src" "$old/build" vorlix-ocr-engine

[ -n "$treeBuild" ] || treeBuild=$work/tree-build
echo "building the working tree in $treeBuild"
build "$root" "$treeBuild" vorlix-ocr-engine vorlix_engine_make_fixtures

pages=$work/pages
mkdir -p "$pages"
QT_QPA_PLATFORM=offscreen "$treeBuild/tests/engine/vorlix_engine_make_fixtures" "$pages" >/dev/null 2>&1

# One line per export: a folder name, then the command line options (no
# blank at the end, which would join the next line for xargs).
matrix() {
  local variants=("" "--no-running-titles" "--keep-lines" "--highlight-errors" "--no-colors --no-links"
                  "--image-mode text-only --keep-lines --highlight-errors --no-running-titles")
  local f l i m v
  for f in txt html rtf docx odt; do
    for l in exact paragraphs fonts flexible; do
      for i in "${!variants[@]}"; do
        echo "$f-$l-$i --format $f --layout $l${variants[$i]:+ ${variants[$i]}}"
      done
    done
  done
  variants=("" "--no-running-titles" "--highlight-errors" "--no-colors --no-links")
  for m in text-only text-with-pictures image-on-text text-on-image image-only; do
    for i in "${!variants[@]}"; do
      echo "pdf-$m-$i --format pdf --image-mode $m${variants[$i]:+ ${variants[$i]}}"
    done
  done
}

# Runs the exports of the matrix lines on stdin with one command line into
# OUT/<name>/, the exit status and the messages beside each file:
# exports ENGINE OUT
exports() {
  rm -rf "$2"
  mkdir -p "$2"
  SOURCE_DATE_EPOCH=1700000000 xargs -P "$jobs" -L 1 bash -c '
    engine=$0 out=$1 pages=$2 name=$3
    shift 3
    mkdir -p "$out/$name"
    status=0
    "$engine" recognize --lang English,Russian --jobs 1 "$@" --out "$out/$name/out.${name%%-*}" \
      "$pages/english.png" "$pages/russian.png" "$pages/smudged.png" \
      >"$out/$name/stdout" 2>"$out/$name/stderr" || status=$?
    echo "$status" >"$out/$name/status"
  ' "$1" "$2" "$pages"
}

# Writes FILE with PDF dates, the PDF identifier and ZIP entry times set to
# zero to OUT; everything else, lengths included, stays as it was.
untimed() {
  perl -e '
    local $/;
    open(my $in, "<:raw", $ARGV[0]) or die "$ARGV[0]: $!";
    my $b = <$in>;
    if ($b =~ /^%PDF/) {
      $b =~ s/\(D:(\d{14})/"(D:" . ("0" x 14)/ge;
      $b =~ s{(/ID\s*\[\s*<)([0-9A-Fa-f]+)(>\s*<)([0-9A-Fa-f]+)>}{$1 . ("0" x length $2) . $3 . ("0" x length $4) . ">"}ge;
    } elsif (substr($b, 0, 4) eq "PK\x03\x04") {
      # The central directory names every entry and where its local header is.
      my $end = rindex($b, "PK\x05\x06");
      die "$ARGV[0]: no end of central directory" if $end < 0;
      my ($count, $at) = unpack("v x4 V", substr($b, $end + 10, 10));
      for (1 .. $count) {
        die "$ARGV[0]: broken central directory" if substr($b, $at, 4) ne "PK\x01\x02";
        substr($b, $at + 12, 4) = "\0" x 4;
        my ($name, $extra, $comment) = unpack("v v v", substr($b, $at + 28, 6));
        my $local = unpack("V", substr($b, $at + 42, 4));
        substr($b, $local + 10, 4) = "\0" x 4;
        $at += 46 + $name + $extra + $comment;
      }
    }
    open(my $out, ">:raw", $ARGV[1]) or die "$ARGV[1]: $!";
    print $out $b;
  ' "$1" "$2"
}

# Compares the outputs of two runs: compare A B LABEL; prints the files that
# differ and a summary, answers 1 when any differs.
compare() {
  local a=$1 b=$2 label=$3 same=0 untimedSame=0 differ=0 f
  while IFS= read -r f; do
    if cmp -s "$a/$f" "$b/$f"; then
      same=$((same + 1))
    elif [ -f "$a/$f" ] && [ -f "$b/$f" ] && case "$f" in *.pdf|*.docx|*.odt) true ;; *) false ;; esac \
         && untimed "$a/$f" "$work/a.untimed" && untimed "$b/$f" "$work/b.untimed" \
         && cmp -s "$work/a.untimed" "$work/b.untimed"; then
      untimedSame=$((untimedSame + 1))
    else
      differ=$((differ + 1))
      echo "  differs: $f"
    fi
  done < <( (cd "$a" && find . -type f; cd "$b" && find . -type f) | sort -u)
  echo "$label: $((same + untimedSame + differ)) files, $same identical, $untimedSame identical but for timestamps, $differ different"
  [ "$differ" -eq 0 ]
}

echo "exporting $(matrix | wc -l) variants with each build"
matrix | exports "$old/build/engine/vorlix-ocr-engine" "$work/out-rev"
matrix | exports "$treeBuild/engine/vorlix-ocr-engine" "$work/out-tree"
# The first variant of each format once more, to see that a run repeats itself.
matrix | awk '$1 ~ /-0$/ && !seen[substr($1, 1, 3)]++' | exports "$treeBuild/engine/vorlix-ocr-engine" "$work/out-again"

result=0
(cd "$work/out-again" && find . -type f | sort) | while IFS= read -r f; do
  cmp -s "$work/out-tree/$f" "$work/out-again/$f" || echo "  not repeatable: $f"
done | tee "$work/repeat.txt"
if [ -s "$work/repeat.txt" ]; then
  result=1
else
  echo "working tree, run twice: $(cd "$work/out-again" && find . -type f | wc -l) files, all identical"
fi
compare "$work/out-rev" "$work/out-tree" "$rev (${commit:0:7}) against the working tree" || result=1
exit "$result"
