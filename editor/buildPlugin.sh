#!/bin/bash
# Builds the LV2 plug-in of a layout from HOME/orvilo/DSP/NAME.dsp and
# installs it into HOME/.lv2/, where the DAW finds it on its next scan.
#   buildPlugin.sh NAME [HOME_DIR]     HOME_DIR defaults to $HOME
#   buildPlugin.sh --names NAME        prints the bundle's name and the URI
# With --inputs N first, the same for NAME's renderer of N sources, from
# HOME/orvilo/DSP/inputsN/NAME.dsp: its bundle is orviloNin_..., which no
# one-input plug-in's name can be.
# The last line printed says what happened; the exit status is 0 only when
# the plug-in is installed.
set -u
export LC_ALL=C

readonly uriPrefix=urn:orvilo:layout
readonly maxStem=64
# Recursions kept in two-sample rings instead of copied along every sample:
# the same arithmetic, a third less time per sample with many outputs.
readonly faustOptions=(-mcd 0)
# Zeros' signs never reach the sound, and minding them keeps the compiler from
# simplifying FAUST's "0 - x" and "x + 0": the chain about 8 % faster.
readonly compilerFlags="-fno-signed-zeros"

say_failure() {
    echo "Échec : $*" >&2
    exit 1
}

# A C identifier, since it becomes the plug-in's class; the same name always
# gives the same bundle, so a rebuilt plug-in replaces the old one in the
# DAW's sessions, and two names never share one.
bundle_name() {
    local stem=${1//[^A-Za-z0-9_]/_}
    if [ "$stem" != "$1" ] || [ ${#stem} -gt $maxStem ]; then
        local sum
        sum=$(printf '%s' "$1" | cksum)
        stem="${stem:0:$maxStem}_$(printf '%08x' "${sum%% *}")"
    fi
    printf 'orvilo%s_%s' "$inputsTag" "$stem"
}

inputsTag=
dspDir=
if [ "${1:-}" = --inputs ]; then
    [[ ${2:-} =~ ^[1-9][0-9]{0,3}$ ]] || { echo "usage: $0 --inputs N ..." >&2; exit 2; }
    inputsTag="$2in"
    dspDir="/inputs$2"
    shift 2
fi

if [ "${1:-}" = --names ]; then
    [ $# -eq 2 ] && [ -n "$2" ] || { echo "usage: $0 --names NAME" >&2; exit 2; }
    class=$(bundle_name "$2")
    echo "$class.lv2 $uriPrefix/$class"
    exit 0
fi

[ $# -ge 1 ] && [ $# -le 2 ] && [ -n "$1" ] || { echo "usage: $0 NAME [HOME_DIR]" >&2; exit 2; }
name=$1
home=${2:-${HOME:-}}
[ -n "$home" ] || say_failure "pas de dossier personnel"
dsp="$home/orvilo/DSP$dspDir/$name.dsp"
[ -f "$dsp" ] || say_failure "source FAUST introuvable : $dsp"

missing=()
command -v faust2lv2 >/dev/null || missing+=(faust)
if command -v g++ >/dev/null; then
    header_found() { printf '#include <%s>\n' "$1" | g++ -x c++ -E - >/dev/null 2>&1; }
    header_found lv2/lv2plug.in/ns/lv2core/lv2.h || missing+=(lv2-dev)
    header_found boost/circular_buffer.hpp || missing+=(libboost-dev)
else
    missing+=(g++)
fi
[ ${#missing[@]} -eq 0 ] || say_failure "paquets manquants pour construire le greffon : ${missing[*]}"

class=$(bundle_name "$name")
lv2dir="$home/.lv2"
work=$(mktemp -d "${TMPDIR:-/tmp}/orvilo-plugin.XXXXXX") || say_failure "pas de dossier temporaire"
staging=
cleanup() {
    rm -rf "$work"
    [ -z "$staging" ] || rm -rf "$staging"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# faust2lv2 makes its build folder under /tmp whatever TMPDIR says, and leaves
# it there when a compile fails: a mktemp ahead on PATH keeps it in ours.
mkdir "$work/bin" "$work/src"
cat >"$work/bin/mktemp" <<EOF
#!/bin/bash
args=()
for a in "\$@"; do
    case \$a in /tmp/faust2lv2.*) a="$work/\${a#/tmp/}" ;; esac
    args+=("\$a")
done
exec "$(command -v mktemp)" "\${args[@]}"
EOF
chmod +x "$work/bin/mktemp"

echo "Construction du greffon $class"
cp "$dsp" "$work/src/$class.dsp" || say_failure "copie de $dsp impossible"

# A text the editor wrote since the gains left FAUST's loop carries
# "mixing = 0;": built with 1, its chains and gains go to plugin_mix.h, wired
# into FAUST's own LV2 glue. An older text builds as it always did.
# Beside this script: plugin_mix.h, and orvilo-replace-dir in a build tree
# (in lib/orvilo once installed).
here=$(dirname "$0")
faustlib=()
if grep -q '^mixing = 0;' "$work/src/$class.dsp"; then
    mixer="$here/plugin_mix.h"
    glue="$(faust -archdir 2>/dev/null)/lv2.cpp"
    [ -f "$mixer" ] || say_failure "plugin_mix.h introuvable à côté de $0"
    [ -f "$glue" ] || say_failure "lv2.cpp de FAUST introuvable"
    sed -i 's/^mixing = 0;/mixing = 1;/' "$work/src/$class.dsp"
    # A renderer runs each source's chain alone: the same text with one input
    # is its class; the whole text's only gives the ports.
    source=mydsp
    include=
    if [ -n "$inputsTag" ]; then
        sed -E 's/^process = Renderer\([0-9]+,([0-9]+)\);/process = Renderer(1,\1);/' \
            "$work/src/$class.dsp" >"$work/source.dsp"
        grep -q '^process = Renderer(1,' "$work/source.dsp" ||
            say_failure "$name.dsp : pas de ligne « process = Renderer(N,M); »"
        if ! faust "${faustOptions[@]}" -cn orvilo_source -o "$work/src/orvilo_source.h" \
            "$work/source.dsp" >"$work/log" 2>&1; then
            cat "$work/log" >&2
            say_failure "$(head -n1 "$work/log")"
        fi
        source=orvilo_source
        include='#include "orvilo_source.h"\n'
        # The whole text only gives the ports: each chain there is cut down to
        # the controls it reads, in their places, so FAUST and the compiler
        # have no more to do per input than the ports ask. A text whose lines
        # are not these keeps its chains.
        sed -e 's/^LPF(in)=fi\.tf1(.*$/LPF(in)=attach(_, lpTan(in));/' \
            -e 's/^voice(in) = delay_group(vgroup("\[1\]",(+ : smoothDelay(N, interp, dtime(in))) ~ \*(fback)));$/voice(in) = delay_group(vgroup("[1]",attach(_, interp + dtime(in) + fback)));/' \
            -e 's/^freeverbMono(in)=_<: .*$/freeverbMono(in)=attach(_, g(in) + combfeed + damping + spatSpread);/' \
            -e 's/^toSpeakers(in,M) = case .*$/toSpeakers(in,M) = attach(_, x(in) + y(in) + z(in));/' \
            "$work/src/$class.dsp" >"$work/panel.dsp"
        if [ "$(grep -c -E '^(LPF|voice|freeverbMono|toSpeakers)\(in(,M)?\) ?= ?(attach|delay_group\(vgroup\("\[1\]",attach)' "$work/panel.dsp")" -eq 4 ]; then
            mv "$work/panel.dsp" "$work/src/$class.dsp"
        fi
    fi
    mkdir "$work/arch"
    # Every place the glue makes or holds the FAUST class takes the mixer.
    sed -e "s/^<<includeclass>>\$/<<includeclass>>\n$include#include \"plugin_mix.h\"\ntypedef orvilo_mix<mydsp, $source> orvilo_dsp;/" \
        -e 's/mydsp \*\*dsp;/orvilo_dsp **dsp;/' \
        -e 's/new mydsp()/new orvilo_dsp()/g' \
        -e 's/(mydsp\*\*)calloc(ndsps, sizeof(mydsp\*))/(orvilo_dsp**)calloc(ndsps, sizeof(orvilo_dsp*))/' \
        -e 's/mydsp\* tmp_dsp/orvilo_dsp* tmp_dsp/' "$glue" >"$work/arch/lv2.cpp"
    [ "$(grep -c 'orvilo_dsp' "$work/arch/lv2.cpp")" -ge 5 ] && ! grep -q 'new mydsp()' "$work/arch/lv2.cpp" ||
        say_failure "lv2.cpp de FAUST a changé : le greffon ne peut pas y appliquer ses gains"
    ln -s "$(dirname "$glue")/lv2ui.cpp" "$work/arch/lv2ui.cpp"
    cp "$mixer" "$work/src/" || say_failure "copie de plugin_mix.h impossible"
    faustlib=(FAUSTLIB="$work/arch")
fi

if ! (cd "$work/src" && env PATH="$work/bin:$PATH" CXXFLAGS="$compilerFlags ${CXXFLAGS:-}" \
    "${faustlib[@]}" faust2lv2 -uri-prefix "$uriPrefix" \
    "${faustOptions[@]}" "$class.dsp") \
    >"$work/log" 2>&1; then
    cat "$work/log" >&2
    first=$(grep -m1 -i -E 'error|erreur' "$work/log" || tail -n1 "$work/log")
    first=${first//$class.dsp/$name.dsp}
    say_failure "${first:-faust2lv2 a échoué}"
fi
[ -f "$work/src/$class.lv2/manifest.ttl" ] || say_failure "faust2lv2 n'a pas produit $class.lv2"

# Copied next to its place first (same file system), then put in place in one
# rename: a DAW scanning the folder never sees half a bundle.
mkdir -p "$lv2dir" || say_failure "dossier $lv2dir impossible à créer"
# Left by a build killed while it installed; an hour is longer than any build.
find "$lv2dir" -maxdepth 1 -name '.orvilo-staging.*' -mmin +60 -exec rm -rf {} + 2>/dev/null
staging=$(mktemp -d "$lv2dir/.orvilo-staging.XXXXXX") || say_failure "écriture impossible dans $lv2dir"
cp -r "$work/src/$class.lv2" "$staging/" || say_failure "copie dans $lv2dir impossible"
replace="$here/orvilo-replace-dir"
[ -x "$replace" ] || replace="$here/../../lib/orvilo/orvilo-replace-dir"
"$replace" "$staging/$class.lv2" "$lv2dir/$class.lv2" ||
    say_failure "installation dans $lv2dir impossible"
echo "Installé dans $lv2dir/$class.lv2 ($uriPrefix/$class)"
