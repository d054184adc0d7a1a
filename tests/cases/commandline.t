# The command line: --help and --version, the first of them that is given,
# each as a whole word; every other argument ignored, and the name the
# program is started under too.

=== --help shows the usage on standard output and ends the run with status 0
[args --help]
Usage: students [--help | --version]
An interactive register of students, kept in memory for one run: a menu
on standard output inserts, deletes and lists them, and the answers are
read from standard input, typed or from a file (students < answers.txt).

  --help     show this help and exit
  --version  show the version and licence and exit

Any other argument is ignored. A run ends with status 1 when choice 5 is
made or the input ends, and 2 when the input or output fails.
Report bugs to the issue tracker of the repository the sources came from.
[exit 0]

=== --version shows the version, copyright and licence and ends the run with status 0
[args --version]
students @PROJECT_VERSION@
Copyright (C) 2026 The students developers
License MIT (Expat): the MIT License <https://opensource.org/licenses/MIT>
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
[exit 0]

=== of --help and --version, the first acts, whatever stands before it
[args -x --version --help]
students @PROJECT_VERSION@
Copyright (C) 2026 The students developers
License MIT (Expat): the MIT License <https://opensource.org/licenses/MIT>
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
[exit 0]

=== any other argument is ignored, even a prefix of an option or one with a value: the session is as without arguments
[args --helpx -h -V --Version help version - -- --verbose --vers --help=x]

MENU«3»
 Do not find any student!
MENU«5»
[exit 1]

=== the name the program is started under is no argument: started as --help, it runs the session
[argv0 --help]

MENU«5»
[exit 1]

=== help that cannot be written is told and ends the run with status 2
[args --help]
[stdout /dev/full]
[stderr] students: cannot write the output: No space left on device
[exit 2]
