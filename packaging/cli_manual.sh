#!/usr/bin/env bash
# Writes the manual page spinvane-cli(1) from the built tool's own help, so that the page names
# every command, option and exit status the tool has.
# Usage: cli_manual.sh PROGRAM VERSION OUTPUT
set -euo pipefail
program=$1 version=$2 output=$3

# The help as roff text shown as it stands: backslashes, leading dots and minus signs escaped.
verbatim() {
  echo '.RS 4'
  echo '.nf'
  sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^[.']/\\\\\\&&/"
  echo '.fi'
  echo '.RE'
}

help=$("$program" --help)
commands=$(sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p' <<<"$help")
if [ -z "$commands" ]; then
  echo "cli_manual.sh: no commands in the help of $program" >&2
  exit 1
fi

{
  echo ".TH SPINVANE\\-CLI 1 \"\" \"Spinvane $version\" \"User Commands\""
  echo '.SH NAME'
  echo 'spinvane\-cli \- the Spinvane editor'"'"'s projects, pictures and fan transfer for scripts'
  echo '.SH SYNOPSIS'
  echo '.B spinvane\-cli'
  echo '.I COMMAND ARGUMENTS...'
  echo '.br'
  echo '.B spinvane\-cli'
  echo '.RI [ COMMAND ]'
  echo '.B \-\-help'
  echo '.br'
  echo '.B spinvane\-cli \-\-version'
  echo '.SH DESCRIPTION'
  echo '.B spinvane\-cli'
  echo 'reads, checks, builds and exports the projects (.Bin) of a rotating LED display fan and'
  echo 'sends them to the fan, as the editor'
  echo '.BR spinvane (1)'
  echo 'does. Its help:'
  verbatim <<<"$help"
  echo '.SH OPTIONS'
  echo '.TP'
  echo '.BR \-\-help ", " \-h'
  echo 'The help of the tool, or of the command it follows.'
  echo '.TP'
  echo '.B \-\-version'
  echo 'The version of the tool.'
  echo '.SH COMMANDS'
  for command in $commands; do
    echo ".SS $command"
    "$program" "$command" --help | verbatim
  done
  echo '.SH ENVIRONMENT'
  echo '.TP'
  echo '.B SPINVANE_FAN=simulator'
  echo 'send talks to a fan simulated in software instead of the USB fan.'
  echo '.SH "SEE ALSO"'
  echo '.BR spinvane (1)'
} >"$output"
